#pragma once

#include <vector>

#include "engine/Object.h"

namespace eng {

class World;
class Canvas;

/// Interface layout and hit-testing shared by the headless runner and the front end.
/// Screen points are in pixels with y growing downwards, as input devices report them;
/// rectangles are in pixels with y growing upwards (lower-left origin).
namespace ui {

/// The rectangle of an interface object on a screen of that size, in pixels,
/// including the scale of the object and its parents. Null when it is not under a Canvas.
std::optional<Rect> ScreenRect(const Object& obj, int screenW, int screenH);
/// The canvas an object belongs to, or nullptr.
const Canvas* CanvasOf(const Object& obj);
/// Every interface object of the world in drawing order (canvases by sort order,
/// then depth first in child order), active ones only.
std::vector<Object*> DrawOrder(World& world);

/// One interface object in drawing order, with where it lies on the screen.
struct UiNode {
  Object* object = nullptr;
  /// The nearest canvas at or above it, and that canvas's scale factor for the screen.
  const Canvas* canvas = nullptr;
  float canvasScale = 1;
  /// Screen pixels, lower-left origin (what ScreenRect gives).
  Rect rect;
  /// Product of the local scales from below the canvas down to the object (x, y): what
  /// a text's size follows.
  Vec2 scale{1, 1};
  /// The rectangle in canvas units, from the canvas's lower-left corner.
  Rect canvasRect;
  /// The scale this object hands to its children's layout, as ScreenRect applies it:
  /// a rectangle's own scale is already in its rectangle, so it hands on 1; an object
  /// without one hands on its parent's times its own.
  Vec2 layoutScale{1, 1};
};
/// DrawOrder with every rectangle, in one pass down the tree: each rectangle is built
/// from its parent's, so the work is linear in the objects. `out` is refilled and keeps
/// its capacity, so a steady frame allocates nothing here.
void Layout(World& world, int screenW, int screenH, std::vector<UiNode>& out);
/// Topmost active object under the point whose graphic catches taps, or nullptr.
Object* HitTest(World& world, Vec2 screenPoint, int screenW, int screenH);
/// The object that takes a tap landing on `hit`: itself or its nearest ancestor
/// with a component that receives taps; nullptr when none does.
Object* TapReceiver(Object* hit);
/// True when the object's own graphic catches taps (enabled image or text with raycast on).
bool CatchesTaps(const Object& obj);

/// Pointer phases for front ends that see presses and releases apart. Press returns
/// the receiver under the point (nullptr when none) after OnPress and a first OnDrag;
/// Drag and Release go to that receiver; Release also taps it when the pointer is
/// still over it. While World::tapsHeld, Press takes nothing and Release does not tap.
Object* Press(World& world, Vec2 screenPoint, int screenW, int screenH);
void Drag(Object* receiver, Vec2 screenPoint, int screenW, int screenH);
void Release(World& world, Object* receiver, Vec2 screenPoint, int screenW, int screenH);

/// Delivers a whole tap (press, release, tap) to the receiver under the point.
/// Returns the receiver, or nullptr when the tap hit nothing that takes taps.
Object* Tap(World& world, Vec2 screenPoint, int screenW, int screenH);

}  // namespace ui
}  // namespace eng
