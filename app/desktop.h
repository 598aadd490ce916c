#pragma once

#include <filesystem>
#include <optional>

#include "engine/Picture.h"

#include "game/runner/ScriptRunner.h"

namespace eng {
class World;
class Resources;
}  // namespace eng

namespace app {

/// Opens the game window and plays until it is closed. Without a display it says
/// how to run headless (naming `program`, the path the game was started by) and returns 2.
int RunDesktop(const game::RunnerOptions& options, const char* program);

/// Draws the world offscreen at w×h and writes the frame as PNG.
bool WriteScreenshot(eng::World& world, eng::Resources& resources, int w, int h, const std::filesystem::path& file);

/// Draws the world offscreen at w×h and reads back the rectangle x, y (lower-left
/// origin), rw × rh; nullopt when it does not lie inside the frame or nothing can draw.
std::optional<eng::Picture> ReadScreen(eng::World& world, eng::Resources& resources, int w, int h, int x, int y,
                                       int rw, int rh);

}  // namespace app
