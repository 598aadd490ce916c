/*
 * Routes each failed assertion to one replaceable, process-wide handler; the default logs it,
 * flushes the output streams and aborts.
 */
#include "engine/Assert.h"

#include <cstdio>
#include <cstdlib>

#include "engine/Log.h"

namespace eng {
namespace {
void DefaultHandler(const char* expr, const char* file, int line, const char* msg) {
  log::Error("assertion failed: {} at {}:{} {}", expr, file, line, msg ? msg : "");
  std::fflush(nullptr);
  std::abort();
}
AssertHandler g_handler = &DefaultHandler;
}  // namespace

AssertHandler SetAssertHandler(AssertHandler handler) {
  AssertHandler old = g_handler;
  // Null selects the default, so g_handler is never null and AssertFailed calls it unchecked.
  g_handler = handler ? handler : &DefaultHandler;
  return old;
}

void AssertFailed(const char* expr, const char* file, int line, const char* msg) { g_handler(expr, file, line, msg); }

}  // namespace eng
