// The layout of every face (title, play, clear) and every board of the real content,
// on one screen of each aspect class and in every language:
//  - no two tap receivers overlap or touch (a finger would hit the wrong one),
//  - the parts of a face keep clear of each other (a picture over another, a banner
//    slot over a text),
//  - every tap receiver and every text lies inside the screen,
//  - every text's ink fits its rectangle (nothing spills past its button),
//  - the letters of two texts of one part keep half a letter apart (a name that
//    wraps onto its subtitle).
// Boards are found by listing content/Board, so a new board is checked without a
// change here. A failure names the face or board, the class, the language and the
// objects.

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Audio.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/Ui.h"
#include "engine/UiInput.h"
#include "engine/World.h"
#include "engine/frontend/TextRenderer.h"
#include "game/Game.h"
#include "game/LaunchOptions.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/core/Localization.h"
#include "game/items/ZoomItemInfo.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

using AC = game::ApplicationController;

struct AspectClass {
  const char* name;
  int width, height;
};

constexpr AspectClass kClasses[] = {
    {"standard", 1080, 1920}, {"1:2", 1080, 2160}, {"3:4", 1536, 2048}, {"41:59", 1640, 2360}, {"9:19.5", 1080, 2340},
};

// Room a finger needs between two things that do different things, in canvas units.
constexpr float kMinGap = 8.f;
// Rounding slack of text bitmaps, in pixels.
constexpr int kInkSlackPx = 2;

std::string Describe(const eng::Rect& r) {
  std::ostringstream s;
  s << "[x " << r.x << ", y " << r.y << ", " << r.w << "x" << r.h << " px]";
  return s.str();
}

bool Overlap(const eng::Rect& a, const eng::Rect& b, float gap) {
  return a.x < b.x + b.w + gap && b.x < a.x + a.w + gap && a.y < b.y + b.h + gap && b.y < a.y + a.h + gap;
}

bool Inside(const eng::Rect& inner, const eng::Rect& outer, float slack) {
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.x + inner.w <= outer.x + outer.w + slack &&
         inner.y + inner.h <= outer.y + outer.h + slack;
}

bool DrawsText(const eng::Object& o) {
  const auto* t = o.GetComponent<eng::Text>();
  return t && t->m_Enabled && !t->m_Text.empty() && t->m_Color.a > 0;
}

bool DrawsPicture(const eng::Object& o) {
  const auto* i = o.GetComponent<eng::Image>();
  const auto* r = o.GetComponent<eng::RawImage>();
  return (i && i->m_Enabled && i->m_Color.a > 0) || (r && r->m_Enabled && r->m_Color.a > 0);
}

// What one face or board shows: its parts (the root's direct children, or the root
// itself for a board), and for each drawn or tap-taking object its screen rectangle.
struct Item {
  eng::Object* obj;
  eng::Object* receiver;  // null for what only draws
  std::size_t part;
  eng::Rect rect;
  eng::Rect ink{};  // where a text's letters land; empty for a picture or a receiver
  float letterPx = 0;  // a text's letter height
};

class LayoutCheck {
 public:
  LayoutCheck(eng::TextRenderer* text, const AspectClass& cls, std::string lang)
      : text_(text), cls_(cls), lang_(std::move(lang)) {}

  /// Checks everything under `roots`; each root's active children are its parts. With
  /// `whole` a root counts as one part (a board is laid out as one piece).
  void Check(const std::string& what, const std::vector<eng::Object*>& roots, bool whole) {
    what_ = what;
    items_.clear();
    parts_.clear();
    reported_.clear();
    for (eng::Object* root : roots) {
      if (!root || !root->activeInHierarchy()) continue;
      if (whole) {
        AddPart(root);
      } else {
        for (std::size_t i = 0; i < root->childCount(); ++i)
          if (root->child(i)->activeSelf() && !root->child(i)->destroyed()) AddPart(root->child(i));
      }
    }
    const eng::Rect screen{0, 0, static_cast<float>(cls_.width), static_cast<float>(cls_.height)};
    const float gapPx = kMinGap * ScaleOf(roots);
    for (std::size_t a = 0; a < items_.size(); ++a) {
      const Item& A = items_[a];
      if ((A.receiver || DrawsText(*A.obj)) && !Inside(A.rect, screen, 1.f))
        ADD_FAILURE() << Where() << A.obj->Path() << " " << Describe(A.rect) << " is outside the screen";
      if (DrawsText(*A.obj)) items_[a].ink = CheckInk(items_[a]);
    }
    for (std::size_t a = 0; a < items_.size(); ++a) {
      const Item& A = items_[a];
      for (std::size_t b = a + 1; b < items_.size(); ++b) {
        const Item& B = items_[b];
        if (A.receiver && B.receiver && A.receiver != B.receiver && !Related(A.receiver, B.receiver) &&
            Overlap(A.rect, B.rect, gapPx)) {
          ADD_FAILURE() << Where() << "tap areas " << A.obj->Path() << " " << Describe(A.rect) << " and "
                        << B.obj->Path() << " " << Describe(B.rect) << " overlap or lie closer than " << kMinGap;
        } else if (A.part != B.part && !Background(A) && !Background(B) && Overlap(A.rect, B.rect, gapPx) &&
                   Once(Control(A), Control(B))) {
          ADD_FAILURE() << Where() << A.obj->Path() << " " << Describe(A.rect) << " and " << B.obj->Path() << " "
                        << Describe(B.rect) << " of two parts overlap or lie closer than " << kMinGap;
        } else if (A.part == B.part && HasSprite(A) && HasSprite(B) && !Related(A.obj, B.obj) &&
                   Overlap(A.rect, B.rect, 0) && !Inside(A.rect, B.rect, 0) && !Inside(B.rect, A.rect, 0) &&
                   !Plate(A, B) && Once(Control(A), Control(B))) {
          // Within a part, pictures may sit on one another (an icon on a plate, a close
          // button on a frame's corner) but two of a size that partly cover each other
          // are two buttons or pieces run together.
          ADD_FAILURE() << Where() << "pictures " << A.obj->Path() << " " << Describe(A.rect) << " and "
                        << B.obj->Path() << " " << Describe(B.rect) << " partly cover each other";
        } else if (A.part == B.part && A.ink.w > 0 && B.ink.w > 0 &&
                   Overlap(A.ink, B.ink, 0.5f * std::min(A.letterPx, B.letterPx)) && Once(A.obj, B.obj)) {
          // Texts of one part may have boxes that touch (a name over its subtitle); what
          // matters is their letters. Two texts closer than half a letter read as one
          // paragraph or run into each other, as a name wrapping onto its subtitle does.
          ADD_FAILURE() << Where() << "the letters of " << A.obj->Path() << " " << Describe(A.ink) << " and "
                        << B.obj->Path() << " " << Describe(B.ink) << " run into each other";
        }
      }
    }
  }

 private:
  std::string Where() const { return what_ + " on " + cls_.name + " in \"" + lang_ + "\": "; }

  float ScaleOf(const std::vector<eng::Object*>& roots) const {
    for (eng::Object* r : roots)
      if (const eng::Canvas* c = r ? eng::ui::CanvasOf(*r) : nullptr) return c->ScaleFactor(cls_.width, cls_.height);
    return 1.f;
  }

  // A receiver nested in another (a button on a scrolling strip) is one control.
  static bool Related(const eng::Object* a, const eng::Object* b) {
    for (const eng::Object* o = a->parent(); o; o = o->parent())
      if (o == b) return true;
    for (const eng::Object* o = b->parent(); o; o = o->parent())
      if (o == a) return true;
    return false;
  }

  // What a finger or an eye takes as one thing: a button with its label and picture.
  static const eng::Object* Control(const Item& i) {
    if (i.receiver) return i.receiver;
    const eng::Object* owner = eng::ui::TapReceiver(i.obj);
    return owner ? owner : i.obj;
  }
  bool Once(const eng::Object* a, const eng::Object* b) {
    if (a > b) std::swap(a, b);
    for (const auto& r : reported_)
      if (r.first == a && r.second == b) return false;
    reported_.emplace_back(a, b);
    return true;
  }

  static bool Plate(const Item& a, const Item& b) {
    const float areaA = a.rect.w * a.rect.h, areaB = b.rect.w * b.rect.h;
    return areaA >= 4 * areaB || areaB >= 4 * areaA;
  }
  static bool HasSprite(const Item& i) {
    const auto* img = i.obj->GetComponent<eng::Image>();
    return img && img->m_Enabled && img->m_Color.a > 0 && !img->m_Sprite.empty();
  }

  // A full-screen backdrop or dimmer is meant to lie under everything.
  bool Background(const Item& i) const {
    return !i.receiver && !DrawsText(*i.obj) && i.rect.w >= 0.9f * static_cast<float>(cls_.width) &&
           i.rect.h >= 0.9f * static_cast<float>(cls_.height);
  }

  void AddPart(eng::Object* part) {
    const std::size_t index = parts_.size();
    parts_.push_back(part);
    const std::size_t before = items_.size();
    Walk(part, index);
    // A part that draws nothing yet holds a place (a banner slot filled later).
    if (items_.size() == before && part->hasRect())
      if (auto r = eng::ui::ScreenRect(*part, cls_.width, cls_.height); r && r->w > 0 && r->h > 0)
        items_.push_back({part, nullptr, index, *r});
  }

  void Walk(eng::Object* o, std::size_t part) {
    if (!o->activeSelf() || o->destroyed()) return;
    if (o->hasRect()) {
      const bool taps = eng::ui::CatchesTaps(*o) && eng::ui::TapReceiver(o);
      if (taps || DrawsText(*o) || DrawsPicture(*o)) {
        auto r = eng::ui::ScreenRect(*o, cls_.width, cls_.height);
        if (r && r->w > 0 && r->h > 0) items_.push_back({o, taps ? eng::ui::TapReceiver(o) : nullptr, part, *r});
      }
    }
    for (std::size_t i = 0; i < o->childCount(); ++i) Walk(o->child(i), part);
  }

  // Lays the text out as the renderer does, but without the box's clipping, and finds
  // where its ink lands (returned; empty when nothing is drawn).
  eng::Rect CheckInk(Item& item) {
    if (!text_) return {};
    const auto* label = item.obj->GetComponent<eng::Text>();
    const eng::Canvas* canvas = eng::ui::CanvasOf(*item.obj);
    float scale = canvas ? canvas->ScaleFactor(cls_.width, cls_.height) : 1.f;
    for (const eng::Object* o = item.obj; o && !o->GetComponent<eng::Canvas>(); o = o->parent()) scale *= o->localScale().y;
    eng::TextStyle style;
    style.sizePx = std::clamp(std::round(label->m_FontSize * scale * 4.f) / 4.f, 1.f, 512.f);
    item.letterPx = style.sizePx;
    style.color = {1, 1, 1, 1};
    style.hAlign = label->m_Alignment == eng::Text::Align::Center  ? eng::TextStyle::Align::Center
                   : label->m_Alignment == eng::Text::Align::Right ? eng::TextStyle::Align::Right
                                                                   : eng::TextStyle::Align::Start;
    style.wrap = label->m_Wrap;
    const int boxW = std::max(1, static_cast<int>(std::lround(item.rect.w)));
    // Unwrapped text is measured at its own width, so a line too long shows.
    style.maxWidthPx = label->m_Wrap ? boxW : 0;
    style.boxHeightPx = 0;
    auto bitmap = text_->Render(label->m_Text, style);
    if (!bitmap || bitmap->rgba.empty()) return {};
    int x0 = bitmap->width, y0 = bitmap->height, x1 = -1, y1 = -1;
    for (int y = 0; y < bitmap->height; ++y)
      for (int x = 0; x < bitmap->width; ++x)
        if (bitmap->rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(bitmap->width) + static_cast<std::size_t>(x)) * 4 + 3] > 0) {
          x0 = std::min(x0, x);
          y0 = std::min(y0, y);
          x1 = std::max(x1, x);
          y1 = std::max(y1, y);
        }
    if (x1 < 0) return {};
    // Place the laid-out block in the rectangle as the renderer would (screen y up).
    const float pad = static_cast<float>(bitmap->padPx);
    const float blockW = label->m_Wrap ? static_cast<float>(boxW) : static_cast<float>(bitmap->width) - 2 * pad;
    const float blockH = static_cast<float>(bitmap->height) - 2 * pad;
    const eng::Rect& r = item.rect;
    float left = r.x;
    if (!label->m_Wrap && label->m_Alignment == eng::Text::Align::Center) left = r.x + (r.w - blockW) / 2;
    if (!label->m_Wrap && label->m_Alignment == eng::Text::Align::Right) left = r.x + r.w - blockW;
    float top = r.y + r.h;
    if (label->m_VerticalAlignment == eng::Text::VAlign::Middle) top = r.y + (r.h + blockH) / 2;
    if (label->m_VerticalAlignment == eng::Text::VAlign::Bottom) top = r.y + blockH;
    const eng::Rect ink{left + static_cast<float>(x0) - pad, top - (static_cast<float>(y1 + 1) - pad),
                        static_cast<float>(x1 - x0 + 1), static_cast<float>(y1 - y0 + 1)};
    if (!Inside(ink, r, kInkSlackPx)) {
      ADD_FAILURE() << Where() << "the ink of " << item.obj->Path() << " (\"" << label->m_Text << "\") "
                    << Describe(ink) << " does not fit its rectangle " << Describe(r);
      return ink;
    }
    // On a button's picture the label keeps off the rim: a tenth of the button each
    // side, and on our round buttons (square pictures) inside three quarters of the
    // radius, which leaves the ring and a little air.
    // The button's picture is the first one from the label up to its tap receiver.
    const eng::Object* owner = eng::ui::TapReceiver(item.obj);
    const eng::Object* face = nullptr;
    for (const eng::Object* o = item.obj->parent(); owner && owner != item.obj && o && !face; o = o->parent()) {
      if (const auto* img = o->GetComponent<eng::Image>(); img && !img->m_Sprite.empty()) face = o;
      if (o == owner) break;
    }
    if (face) {
      auto b = eng::ui::ScreenRect(*face, cls_.width, cls_.height);
      if (b) {
        const eng::Rect inner{b->x + b->w * 0.1f, b->y + b->h * 0.1f, b->w * 0.8f, b->h * 0.8f};
        bool onFace = Inside(ink, inner, kInkSlackPx);
        if (onFace && std::abs(b->w - b->h) < 0.05f * b->w) {
          const float cx = b->x + b->w / 2, cy = b->y + b->h / 2, radius = 0.75f * b->w / 2 + kInkSlackPx;
          for (float x : {ink.x, ink.x + ink.w})
            for (float y : {ink.y, ink.y + ink.h}) onFace = onFace && std::hypot(x - cx, y - cy) <= radius;
        }
        if (!onFace)
          ADD_FAILURE() << Where() << "the ink of " << item.obj->Path() << " (\"" << label->m_Text << "\") "
                        << Describe(ink) << " runs onto the rim of its button " << face->Path() << " " << Describe(*b);
      }
    }
    return ink;
  }

  eng::TextRenderer* text_;
  const AspectClass& cls_;
  std::string lang_;
  std::string what_;
  std::vector<Item> items_;
  std::vector<eng::Object*> parts_;
  std::vector<std::pair<const eng::Object*, const eng::Object*>> reported_;
};

struct Param {
  AspectClass cls;
  bool debug;
};

class ScreenLayout : public ::testing::TestWithParam<Param> {
 protected:
  void SetUp() override {
    const Param& p = GetParam();
    dir_ = testsupport::MakeTempDir("obs_screen_layout_" + std::to_string(p.cls.width) + "x" +
                                    std::to_string(p.cls.height) + (p.debug ? "d_" : "_"));
    game::launchOptions().debug = p.debug;
    platform_.SetScreenSize(p.cls.width, p.cls.height);
    game_ = std::make_unique<game::Game>(OBS_CONTENT_DIR, dir_, platform_, audio_);
    ASSERT_TRUE(game_->Boot());
    for (int i = 0; i < 400 && !(world().sceneName() == "Scenes/title" && world().bus().FindByTag("UIController")); ++i)
      Frames(1);
    Frames(5);
    text_ = eng::TextRenderer::Create();
    ASSERT_NE(text_, nullptr) << "no fonts";
  }
  void TearDown() override {
    game_.reset();
    game::launchOptions().debug = false;
    fs::remove_all(dir_);
  }

  eng::World& world() { return game_->world(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      game_->Step(1.f / 60.f);
      game_->EndFrame();
    }
  }
  void Send(const char* tag, std::string_view msg) { world().bus().Send(world().bus().FindByTag(tag), msg); }
  eng::Object* Path(const std::string& p) { return world().FindPath(p); }
  /// The debug overlay, drawn over every face while debug mode is on.
  std::vector<eng::Object*> WithOverlay(eng::Object* face) { return {face, Path("/CanvasUI/DebugUIObj")}; }

  void SetLanguage(int language) {
    AC::language = language;
    Send("ApplicationController", "LocalizeProc");
    text_->SetLanguage(game::Localization::currentLanguageCode());
  }

  fs::path dir_;
  eng::TestPlatform platform_;
  eng::RecordingAudio audio_;
  std::unique_ptr<game::Game> game_;
  std::unique_ptr<eng::TextRenderer> text_;
};

// Every board template, the item boards with an item to show.
std::vector<std::string> BoardTemplates() {
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(fs::path(OBS_CONTENT_DIR) / "Board"))
    if (e.path().extension() == ".json") out.push_back("Board/" + e.path().stem().string());
  std::sort(out.begin(), out.end());
  return out;
}

TEST_P(ScreenLayout, EveryFaceAndBoardInEveryLanguage) {
  const Param& p = GetParam();
  const std::string title = "/CanvasUI/Panel/TitleUIObj", play = "/CanvasUI/Panel/GameObj",
                    clear = "/CanvasUI/Panel/ClearObj";
  for (int language = 0; language < game::Const::Language::COUNT; ++language) {
    SetLanguage(language);
    LayoutCheck check(text_.get(), p.cls, game::Localization::currentLanguageCode());

    Send("UIController", "DispTitle");
    Frames(3);
    check.Check("the title", WithOverlay(Path(title)), false);

    Send("UIController", "StartNewGame");
    Frames(90);
    ASSERT_TRUE(Path(play) && Path(play)->activeInHierarchy());
    // The room's own tap areas belong to each screen's design, not to the play face.
    eng::Object* screens = Path(play + "/PanelWallCanvas");
    if (screens) screens->SetActive(false);
    check.Check("the play face", WithOverlay(Path(play)), false);
    if (screens) screens->SetActive(true);

    for (const std::string& board : BoardTemplates()) {
      const bool zoom = board.find("/Zoom") != std::string::npos;
      eng::Object* parent = Path(zoom ? "/CanvasUI/Panel/ItemCanvas" : "/CanvasUI/Panel/BoardCanvas");
      ASSERT_NE(parent, nullptr);
      eng::Object* b = world().Instantiate(board, parent);
      ASSERT_NE(b, nullptr) << board;
      if (board == "Board/ZoomItemBoard")
        world().bus().Send(b, "DispItem", game::ZoomItemInfo(game::Const::Item::BOOK, game::Const::ZoomItemType::GET_ITEM));
      Frames(2);
      check.Check(board, {b}, true);
      world().Destroy(b);
      Frames(1);
    }

    Send("UIController", "DispGameClearUI");
    Frames(3);
    check.Check("the clear screen", WithOverlay(Path(clear)), false);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryClass, ScreenLayout,
                         ::testing::Values(Param{kClasses[0], false}, Param{kClasses[1], false},
                                           Param{kClasses[2], false}, Param{kClasses[3], false},
                                           Param{kClasses[4], false}, Param{kClasses[0], true},
                                           Param{kClasses[4], true}),
                         [](const ::testing::TestParamInfo<Param>& p) {
                           std::string n;
                           for (const char* c = p.param.cls.name; *c; ++c) n += (*c >= '0' && *c <= '9') || (*c >= 'a' && *c <= 'z') ? *c : '_';
                           return n + (p.param.debug ? "_debug" : "");
                         });

}  // namespace
