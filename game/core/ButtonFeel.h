#pragma once

#include <functional>

namespace eng {
class Component;
class Object;
}  // namespace eng

namespace game {

/// Gives a button's picture the short bounce every button shows before it acts:
/// `image`'s scale is punched by `amount` on all three axes over `seconds` with one
/// vibration and no elasticity; `then` runs when the punch completes. Both are
/// dropped when `owner`'s object is destroyed first. A null image just waits.
void PunchThen(eng::Component& owner, eng::Object* image, float amount, std::function<void()> then,
               float seconds = 0.2f);

}  // namespace game
