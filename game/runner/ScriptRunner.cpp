/*
 * Plays the game from a text script, one command per line, and stops at the first line that fails.
 * RunFile hands the text to RunText, which passes each line to Impl::Line; that splits it into
 * words and either acts itself or calls a helper method. Set-up commands only fill `opt`, Start
 * builds platform state, audio, ads and game from it, and Step then advances frames. Expect lines
 * read the running game and report through Check, which uses Fail for the message. A restart drops
 * the game but keeps the options, the save folder and the collected log.
 */
#include "game/runner/ScriptRunner.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <unordered_map>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Resources.h"
#include "engine/SaveStore.h"
#include "engine/ScreenReader.h"
#include "engine/Scene3D.h"
#include "engine/MessageBus.h"
#include "engine/Ui.h"
#include "engine/UiInput.h"
#include "engine/World.h"
#include "game/Game.h"
#include "game/LaunchOptions.h"
#include "game/core/StateTable.h"
#include "game/navigation/SetCameraPos.h"

namespace game {

namespace {

// One normal frame; `wait` turns seconds into a number of these.
constexpr float kFrame = 1.f / 60.f;
// Longest the loading and main scene may take to come up before `start` fails.
constexpr int kStartFrameLimit = 60 * 20;

// Runs of blanks count as one separator, so no word is ever empty. A blank line gives an empty
// list, which Line accepts as nothing to do.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> out;
  std::istringstream in(line);
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

// The rest of the line after the first `n` words, trimmed (for texts with spaces).
std::string RestAfter(const std::string& line, std::size_t n) {
  // Each round skips blanks and then one word, leaving pos on the blank after it. For "expect text
  // /A Hello world" and n = 3 the result is "Hello world".
  std::size_t pos = 0;
  for (std::size_t i = 0; i < n; ++i) {
    pos = line.find_first_not_of(" \t", pos);
    pos = line.find_first_of(" \t", pos);
    // The line ends with its nth word or earlier, so there is no rest.
    if (pos == std::string::npos) return {};
  }
  pos = line.find_first_not_of(" \t", pos);
  if (pos == std::string::npos) return {};
  // The carriage return is trimmed too, so scripts with Windows line ends compare equal; blanks
  // inside the text stay.
  auto end = line.find_last_not_of(" \t\r");
  return line.substr(pos, end - pos + 1);
}

// The whole text must be the number: "5x", "+5" and an empty text give nothing, and so does a
// value too large for long long.
std::optional<long long> ParseInt(std::string_view s) {
  long long v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || p != s.data() + s.size()) return std::nullopt;
  return v;
}

// std::stod throws on text without a number and on values out of range, hence the catch. It also
// reads "inf" and "nan", which the isfinite test turns away, and it stops quietly at trailing
// text, which the `used` test catches.
std::optional<double> ParseDouble(const std::string& s) {
  try {
    std::size_t used = 0;
    double v = std::stod(s, &used);
    if (used != s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
  } catch (...) {
    return std::nullopt;
  }
}

// "itemTBL[3]" -> ("itemTBL", 3)
bool SplitIndex(const std::string& field, std::string& name, std::optional<int>& index) {
  // For "itemTBL[3]" the bracket is at 7 and the size is 10, so the index text starts at 8 and has
  // 10 - 7 - 2 = 1 character. A field without a bracket is valid and has no index; "itemTBL[]" and
  // negative indexes are refused.
  auto open = field.find('[');
  if (open == std::string::npos) {
    name = field;
    index.reset();
    return true;
  }
  if (field.back() != ']') return false;
  auto n = ParseInt(std::string_view(field).substr(open + 1, field.size() - open - 2));
  if (!n || *n < 0 || *n > 100000) return false;
  name = field.substr(0, open);
  index = static_cast<int>(*n);
  return true;
}

// Equal text always matches; otherwise both sides must be numbers. The tolerance grows with the
// expected value but not below 1e-4: 2000 accepts a difference of 0.2, and 0 accepts 0.0001. So
// "1" matches "1.0".
bool SameValue(const std::string& found, const std::string& expected) {
  if (found == expected) return true;
  auto a = ParseDouble(found);
  auto b = ParseDouble(expected);
  return a && b && std::abs(*a - *b) <= 1e-4 * std::max(1.0, std::abs(*b));
}

}  // namespace

// Holds one runner's whole state. The reader and the log listener keep this object's address, so
// it must stay in one place; ScriptRunner owns it through a pointer.
struct ScriptRunner::Impl {
  // The game's screenshot notes read a frame drawn offscreen on demand.
  struct Reader final : eng::ScreenReader {
    Impl* impl = nullptr;
    std::optional<eng::Picture> Read(int x, int y, int w, int h) override {
      // No reading callback or no running game gives no picture, not an error.
      if (!impl->opt.readScreen || !impl->game) return std::nullopt;
      return impl->opt.readScreen(impl->game->world(), impl->game->resources(), impl->opt.screenWidth,
                                  impl->opt.screenHeight, x, y, w, h);
    }
  };

  RunnerOptions opt;
  Reader reader;
  eng::TestPlatform platform;
  std::unique_ptr<eng::RecordingAudio> audio;
  std::unique_ptr<eng::SimulatedAds> ads;
  std::unique_ptr<Game> game;
  std::vector<std::string> logLines;
  int logListener = 0;
  bool network = true;
  int checks = 0;

  // Current line, for messages.
  std::string scriptName;
  int lineNo = 0;
  std::string lineText;

  // `opt` is declared before `network`, so it is already filled when network is read from it.
  explicit Impl(RunnerOptions o) : opt(std::move(o)), network(opt.ads.reachable) {
    reader.impl = this;
    logListener = eng::log::AddListener([this](eng::log::Level, std::string_view text) { logLines.emplace_back(text); });
  }
  ~Impl() {
    // The game was given plain references to audio and platform and a pointer to the ads, so it
    // goes first. The listener is removed last, so that lines logged while the game shuts down
    // still have a list to go to.
    game.reset();
    ads.reset();
    eng::log::RemoveListener(logListener);
  }

  std::string lastFailure;
  bool echo = true;

  // Returns false in every case, so a command can fail with one return statement. Switching echo
  // off silences the printing only; the message is still kept for lastFailure().
  bool Fail(const std::string& what) {
    lastFailure = what;
    if (echo) std::cerr << scriptName << ":" << lineNo << ": " << lineText << "\n    " << what << "\n";
    return false;
  }

  void Step(int frames, float dt = kFrame) {
    // `game` is tested before each frame, so without a game this does nothing.
    for (int i = 0; i < frames && game; ++i) {
      game->Step(dt);
      game->EndFrame();
    }
  }

  bool NeedGame() {
    if (game) return true;
    return Fail("the game is not running (use start first)");
  }

  // The order matters: platform, launch options and random seed are set before the game is built,
  // so its construction and boot already see them. Audio must exist before the game that refers to
  // it, and the ads are attached before Boot.
  bool Start() {
    if (game) return Fail("the game is already running (use restart to begin again)");
    platform.SetScreenSize(opt.screenWidth, opt.screenHeight);
    platform.SetSystemLocale(opt.language);
    platform.SetNetworkReachable(network);
    platform.SetPersistentDataFolder(opt.saveDir.string());
    launchOptions().debug = opt.debug;
    // Without a seed the random numbers are left as they are, and a script that depends on them
    // may not repeat.
    if (opt.seed) SeedRandom(*opt.seed);
    audio = std::make_unique<eng::RecordingAudio>(opt.contentDir);
    game = std::make_unique<Game>(opt.contentDir, opt.saveDir, platform, *audio);
    game->world().screenReader = &reader;
    opt.ads.reachable = network;
    ads = std::make_unique<eng::SimulatedAds>(opt.ads, opt.saveDir);
    game->UseAds(ads.get());
    if (!game->Boot()) {
      // A game that failed to boot is dropped, so later commands report that no game is running
      // and another start is allowed.
      game.reset();
      return Fail("content is broken; see the errors above");
    }
    // The limit is 1200 frames, 20 s of game time. Both the title scene and the
    // ApplicationController object must be there before the script goes on.
    for (int i = 0; i < kStartFrameLimit; ++i) {
      Step(1);
      if (game->world().sceneName() == "Scenes/title" && game->world().bus().FindByTag("ApplicationController")) {
        // A few frames more: starts and the consent hand-off complete.
        Step(3);
        return true;
      }
    }
    return Fail("the main scene did not come up");
  }

  // "@Tag/child/path" starts at the active object carrying Tag; anything else is a path
  // from a root ("/Root/child").
  eng::Object* FindObject(const std::string& path) {
    if (!game) return nullptr;
    // For "@Planet/Sun" the slash is at 7, so the tag is the 6 characters "Planet" and the child
    // path is "Sun". Without a slash the tagged object itself is the result.
    if (path.size() > 1 && path[0] == '@') {
      const auto slash = path.find('/');
      eng::Object* tagged = game->world().bus().FindByTag(path.substr(1, slash == std::string::npos ? std::string::npos : slash - 1));
      if (!tagged || slash == std::string::npos) return tagged;
      return tagged->Find(std::string_view(path).substr(slash + 1));
    }
    return game->world().FindPath(path);
  }

  // "expect position|rotation PATH X Y Z": the local pose, each given axis within 1e-3
  // ("_" skips an axis); rotations are Euler degrees compared round the circle.
  bool ExpectPose(const std::vector<std::string>& w, bool rotation) {
    if (w.size() != 6) return Fail(std::string("usage: expect ") + (rotation ? "rotation" : "position") + " PATH X Y Z");
    eng::Object* o = FindObject(w[2]);
    // A missing object is a failed check, whereas a wrong number of words is a usage error.
    if (!o) return Check(false, "no such object");
    const eng::Vec3 v = rotation ? o->localEulerAngles() : o->localPosition();
    bool ok = true;
    for (int i = 0; i < 3; ++i) {
      const std::string& want = w[3 + static_cast<std::size_t>(i)];
      if (want == "_") continue;
      auto x = ParseDouble(want);
      if (!x) return Fail("not a number: " + want);
      double d = static_cast<double>(v[i]) - *x;
      // The remainder brings the difference into -180..180, so 359.9995 against 0 differs by
      // 0.0005 and passes.
      if (rotation) d = std::remainder(d, 360.0);
      ok = ok && std::abs(d) <= 1e-3;
    }
    char buf[128];
    std::snprintf(buf, sizeof buf, "%.4f %.4f %.4f", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return Check(ok, buf);
  }

  // Goes through the same conditions a real touch would meet before it calls the handlers, and
  // each unmet one has its own message. That way a script cannot tap something a player could not
  // reach.
  bool DoTap(const std::vector<std::string>& w, const std::string& kind) {
    if (!NeedGame()) return false;
    if (w.size() != 2) return Fail("usage: " + kind + " PATH");
    eng::Object* target = FindObject(w[1]);
    if (!target) return Fail("no object at " + w[1]);
    if (!target->activeInHierarchy()) return Fail(w[1] + " is inactive");
    eng::Object* receiver = eng::ui::TapReceiver(target);
    if (!receiver) return Fail(w[1] + " does not take taps");
    // The rectangle's y is counted from the other screen edge than the hit test's, so it is turned
    // over below: with height 1000, y 100 and h 50 the centre is at 1000 - 125 = 875.
    auto rect = eng::ui::ScreenRect(*target, opt.screenWidth, opt.screenHeight);
    if (!rect || rect->w <= 0 || rect->h <= 0) return Fail(w[1] + " has no area on screen");
    // Tap the centre, as a finger would; it must reach this object, not one above it.
    const eng::Vec2 centre{rect->x + rect->w / 2, static_cast<float>(opt.screenHeight) - (rect->y + rect->h / 2)};
    eng::Object* hit = eng::ui::HitTest(game->world(), centre, opt.screenWidth, opt.screenHeight);
    if (!hit) return Fail(w[1] + " catches no taps at its centre");
    // Receivers are compared, not the objects hit: the hit may land on another object as long as
    // it leads to the same receiver.
    if (eng::ui::TapReceiver(hit) != receiver) return Fail(w[1] + " is covered by " + hit->Path());
    // A handler may destroy the receiver, and its components with it. The reference is therefore
    // asked again after each call and before the next component is fetched.
    eng::ObjectRef keep(receiver);
    for (std::size_t i = 0; keep && i < receiver->componentCount(); ++i) {
      eng::Component* c = receiver->component(i);
      if (!c->ReceivesTaps() || !c->isEnabled()) continue;
      // A tap is press, release and tap in that order. The separate "press" leaves the object held
      // until a "release" line follows.
      if (kind == "tap") {
        c->OnPress();
        if (keep) c->OnRelease();
        if (keep) c->OnTap();
      } else if (kind == "press") {
        c->OnPress();
      } else {
        c->OnRelease();
      }
    }
    return true;
  }

  // Presses the object at a fraction of its width (at its vertical centre), as a
  // finger on a slider would, then lets go.
  bool DoDrag(const std::vector<std::string>& w) {
    // Unlike DoTap this makes no hit test, so an object lying above the target does not stop the
    // drag.
    if (!NeedGame()) return false;
    auto f = w.size() == 3 ? ParseDouble(w[2]) : std::nullopt;
    if (!f || *f < 0 || *f > 1) return Fail("usage: drag PATH FRACTION (0..1 across the object)");
    eng::Object* target = FindObject(w[1]);
    if (!target || !target->activeInHierarchy()) return Fail(w[1] + " is missing or inactive");
    eng::Object* receiver = eng::ui::TapReceiver(target);
    auto rect = eng::ui::ScreenRect(*target, opt.screenWidth, opt.screenHeight);
    if (!receiver || !rect || rect->w <= 0) return Fail(w[1] + " does not take the pointer");
    // With x 100, width 400 and fraction 0.25 the pointer is at 200.
    const eng::Vec2 at{rect->x + rect->w * static_cast<float>(*f),
                       static_cast<float>(opt.screenHeight) - (rect->y + rect->h / 2)};
    eng::ObjectRef keep(receiver);
    for (std::size_t i = 0; keep && i < receiver->componentCount(); ++i) {
      eng::Component* c = receiver->component(i);
      if (!c->ReceivesTaps() || !c->isEnabled()) continue;
      c->OnPress();
      // The position reaches the component through OnDrag alone; press and release carry none.
      if (keep) c->OnDrag({at, opt.screenWidth, opt.screenHeight});
      if (keep) c->OnRelease();
    }
    return true;
  }

  bool DoSend(const std::string& line, const std::vector<std::string>& w) {
    if (!NeedGame()) return false;
    if (w.size() < 3) return Fail("usage: send TAG MESSAGE [int N | bool true|false | float X | string TEXT]");
    eng::Object* target = game->world().bus().FindByTag(w[1]);
    if (!target) return Fail("no active object tagged " + w[1]);
    eng::Arg arg;
    // Declared outside the branches because `arg` is built from a view of it, which must stay
    // valid until Send.
    std::string text;
    if (w.size() >= 4) {
      if (w[3] == "int" && w.size() == 5) {
        auto v = ParseInt(w[4]);
        // The range is tested before the cast, which would otherwise change a large value without
        // notice.
        if (!v || *v < INT32_MIN || *v > INT32_MAX) return Fail("not a 32-bit integer: " + w[4]);
        arg = eng::Arg(static_cast<std::int32_t>(*v));
      } else if (w[3] == "bool" && w.size() == 5 && (w[4] == "true" || w[4] == "false")) {
        arg = eng::Arg(w[4] == "true");
      } else if (w[3] == "float" && w.size() == 5) {
        auto v = ParseDouble(w[4]);
        // A value such as 1e39 is finite as a double but not as a float, so it is tested again
        // after narrowing.
        if (!v || !std::isfinite(static_cast<float>(*v))) return Fail("not a finite number: " + w[4]);
        arg = eng::Arg(static_cast<float>(*v));
      } else if (w[3] == "string") {
        // Takes the rest of the line instead of w[4], so the text keeps its inner spaces and may
        // be empty.
        text = RestAfter(line, 4);
        arg = eng::Arg(std::string_view(text));
      } else {
        return Fail("usage: send TAG MESSAGE [int N | bool true|false | float X | string TEXT]");
      }
    }
    game->world().bus().Send(target, w[2], arg);
    return true;
  }

  // An unknown key gives nothing, which `expect store KEY absent` relies on. Floats are printed
  // with six significant digits; the tolerance in SameValue covers that rounding.
  std::optional<std::string> StoreValue(eng::SaveStore& s, const std::string& key) {
    switch (s.Kind(key)) {
      case eng::SaveKind::None: return std::nullopt;
      case eng::SaveKind::Int: return std::to_string(s.GetInt(key));
      case eng::SaveKind::Float: {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%g", static_cast<double>(s.GetFloat(key)));
        return std::string(buf);
      }
      case eng::SaveKind::String: return s.GetString(key);
    }
    return std::nullopt;
  }

  // `found` describes what was really there and is shown only when the check fails.
  bool Check(bool ok, const std::string& found) {
    ++checks;
    return ok ? true : Fail("found: " + found);
  }

  // The second word picks the check. Most branches also test the number of words, so a line with a
  // known word but the wrong shape falls through to the last message. The log and store checks
  // come before NeedGame because they also work while no game runs.
  bool DoExpect(const std::string& line, const std::vector<std::string>& w) {
    if (w.size() < 2) return Fail("usage: expect WHAT ...");
    const std::string& what = w[1];
    if (what == "log" || what == "nolog") {
      const std::string text = RestAfter(line, 2);
      if (text.empty()) return Fail("usage: expect " + what + " TEXT");
      bool seen = false;
      // Searches all lines collected since the runner was made or ClearLog was last called; start
      // and restart do not empty the list. Part of a line is enough for a match.
      for (const auto& l : logLines) seen = seen || l.find(text) != std::string::npos;
      return Check(seen == (what == "log"), seen ? "a line containing it" : "no line containing it");
    }
    if (what == "store") {
      if (w.size() != 4 && !(w.size() > 4)) return Fail("usage: expect store KEY VALUE|absent");
      std::unique_ptr<eng::SaveStore> own;
      // A running game's own store is asked, so the check sees the values the game itself holds.
      // Otherwise the store is opened from the save folder for this one check.
      eng::SaveStore* s = game ? &game->store() : nullptr;
      if (!s) {
        own = eng::SaveStore::Open(opt.saveDir);
        s = own.get();
      }
      auto v = StoreValue(*s, w[2]);
      const std::string expected = RestAfter(line, 3);
      // "absent" is a reserved word here, so a stored string with exactly that text cannot be
      // checked by value.
      if (expected == "absent") return Check(!v.has_value(), v.value_or(""));
      return Check(v && SameValue(*v, expected), v ? *v : "absent");
    }
    if (!NeedGame()) return false;
    if (what == "state" && w.size() == 4) {
      std::string name;
      std::optional<int> index;
      // The field may carry an index, as in "itemTBL[3]"; the value is one word and is compared
      // with SameValue, so numbers need not be written alike.
      if (!SplitIndex(w[2], name, index)) return Fail("bad field: " + w[2]);
      auto v = ReadStateField(name, index);
      if (!v) return Fail("no state field " + w[2]);
      return Check(SameValue(*v, w[3]), *v);
    }
    if (what == "screen" && w.size() == 3) {
      auto v = ReadStateField("nowScreenNo", std::nullopt).value_or("?");
      // Compared as text, so "07" does not match screen 7.
      return Check(v == w[2], v);
    }
    if (what == "event" && w.size() == 4 && (w[3] == "set" || w[3] == "clear")) {
      auto n = ParseInt(w[2]);
      // An event is an entry of the eventInfo list: number 12 reads eventInfo[12], whose text is
      // "true" when set. A word that is not a number ends as "no event".
      auto v = n ? ReadStateField("eventInfo", static_cast<int>(*n)) : std::nullopt;
      if (!v) return Fail("no event " + w[2]);
      return Check((*v == "true") == (w[3] == "set"), *v == "true" ? "set" : "clear");
    }
    if (what == "item" && w.size() == 4) {
      auto n = ParseInt(w[2]);
      // The script names an item state by word, while the state table holds its number, so the
      // word is translated before comparing.
      auto code = ItemInfoCode(w[3]);
      if (!code) return Fail("no item state named " + w[3]);
      auto v = n ? ReadStateField("itemInfo", static_cast<int>(*n)) : std::nullopt;
      if (!v) return Fail("no item " + w[2]);
      return Check(*v == std::to_string(*code), *v);
    }
    if (what == "slot" && w.size() == 4) {
      auto n = ParseInt(w[2]);
      auto v = n ? ReadStateField("itemTBL", static_cast<int>(*n)) : std::nullopt;
      if (!v) return Fail("no slot " + w[2]);
      return Check(*v == w[3], *v);
    }
    if (what == "exists" && w.size() == 3) {
      // Hidden pieces count too: room pieces are often inactive until the story shows them.
      return Check(FindObject(w[2]) != nullptr, "no such object");
    }
    if ((what == "active" || what == "inactive") && w.size() == 3) {
      eng::Object* o = FindObject(w[2]);
      // A missing object counts as not active, so `expect inactive` passes for it too.
      const bool active = o && o->activeInHierarchy();
      return Check(active == (what == "active"), o ? (active ? "active" : "inactive") : "no such object");
    }
    if (what == "camera" && w.size() == 4 && w[2] == "screen") {
      // The main camera stands exactly at that screen's pose of the camera table.
      auto n = ParseInt(w[3]);
      eng::Object* camera = game->world().bus().FindByTag("MainCamera");
      if (!n || !camera) return Fail(n ? "no object tagged MainCamera" : "usage: expect camera screen N");
      const ScreenCameraInfo info = SetCameraPos::ScreenPos(game->world(), static_cast<int>(*n));
      const eng::Vec3 p = camera->localPosition();
      const eng::Quat q = camera->localRotation(), want = eng::QuatFromEuler(info.cameraRotate);
      // A quaternion and its negative stand for the same rotation, so the absolute value of the
      // dot product is compared with 1. The position may be off by less than 1e-4.
      const bool same = glm::length(p - info.cameraPos) < 1e-4f && std::abs(glm::dot(q, want)) > 1 - 1e-6f;
      return Check(same, fmt::format("camera at ({}, {}, {})", p.x, p.y, p.z));
    }
    if (what == "opened" && w.size() == 3) {
      // Addresses are recorded, never opened, in a headless run.
      bool seen = false;
      for (const auto& u : platform.openedUrls()) seen = seen || u == w[2];
      return Check(seen, platform.openedUrls().empty() ? "no address opened" : platform.openedUrls().back());
    }
    if (what == "ad" && w.size() == 3) {
      // With no ad on show the text is "none", so `expect ad none` checks that the screen is free.
      const auto on = ads ? ads->showing() : std::nullopt;
      const std::string found = on ? std::string(eng::AdFormatName(*on)) : "none";
      return Check(found == w[2], found);
    }
    if (what == "banner" && w.size() == 3 && (w[2] == "shown" || w[2] == "hidden")) {
      const bool shown = ads && ads->bannerShown();
      return Check(shown == (w[2] == "shown"), shown ? "shown" : "hidden");
    }
    if (what == "consentform" && w.size() == 3 && (w[2] == "shown" || w[2] == "hidden")) {
      const bool shown = ads && ads->consentFormShown();
      return Check(shown == (w[2] == "shown"), shown ? "shown" : "hidden");
    }
    if (what == "text" && w.size() >= 4) {
      // The rest of the line, with "\n" standing for a line break.
      std::string expected = RestAfter(line, 3);
      // Two typed characters, backslash and n, shrink to one line break, so the search goes on one
      // place further.
      for (std::size_t at = expected.find("\\n"); at != std::string::npos; at = expected.find("\\n", at + 1))
        expected.replace(at, 2, "\n");
      eng::Object* o = FindObject(w[2]);
      auto* text = o ? o->GetComponent<eng::Text>() : nullptr;
      return Check(text && text->m_Text == expected, text ? text->m_Text : "no text at " + w[2]);
    }
    if ((what == "visible" || what == "hidden") && w.size() == 3) {
      // A scene object shows when it and its parents are active and its renderer, if
      // it has one, is switched on.
      eng::Object* o = FindObject(w[2]);
      // Unlike inactive, `expect hidden` fails for a missing object.
      if (!o) return Check(false, "no such object");
      const auto* r = o->GetComponent<eng::MeshRenderer>();
      const bool visible = o->activeInHierarchy() && (!r || r->m_Enabled);
      return Check(visible == (what == "visible"), visible ? "visible" : "hidden");
    }
    if ((what == "position" || what == "rotation")) return ExpectPose(w, what == "rotation");
    if (what == "count" && w.size() == 4) {
      auto n = ParseInt(w[3]);
      if (!n) return Fail("not a number: " + w[3]);
      const auto found = game->world().bus().FindAllByTag(w[2]).size();
      return Check(static_cast<long long>(found) == *n, std::to_string(found));
    }
    if (what == "sound" && w.size() == 3) {
      // The check uses up the record, so one playing of the sound satisfies one line; a second
      // line needs the sound to be played again.
      return Check(audio && audio->ConsumePlayed(w[2]), "not played since the last check");
    }
    if (what == "music" && w.size() == 3 && (w[2] == "playing" || w[2] == "stopped")) {
      const bool playing = audio && audio->musicPlaying();
      return Check(playing == (w[2] == "playing"), playing ? "playing" : "stopped");
    }
    return Fail("unknown or malformed expect");
  }

  // Without a format the answer applies to all four. It is stored in `opt` for the next start and
  // passed on to a running simulation, so the command works before and after start.
  bool DoAds(const std::vector<std::string>& w) {
    auto how = w.size() >= 2 ? eng::ParseAdFill(w[1]) : std::nullopt;
    auto format = w.size() == 3 ? eng::ParseAdFormat(w[2]) : std::nullopt;
    if (!how || w.size() > 3 || (w.size() == 3 && !format))
      return Fail("usage: ads fill|fail|silent [banner|interstitial|rewarded|appopen]");
    for (eng::AdFormat f : {eng::AdFormat::Banner, eng::AdFormat::Interstitial, eng::AdFormat::Rewarded,
                            eng::AdFormat::AppOpen}) {
      if (format && f != *format) continue;
      opt.ads.fill[static_cast<int>(f)] = *how;
      if (ads) ads->SetFill(f, *how);
    }
    return true;
  }

  bool DoConsent(const std::vector<std::string>& w) {
    if (w.size() == 2 && (w[1] == "eea" || w[1] == "outside")) {
      opt.ads.eea = w[1] == "eea";
      if (ads) ads->SetEEA(opt.ads.eea);
      return true;
    }
    if (w.size() == 3 && w[1] == "stored") {
      auto st = eng::ParseConsentStatus(w[2]);
      if (!st) return Fail("usage: consent stored unknown|notrequired|required|obtained");
      // With a game running the simulation is told directly. Before start there is none, so the
      // status is written to the save folder that Start later gives to the simulation.
      if (ads) ads->SetStoredConsent(*st);
      else if (!eng::SimulatedAds::WriteStoredConsent(opt.saveDir, *st)) return Fail("cannot write the consent state");
      return true;
    }
    if (w.size() == 3 && w[1] == "form" && (w[2] == "accept" || w[2] == "decline" || w[2] == "ask")) {
      opt.ads.form = w[2] == "accept"    ? eng::ConsentAnswer::Accept
                     : w[2] == "decline" ? eng::ConsentAnswer::Decline
                                         : eng::ConsentAnswer::Ask;
      if (ads) ads->SetConsentAnswer(opt.ads.form);
      return true;
    }
    return Fail("usage: consent eea|outside | consent stored STATUS | consent form accept|decline|ask");
  }

  // Lets the full-screen ad on show run to its end, then closes it.
  bool WatchAd() {
    if (!NeedGame()) return false;
    // Start makes the ads together with the game and restart drops both, so `ads` is set whenever
    // NeedGame succeeds.
    if (!ads->showing()) return Fail("no full-screen ad is on show");
    // Allows one second more than the ad's length, so a countdown that does not move cannot hang
    // the script: a 30 s ad gives about 31 * 60 = 1860 frames.
    const int limit = static_cast<int>(std::ceil((ads->settings().adSeconds + 1) / kFrame));
    for (int i = 0; i < limit && ads->secondsLeft() > 0; ++i) Step(1);
    Step(1);
    ads->CloseAd();
    // Two frames let the game react to the closing before the next script line looks at it.
    Step(2);
    return true;
  }

  bool CloseAd() {
    if (!NeedGame()) return false;
    // Closes at once, whatever time is left, where WatchAd waits for the countdown; scripts can so
    // play out an ad broken off early.
    if (!ads->CloseAd()) return Fail("no full-screen ad is on show");
    Step(2);
    return true;
  }

  bool DoStore(const std::string& line, const std::vector<std::string>& w) {
    // A running game has its own store for this folder; values written beside it could be missed
    // or overwritten.
    if (game) return Fail("store set/delete only before start");
    auto s = eng::SaveStore::Open(opt.saveDir);
    if (w.size() >= 5 && w[1] == "set") {
      const std::string value = RestAfter(line, 4);
      if (w[3] == "int") {
        auto v = ParseInt(value);
        if (!v || *v < INT32_MIN || *v > INT32_MAX) return Fail("not a 32-bit integer");
        s->SetInt(w[2], static_cast<int>(*v));
      } else if (w[3] == "float") {
        auto v = ParseDouble(value);
        if (!v) return Fail("not a number");
        s->SetFloat(w[2], static_cast<float>(*v));
      } else if (w[3] == "string") {
        s->SetString(w[2], value);
      } else {
        return Fail("usage: store set KEY int|float|string VALUE");
      }
    } else if (w.size() == 3 && w[1] == "delete") {
      s->Delete(w[2]);
    } else {
      return Fail("usage: store set KEY int|float|string VALUE | store delete KEY");
    }
    // Start opens the folder anew, so the values must be written out before this store goes away.
    s->Flush();
    return true;
  }

  bool Line(const std::string& raw) {
    // A # starts a comment, except in lines beginning with "expect log", "expect nolog" or "send",
    // where it may belong to the text. rfind with position 0 tests the very start of the line, so
    // blanks before the command lose this exception.
    std::string line = raw;
    if (auto hash = line.find('#'); hash != std::string::npos && line.rfind("expect log", 0) != 0 &&
                                    line.rfind("expect nolog", 0) != 0 && line.rfind("send", 0) != 0)
      line.erase(hash);
    lineText = line;
    const auto w = Split(line);
    if (w.empty()) return true;
    const std::string& cmd = w[0];
    // These options are read in Start only; changed later they would have no effect on the running
    // game, so the command is refused.
    auto setupOnly = [&]() { return game ? Fail(cmd + " is a set-up command: put it before start") : true; };
    if (cmd == "screen") {
      if (w.size() != 3) return Fail("usage: screen W H");
      auto a = ParseInt(w[1]), b = ParseInt(w[2]);
      if (!a || !b || *a < 0 || *b < 0 || *a > 16384 || *b > 16384) return Fail("bad screen size");
      if (!setupOnly()) return false;
      opt.screenWidth = static_cast<int>(*a);
      opt.screenHeight = static_cast<int>(*b);
      return true;
    }
    if (cmd == "language") {
      if (w.size() != 2) return Fail("usage: language CODE");
      if (!setupOnly()) return false;
      opt.language = w[1];
      return true;
    }
    if (cmd == "debug") {
      if (w.size() != 2 || (w[1] != "on" && w[1] != "off")) return Fail("usage: debug on|off");
      if (!setupOnly()) return false;
      opt.debug = w[1] == "on";
      return true;
    }
    if (cmd == "seed") {
      auto v = w.size() == 2 ? ParseInt(w[1]) : std::nullopt;
      if (!v || *v < 0 || *v > UINT32_MAX) return Fail("usage: seed N");
      if (!setupOnly()) return false;
      opt.seed = static_cast<std::uint32_t>(*v);
      return true;
    }
    if (cmd == "network") {
      if (w.size() != 2 || (w[1] != "on" && w[1] != "off")) return Fail("usage: network on|off");
      // Allowed at any time, unlike the set-up commands. Platform, options and running ads are all
      // told, so they agree now and after the next start.
      network = w[1] == "on";
      platform.SetNetworkReachable(network);
      opt.ads.reachable = network;
      if (ads) ads->SetReachable(network);
      return true;
    }
    if (cmd == "ads") return DoAds(w);
    if (cmd == "consent") return DoConsent(w);
    if (cmd == "watch" || cmd == "close") {
      if (w.size() != 2 || w[1] != "ad") return Fail("usage: " + cmd + " ad");
      return cmd == "watch" ? WatchAd() : CloseAd();
    }
    if (cmd == "store") return DoStore(line, w);
    if (cmd == "datafile") {
      // Set-up of damaged-file runs: a file of the data folder (a plain name) with the
      // rest of the line as its content; "-" for an empty file.
      if (w.size() < 3) return Fail("usage: datafile NAME TEXT|-");
      const std::string& name = w[1];
      if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos || name == "." || name == "..")
        return Fail("datafile takes a plain file name");
      const auto at = line.find(w[2], line.find(name) + name.size());
      // The text is cut from the line itself and not joined from words, so its spacing stays as
      // typed.
      const std::string text = w[2] == "-" && w.size() == 3 ? std::string() : line.substr(at);
      // The data folder may not exist yet when no game has run in it.
      std::filesystem::create_directories(opt.saveDir);
      std::ofstream out(opt.saveDir / name, std::ios::binary | std::ios::trunc);
      out << text;
      return out ? true : Fail("cannot write " + (opt.saveDir / name).string());
    }
    if (cmd == "start") return w.size() == 1 ? Start() : Fail("usage: start");
    if (cmd == "restart") {
      if (w.size() != 1) return Fail("usage: restart");
      // As if the app were killed: no orderly shutdown of the game's own state.
      game.reset();
      ads.reset();
      audio.reset();
      return true;
    }
    if (cmd == "wait") {
      auto v = w.size() == 2 ? ParseDouble(w[1]) : std::nullopt;
      if (!v || *v < 0 || *v > 3600) return Fail("usage: wait SECONDS");
      if (!NeedGame()) return false;
      // Rounded, because kFrame is a float slightly above 1/60: 0.5 s gives 29.999998, which a
      // plain cast would cut to 29 frames instead of 30.
      Step(static_cast<int>(std::lround(*v / kFrame)));
      return true;
    }
    if (cmd == "frames") {
      // An optional frame length fast-forwards long scenes in fewer, longer frames.
      auto v = w.size() == 2 || w.size() == 3 ? ParseInt(w[1]) : std::nullopt;
      auto dt = w.size() == 3 ? ParseDouble(w[2]) : std::optional<double>(kFrame);
      if (!v || *v < 0 || *v > 1000000 || !dt || *dt <= 0 || *dt > 1) return Fail("usage: frames N [SECONDS]");
      if (!NeedGame()) return false;
      // For example, "frames 100 0.1" passes 10 s of game time in 100 steps.
      Step(static_cast<int>(*v), static_cast<float>(*dt));
      return true;
    }
    if (cmd == "send") return DoSend(line, w);
    if (cmd == "tap" || cmd == "press" || cmd == "release") return DoTap(w, cmd);
    if (cmd == "drag") return DoDrag(w);
    if (cmd == "expect") return DoExpect(line, w);
    if (cmd == "camera") {
      // Poses the main camera directly, for pictures of views no screen has yet.
      std::vector<float> v;
      for (std::size_t i = 1; i < w.size(); ++i) {
        char* end = nullptr;
        const float f = std::strtof(w[i].c_str(), &end);
        // Reading stops at the first word that is not entirely a finite number; the count then
        // falls short and the usage message follows.
        if (end == w[i].c_str() || *end != '\0' || !std::isfinite(f)) break;
        v.push_back(f);
      }
      if ((w.size() != 7 && w.size() != 8) || v.size() != w.size() - 1)
        return Fail("usage: camera X Y Z RX RY RZ [FOV]");
      if (!NeedGame()) return false;
      eng::Object* cam = game->world().bus().FindByTag("MainCamera");
      if (!cam) return Fail("no object tagged MainCamera");
      cam->SetLocalPosition({v[0], v[1], v[2]});
      cam->SetLocalEulerAngles({v[3], v[4], v[5]});
      if (v.size() == 7)
        if (auto* c = cam->GetComponent<eng::Camera>()) c->m_FieldOfView = v[6];
      return true;
    }
    if (cmd == "screenshot") {
      if (w.size() != 2) return Fail("usage: screenshot FILE");
      if (!NeedGame()) return false;
      // Drawing is a callback given by the program around the runner, and a build without a
      // renderer leaves it empty.
      if (!opt.screenshot) return Fail("this build has no renderer for screenshots");
      if (!opt.screenshot(game->world(), game->resources(), opt.screenWidth, opt.screenHeight, w[1]))
        return Fail("could not write " + w[1]);
      return true;
    }
    return Fail("unknown command \"" + cmd + "\"");
  }
};

ScriptRunner::ScriptRunner(RunnerOptions options) : impl_(std::make_unique<Impl>(std::move(options))) {}
// Defaulted here and not in the header, because the owning pointer needs the complete Impl to
// delete it.
ScriptRunner::~ScriptRunner() = default;

// The message is cleared first, so an empty lastFailure() afterwards means that this line passed.
bool ScriptRunner::Command(const std::string& line) {
  impl_->lastFailure.clear();
  return impl_->Line(line);
}

const std::string& ScriptRunner::lastFailure() const { return impl_->lastFailure; }

void ScriptRunner::SetEcho(bool echo) { impl_->echo = echo; }

// Later log checks then see only lines written from here on.
void ScriptRunner::ClearLog() { impl_->logLines.clear(); }

// Null before start and after restart. The runner keeps ownership, so a pointer taken earlier is
// no longer valid after a restart.
Game* ScriptRunner::game() { return impl_->game.get(); }

// Gives 2 when the script cannot be opened, to set that apart from 1 for a failed line and 0 for
// success.
int ScriptRunner::RunFile(const std::filesystem::path& script) {
  std::ifstream in(script);
  if (!in) {
    std::cerr << script.string() << ": cannot open the script\n";
    return 2;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return RunText(ss.str(), script.string());
}

// Name and line number are kept for Fail's messages. The game is not stopped at the end, so
// another text run on the same runner goes on from the state this one left.
int ScriptRunner::RunText(const std::string& text, const std::string& name) {
  impl_->scriptName = name;
  std::istringstream in(text);
  std::string line;
  impl_->lineNo = 0;
  while (std::getline(in, line)) {
    ++impl_->lineNo;
    // The lines after a failure are not run, since they would build on a state that was not
    // reached.
    if (!impl_->Line(line)) {
      std::cout << impl_->checks << " passed, 1 failed\n";
      return 1;
    }
  }
  std::cout << impl_->checks << " passed, 0 failed\n";
  return 0;
}

}  // namespace game
