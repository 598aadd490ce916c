#pragma once

#include <string_view>

#include "engine/Math.h"

namespace eng {
class Component;
class Object;
}  // namespace eng

namespace game::ui {

/// The first object named `name` below `root` (depth first, children in order,
/// inactive ones too), or nullptr. `root` itself is not a candidate.
eng::Object* FindDescendant(const eng::Object& root, std::string_view name);

/// `obj`'s direct child `name`, else its first descendant of that name, or nullptr.
/// Content may nest a named part one level deeper than the code expects.
eng::Object* FindPart(const eng::Object& root, std::string_view name);

/// Places an object at a local position (canvas units for interface objects, whose
/// pivot sits at the anchor point moved by x and y). A null object is ignored.
void SetUiLocalPosition(eng::Object* obj, const eng::Vec3& pos);

/// Sets the size of an interface object (RectTransform::sizeDelta, canvas units).
/// A null object is ignored.
void SetUiSize(eng::Object* obj, const eng::Vec2& size);

/// SetActive that tolerates a null object.
void SetActive(eng::Object* obj, bool active);

/// Shows `obj` afresh: when it is already active it is switched off first, so that
/// its components see the showing (OnEnable) every time. A null object is ignored.
void Reshow(eng::Object* obj);

}  // namespace game::ui
