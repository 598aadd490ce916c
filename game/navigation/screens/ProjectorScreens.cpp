/*
 * Drives the timed scenes and the buttons of a group of screens. Screen457 and Screen461 build a
 * tween sequence in Start that ends by asking PanelWall for the next screen. Screen458 and
 * Screen462 react to taps through the shared Choice helper, which sends the same request after a
 * pause. Screen560 places selected jewels and moves on once all three jewel events are set. Null
 * objects are left out of the sequences, so the scenes still reach their last step.
 */
#include "game/navigation/screens/ProjectorScreens.h"

#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/core/GameHelpers.h"
#include "game/core/StoryNumbers.h"

namespace game {

namespace {

constexpr float kStartDelay = 0.5f;
constexpr eng::Vec3 kFullTurn{0, 0, -360};  // clockwise about the viewing axis

// A clockwise full turn: the target is taken literally, so -360 turns once, not zero.
eng::TweenHandle FullTurn(eng::Object* o, float seconds) {
  return eng::tween::LocalRotate(o, kFullTurn, seconds, eng::RotateMode::FastBeyond360);
}

void Choice(eng::Component& screen, bool& busy, int target) {
  // The flag belongs to the calling screen and is not reset here, so the first tap decides. On
  // Screen458 both buttons share it: a tap on the second during the one-second pause does nothing.
  if (busy) return;
  busy = true;
  screen.SendTag("AudioMixerController", "PlayPanelButtonSound");
  screen.SendTag("UIController", "StartCinema");
  // The target is captured by value because the parameter is gone when the wait ends.
  screen.Invoke(1.f, [&screen, target] { screen.SendTag("PanelWall", "OnScreenButton", eng::Arg(target)); });
}

}  // namespace

const eng::TypeInfo& Screen457::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<Screen457>(
      "Screen457", {}, {ENG_FIELD(Screen457, m_WakuseiButtonObj), ENG_FIELD(Screen457, m_SeizaButtonObj)});
  return t;
}

void Screen457::Start() {
  eng::Object* planet = m_WakuseiButtonObj.get();
  eng::Object* seiza = m_SeizaButtonObj.get();
  if (seiza) {
    seiza->SetActive(false);
    // Scale zero is the starting point for the growth to 1 further down.
    seiza->SetLocalScale({0, 0, 0});
  }
  auto seq = eng::tween::Sequence(world());
  seq.AppendInterval(kStartDelay);
  if (planet) {
    // Starts from the current position so that only x changes; y and z are kept.
    eng::Vec3 to = planet->localPosition();
    to.x = -120;
    seq.Append(eng::tween::LocalMove(planet, to, 1.f));
  }
  if (seiza) {
    // Activated just before its turn, still at scale zero, so it grows into view instead of
    // popping up.
    seq.AppendCallback([seiza] { seiza->SetActive(true); });
    seq.Append(FullTurn(seiza, 1.f));
    seq.Join(eng::tween::Scale(seiza, 1.f, 1.f));
  }
  seq.AppendInterval(1.f);
  // With both objects present this runs after 0.5 + 1 + 1 + 1 = 3.5 seconds; each missing object
  // takes one second off.
  seq.AppendCallback([this] { SendTag("PanelWall", "OnScreenButton", eng::Arg(story::kPanelChoiceScreen)); });
  seq.SetOwner(this);
}

const eng::TypeInfo& Screen458::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<Screen458>(
      "Screen458", {ENG_MSG(Screen458, OnWakuseiButton), ENG_MSG(Screen458, OnSeizaButton)});
  return t;
}

void Screen458::OnWakuseiButton() { Choice(*this, m_OnButton, story::kPlanetChoiceScreen); }
void Screen458::OnSeizaButton() { Choice(*this, m_OnButton, story::kSeizaChoiceScreen); }

const eng::TypeInfo& Screen461::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<Screen461>(
      "Screen461", {},
      {ENG_FIELD(Screen461, m_Button1Obj), ENG_FIELD(Screen461, m_Button2Obj), ENG_FIELD(Screen461, m_WakuseiButtonObj),
       ENG_FIELD(Screen461, m_HintImageObj)});
  return t;
}

void Screen461::Start() {
  eng::Object* b1 = m_Button1Obj.get();
  eng::Object* b2 = m_Button2Obj.get();
  eng::Object* hint = m_HintImageObj.get();
  eng::Object* planet = m_WakuseiButtonObj.get();
  helpers::SetActive(planet, false);

  auto seq = eng::tween::Sequence(world());
  seq.SetDelay(kStartDelay);
  // Step 1: the lock's buttons spin away and shrink with the hint picture.
  auto anchor = eng::tween::To(
      world(), [] { return 0.f; }, [](float) {}, 1.f, 1.f);
  // The anchor changes nothing. It makes step 1 last one second even if the buttons and the hint
  // are all missing, and gives the Join calls below a tween to run alongside.
  seq.Append(anchor);
  if (b1) {
    // The end of this turn brings in the planet button at scale zero, ready for the growth in step
    // 2.
    seq.Join(FullTurn(b1, 1.f).OnComplete([planet] {
      if (!planet) return;
      planet->SetLocalScale({0, 0, 0});
      planet->SetActive(true);
    }));
    seq.Join(eng::tween::Scale(b1, 0.f, 1.f));
  }
  if (b2) {
    seq.Join(FullTurn(b2, 1.f));
    seq.Join(eng::tween::Scale(b2, 0.f, 1.f));
  }
  if (hint) seq.Join(eng::tween::Scale(hint, 0.f, 1.f));
  // Step 2: the planet button spins in after half a second while it grows.
  if (planet) {
    seq.Append(FullTurn(planet, 1.f).SetDelay(0.5f).OnComplete([this] {
      Invoke(0.5f, [this] { SendTag("PanelWall", "OnScreenButton", eng::Arg(story::kPanelOneChoiceScreen)); });
    }));
    seq.Join(eng::tween::Scale(planet, 1.f, 1.f));
  } else {
    // Stands in for the half-second wait and the one-second turn, so the screen change comes at
    // the same time with or without the planet: 0.5 + 1 + 1.5 + 0.5 = 3.5 seconds after the start.
    seq.AppendInterval(1.5f);
    seq.AppendCallback([this] {
      Invoke(0.5f, [this] { SendTag("PanelWall", "OnScreenButton", eng::Arg(story::kPanelOneChoiceScreen)); });
    });
  }
  seq.SetOwner(this);
}

const eng::TypeInfo& Screen462::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<Screen462>("Screen462", {ENG_MSG(Screen462, OnWakuseiButton)});
  return t;
}

void Screen462::OnWakuseiButton() { Choice(*this, m_OnButton, story::kPlanetChoiceScreen); }

const eng::TypeInfo& Screen560::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<Screen560>("Screen560", {ENG_MSG(Screen560, OnSetJewelButton)});
  return t;
}

void Screen560::OnSetJewelButton() {
  using I = Const::Item;
  struct Jewel {
    int item;
    int eventNo;
  };
  static constexpr Jewel kJewels[] = {{I::JEWEL_MARU, story::kJewelMaruEvent},
                                      {I::JEWEL_ROKKAKU, story::kJewelRokkakuEvent},
                                      {I::JEWEL_SHIKAKU, story::kJewelShikakuEvent}};
  for (const Jewel& j : kJewels) {
    // Only a jewel in the selected state is placed. With none selected the loop changes nothing,
    // but the check below still runs.
    if (helpers::ItemState(j.item) != Const::ItemInfo::SELECT_ITEM) continue;
    SendTag("ItemController", "DeleteItem", eng::Arg(j.item));
    helpers::SaveEvent(*this, "OnSetJewelButton", j.eventNo);
    SendTag("AudioMixerController", "PlaySetItemSound");
    // The argument is the jewel's event number, not its item number as in "DeleteItem" above.
    SendTag("RoomController", "DispSetItemObj", eng::Arg(j.eventNo));
  }
  const auto& ev = ApplicationController::eventInfo;
  // Tested after the loop so that the jewel placed by this tap can count: if two events were set
  // earlier, the third one completes the set and opens the next screen.
  if (ev[story::kJewelMaruEvent] && ev[story::kJewelRokkakuEvent] && ev[story::kJewelShikakuEvent]) {
    helpers::SaveEvent(*this, "OnSetJewelButton", story::kAllJewelsEvent);
    SendTag("PanelWall", "OnScreenButton", eng::Arg(story::kJewelStandOpenScreen));
  }
}

}  // namespace game
