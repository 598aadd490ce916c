/*
 * Checks how rectangles are laid out under a canvas and how taps and slider drags find the
 * component that handles them. The fixture gives each test a new world with one canvas, Box fills
 * it with images, and the eng::ui functions get the screen size as arguments, so no window is
 * needed. Small components report what they receive through globals, which outlive a test and have
 * to be reset before they are counted.
 */
#include <vector>

#include <gtest/gtest.h>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Ui.h"
#include "engine/UiInput.h"
#include "engine/World.h"

namespace {

int g_taps = 0;

// ReceivesTaps marks the object as a receiver, which is what the search up the parents looks for.
class TapCounter : public eng::Component {
  ENG_COMPONENT(TapCounter, eng::Component)
 public:
  bool ReceivesTaps() const override { return true; }
  void OnTap() override { ++g_taps; }
};

}  // namespace

// Defined once the unnamed namespace is closed, which the language allows for its members. The
// local static is built on the first call, and later calls return the same object.
const eng::TypeInfo& TapCounter::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<TapCounter>("TapCounter");
  return t;
}

namespace {

class UiInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_taps = 0;
    canvas_ = world_.CreateObject("Canvas");
    canvas_->AddComponent<eng::Canvas>();  // 750 x 1334 reference, match width
  }
  eng::Object* Box(const char* name, eng::Object* parent, eng::Vec2 pos, eng::Vec2 size, bool catches = true) {
    auto* o = world_.CreateObject(name, parent);
    o->SetLocalPosition({pos.x, pos.y, 0});
    o->rect().sizeDelta = size;
    // Only an image with this flag on stops a tap; with it off the tap goes through to what lies
    // below.
    o->AddComponent<eng::Image>()->m_RaycastTarget = catches;
    return o;
  }
  eng::World world_;
  eng::Object* canvas_ = nullptr;
};

TEST_F(UiInputTest, CanvasScaleFollowsItsMode) {
  auto* c = canvas_->GetComponent<eng::Canvas>();
  EXPECT_FLOAT_EQ(c->ScaleFactor(1500, 2668), 2.f);  // by width
  c->m_MatchWidthOrHeight = 1;
  EXPECT_FLOAT_EQ(c->ScaleFactor(750, 2668), 2.f);  // by height
  c->m_ScreenMatchMode = eng::Canvas::ScreenMatchMode::Expand;
  // Expand takes the smaller ratio so that the whole reference area fits: 2048 / 1334 is about
  // 1.54, against 2.05 by width.
  EXPECT_FLOAT_EQ(c->ScaleFactor(1536, 2048), std::min(1536 / 750.f, 2048 / 1334.f));
}

TEST_F(UiInputTest, RectsFollowAnchorsPivotAndScale) {
  auto* b = Box("B", canvas_, {100, 0}, {200, 100});
  auto r = eng::ui::ScreenRect(*b, 750, 1334);
  ASSERT_TRUE(r);
  // Screen centre 375 plus the offset of 100, less half the width of 200.
  EXPECT_FLOAT_EQ(r->x, 375 + 100 - 100);
  EXPECT_FLOAT_EQ(r->y, 667 - 50);
  EXPECT_FLOAT_EQ(r->w, 200);
  b->SetLocalScale({1.5f, 1.5f, 1});
  r = eng::ui::ScreenRect(*b, 1500, 2668);  // twice the reference: everything doubles
  // 200 wide, times its own scale of 1.5, times the canvas scale of 2.
  EXPECT_FLOAT_EQ(r->w, 600);
  auto* full = world_.CreateObject("Full", canvas_);
  full->rect().anchorMin = {0, 0};
  full->rect().anchorMax = {1, 1};
  // With the anchors at opposite corners, sizeDelta is added to the parent's size, so zero fills
  // the screen exactly.
  full->rect().sizeDelta = {0, 0};
  r = eng::ui::ScreenRect(*full, 1080, 1920);
  EXPECT_FLOAT_EQ(r->w, 1080);
  EXPECT_FLOAT_EQ(r->h, 1920);
}

TEST_F(UiInputTest, OnePassLayoutAgreesWithEachObjectsOwnRectangle) {
  // Anchors, pivots, scales, a plain object without a rectangle, an inactive branch,
  // a nested canvas of its own scale and a second canvas drawn first by sort order.
  eng::Object* panel = Box("Panel", canvas_, {40, -30}, {300, 200});
  panel->rect().anchorMin = {0, 0};
  panel->rect().anchorMax = {1, 0.5f};
  panel->SetLocalScale({0.5f, 2, 1});
  eng::Object* corner = Box("Corner", panel, {10, 10}, {50, 40});
  corner->rect().pivot = {0, 1};
  eng::Object* plain = world_.CreateObject("Plain", corner);
  plain->SetLocalScale({3, 3, 1});
  Box("InPlain", plain, {5, 5}, {10, 10});
  eng::Object* off = Box("Off", panel, {0, 0}, {10, 10});
  off->SetActive(false);
  Box("UnderOff", off, {0, 0}, {10, 10});
  eng::Object* inner = world_.CreateObject("Inner", panel);
  inner->AddComponent<eng::Canvas>()->m_ReferenceResolution = {1080, 1920};
  Box("InInner", inner, {-20, 20}, {100, 60});
  eng::Object* back = world_.CreateObject("Back");
  // This canvas is created last, but its lower sort order puts it first in the node list.
  back->AddComponent<eng::Canvas>()->m_SortOrder = -1;
  Box("BackBox", back, {0, 0}, {80, 80});

  std::vector<eng::ui::UiNode> nodes;
  eng::ui::Layout(world_, 1080, 2340, nodes);
  const auto order = eng::ui::DrawOrder(world_);
  // Stops the test on a mismatch, because the loop below indexes both lists together.
  ASSERT_EQ(nodes.size(), order.size());
  ASSERT_EQ(nodes.size(), 9u);  // the two inactive objects are left out
  EXPECT_EQ(nodes.front().object, back);
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    const eng::Object& o = *nodes[i].object;
    EXPECT_EQ(nodes[i].object, order[i]) << i;
    const auto r = eng::ui::ScreenRect(o, 1080, 2340);
    ASSERT_TRUE(r) << o.Path();
    EXPECT_NEAR(nodes[i].rect.x, r->x, 1e-3) << o.Path();
    EXPECT_NEAR(nodes[i].rect.y, r->y, 1e-3) << o.Path();
    EXPECT_NEAR(nodes[i].rect.w, r->w, 1e-3) << o.Path();
    EXPECT_NEAR(nodes[i].rect.h, r->h, 1e-3) << o.Path();
    EXPECT_EQ(nodes[i].canvas, eng::ui::CanvasOf(o)) << o.Path();
    float textScale = 1;  // what a text's size follows: every scale up to its canvas
    // The loop ends at the nearest canvas without counting that canvas's own scale. InPlain gets 3
    // from Plain and 2 from Panel, 6 in all, while InInner stops at Inner with 1.
    for (const eng::Object* p = &o; p && !p->GetComponent<eng::Canvas>(); p = p->parent()) textScale *= p->localScale().y;
    EXPECT_FLOAT_EQ(nodes[i].scale.y, textScale) << o.Path();
  }
  // Refilled, not appended to, on the next frame.
  eng::ui::Layout(world_, 1080, 2340, nodes);
  EXPECT_EQ(nodes.size(), 9u);
}

TEST_F(UiInputTest, TopmostCatchingImageTakesTheTap) {
  auto* below = Box("Below", canvas_, {0, 0}, {300, 300});
  below->AddComponent<TapCounter>();
  // Added after Below with the same size and place, so it is drawn on top and is the first to be
  // tried.
  auto* glass = Box("Glass", canvas_, {0, 0}, {300, 300}, /*catches=*/false);
  const eng::Vec2 centre{375, 667};
  EXPECT_EQ(eng::ui::HitTest(world_, centre, 750, 1334), below);  // passes through the glass
  eng::ui::Tap(world_, centre, 750, 1334);
  EXPECT_EQ(g_taps, 1);
  // An overlay that catches taps and has no handler swallows them.
  glass->GetComponent<eng::Image>()->m_RaycastTarget = true;
  // The tap ends at the topmost catching image even though nothing there handles it, so Below gets
  // nothing.
  EXPECT_EQ(eng::ui::Tap(world_, centre, 750, 1334), nullptr);
  EXPECT_EQ(g_taps, 1);
  glass->SetActive(false);
  eng::ui::Tap(world_, centre, 750, 1334);
  EXPECT_EQ(g_taps, 2);
  // Outside every rectangle.
  EXPECT_EQ(eng::ui::HitTest(world_, {5, 5}, 750, 1334), nullptr);
}

TEST_F(UiInputTest, TapBubblesToTheNearestReceivingAncestor) {
  auto* button = Box("Button", canvas_, {0, 0}, {300, 300});
  button->AddComponent<TapCounter>();
  Box("Icon", button, {0, 0}, {100, 100});
  // The icon is what was hit, but Tap returns the ancestor that received it.
  EXPECT_EQ(eng::ui::Tap(world_, {375, 667}, 750, 1334), button);
  EXPECT_EQ(g_taps, 1);
}

}  // namespace

namespace {

int g_changes = 0;
int g_lastValue = -1;

class SliderWatcher : public eng::Component {
  ENG_COMPONENT(SliderWatcher, eng::Component)
 public:
  void OnVolume(int v) {
    ++g_changes;
    g_lastValue = v;
  }
};

}  // namespace

const eng::TypeInfo& SliderWatcher::StaticType() {
  // Listing the method here lets the slider reach it by the name held in m_OnChangeMessage.
  static const eng::TypeInfo t = eng::MakeType<SliderWatcher>("SliderWatcher", {ENG_MSG(SliderWatcher, OnVolume)});
  return t;
}

namespace {

TEST_F(UiInputTest, SliderFollowsThePointerFromPressToRelease) {
  auto* s = Box("Slider", canvas_, {0, 0}, {400, 50});  // x from 175 to 575 on a 750-wide screen
  auto* slider = s->AddComponent<eng::Slider>();
  slider->m_OnChangeMessage = "OnVolume";
  s->AddComponent<SliderWatcher>();
  // SetUp resets only g_taps, so this counter is cleared here.
  g_changes = 0;
  eng::Object* r = eng::ui::Press(world_, {275, 667}, 750, 1334);
  ASSERT_EQ(r, s);
  // The press alone already moves the slider: 275 lies 100 into a width of 400 that begins at 175.
  EXPECT_FLOAT_EQ(slider->m_Value, 0.25f);
  eng::ui::Drag(r, {1000, 667}, 750, 1334);  // past the end: clamped
  EXPECT_FLOAT_EQ(slider->m_Value, 1.f);
  // The handler gets a whole number out of 100, so a value of 1 arrives as 100.
  EXPECT_EQ(g_lastValue, 100);
  eng::ui::Release(world_, r, {1000, 667}, 750, 1334);
  // The press and the drag each changed the value; the release came at the same point, changed
  // nothing and sent no message.
  EXPECT_EQ(g_changes, 2);
}

}  // namespace
