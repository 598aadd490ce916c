// The hint order on the real game, one case per entry of the board's order table: with
// the story done up to that entry, the hint button leads through the hint gate and a
// watched video to that entry's hint, every page shows the view its screen names, the
// answer button leads through the answer gate and a second video to the answer of the
// same number, and closing it leaves the room, the camera and the progress exactly as
// they were. A last case: everything solved gives hint 0.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/MessageBus.h"
#include "engine/Object.h"
#include "engine/Scene3D.h"
#include "engine/SimulatedAds.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/StoryNumbers.h"
#include "game/hints/HintBase.h"
#include "game/hints/HintSpecials.h"
#include "game/navigation/SetCameraPos.h"
#include "support/real_game.h"

namespace fs = std::filesystem;

namespace {

using AC = game::ApplicationController;

/// The board's order table as the content gives it, without the unused zeros at its end.
std::vector<int> HintOrder() {
  std::ifstream in(fs::path(OBS_CONTENT_DIR) / "Board/HintBoard.json");
  std::stringstream ss;
  ss << in.rdbuf();
  const auto board = nlohmann::json::parse(ss.str(), nullptr, true, /*ignore_comments=*/true);
  std::vector<int> order = board.at("components").at(0).at("m_HintJunbanNo").get<std::vector<int>>();
  while (!order.empty() && order.back() == 0) order.pop_back();
  return order;
}

/// One line per object below the room root (pose and colour, or hidden) and the camera, the
/// progress tables and the screen on show: two equal snapshots mean nothing changed.
std::vector<std::string> Snapshot(eng::World& world) {
  std::vector<std::string> out;
  auto num = [](float v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.4f", std::abs(v) < 5e-5f ? 0.f : v);
    return std::string(b);
  };
  auto vec = [&](const eng::Vec3& v) { return num(v.x) + " " + num(v.y) + " " + num(v.z); };
  auto pose = [&](const eng::Object& o) {
    const eng::Quat q = o.localRotation();
    // q and -q are the same turn.
    const float s = q.w < 0 ? -1.f : 1.f;
    return vec(o.localPosition()) + " | " + num(s * q.w) + " " + num(s * q.x) + " " + num(s * q.y) + " " +
           num(s * q.z) + " | " + vec(o.localScale());
  };
  // What the player can see: a hidden part counts only as hidden, whatever its own state
  // (the next show or story step that reveals it sets it up first).
  std::function<void(const eng::Object&)> walk = [&](const eng::Object& o) {
    if (!o.activeInHierarchy()) {
      out.push_back(o.Path() + " hidden");
      return;
    }
    std::string line = o.Path() + " " + pose(o);
    if (const auto* r = o.GetComponent<eng::MeshRenderer>()) {
      const eng::Color c = const_cast<eng::MeshRenderer*>(r)->material().GetColor("_Color");
      line += " | " + num(c.r) + " " + num(c.g) + " " + num(c.b) + " " + num(c.a);
    }
    out.push_back(line);
    for (std::size_t i = 0; i < o.childCount(); ++i) walk(*o.child(i));
  };
  if (const eng::Object* room = world.bus().FindByTag("RoomController")) walk(*room);
  if (eng::Object* cam = world.bus().FindByTag("MainCamera")) {
    out.push_back("camera " + pose(*cam) + " fov " + num(cam->GetComponent<eng::Camera>()->m_FieldOfView));
  }
  std::string events, items, slots;
  for (bool e : AC::eventInfo) events += e ? '1' : '0';
  for (int i : AC::itemInfo) items += std::to_string(i) + ",";
  for (int s : AC::itemTBL) slots += std::to_string(s) + ",";
  out.push_back("events " + events);
  out.push_back("items " + items + " slots " + slots);
  out.push_back("screen " + std::to_string(AC::nowScreenNo) + " floor " + std::to_string(AC::floor));
  return out;
}

class HintOrderWalk : public ::testing::TestWithParam<int> {
 protected:
  HintOrderWalk() : g_("obs_hint_walk_" + std::to_string(GetParam()) + "_", kW, kH) {
    g_.platform.SetNetworkReachable(true);
    eng::SimulatedAdsSettings settings;
    settings.fillSeconds = 0.1;
    settings.adSeconds = 0.3;
    ads_ = std::make_unique<eng::SimulatedAds>(settings);
    g_.game->UseAds(ads_.get());
    EXPECT_TRUE(g_.game->Boot());
    Frames(300);
    Send("UIController", "StartNewGame");
    Frames(120);
  }
  ~HintOrderWalk() override { ads_->Shutdown(); }

  eng::World& world() { return g_.world(); }
  void Frames(int n) { g_.Frames(n); }
  void Send(const char* tag, const char* message, eng::Arg arg = {}) {
    world().bus().Send(world().bus().FindByTag(tag), eng::MessageId(std::string_view(message)), arg);
  }
  eng::Object* Find(const std::string& path) { return world().FindPath(path); }
  /// A finger on the middle of the object at `path`, as a player taps; then the button's
  /// punch and what follows it run.
  void Tap(const std::string& path) {
    eng::Object* o = Find(path);
    ASSERT_NE(o, nullptr) << path;
    ASSERT_TRUE(o->activeInHierarchy()) << path;
    ASSERT_NE(g_.Tap(g_.CentreOf(path)), nullptr) << "nothing took the tap on " << path;
    Frames(30);
  }
  /// Confirms the gate on show and watches the video to its end.
  void WatchVideoThrough(const std::string& gate) {
    Tap(kBoards + gate + "/CheckButton");
    ASSERT_TRUE(ads_->showing()) << "no video after " << gate;
    for (int i = 0; i < 120 && ads_->secondsLeft() > 0; ++i) Frames(1);
    ads_->CloseAd();
    Frames(10);
  }
  /// Pages through the open hint or answer, checking each page's view, and leaves it on
  /// its last page.
  void PageThrough(const std::string& root, bool floorViews) {
    eng::Object* content = Find(root);
    ASSERT_NE(content, nullptr) << root;
    auto* paged = content->GetComponent<game::PagedContent>();
    ASSERT_NE(paged, nullptr) << root;
    const int pages = static_cast<int>(paged->m_ScreenNo.size());
    eng::Object* cam = world().bus().FindByTag("MainCamera");
    for (int p = 0; p < pages; ++p) {
      ASSERT_EQ(paged->m_PageNo, p) << root;
      EXPECT_TRUE(Find(root + "/Page" + std::to_string(p + 1))->activeSelf()) << root << " page " << p + 1;
      const int screen = floorViews ? (p == 0 ? game::story::kPanel1FFirstScreen : game::story::kPanelTurned2FScreen)
                                    : paged->m_ScreenNo[p];
      const auto info = game::SetCameraPos::ScreenPos(world(), screen);
      EXPECT_NE(info.cameraPos, eng::Vec3(0, 0, 0)) << root << " page " << p + 1 << ": no camera row for " << screen;
      EXPECT_LT(glm::length(cam->localPosition() - info.cameraPos), 1e-3f) << root << " page " << p + 1;
      if (p < pages - 1) Tap(root + "/HintRightButton");
    }
  }

  static constexpr int kW = 1080;
  static constexpr int kH = 1920;
  static inline const std::string kBoards = "/CanvasUI/Panel/BoardCanvas/";
  std::unique_ptr<eng::SimulatedAds> ads_;
  testsupport::RealGame g_;
};

// Parameter: index into the order; its size means "all solved".
TEST_P(HintOrderWalk, TheEntrysHintAndAnswerOpenThroughVideosAndLeaveTheRoomAsItWas) {
  const std::vector<int> order = HintOrder();
  const int index = GetParam();
  ASSERT_LE(index, static_cast<int>(order.size()));
  for (int i = 0; i < index; ++i) Send("ApplicationController", "SaveEventInfoProc", eng::Arg(order[i]));
  Send("RoomController", "SetRoom");
  Frames(60);
  const int hint = index < static_cast<int>(order.size()) ? order[index] : 0;
  const std::vector<std::string> before = Snapshot(world());

  Tap("/CanvasUI/Panel/GameObj/MenuButtonGroupObj/MenuObj/HintButton");
  WatchVideoThrough("WatchAdsBoard");
  ASSERT_EQ(AC::hintNo, hint);
  const std::string hintRoot = kBoards + "HintBoard/Hint" + std::to_string(hint);
  ASSERT_NE(Find(hintRoot), nullptr);
  // Hint 39 and 40 take their views from the floor the car stands on (here the first).
  const bool floorViews = Find(hintRoot)->GetComponent<game::Hint39>() != nullptr;
  PageThrough(hintRoot, floorViews);
  if (hint == 0) {
    const eng::Object* answerButton = Find(hintRoot + "/HintAnswerButton");
    EXPECT_TRUE(!answerButton || !answerButton->activeSelf()) << "hint 0 has no answer";
    Tap(hintRoot + "/HintCloseButton");
  } else {
    Tap(hintRoot + "/HintAnswerButton");
    WatchVideoThrough("WatchAdsAnswerBoard");
    EXPECT_EQ(Find(kBoards + "HintBoard"), nullptr);
    const std::string answerRoot = kBoards + "AnswerBoard/Answer" + std::to_string(hint);
    PageThrough(answerRoot, false);
    Tap(answerRoot + "/HintCloseButton");
  }
  EXPECT_EQ(Find(kBoards + "HintBoard"), nullptr);
  EXPECT_EQ(Find(kBoards + "AnswerBoard"), nullptr);

  const std::vector<std::string> after = Snapshot(world());
  ASSERT_EQ(before.size(), after.size());
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_EQ(before[i], after[i]) << "hint " << hint;
}

std::string EntryName(const ::testing::TestParamInfo<int>& info) {
  const std::vector<int> order = HintOrder();
  return info.param < static_cast<int>(order.size()) ? "Hint" + std::to_string(order[info.param]) : "AllSolved";
}

INSTANTIATE_TEST_SUITE_P(Order, HintOrderWalk, ::testing::Range(0, static_cast<int>(HintOrder().size()) + 1),
                         EntryName);

}  // namespace
