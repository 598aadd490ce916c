/*
 * Guards the static event and item tables of ApplicationController with one range check per table,
 * and adds small helpers for finding and showing objects. Reads index the tables directly once the
 * check has passed, while save requests travel as messages to the object tagged
 * "ApplicationController". Warnings name the asking component through `from` and `key`, so bad
 * content can be traced to its setting.
 */
#include "game/core/GameHelpers.h"

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/MessageBus.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"

namespace game::helpers {

using AC = ApplicationController;

namespace {
// The sign is tested before any caller casts to std::size_t, where -1 would turn into a huge
// index.
bool IsEventIndex(int eventNo) { return eventNo >= 0 && eventNo < static_cast<int>(AC::eventInfo.size()); }
}  // namespace

bool IsItemIndex(int item) { return item >= 0 && item < static_cast<int>(AC::itemInfo.size()); }

// -1 matches no Const::ItemInfo code, so a bad number cannot pass for NO_ITEM, which is 0.
int ItemState(int item) { return IsItemIndex(item) ? AC::itemInfo[static_cast<std::size_t>(item)] : -1; }

void SetItemState(int item, int state) {
  if (!IsItemIndex(item)) {
    eng::log::Error("item {} is no item number; its state stays unchanged", item);
    return;
  }
  AC::itemInfo[static_cast<std::size_t>(item)] = state;
}

bool IsEventSet(const eng::Component& from, std::string_view key, int eventNo) {
  if (!IsEventIndex(eventNo)) {
    eng::log::Warn("{} ({}): {} = {} is not an event number; counts as not set", from.object().Path(),
                   from.type().name, key, eventNo);
    return false;
  }
  return AC::eventInfo[static_cast<std::size_t>(eventNo)];
}

bool IsItemSelected(const eng::Component& from, std::string_view key, int item) {
  if (!IsItemIndex(item)) {
    eng::log::Warn("{} ({}): {} = {} is not an item number; counts as not selected", from.object().Path(),
                   from.type().name, key, item);
    return false;
  }
  // Only state 2 matches; an item shown on the zoom board (4) counts as not selected.
  return AC::itemInfo[static_cast<std::size_t>(item)] == Const::ItemInfo::SELECT_ITEM;
}

bool MoveLocked() { return AC::onMoveLock; }

void SaveEvent(const eng::Component& from, std::string_view key, int eventNo) {
  if (!IsEventIndex(eventNo)) {
    eng::log::Warn("{} ({}): {} = {} is not an event number; nothing is set", from.object().Path(),
                   from.type().name, key, eventNo);
    return;
  }
  // Either the message is sent or the flag is written directly, not both; the direct write leaves
  // the save store untouched.
  if (from.world().bus().FindByTag("ApplicationController")) {
    from.SendTag("ApplicationController", "SaveEventInfoProc", eng::Arg(eventNo));
    return;
  }
  AC::eventInfo[static_cast<std::size_t>(eventNo)] = true;
}

void SaveItemInfo(const eng::Component& from) { from.SendTag("ApplicationController", "SaveItemInfoProc"); }

void SaveItemSlot(const eng::Component& from, int slot) {
  from.SendTag("ApplicationController", "SaveItemTBLProc", eng::Arg(slot));
}

void SendToAllTagged(const eng::Component& from, std::string_view tag, std::string_view name, const eng::Arg& arg) {
  const eng::MessageBus& bus = from.world().bus();
  for (eng::Object* o : bus.FindAllByTag(tag)) bus.Send(o, name, arg);
}

eng::Object* FindDescendant(const eng::Object& root, std::string_view name) {
  for (std::size_t i = 0; i < root.childCount(); ++i) {
    eng::Object* c = root.child(i);
    // Skipping a destroyed child also skips everything below it.
    if (c->destroyed()) continue;
    // A child is tested before its own descendants, but its whole subtree comes before the next
    // sibling: with children A and B, a match inside A wins over B itself.
    if (c->name() == name) return c;
    if (eng::Object* deeper = FindDescendant(*c, name)) return deeper;
  }
  return nullptr;
}

eng::Object* FindPart(const eng::Object& root, std::string_view name) {
  // The direct child is tried first because the depth-first search could return a deeper namesake
  // under an earlier sibling. A destroyed direct child falls through to the search, which can
  // still find a living one.
  if (eng::Object* direct = root.FindChild(name); direct && !direct->destroyed()) return direct;
  return FindDescendant(root, name);
}

void SetLocalPos(eng::Object* obj, const eng::Vec3& pos) {
  if (obj) obj->SetLocalPosition(pos);
}

void SetRectSize(eng::Object* obj, const eng::Vec2& size) {
  if (obj && obj->hasRect()) obj->rect().sizeDelta = size;
}

void SetActive(eng::Object* obj, bool active) {
  if (obj) obj->SetActive(active);
}

void Reshow(eng::Object* obj) {
  if (!obj) return;
  if (obj->activeSelf()) obj->SetActive(false);
  obj->SetActive(true);
}

}  // namespace game::helpers
