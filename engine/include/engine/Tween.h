#pragma once

// Placeholder until the tween engine lands: the World needs the type to exist.
namespace eng {
class Tweens {
 public:
  void Step(float /*dt*/) {}
};
}  // namespace eng
