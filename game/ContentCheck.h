#pragma once

#include <vector>

#include "engine/Resources.h"

namespace game {

/// The whole content check, run when the game boots and by `observatory --check-content`:
/// every file on its own (eng::Resources::ValidateAll: types, fields, references),
/// then what the files say about one another (the checks below). Returns every
/// problem as "file: object: Component.m_Field: message"; empty when content is good.
/// Needs the game's component types registered.
std::vector<eng::ContentError> CheckContent(eng::Resources& resources);

}  // namespace game
