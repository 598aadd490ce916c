#pragma once

#include <string_view>

#include "engine/Math.h"
#include "engine/Message.h"

namespace eng {
class Component;
class Object;
}  // namespace eng

/// Small shared pieces of the item components: safe access to the item and event
/// tables (an out-of-range number from content is logged, never indexed), the save
/// calls on "ApplicationController" and sends to a whole tag group.
namespace game::items {

/// True for an index into ApplicationController::itemInfo (0..29).
bool IsItemIndex(int item);
/// itemInfo[item]; -1 for a number outside the table.
int ItemState(int item);
/// True when item `item` is in state SELECT_ITEM (false for a number outside the table).
bool IsSelected(int item);
/// Sets itemInfo[item]; a number outside the table is logged and ignored. Writes nothing.
void SetItemState(int item, int state);
/// True when event flag `eventNo` (0..99) is set; false for a number outside the table.
bool IsEventSet(int eventNo);
/// True while a camera move or scripted scene locks the input.
bool MoveLocked();

/// "SaveItemInfoProc" to "ApplicationController" (writes "ItemInfo" and flushes).
void SaveItemInfo(const eng::Component& from);
/// "SaveItemTBLProc" (slot 0..11) to "ApplicationController".
void SaveItemSlot(const eng::Component& from, int slot);
/// "SaveEventInfoProc" (event 0..99) to "ApplicationController"; never clears a flag.
void SaveEvent(const eng::Component& from, int eventNo);

/// Sends `name` to every active object tagged `tag` (none is fine: nothing is logged).
void SendToAllTagged(const eng::Component& from, std::string_view tag, std::string_view name,
                     const eng::Arg& arg = {});

/// Puts an object at a local position (for interface objects: the pivot's offset
/// from the anchor point, canvas units).
void SetLocalPos(eng::Object& obj, const eng::Vec3& pos);
/// Sets the size of an interface object's rectangle, canvas units (no-op for others).
void SetRectSize(eng::Object& obj, const eng::Vec2& size);
/// The close tap of a memo or book board: ignored while `busy`; the tap sound, a 0.5
/// punch of `closeImage`, then the menu buttons come back and the board is destroyed.
void CloseZoomBoard(eng::Component& board, bool& busy, eng::Object* closeImage);

}  // namespace game::items
