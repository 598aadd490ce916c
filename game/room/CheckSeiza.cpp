/*
 * Decides whether a block stands in its right place and keeps the saved event in step with that.
 * CheckSeizaPos compares against a fixed table, EventOf maps the block to its event, and
 * PutSeizaCheck and GetSeizaCheck set or clear that event only when the check passes; a wrong
 * block changes nothing.
 */
#include "game/room/CheckSeiza.h"

#include <array>

#include "engine/Component.h"
#include "engine/MessageBus.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/core/GameHelpers.h"
#include "game/core/StoryNumbers.h"

namespace game {

namespace {
using I = Const::Item;
// Indexed by case position. The events in EventOf follow another order: SEIZA_UO is right at
// position 4 but has the base event plus 2.
constexpr std::array<int, 5> kRightBlock{I::SEIZA_FUTAGO, I::SEIZA_SHISHI, I::SEIZA_SASORI, I::SEIZA_YAGI, I::SEIZA_UO};
}  // namespace

bool CheckSeiza::CheckSeizaPos(int pos, int item) {
  if (pos < 0 || pos >= static_cast<int>(kRightBlock.size())) return false;
  return kRightBlock[static_cast<std::size_t>(pos)] == item;
}

int CheckSeiza::EventOf(int item) {
  switch (item) {
    case I::SEIZA_FUTAGO:
      return story::kFirstBlockRightEvent;
    case I::SEIZA_SHISHI:
      return story::kFirstBlockRightEvent + 1;
    case I::SEIZA_UO:
      return story::kFirstBlockRightEvent + 2;
    case I::SEIZA_SASORI:
      return story::kFirstBlockRightEvent + 3;
    case I::SEIZA_YAGI:
      return story::kFirstBlockRightEvent + 4;
    default: return 0;
  }
}

void CheckSeiza::PutSeizaCheck(int pos, int item) const {
  if (CheckSeizaPos(pos, item)) helpers::SaveEvent(from_, "PutSeizaCheck", EventOf(item));
}

void CheckSeiza::GetSeizaCheck(int pos, int item) const {
  if (!CheckSeizaPos(pos, item)) return;
  // Not 0 here, since each block in kRightBlock has its own case in EventOf.
  const int eventNo = EventOf(item);
  if (from_.world().bus().FindByTag("ApplicationController"))
    from_.SendTag("ApplicationController", "ClearEventInfoProc", eng::Arg(eventNo));
  else  // worlds built in tests have no controller: memory only
    ApplicationController::eventInfo[static_cast<std::size_t>(eventNo)] = false;
}

}  // namespace game
