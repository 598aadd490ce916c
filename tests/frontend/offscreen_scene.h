#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/frontend/Renderer.h"
#include "frontend/pixels.h"

namespace testsupport {

/// Size of the offscreen frame: small keeps llvmpipe quick; the shape is the phone's portrait.
inline constexpr int kW = 90, kH = 160;

/// A world drawn into a small offscreen frame. Any error logged while a test runs
/// (GL errors, shader failures) fails it.
class OffscreenSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    errorLog_ = eng::log::AddListener([this](eng::log::Level level, std::string_view text) {
      if (level == eng::log::Level::Error) errors_.emplace_back(text);
    });
    renderer = eng::Renderer::CreateOffscreen(kW, kH);
    ASSERT_NE(renderer, nullptr) << "no offscreen GL (EGL surfaceless with Mesa llvmpipe is expected)";
  }
  void TearDown() override {
    eng::log::RemoveListener(errorLog_);
    for (const std::string& e : errors_) ADD_FAILURE() << e;
  }

  /// The world drawn now.
  eng::Picture Frame() {
    renderer->Render(world, world.resources());
    return renderer->ReadPixels();
  }
  Rgb Centre() { return At(Frame(), kW / 2, kH / 2); }

  eng::World world;
  std::unique_ptr<eng::Renderer> renderer;

 private:
  int errorLog_ = 0;
  std::vector<std::string> errors_;
};

}  // namespace testsupport
