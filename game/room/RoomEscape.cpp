// The bookshelf, the rocket ornament, the keys, the boxes, the train and the escape.
#include "engine/Log.h"
#include "engine/MessageBus.h"
#include "engine/Object.h"
#include "engine/Tween.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/core/GameHelpers.h"
#include "game/core/StoryNumbers.h"
#include "game/room/RoomController.h"

namespace game {

using AC = ApplicationController;

namespace {

constexpr eng::Color kDonutRed{0.9843137f, 0.35686275f, 0.35686275f, 1};
// Counted from HasshaTrain's call, not from the train's arrival: its move has a 1 s delay and
// lasts 15 s, so the ending starts 4 s before that tween would finish.
constexpr float kEscapeAfter = 12.f;

// Story tweens run at an even speed unless a curve is named.
eng::TweenHandle Linear(eng::TweenHandle t) { return t.SetEase(eng::Ease::Linear); }

}  // namespace

// Shows the first book of the array. The zero wait sends the screen request within this call, with
// no pause for the sound.
void RoomController::SetShikakeBook() {
  helpers::SetActive(m_ShikakeBook[0].get(), true);
  SendTag("AudioMixerController", "PlayUnlockKeySound");
  room::MoveScreen(*this, story::kBookSetScreen, 0);
}

void RoomController::TurnHondana() {
  SendTag("AudioMixerController", "PlayTurnHondanaSound");
  eng::Object* shelf = m_HondanaObj.get();
  if (!shelf) {
    // 1.5 s of turning plus the 1 s pause, so a missing shelf delays the story by the same 2.5 s.
    room::MoveScreen(*this, story::kShelfTurnedScreen, 2.5f);
    return;
  }
  Linear(eng::tween::Rotate(shelf, {0, 90, 0}, 1.5f)).SetOwner(this).OnComplete([this] {
    room::MoveScreen(*this, story::kShelfTurnedScreen, 1.f);
  });
}

// Only hides the bolt; unlike its neighbours it plays no sound and requests no screen.
void RoomController::UseSpana() { helpers::SetActive(m_BoltObj.get(), false); }

void RoomController::OpenRocketOkimonoFuta() {
  SendTag("AudioMixerController", "PlayTurnElevatorPanelSound");
  eng::Object* lid = m_RocketOkimonoFutaObj.get();
  if (!lid) {
    room::MoveScreen(*this, story::kRocketOpenScreen, 1.f);
    return;
  }
  // 6.151 is the lid's final local y, not a distance to lift. The screen request follows as soon
  // as the lid stops, which is why the branch above waits just the 1 s of the move.
  Linear(eng::tween::LocalMove(lid, room::WithY(lid, 6.151f), 1.f)).SetOwner(this).OnComplete([this] {
    room::MoveScreen(*this, story::kRocketOpenScreen, 0);
  });
}

void RoomController::UseStarKey() {
  // The floor is read at the call and settles which screen goes to KeyAnime; any floor other than
  // F1 gets the 2F screen.
  KeyAnime(m_AnimeStarKeyObj, 1.f, 2, 0.845f, {0, 0, -90},
           AC::floor == Const::Floor::F1 ? story::kStarKey1FScreen : story::kStarKey2FScreen);
}

void RoomController::UseLastKey() { KeyAnime(m_AnimeLastKeyObj, 0.5f, 0, 9.146f, {-90, 0, 0}, story::kLastKeyScreen); }

void RoomController::UseUSB() {
  // Scheduled before the piece is looked up, so the sound plays even without the USB object. At
  // 1.3 s it falls inside the slide, which runs from 0.5 to 1.5 s.
  Invoke(1.3f, [this] { SendTag("AudioMixerController", "PlayOpenBoxSound"); });
  eng::Object* usb = m_AnimeUSBObj.get();
  if (!usb) {
    room::MoveScreen(*this, story::kUsbInScreen, 2.5f);
    return;
  }
  // Must precede the sequence: the slide's target takes its x and y from the position at building
  // time, and a repeated use has to begin at the start pose again. The piece is switched on only
  // after 0.5 s, and the screen follows at 0.5 + 1 + 1 = 2.5 s, as in the branch above.
  usb->SetLocalPosition(m_AnimeUSBObj.startPos);
  auto seq = eng::tween::Sequence(world());
  seq.AppendInterval(0.5f);
  seq.AppendCallback([usb] { usb->SetActive(true); });
  seq.Append(Linear(eng::tween::LocalMove(usb, room::WithZ(usb, -0.0049f), 1.f)));
  seq.SetOwner(this).OnComplete([this] { room::MoveScreen(*this, story::kUsbInScreen, 1.f); });
}

// Both leaves slide along local z to fixed end positions, so calling this with the door already
// open leaves it open.
void RoomController::OpenDoor3F() {
  SendTag("AudioMixerController", "PlayOpenElevatorDoorSound");
  if (auto* l = m_Door3FLObj.get()) Linear(eng::tween::LocalMove(l, room::WithZ(l, -0.222f), 1.f)).SetOwner(this);
  if (auto* r = m_Door3FRObj.get()) Linear(eng::tween::LocalMove(r, room::WithZ(r, -2.397f), 1.f)).SetOwner(this);
}

// The button object and the GRP object are swapped: this shows the first and hides the second, and
// UnDispDonutsBoxButton does the reverse. Keep the two methods mirrored, or both could show at
// once.
void RoomController::DispDonutsBoxButton() {
  helpers::SetActive(m_DonutsBoxButtonObj.get(), true);
  helpers::SetActive(m_DonutsBoxButtonGRPObj.get(), false);
}

void RoomController::UnDispDonutsBoxButton() {
  helpers::SetActive(m_DonutsBoxButtonObj.get(), false);
  helpers::SetActive(m_DonutsBoxButtonGRPObj.get(), true);
}

void RoomController::OpenDonutsBoxFuta() {
  // Brings the GRP object back first, so the red painted next is on the object the player sees.
  UnDispDonutsBoxButton();
  room::Paint(m_DonutsBoxButtonGRPObj.get(), kDonutRed);
  SendTag("AudioMixerController", "PlayOpenHirakidoSound");
  if (auto* lid = m_DonutsBoxFutaObj.get()) Linear(eng::tween::Rotate(lid, {-90, 0, 0}, 1.f)).SetOwner(this);
}

void RoomController::OpenMoonKazariFuta() {
  SendTag("AudioMixerController", "PlayOpenHirakidoSound");
  if (auto* lid = m_MoonKazariFutaObj.get()) Linear(eng::tween::Rotate(lid, {-90, 0, 0}, 1.f)).SetOwner(this);
}

// The first part also tells ItemController to change the item; the second part, below, only shows
// its button.
void RoomController::SetTaiyoBoxButton1kome() {
  helpers::SetActive(m_TaiyoBoxButton6Obj.get(), true);
  SendTag("ItemController", "ChangeItemTaiyoParts");
}

void RoomController::SetTaiyoBoxButton2kome() { helpers::SetActive(m_TaiyoBoxButton2Obj.get(), true); }

void RoomController::MoveTrainTobiraRSlide() {
  SendTag("AudioMixerController", "PlayOpenTrainSlideSound");
  if (auto* s = m_TrainTobiraRSlideObj.get())
    Linear(eng::tween::LocalMove(s, room::WithY(s, -0.35f), 1.f)).SetOwner(this);
}

void RoomController::OpenTrainTobira() {
  // The two leaves take 2 s, twice as long as the slide piece, and have separate z targets because
  // their coordinates are not mirrored around zero.
  if (auto* r = m_TrainTobiraRObj.get()) Linear(eng::tween::LocalMove(r, room::WithZ(r, -4.975f), 2.f)).SetOwner(this);
  if (auto* l = m_TrainTobiraLObj.get()) Linear(eng::tween::LocalMove(l, room::WithZ(l, -3.924f), 2.f)).SetOwner(this);
}

void RoomController::NoruTrain() { StartSequence(NoruTrainSequence()); }

// Boarding under a white flash: 0.5 s pause, 2.5 s fade to white, screen change at 3 s, 1 s hold,
// 1.5 s fade out, image object off at 5.5 s.
eng::Task RoomController::NoruTrainSequence() {
  co_await eng::Seconds(0.5f);
  eng::Object* fade = world().bus().FindByTag("FadeObj");
  // Each lookup passes a null on, so a missing tag, child or image component all end in the one
  // fallback below. That branch also requests the screen at 0.5 + 2.5 = 3 s.
  eng::Object* flash = fade ? fade->Find("EscapeFlashImage") : nullptr;
  eng::Image* image = flash ? flash->GetComponent<eng::Image>() : nullptr;
  if (!image) {
    // Boarding still happens without the white flash.
    eng::log::Error("RoomController: no image at EscapeFlashImage of the object tagged FadeObj");
    co_await eng::Seconds(2.5f);
    room::MoveScreen(*this, story::kBoardedScreen, 0);
    co_return;
  }
  flash->SetActive(true);
  // White with zero alpha, so the fade changes only opacity and a repeat doesn't begin with a
  // leftover colour.
  image->m_Color = {1, 1, 1, 0};
  // The switch-off step runs about 5 s from here, so it looks the object up again through the
  // reference.
  eng::ObjectRef flashRef = flash->ref();
  Linear(eng::tween::ColorTo(image, {1, 1, 1, 1}, 2.5f)).SetOwner(this).OnComplete([this, image, flashRef] {
    // Requested at full white, so the view changes behind the flash; the fade-out then reveals the
    // new one.
    room::MoveScreen(*this, story::kBoardedScreen, 0);
    auto seq = eng::tween::Sequence(world());
    seq.AppendInterval(1.f);
    seq.Append(Linear(eng::tween::ColorTo(image, {1, 1, 1, 0}, 1.5f)));
    seq.AppendCallback([flashRef] { helpers::SetActive(flashRef.get(), false); });
    seq.SetOwner(this).SetLink(flashRef.get());
  });
}

void RoomController::HasshaTrain() {
  SendTag("AudioMixerController", "PlayHasshaTrainSound");
  // Set before the train is looked up: the escape must follow even when the train piece is missing
  // and the method returns early.
  Invoke(kEscapeAfter, [this] { EscapeRoom(); });
  eng::Object* train = m_TrainObj.get();
  if (!train) return;
  train->SetActive(true);
  // InSine starts slowly and gathers speed, as a departing train does. Only z changes; x and y are
  // those at the call.
  eng::tween::LocalMove(train, room::WithZ(train, 75.7f), 15.f)
      .SetEase(eng::Ease::InSine)
      .SetDelay(1.f)
      .SetOwner(this);
}

// Final step, reached from HasshaTrain's timer: two room pieces go off and the earth comes on
// before the game-clear message is sent.
void RoomController::EscapeRoom() {
  helpers::SetActive(m_DonutsBoxObj.get(), false);
  helpers::SetActive(m_KakushibeyaMadoSotoObj.get(), false);
  helpers::SetActive(m_EscapeEarthObj.get(), true);
  SendTag("UIController", "DispGameClear");
}

}  // namespace game
