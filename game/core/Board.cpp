/*
 * Closes a board in one pass: TakeTap sets m_OnButton before the punch starts, so a second tap
 * during the wait returns early and Closed is not queued twice.
 */
#include "game/core/Board.h"

#include "engine/Fields.h"
#include "engine/World.h"
#include "game/core/ButtonFeel.h"

namespace game {

const eng::TypeInfo& Board::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<Board>("Board", {}, {ENG_FIELD(Board, m_OnButton)});
  return t;
}

bool Board::TakeTap(const eng::MessageId& sound) {
  if (m_OnButton) return false;
  SendTag("AudioMixerController", sound);
  m_OnButton = true;
  return true;
}

void Board::CloseStep(eng::Object* closeImage) {
  if (!TakeTap()) return;
  PunchThen(*this, closeImage, 0.5f, [this] { Closed(); });
}

void Board::Closed() { world().Destroy(&object()); }

}  // namespace game
