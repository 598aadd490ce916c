#pragma once

#include <string_view>

#include "engine/Math.h"
#include "engine/Message.h"

namespace eng {
class Component;
class Object;
}  // namespace eng

/// The small pieces every subsystem shares: safe access to the process-wide event
/// and item tables (a number from content outside a table is logged with the asking
/// object and its setting, and never indexed), the save requests to
/// "ApplicationController", sends to a whole tag group and null-tolerant object
/// helpers. Everything here reads and writes ApplicationController's fields.
namespace game::helpers {

// --- game state ---------------------------------------------------------------

/// True for an index into ApplicationController::itemInfo (0..29).
bool IsItemIndex(int item);
/// itemInfo[item]; -1 for a number outside the table (nothing is logged).
int ItemState(int item);
/// Sets itemInfo[item] in memory only (save with SaveItemInfo); a number outside the
/// table is logged and ignored.
void SetItemState(int item, int state);

/// True when event `eventNo` (0..99) is set. A number outside the table comes only
/// from bad content: it is logged with `from`'s object and its setting `key`, and
/// counts as not set.
bool IsEventSet(const eng::Component& from, std::string_view key, int eventNo);
/// True when item `item` is in state SELECT_ITEM. A number outside the item table is
/// logged like IsEventSet and counts as not selected.
bool IsItemSelected(const eng::Component& from, std::string_view key, int item);
/// True while a camera move or a scripted scene locks the input (onMoveLock).
bool MoveLocked();

// --- saving -------------------------------------------------------------------

/// Sets and saves event `eventNo` ("SaveEventInfoProc" to "ApplicationController",
/// which writes and flushes at once). Never clears a flag. A number outside 0..99 is
/// logged with the object and its setting `key`, and sets nothing. Without a receiver
/// tagged "ApplicationController" (worlds built in tests) the flag is set in memory.
void SaveEvent(const eng::Component& from, std::string_view key, int eventNo);
/// "SaveItemInfoProc" to "ApplicationController" (writes "ItemInfo" and flushes).
void SaveItemInfo(const eng::Component& from);
/// "SaveItemTBLProc" (slot 0..11) to "ApplicationController".
void SaveItemSlot(const eng::Component& from, int slot);

// --- sends and objects ----------------------------------------------------------

/// Sends `name` to every active object tagged `tag` (none is fine: nothing is logged).
/// Pitfall: inactive objects are not reached; a controller that owns its receivers
/// should reach them directly.
void SendToAllTagged(const eng::Component& from, std::string_view tag, std::string_view name,
                     const eng::Arg& arg = {});

/// The first object named `name` below `root` (depth first, children in order,
/// inactive ones too, destroyed ones skipped), or nullptr. `root` is no candidate.
eng::Object* FindDescendant(const eng::Object& root, std::string_view name);
/// `root`'s direct child `name`, else its first descendant of that name, or nullptr.
/// Content may nest a named part one level deeper than the code expects.
eng::Object* FindPart(const eng::Object& root, std::string_view name);

/// Places an object at a local position (for interface objects: the pivot's offset
/// from the anchor point, canvas units). A null object is ignored.
void SetLocalPos(eng::Object* obj, const eng::Vec3& pos);
/// Sets the size of an interface object's rectangle (RectTransform::sizeDelta, canvas
/// units). A null object or one without a rectangle is ignored.
void SetRectSize(eng::Object* obj, const eng::Vec2& size);
/// SetActive that tolerates a null object.
void SetActive(eng::Object* obj, bool active);
/// Shows `obj` afresh: when it is already active it is switched off first, so that
/// its components see the showing (OnEnable) every time. A null object is ignored.
void Reshow(eng::Object* obj);

}  // namespace game::helpers
