#pragma once

#include "engine/Resources.h"

namespace game {

/// What the game's content folder must hold for the game to run: the loading and main
/// scenes, and the camera, item-size and term tables in the shapes their readers expect.
/// Given to every eng::Resources that checks the game's content (start-up and
/// `--check-content`).
eng::ContentRequirements GameContentRequirements();

}  // namespace game
