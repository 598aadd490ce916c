/*
 * Gives range-checked access to the event and item tables in ApplicationController. Reads go
 * straight to the static tables, while setting an event goes through the scene's controller when
 * there is one. A number outside a table is logged with the asking object and its setting, then
 * answered with false or no change.
 */
#include "game/navigation/NavState.h"

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"

namespace game::nav {

using AC = ApplicationController;

bool IsEventSet(const eng::Component& from, std::string_view key, int eventNo) {
  // The negative test is needed because the cast below would turn -1 into a huge index. At the
  // upper end 99 passes and 100 is refused.
  if (eventNo < 0 || eventNo >= static_cast<int>(AC::eventInfo.size())) {
    eng::log::Warn("{} ({}): {} = {} is not an event number; counts as not set", from.object().Path(),
                   from.type().name, key, eventNo);
    return false;
  }
  return AC::eventInfo[static_cast<std::size_t>(eventNo)];
}

bool IsItemSelected(const eng::Component& from, std::string_view key, int itemNo) {
  if (itemNo < 0 || itemNo >= static_cast<int>(AC::itemInfo.size())) {
    eng::log::Warn("{} ({}): {} = {} is not an item number; counts as not selected", from.object().Path(),
                   from.type().name, key, itemNo);
    return false;
  }
  // An item in another state than SELECT_ITEM gives false.
  return AC::itemInfo[static_cast<std::size_t>(itemNo)] == Const::ItemInfo::SELECT_ITEM;
}

void SaveEvent(const eng::Component& from, std::string_view key, int eventNo) {
  if (eventNo < 0 || eventNo >= static_cast<int>(AC::eventInfo.size())) {
    eng::log::Warn("{} ({}): {} = {} is not an event number; nothing is set", from.object().Path(),
                   from.type().name, key, eventNo);
    return;
  }
  if (auto* ac = AC::Find(from.world())) {
    ac->SaveEventInfoProc(eventNo);
    return;
  }
  // Reached without a controller; the range check above has already made the index valid.
  AC::eventInfo[static_cast<std::size_t>(eventNo)] = true;
}

void SetLocalPos(eng::Object* obj, const eng::Vec3& pos) {
  if (!obj) return;
  obj->SetLocalPosition(pos);
}

}  // namespace game::nav
