#pragma once

#include "engine/Math.h"

namespace eng {
class Component;
}

namespace game {

/// The main camera as a hint or answer board found it on opening: its pose and field of
/// view, so the board's pages may move the camera freely and closing puts it back.
struct KeptCamera {
  eng::Vec3& position;
  /// Euler degrees, each in 0..360 (what the board reports).
  eng::Vec3& euler;
  /// The exact rotation, so closing restores it to the bit.
  eng::Quat& rotation;
  float& fieldOfView;
};

/// Opens a hint view for `board`: the hint interface shown, the item bar hidden, and the
/// main camera kept in `keep` (left as it is when there is no camera tagged "MainCamera").
void OpenHintView(eng::Component& board, const KeptCamera& keep);

/// Closes it: interface and item bar back, the camera put back as kept, `board`'s object
/// destroyed. Call it last: the board is gone at the end of the frame.
void CloseHintView(eng::Component& board, const KeptCamera& keep);

}  // namespace game
