/*
 * Lays out the objects under each canvas and routes pointer input to them. Layout flattens the
 * tree into nodes in drawing order, HitTest picks the last node under the point that catches taps,
 * and TapReceiver climbs from there to an object that handles them. A gesture is one Press, then
 * Drag calls, then Release, and the caller passes the object that Press returned to the later
 * calls. CanvasRect climbs from one object to its canvas while PlaceChild works downwards, and
 * both must keep the same placement rule.
 */
#include "engine/UiInput.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/Ui.h"
#include "engine/World.h"

namespace eng::ui {

// The search starts at the object itself, so a canvas is its own canvas and a nested one hides
// those above it.
const Canvas* CanvasOf(const Object& obj) {
  for (const Object* o = &obj; o; o = o->parent())
    if (const Canvas* c = o->GetComponent<Canvas>()) return c;
  return nullptr;
}

namespace {
// Rectangle of `obj` in canvas units relative to its canvas's lower-left corner.
std::optional<Rect> CanvasRect(const Object& obj, Vec2 canvasSize, Vec2& scaleOut) {
  if (obj.GetComponent<Canvas>()) {
    scaleOut = Vec2(obj.localScale());
    scaleOut = {1, 1};
    return Rect{0, 0, canvasSize.x, canvasSize.y};
  }
  const Object* parent = obj.parent();
  // No canvas on the way up means no rectangle, and the empty result is handed down through the
  // whole recursion.
  if (!parent) return std::nullopt;
  Vec2 parentScale{1, 1};
  auto pr = CanvasRect(*parent, canvasSize, parentScale);
  if (!pr) return std::nullopt;
  const RectTransform* rt = obj.rectIfAny();
  if (!rt) {
    // A plain object inside a canvas sits at its parent's centre with the parent's size.
    scaleOut = parentScale * Vec2(obj.localScale());
    return pr;
  }
  const Vec2 pmin{pr->x, pr->y};
  const Vec2 psize{pr->w, pr->h};
  // Anchors are fractions of the parent's rectangle. Take a parent 200 wide at x 0, both anchors
  // and the pivot at 0.5, sizeDelta 100, localPosition 10 and scale 1: the anchors meet at 100,
  // the pivot lands at 110, and the left edge is 110 - 100 * 0.5 = 60.
  const Vec2 amin = pmin + psize * rt->anchorMin;
  const Vec2 amax = pmin + psize * rt->anchorMax;
  // Dividing by the parent scale cancels the multiplication below, so a stretched child still
  // spans the anchors and just sizeDelta grows. For a span of 200 at parent scale 2 with sizeDelta
  // 10, 200 / 2 + 10 = 110 becomes 220.
  Vec2 size = (amax - amin) / parentScale + rt->sizeDelta;  // unscaled size in parent units
  const Vec2 anchorRef = amin + (amax - amin) * rt->pivot;
  const Vec2 scale = parentScale * Vec2(obj.localScale());
  const Vec2 pivotPos = anchorRef + Vec2(obj.localPosition()) * parentScale;
  const Vec2 scaled = size * scale;
  // The offset uses the scaled size, so the object grows and shrinks around its pivot.
  return Rect{pivotPos.x - scaled.x * rt->pivot.x, pivotPos.y - scaled.y * rt->pivot.y, scaled.x, scaled.y};
}
}  // namespace

// The result is in pixels from the lower-left corner. Layout happens in canvas units and is
// multiplied back at the end: at scale 2 a screen 1000 wide is a canvas of 500, and x 100 becomes
// 200.
std::optional<Rect> ScreenRect(const Object& obj, int screenW, int screenH) {
  const Canvas* canvas = CanvasOf(obj);
  if (!canvas) return std::nullopt;
  const float k = canvas->ScaleFactor(screenW, screenH);
  const Vec2 canvasSize{static_cast<float>(screenW) / k, static_cast<float>(screenH) / k};
  Vec2 scale{1, 1};
  auto r = CanvasRect(obj, canvasSize, scale);
  if (!r) return std::nullopt;
  return Rect{r->x * k, r->y * k, r->w * k, r->h * k};
}

namespace {

// Where a child lies inside its parent, in canvas units: the rule of CanvasRect above.
void PlaceChild(const UiNode& parent, const Object& o, UiNode& node) {
  const Vec2 parentScale = parent.layoutScale;
  const Rect& pr = parent.canvasRect;
  // This scale is the product of the local scales below the canvas and plays no part in the
  // rectangle, which is worked out from layoutScale.
  node.scale = parent.scale * Vec2(o.localScale());
  const RectTransform* rt = o.rectIfAny();
  if (!rt) {
    node.layoutScale = parentScale * Vec2(o.localScale());
    node.canvasRect = pr;
    return;
  }
  node.layoutScale = {1, 1};
  const Vec2 pmin{pr.x, pr.y};
  const Vec2 psize{pr.w, pr.h};
  const Vec2 amin = pmin + psize * rt->anchorMin;
  const Vec2 amax = pmin + psize * rt->anchorMax;
  const Vec2 size = (amax - amin) / parentScale + rt->sizeDelta;
  const Vec2 anchorRef = amin + (amax - amin) * rt->pivot;
  const Vec2 scale = parentScale * Vec2(o.localScale());
  const Vec2 pivotPos = anchorRef + Vec2(o.localPosition()) * parentScale;
  const Vec2 scaled = size * scale;
  node.canvasRect = Rect{pivotPos.x - scaled.x * rt->pivot.x, pivotPos.y - scaled.y * rt->pivot.y, scaled.x, scaled.y};
}

// A nested canvas also starts afresh over the full screen with its own scale; nothing carries over
// from its parent.
void StartCanvas(Object& o, const Canvas& c, int screenW, int screenH, UiNode& node) {
  node.canvas = &c;
  node.canvasScale = c.ScaleFactor(screenW, screenH);
  node.scale = {1, 1};
  node.layoutScale = {1, 1};
  node.canvasRect = Rect{0, 0, static_cast<float>(screenW) / node.canvasScale,
                         static_cast<float>(screenH) / node.canvasScale};
  (void)o;
}

}  // namespace

// Refills out with the active objects under the canvases: lower sort orders first, parents before
// children, siblings in order. HitTest relies on a later node lying on top of an earlier one.
void Layout(World& world, int screenW, int screenH, std::vector<UiNode>& out) {
  out.clear();
  // Kept between frames, so that a steady frame allocates nothing.
  struct Found {
    int sortOrder;
    std::size_t seen;
    Object* root;
  };
  static thread_local std::vector<Found> canvases;
  static thread_local std::vector<Object*> stack;
  static thread_local std::vector<std::pair<Object*, std::size_t>> dfs;  // object, parent's node
  canvases.clear();
  stack.clear();
  // The stack hands out the last root first. If A and B are root canvases in that order with equal
  // sort orders, B is laid out first and A ends up on top.
  for (std::size_t i = 0; i < world.rootCount(); ++i) stack.push_back(world.root(i));
  // Canvases may sit anywhere; find the outermost ones (in the order this walk has
  // always met them, which decides between canvases of one sort order).
  while (!stack.empty()) {
    Object* o = stack.back();
    stack.pop_back();
    if (!o->activeInHierarchy()) continue;
    if (const Canvas* c = o->GetComponent<Canvas>()) {
      canvases.push_back({c->m_SortOrder, canvases.size(), o});
      // Canvases nested in this one are reached by the second walk, as part of its tree, so their
      // own sort order is not consulted.
      continue;
    }
    for (std::size_t i = 0; i < o->childCount(); ++i) stack.push_back(o->child(i));
  }
  // Ties keep the walk's order, without the buffer stable_sort would allocate.
  std::sort(canvases.begin(), canvases.end(), [](const Found& a, const Found& b) {
    return a.sortOrder != b.sortOrder ? a.sortOrder < b.sortOrder : a.seen < b.seen;
  });
  // Safe as an index that is never read, because each walk starts at an object that has a canvas
  // and so takes the StartCanvas branch.
  constexpr std::size_t kNoParent = static_cast<std::size_t>(-1);
  for (const Found& found : canvases) {
    Object* root = found.root;
    dfs.clear();
    dfs.emplace_back(root, kNoParent);
    while (!dfs.empty()) {
      auto [o, parent] = dfs.back();
      dfs.pop_back();
      if (!o->activeInHierarchy()) continue;
      UiNode node;
      node.object = o;
      if (const Canvas* c = o->GetComponent<Canvas>()) {
        StartCanvas(*o, *c, screenW, screenH, node);
      } else {
        // Parents are kept as indices because out may reallocate while it grows. This reference
        // must not be used after the push_back below.
        const UiNode& p = out[parent];
        node.canvas = p.canvas;
        node.canvasScale = p.canvasScale;
        PlaceChild(p, *o, node);
      }
      const float k = node.canvasScale;
      node.rect = Rect{node.canvasRect.x * k, node.canvasRect.y * k, node.canvasRect.w * k, node.canvasRect.h * k};
      out.push_back(node);
      const std::size_t self = out.size() - 1;
      // Pushed in reverse so that the first child is popped first, and its whole subtree comes
      // before the next sibling.
      for (std::size_t i = o->childCount(); i-- > 0;) dfs.emplace_back(o->child(i), self);
    }
  }
}

std::vector<Object*> DrawOrder(World& world) {
  std::vector<UiNode> nodes;
  // The size only changes rectangles, not the order.
  Layout(world, 1, 1, nodes);
  std::vector<Object*> out;
  out.reserve(nodes.size());
  for (const UiNode& n : nodes) out.push_back(n.object);
  return out;
}

// One enabled graphic that is a raycast target is enough. A button without any is reached only
// through a child that has one.
bool CatchesTaps(const Object& obj) {
  if (const Image* img = obj.GetComponent<Image>(); img && img->m_Enabled && img->m_RaycastTarget) return true;
  if (const RawImage* raw = obj.GetComponent<RawImage>(); raw && raw->m_Enabled && raw->m_RaycastTarget) return true;
  if (const Text* txt = obj.GetComponent<Text>(); txt && txt->m_Enabled && txt->m_RaycastTarget) return true;
  return false;
}

Object* HitTest(World& world, Vec2 screenPoint, int screenW, int screenH) {
  // Pointer positions count down from the top, rectangles up from the bottom: on a screen 600
  // high, y 100 becomes 500.
  const Vec2 p{screenPoint.x, static_cast<float>(screenH) - screenPoint.y};
  static thread_local std::vector<UiNode> nodes;  // kept: a tap allocates nothing
  Layout(world, screenW, screenH, nodes);
  Object* top = nullptr;
  for (const UiNode& n : nodes) {
    // No early exit, since the last match is the topmost.
    if (CatchesTaps(*n.object) && n.rect.Contains(p)) top = n.object;
  }
  return top;
}

// Only the ancestors of the hit object are searched, so a graphic without a receiver blocks what
// lies behind it. Whether a component is enabled is not asked here but in EachReceiving.
Object* TapReceiver(Object* hit) {
  for (Object* o = hit; o; o = o->parent()) {
    for (std::size_t i = 0; i < o->componentCount(); ++i)
      if (o->component(i)->ReceivesTaps()) return o;
  }
  return nullptr;
}

namespace {
// Calls one phase on every enabled tap-taking component of the receiver; stops when
// a handler destroys it.
template <typename Fn>
void EachReceiving(Object* receiver, Fn&& fn) {
  ObjectRef keep(receiver);
  for (std::size_t i = 0; keep && i < receiver->componentCount(); ++i) {
    Component* c = receiver->component(i);
    if (c->ReceivesTaps() && c->isEnabled()) fn(*c);
  }
}
}  // namespace

// Returns the object that takes the gesture, or null if taps are held, nothing was hit, or OnPress
// or OnDrag destroyed it. The drag right after the press makes a slider jump to the pressed point.
Object* Press(World& world, Vec2 screenPoint, int screenW, int screenH) {
  if (world.tapsHeld()) return nullptr;
  Object* receiver = TapReceiver(HitTest(world, screenPoint, screenW, screenH));
  if (!receiver) return nullptr;
  ObjectRef keep(receiver);
  EachReceiving(receiver, [](Component& c) { c.OnPress(); });
  if (keep) Drag(receiver, screenPoint, screenW, screenH);
  return keep.get();
}

// There is no hit test, so the receiver keeps getting drags after the pointer has left it.
void Drag(Object* receiver, Vec2 screenPoint, int screenW, int screenH) {
  if (!receiver || receiver->destroyed()) return;
  const Component::Pointer p{screenPoint, screenW, screenH};
  EachReceiving(receiver, [&p](Component& c) { c.OnDrag(p); });
}

void Release(World& world, Object* receiver, Vec2 screenPoint, int screenW, int screenH) {
  if (!receiver || receiver->destroyed()) return;
  ObjectRef keep(receiver);
  EachReceiving(receiver, [](Component& c) { c.OnRelease(); });
  // OnRelease goes out wherever the pointer is, but a tap needs it to be over the same receiver
  // still. The hit test runs after OnRelease, so it sees any change those handlers made.
  if (keep && !world.tapsHeld() && TapReceiver(HitTest(world, screenPoint, screenW, screenH)) == receiver)
    EachReceiving(receiver, [](Component& c) { c.OnTap(); });
}

// The returned object may have been destroyed by its own OnTap; check destroyed() before using it.
Object* Tap(World& world, Vec2 screenPoint, int screenW, int screenH) {
  Object* receiver = Press(world, screenPoint, screenW, screenH);
  Release(world, receiver, screenPoint, screenW, screenH);
  return receiver;
}

}  // namespace eng::ui
