/*
 * Finds named parts in an object tree and changes position, size or visibility of objects that may
 * be null.
 */
#include "game/ui/UiHelpers.h"

#include "engine/Object.h"

namespace game::ui {

eng::Object* FindDescendant(const eng::Object& root, std::string_view name) {
  for (std::size_t i = 0; i < root.childCount(); ++i) {
    eng::Object* c = root.child(i);
    // A destroyed child is skipped together with everything below it.
    if (c->destroyed()) continue;
    if (c->name() == name) return c;
    // Depth wins over order: a match inside the first child is returned before a second child of
    // that name.
    if (eng::Object* deeper = FindDescendant(*c, name)) return deeper;
  }
  return nullptr;
}

eng::Object* FindPart(const eng::Object& root, std::string_view name) {
  // Prefers the direct child, which FindDescendant alone would not.
  if (eng::Object* direct = root.FindChild(name); direct && !direct->destroyed()) return direct;
  return FindDescendant(root, name);
}

void SetUiLocalPosition(eng::Object* obj, const eng::Vec3& pos) {
  if (!obj) return;
  obj->SetLocalPosition(pos);
}

void SetUiSize(eng::Object* obj, const eng::Vec2& size) {
  if (!obj) return;
  obj->rect().sizeDelta = size;
}

void SetActive(eng::Object* obj, bool active) {
  if (obj) obj->SetActive(active);
}

void Reshow(eng::Object* obj) {
  if (!obj) return;
  if (obj->activeSelf()) obj->SetActive(false);
  obj->SetActive(true);
}

}  // namespace game::ui
