#pragma once

#include <filesystem>

#include "engine/Object.h"
#include "engine/Picture.h"

namespace eng {

class Renderer;

/// Reading the drawn frame back, for the game's screenshots and the runner's `screenshot`
/// command. Call after Renderer::Render and before the window swaps.
namespace capture {

/// The part of the frame inside `pixels` (lower-left origin, as eng::ui::ScreenRect gives
/// it) as RGB with 8 bits per channel, rows top to bottom. Edges are rounded to the
/// nearest whole pixel and the rectangle is clipped to the frame; nothing left gives an empty picture.
Picture Region(const Renderer& renderer, const Rect& pixels);
/// The whole frame, same format.
Picture Frame(const Renderer& renderer);
/// Saves the whole frame as a PNG file. False (logged) when it cannot be written.
bool SavePng(const Renderer& renderer, const std::filesystem::path& file);

}  // namespace capture
}  // namespace eng
