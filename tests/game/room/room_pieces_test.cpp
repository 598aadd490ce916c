// Fixtures, the constellation case screens, the projector panel, the jewel stand,
// the constellation show, the planets and the drifting earth.
#include "engine/MessageBus.h"
#include "game/core/Const.h"
#include "game/navigation/screens/ProjectorScreens.h"
#include "game/navigation/screens/SeizaCaseScreens.h"
#include "game/room/CheckSeiza.h"
#include "game/room/Fixtures.h"
#include "game/room/RoomOrnaments.h"
#include "game/room/SeizaHint.h"
#include "game/room/planet.h"
#include "tests/game/room/room_fixture.h"

namespace roomtest {
namespace {

using game::Const;
using I = Const::Item;
// About 0.042 s. Steps end on whole frames and log entries carry the time at the start of their
// frame, so a measured time can miss the nominal one by a frame or so.
constexpr float kTol = 2.5f * RoomFixture::kFrame;

// Works on single components, each made on an object of its own. Only the case and jewel tests
// call BuildRoom; in the others root_ stays null, so messages go out through Msg and not through
// Send.
class PiecesTest : public RoomFixture {
 protected:
  template <typename T>
  T* Make(const char* name, eng::Object* parent = nullptr) {
    // The component is created before the caller can set its fields. Where it works out poses from
    // them at creation, the test has to call OnCreate again.
    return world_->CreateObject(name, parent)->AddComponent<T>();
  }
  // Addresses the object that carries the component, so the message takes the same way through the
  // bus as in the game.
  void Msg(eng::Component* c, const eng::MessageId& m, const eng::Arg& a = {}) { world_->bus().Send(&c->object(), m, a); }
};

// --- fixtures -------------------------------------------------------------------------

TEST_F(PiecesTest, DrawerOpensAlongItsAxisAndTheHintStatesKeepThePlayersState) {
  eng::Object* o = world_->CreateObject("drawer");
  // The closed pose is z = 3; with a move distance of -0.3 along z the open pose is 2.7.
  o->SetLocalPosition({1, 2, 3});
  auto* d = o->AddComponent<game::HikidashiController>();
  d->Type = game::HikidashiController::OpenDirection::z;
  d->m_MoveDistance = -0.3f;
  d->OnCreate();  // settings given after creation: work the open pose out again
  EXPECT_NEAR(d->m_OpenPos.z, 2.7f, 1e-6f);
  // Shows the open pose at once, without a frame and without marking the drawer as open. That lets
  // the restore below know that it really was closed.
  Msg(d, "OpenStateHikidashi");
  EXPECT_NEAR(o->localPosition().z, 2.7f, 1e-6f);
  EXPECT_FALSE(d->m_OnOpen);
  Msg(d, "RestoreStateHikidashi");
  EXPECT_NEAR(o->localPosition().z, 3.f, 1e-6f);
  Msg(d, "OpenHikidashi");
  Msg(d, "OpenHikidashi");  // already open: no second sound
  // Long enough for the slide to finish; unlike the state message above, this opening takes
  // simulated time.
  Wait(1.05f);
  EXPECT_NEAR(o->localPosition().z, 2.7f, 1e-5f);
  EXPECT_EQ(Count("PlayOpenHikidashiSound"), 1);
  // Without m_OnOpenEvent the set-up closes it, whatever its event.
  d->m_EventNo = 28;
  // The event alone is not enough: m_OnOpenEvent is still false here, so the set-up returns the
  // drawer to z = 3.
  AC::eventInfo[28] = true;
  Msg(d, "SetInitProc");
  EXPECT_FALSE(d->m_OnOpen);
  EXPECT_NEAR(o->localPosition().z, 3.f, 1e-6f);
  d->m_OnOpenEvent = true;
  // With the flag and event 28 both set, the same message now opens the drawer at once, with no
  // slide to wait for.
  Msg(d, "SetInitProc");
  EXPECT_TRUE(d->m_OnOpen);
  EXPECT_NEAR(o->localPosition().z, 2.7f, 1e-6f);
}

TEST_F(PiecesTest, HingedDoorTurnsBothLeavesAndRestoresFromItsEvent) {
  auto* h = Make<game::HirakiController>("door");
  eng::Object* l1 = world_->CreateObject("leaf1", &h->object());
  eng::Object* l2 = world_->CreateObject("leaf2", &h->object());
  l1->SetLocalEulerAngles({0, -10, 0});
  h->m_Hiraki1Obj = l1->ref();
  h->m_Hiraki2Obj = l2->ref();
  // The leaves were not known when the component was created, so their start rotations are
  // recorded by this second call.
  h->OnCreate();
  EXPECT_NEAR(h->m_HirakiRotationBK1.y, 350.f, 1e-3f);  // brought into 0..360
  // The opening settings are given after OnCreate, so they have to be read when the door opens,
  // not when it is created.
  h->m_OnDoubleHiraki = true;
  h->m_OpenAngle1 = {0, 90, 0};
  h->m_OpenAngle2 = {0, 270, 0};
  h->m_OnSound = true;
  h->m_SoundName = "PlayDoorSound";
  Msg(h, "OpenHiraki");
  Wait(1.05f);
  EXPECT_NEAR(l1->localEulerAngles().y, 90.f, 1e-3f);
  EXPECT_NEAR(l2->localEulerAngles().y, 270.f, 1e-3f);
  EXPECT_EQ(Count("PlayDoorSound"), 1);
  Msg(h, "CloseHiraki");
  Wait(1.05f);
  // Closing returns leaf 1 to its recorded start of 350 degrees, not to 0.
  EXPECT_NEAR(l1->localEulerAngles().y, 350.f, 1e-3f);
  h->m_OnOpenEvent = true;
  h->m_EventNo = 55;
  AC::eventInfo[55] = true;
  // No Wait follows: with its event set, the door is put into the open pose directly.
  Msg(h, "SetInitProc");
  EXPECT_TRUE(h->m_OnOpen);
  EXPECT_NEAR(l2->localEulerAngles().y, 270.f, 1e-3f);
}

TEST_F(PiecesTest, SlidingPanelSendsItsMessageOnceWhenPanelOneArrives) {
  auto* s = Make<game::ShojiController>("panel");
  eng::Object* p1 = world_->CreateObject("p1", &s->object());
  eng::Object* p2 = world_->CreateObject("p2", &s->object());
  s->m_Shoji1Obj = p1->ref();
  s->m_Shoji2Obj = p2->ref();
  s->OnCreate();
  s->m_OnDoubleShoji = true;
  s->m_OpenPos1 = {1, 0, 0};
  s->m_OpenPos2 = {-1, 0, 0};
  // With an opening of 0.5 s the message must be missing at 0.4 s and present at 0.6 s.
  s->m_OpenTime = 0.5f;
  s->m_OnOpenSendMessage = true;
  s->m_OpenSendMessageTag = "PanelWall";
  s->m_OpenSendMessage = "Ping";
  Msg(s, "OpenShoji");
  Wait(0.4f);
  EXPECT_EQ(Count("PanelWall Ping"), 0);
  Wait(0.2f);
  EXPECT_EQ(Count("PanelWall Ping"), 1);
  EXPECT_NEAR(p2->localPosition().x, -1.f, 1e-5f);
  Msg(s, "CloseHikidashi");  // the panel's close carries this name
  Wait(1.1f);
  EXPECT_NEAR(p1->localPosition().x, 0.f, 1e-5f);
  // Still one: the message belongs to the opening, and closing sends none.
  EXPECT_EQ(Count("PanelWall Ping"), 1);
}

TEST_F(PiecesTest, TurningPartEndsExactlyAtItsAngleAndCallsBackOnce) {
  eng::Object* pivot = world_->CreateObject("pivot");
  pivot->SetLocalPosition({0, 0, 0});
  eng::Object* o = world_->CreateObject("lever");
  o->SetLocalPosition({1, 0, 0});
  auto* k = o->AddComponent<game::KaitenController>();
  k->m_KaitenGridObj = pivot->ref();
  k->m_KaitenKakudo = 90;
  k->m_Sokudo = 2;
  // Captured by reference in the callback, so it has to live as long as the turn can run; here
  // that is the whole test.
  int calls = 0;
  k->Kaiten([&calls] { ++calls; });
  // With m_Sokudo at 2 the turn lasts about half a second, so the callback must fall between 0.45
  // and 0.55 s.
  Wait(0.45f);
  EXPECT_EQ(calls, 0);
  Wait(0.1f);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(k->m_OnTurn);
  EXPECT_NEAR(o->localEulerAngles().y, 90.f, 1e-3f);
  EXPECT_NEAR(o->localPosition().x, 0.f, 1e-5f);  // swung about the pivot
  // A quarter turn about y through a pivot at the origin takes (1, 0, 0) to (0, 0, -1).
  EXPECT_NEAR(o->localPosition().z, -1.f, 1e-5f);
  Wait(0.5f);
  EXPECT_EQ(calls, 1);
  // The set-up undoes the turn at once and brings the part back to its first position.
  Msg(k, "SetInitProc");
  EXPECT_NEAR(o->localPosition().x, 1.f, 1e-6f);
}

TEST_F(PiecesTest, LastDoorOpensAndHandsOverToTheClearScreen) {
  auto* d = Make<game::LastDoor>("last door");
  d->m_OpenAngle = {0, 100, 0};
  d->m_OpenTime = 3;
  Msg(d, "OpenTobira");
  // These four are counted before any frame runs: the buttons, the item slot and the sound are
  // dealt with when the door starts, and only the clear screen waits for it.
  EXPECT_EQ(Count("UnDispMenuButton"), 1);
  EXPECT_EQ(Count("UnDispMoveButton"), 1);
  EXPECT_EQ(Count("SetActiveItemSlot false"), 1);
  EXPECT_EQ(Count("PlayOpenDoorSound"), 1);
  Wait(3.05f);
  EXPECT_NEAR(When("DispGameClear"), 3.f, kTol);
}

// --- constellation case ----------------------------------------------------------------

TEST_F(PiecesTest, CasePositionCheck) {
  // Places count from 0 to 4, and each has one right block. Place 5 and place -1 lie outside and
  // are answered with false, whatever the item.
  EXPECT_TRUE(game::CheckSeiza::CheckSeizaPos(4, I::SEIZA_UO));
  EXPECT_FALSE(game::CheckSeiza::CheckSeizaPos(2, I::SEIZA_UO));
  for (int item = 0; item <= 18; ++item) EXPECT_FALSE(game::CheckSeiza::CheckSeizaPos(5, item)) << item;
  EXPECT_FALSE(game::CheckSeiza::CheckSeizaPos(-1, I::SEIZA_FUTAGO));
}

TEST_F(PiecesTest, CaseScreensTakeAndPutBlocksAndOpenOnTheSolvingTap) {
  BuildRoom();
  AC::seizaPos = {0, 0, 5, 4, 0};
  // The three screens share five places: 211 has place 0, 210 has places 1 and 2 on buttons 5 and
  // 8, and 212 has places 3 and 4 on buttons 10 and 12. Each place holds an item number, 0 meaning
  // empty, so at the start block 5 is in place 2 and block 4 in place 3.
  auto* s210 = Make<game::Screen210>("Screen210");
  auto* s211 = Make<game::Screen211>("Screen211");
  auto* s212 = Make<game::Screen212>("Screen212");

  // An empty place with no block selected: nothing happens, nothing is written.
  Msg(s211, "OnSeizaButton");
  EXPECT_TRUE(Log().empty());
  EXPECT_FALSE(store_->Has("SeizaPos"));

  // The scorpion block taken from place 3 for the first time: event 14, a new item.
  Msg(s212, "OnSeizaButton10");
  EXPECT_TRUE(AC::eventInfo[14]);
  EXPECT_EQ(Count("GetItem 4"), 1);
  EXPECT_EQ(AC::seizaPos[3], 0);
  // One digit for each place: only place 2 still holds a block, number 5.
  EXPECT_EQ(store_->GetString("SeizaPos"), "00500");

  // A full place while holding a block takes the block out; the held one stays held.
  AC::itemInfo[I::SEIZA_SASORI] = Const::ItemInfo::SELECT_ITEM;
  Msg(s210, "OnSeizaButton8");
  EXPECT_EQ(Count("GetItem 5"), 1);
  EXPECT_TRUE(AC::eventInfo[15]);
  EXPECT_EQ(AC::seizaPos[2], 0);

  // Scorpio into place 2 is right: event 19.
  Msg(s210, "OnSeizaButton8");
  // The scorpion is still selected and the tap before emptied the place, so the same button now
  // puts the block in.
  EXPECT_EQ(AC::seizaPos[2], I::SEIZA_SASORI);
  EXPECT_TRUE(AC::eventInfo[19]);
  EXPECT_EQ(Count("PutItem 4"), 1);
  // Taken out again: the right-place event is cleared and written.
  AC::itemInfo[I::SEIZA_SASORI] = Const::ItemInfo::PUT_ITEM;
  Msg(s210, "OnSeizaButton8");
  EXPECT_FALSE(AC::eventInfo[19]);
  // The saved text has one character for each event, so event 19 is the character at index 19.
  EXPECT_EQ(store_->GetString("EventInfo").substr(19, 1), "0");
  // The first taking of this block was recorded as event 14, so this one is reported as
  // GetAgainItem and not as GetItem.
  EXPECT_EQ(Count("GetAgainItem 4"), 1);

  // Fill in the solution; the last tap opens the case, 0.5 s later screen 215.
  const std::pair<game::SeizaCaseScreen*, const char*> taps[] = {
      {s211, "OnSeizaButton"}, {s210, "OnSeizaButton5"}, {s210, "OnSeizaButton8"}, {s212, "OnSeizaButton10"},
      {s212, "OnSeizaButton12"}};
  // Runs in step with taps: blocks[i] is the right block for the place behind taps[i]. All five
  // places are empty at this point.
  const int blocks[] = {I::SEIZA_FUTAGO, I::SEIZA_SHISHI, I::SEIZA_SASORI, I::SEIZA_YAGI, I::SEIZA_UO};
  for (int i = 0; i < 5; ++i) {
    // Every block goes back to "held" first, so exactly one is selected for each tap.
    for (int b = 1; b <= 5; ++b) AC::itemInfo[static_cast<std::size_t>(b)] = Const::ItemInfo::GET_ITEM;
    AC::itemInfo[static_cast<std::size_t>(blocks[i])] = Const::ItemInfo::SELECT_ITEM;
    // Checked before each tap, the fifth included, so only the tap that completes the solution can
    // set event 21.
    EXPECT_FALSE(AC::eventInfo[21]);
    Msg(taps[i].first, eng::MessageId(std::string_view(taps[i].second)));
  }
  EXPECT_TRUE(AC::eventInfo[21]);
  // The 0.5 s delay is measured from the solving tap, not from the start of the test.
  const float solved = Now();
  Wait(0.55f);
  EXPECT_NEAR(When("OnScreenButton 215") - solved, 0.5f, kTol);
  EXPECT_EQ(Count("StartCinema"), 1);
  for (int e = 16; e <= 20; ++e) EXPECT_TRUE(AC::eventInfo[static_cast<std::size_t>(e)]) << e;
}

// --- projector panel and jewel stand ------------------------------------------------------

TEST_F(PiecesTest, AProjectorChoiceTakesTheFirstTapOnly) {
  auto* s = Make<game::Screen458>("Screen458");
  Msg(s, "OnSeizaButton");
  Wait(0.5f);
  // The second button is tapped while the first choice is still waiting to move on. It must
  // neither replace the screen nor make a second sound.
  Msg(s, "OnWakuseiButton");
  Wait(0.6f);
  EXPECT_EQ(Count("OnScreenButton 467"), 1);
  EXPECT_EQ(Count("OnScreenButton 463"), 0);
  EXPECT_EQ(Count("PlayPanelButtonSound"), 1);
}

TEST_F(PiecesTest, PanelAnimationsMoveOnByThemselves) {
  eng::Object* root = world_->CreateObject("Screen457");
  eng::Object* planetBtn = world_->CreateObject("planet", root);
  eng::Object* seizaBtn = world_->CreateObject("seiza", root);
  auto* s = root->AddComponent<game::Screen457>();
  s->m_WakuseiButtonObj = planetBtn->ref();
  s->m_SeizaButtonObj = seizaBtn->ref();
  // The seiza button is hidden once the first frame has run; it appears only after the planet
  // button has slid into place.
  Frames(1);
  EXPECT_FALSE(seizaBtn->activeSelf());
  Wait(1.6f);
  EXPECT_NEAR(planetBtn->localPosition().x, -120.f, 1e-3f);
  EXPECT_TRUE(seizaBtn->activeSelf());
  Wait(1.f);
  EXPECT_NEAR(seizaBtn->localScale().x, 1.f, 1e-4f);
  Wait(1.f);
  // A message that never came gives -1, so the lower bound catches that case too.
  EXPECT_GE(When("OnScreenButton 458"), 3.4f);
  EXPECT_LE(When("OnScreenButton 458"), 3.6f);
}

TEST_F(PiecesTest, JewelStandOpensOnTheLastOfTheThreeJewels) {
  auto* s = Make<game::Screen560>("Screen560");
  BuildRoom();
  AC::itemInfo[I::JEWEL_MARU] = Const::ItemInfo::SELECT_ITEM;
  Msg(s, "OnSetJewelButton");
  EXPECT_TRUE(AC::eventInfo[62]);
  // Item 15 is the round jewel. The handler for DeleteItem marks it as used, so it is no longer
  // selected at the next tap.
  EXPECT_EQ(Count("DeleteItem 15"), 1);
  AC::itemInfo[I::JEWEL_SHIKAKU] = Const::ItemInfo::SELECT_ITEM;
  Msg(s, "OnSetJewelButton");
  EXPECT_EQ(Count("OnScreenButton 561"), 0);
  Msg(s, "OnSetJewelButton");  // nothing selected
  // The two jewels already set give two sounds; the tap with an empty hand adds none.
  EXPECT_EQ(Count("PlaySetItemSound"), 2);
  AC::itemInfo[I::JEWEL_ROKKAKU] = Const::ItemInfo::SELECT_ITEM;
  Msg(s, "OnSetJewelButton");
  EXPECT_TRUE(AC::eventInfo[65]);
  // Exact equality is sound here because no frame runs between the tap and the check.
  EXPECT_EQ(When("OnScreenButton 561"), Now());  // at once
}

// --- constellation show, planets, earth ---------------------------------------------------

TEST_F(PiecesTest, ConstellationShowRunsThreeSecondsAPictureAndRestartsWithoutAShootingStar) {
  eng::Object* hintObj = world_->CreateObject("seiza_hint");
  eng::Object* surface = world_->CreateObject("surface", hintObj);
  std::vector<eng::Object*> pics;
  for (int i = 0; i < 4; ++i) pics.push_back(world_->CreateObject("pic" + std::to_string(i), surface));
  auto* h = hintObj->AddComponent<game::SeizaHint>();
  h->m_SeizaRenderer = surface->ref();
  // The order of this list is the order of the show, so pics[0] comes first and pics[3] last.
  for (auto* p : pics) h->m_SeizaTexture.push_back(p->ref());
  auto stars = [this](const char* tag) { return world_->bus().FindAllByTag(tag).size(); };

  Msg(h, "StartAnime");
  // The show opens on a dark sky: for the first three seconds the surface is hidden and only the
  // shooting star is out.
  EXPECT_FALSE(surface->activeSelf());
  EXPECT_EQ(stars("EFFStar"), 1u);
  Wait(3.05f);
  EXPECT_TRUE(surface->activeSelf());
  EXPECT_TRUE(pics[0]->activeSelf());
  EXPECT_EQ(stars("EFFSeiza"), 3u);  // Aquarius
  // Each picture stands until its timer passes 3 s, so a frame more than 3 s.
  Wait(9.1f);
  // About 12.15 s after the start: three seconds of dark sky and three finished pictures bring up
  // the fourth.
  EXPECT_TRUE(pics[3]->activeSelf());  // Virgo
  EXPECT_FALSE(pics[0]->activeSelf());
  EXPECT_EQ(stars("EFFSeiza"), 5u);
  Wait(3.f);
  EXPECT_FALSE(surface->activeSelf());  // 12 s after Aquarius: dark sky
  EXPECT_EQ(stars("EFFSeiza"), 0u);
  Wait(3.05f);
  EXPECT_TRUE(pics[0]->activeSelf());
  EXPECT_EQ(stars("EFFStar"), 1u);  // no new shooting star
  // A hint page shows one picture and stops the cycle.
  Msg(h, "DispSeizaScorpio");
  // Longer than the three seconds a picture gets in the cycle, so a cycle still running would have
  // moved on.
  Wait(4.f);
  EXPECT_TRUE(pics[2]->activeSelf());
  // Hidden: every effect back to the pool.
  hintObj->SetActive(false);
  EXPECT_EQ(stars("EFFSeiza"), 0u);
  EXPECT_EQ(stars("EFFStar"), 0u);
}

TEST_F(PiecesTest, PlanetsRunToTheirMarksOnTheFirstHintAndJumpThereAfterwards) {
  eng::Object* model = world_->CreateObject("planet");
  // Kept inactive until the references are set, since the planets are placed when the model is
  // shown: Venus has its start position right after SetActive(true), before any frame.
  model->SetActive(false);
  eng::Object* sun = world_->CreateObject("sun", model);
  sun->SetLocalPosition({0, 10, 0});
  auto* p = model->AddComponent<game::planet>();
  p->m_SunObj = sun->ref();
  eng::Object* venus = world_->CreateObject("venus", model);
  eng::Object* neptune = world_->CreateObject("neptune", model);
  p->m_VenusObj = venus->ref();
  p->m_NeptuneObj = neptune->ref();
  model->SetActive(true);
  EXPECT_NEAR(venus->localPosition().x, 0.1357786f, 1e-5f);
  Wait(1.f);
  const float x = venus->localPosition().x;
  EXPECT_GT(std::abs(x - 0.1357786f), 0.05f);  // orbiting

  // Event 27 records that the hint has been seen, and this decides how the next one behaves: the
  // first lets the planets run to their marks, later ones put them there.
  Msg(p, "DispHintPlanet");
  EXPECT_TRUE(AC::eventInfo[27]);
  Wait(4.f);  // at 100°/s every planet has reached its window within a turn
  EXPECT_FALSE(p->m_OnHintVenus);
  EXPECT_FALSE(p->m_OnHintNeptune);
  const float vy = venus->localEulerAngles().y;
  // The run stops inside a window, not at an exact angle: 270 degrees give or take 2.
  EXPECT_GE(vy, 268.f);
  EXPECT_LE(vy, 272.f);
  const eng::Vec3 stopped = venus->localPosition();
  Wait(1.f);
  EXPECT_NEAR(glm::length(venus->localPosition() - stopped), 0.f, 1e-5f);  // stays

  // Ends the hint and sets the planets orbiting again, so the next hint has some distance to
  // cover.
  Msg(p, "TurnPlanet");
  Wait(0.5f);
  EXPECT_GT(glm::length(venus->localPosition() - stopped), 0.01f);
  Msg(p, "DispHintPlanet");  // second time: placed at once
  EXPECT_NEAR(venus->localPosition().x, -0.716985f, 1e-5f);
  EXPECT_NEAR(neptune->localPosition().z, 2.813335f, 1e-5f);
}

TEST_F(PiecesTest, EarthDriftsAfterThreeSecondsStopsBeyondEighteenAndStartsAgainWhenShown) {
  eng::Object* o = world_->CreateObject("earth");
  // Inactive while the component is added, so the first showing is the one that puts the earth at
  // its start position.
  o->SetActive(false);
  auto* e = o->AddComponent<game::EscapeEarth>();
  o->SetActive(true);
  EXPECT_NEAR(o->localPosition().x, -9.062001f, 1e-5f);
  Wait(2.9f);
  EXPECT_FALSE(e->m_OnMove);
  Wait(0.2f);
  EXPECT_TRUE(e->m_OnMove);
  // Placed 0.0005 short of -18, so the next bit of drift crosses the limit and the test need not
  // wait for the whole way from -9.06.
  o->SetLocalPosition({-17.9995f, 1.584065f, 0.717f});
  Wait(0.1f);
  EXPECT_FALSE(e->m_OnMove);
  const float stop = o->localPosition().x;
  EXPECT_LT(stop, -18.f);
  Wait(1.f);
  EXPECT_FLOAT_EQ(o->localPosition().x, stop);
  o->SetActive(false);
  o->SetActive(true);
  // Showing the earth again is a full restart: back at the first position and not moving, with the
  // wait ahead of it once more.
  EXPECT_NEAR(o->localPosition().x, -9.062001f, 1e-5f);
  EXPECT_FALSE(e->m_OnMove);
}

}  // namespace
}  // namespace roomtest
