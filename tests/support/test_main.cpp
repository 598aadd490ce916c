#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/Assert.h"
#include "engine/Log.h"

namespace {
// Tests see a broken invariant as an exception, so EXPECT_THROW can check asserts.
void ThrowingAssert(const char* expr, const char* file, int line, const char* msg) {
  throw std::logic_error(std::string(file) + ":" + std::to_string(line) + ": " + expr + " " + (msg ? msg : ""));
}
}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  eng::SetAssertHandler(&ThrowingAssert);
  eng::log::SetQuiet(true);
  return RUN_ALL_TESTS();
}
