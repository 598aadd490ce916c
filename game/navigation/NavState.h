#pragma once

#include <string_view>

#include "engine/Math.h"

namespace eng {
class Component;
class Object;
}  // namespace eng

namespace game::nav {

/// True when event `eventNo` is set. Numbers outside 0..99 come only from bad content:
/// they are logged with the asking object and its setting `key`, and count as not set.
bool IsEventSet(const eng::Component& from, std::string_view key, int eventNo);

/// True when item `itemNo` is selected in the item bar (state SELECT_ITEM). Numbers
/// outside the item table are logged like IsEventSet and count as not selected.
bool IsItemSelected(const eng::Component& from, std::string_view key, int itemNo);

/// Sets event `eventNo` through the scene's ApplicationController (saved at once).
/// Without a controller (worlds built in tests) the flag is set in memory only. A number
/// outside 0..99 is logged with the object and its setting `key`, and sets nothing.
void SaveEvent(const eng::Component& from, std::string_view key, int eventNo);

/// Places an object at a local position in its parent (null is ignored).
void SetLocalPos(eng::Object* obj, const eng::Vec3& pos);

}  // namespace game::nav
