// The constellation case, the case key and the planetarium projector.
#include <charconv>

#include "engine/Log.h"
#include "engine/MessageBus.h"
#include "engine/Object.h"
#include "engine/Scene3D.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/GameHelpers.h"
#include "game/core/StoryNumbers.h"
#include "game/room/RoomController.h"

namespace game {

using AC = ApplicationController;

namespace {

// The component 0.0392 is 10/255, so the darkened dome is a very dark grey and not pure black.
constexpr eng::Color kDomeDark{0.039215688f, 0.039215688f, 0.039215688f, 1};
constexpr eng::Color kDomeWhite{1, 1, 1, 1};
constexpr float kDomeFadeTime = 2.f;

void SetDomeColorNow(eng::Object* dome, const eng::Color& c) {
  if (eng::Material* m = room::MaterialOf(dome)) m->SetColor("_Color", c);
}

}  // namespace

void RoomController::SetDomeColor(const eng::Color& c) {
  // A running fade would paint over the colour set here.
  m_DomeFade.Kill();
  SetDomeColorNow(m_DomeObj.get(), c);
}

// Turns a position text into a block in two steps: the text gives a case position, then
// AC::seizaPos at that position gives the block number. With seizaPos[2] == 4, the text "2"
// returns the address of m_SeizaParts[3]. The number must use up the whole text, so an empty text,
// "2x" and "5" are logged and give null. The returned piece may still have no object, which
// callers handle.
RoomController::Piece* RoomController::BlockAt(std::string_view position, const char* what) {
  int p = -1;
  const auto r = std::from_chars(position.data(), position.data() + position.size(), p);
  if (r.ec != std::errc() || r.ptr != position.data() + position.size() || p < 0 || p > 4) {
    eng::log::Error("RoomController.{}: \"{}\" is not a case position 0..4", what, position);
    return nullptr;
  }
  const int k = AC::seizaPos[static_cast<std::size_t>(p)];
  // Block numbers start at 1, and this check keeps k - 1 inside the five pieces; a position
  // holding any other value has no block to show or hide.
  if (k < 1 || k > 5) {
    eng::log::Error("RoomController.{}: case position {} holds {}, not a block 1..5", what, p, k);
    return nullptr;
  }
  return &m_SeizaParts[static_cast<std::size_t>(k - 1)];
}

// Plays the key on one timeline: wait `delay`, appear, slide 1 s along one axis, turn for 0.2 s,
// sound, then 1 s later hide and change screen. The 2.2 s added for a missing key is the sum 1 +
// 0.2 + 1, so both ways reach the screen at the same moment.
void RoomController::KeyAnime(Piece& key, float delay, int axis, float slideTo, const eng::Vec3& turnTo, int screen) {
  eng::Object* k = key.get();
  if (!k) {
    // The story must not stop on a missing key picture.
    room::MoveScreen(*this, screen, delay + 2.2f);
    return;
  }
  // An earlier run leaves the key slid and turned, so its pose is reset before it is shown again.
  k->SetLocalPosition(key.startPos);
  k->SetLocalRotation(eng::Quat{1, 0, 0, 0});
  // Only the chosen axis gets the new value; the other two keep the start position, which makes
  // the slide a straight line along that axis.
  eng::Vec3 slid = key.startPos;
  slid[axis] = slideTo;
  auto seq = eng::tween::Sequence(world());
  seq.AppendInterval(delay);
  seq.AppendCallback([k] { k->SetActive(true); });
  seq.Append(eng::tween::LocalMove(k, slid, 1.f).SetEase(eng::Ease::Linear));
  seq.Append(eng::tween::Rotate(k, turnTo, 0.2f).SetEase(eng::Ease::Linear));
  // The object reference is captured here instead of the raw pointer, because the hide happens a
  // second later and looks the object up again then.
  seq.SetOwner(this).OnComplete([this, k = key.obj, screen] {
    SendTag("AudioMixerController", "PlayUnlockKeySound");
    Invoke(1.f, [this, k, screen] {
      helpers::SetActive(k.get(), false);
      room::MoveScreen(*this, screen, 0);
    });
  });
}

// The key slides along x (axis 0) to 2.905. With the 1 s delay the screen change comes 3.2 s after
// the call.
void RoomController::UseSeizaCaseKey() {
  KeyAnime(m_AnimeItemCaseKeyObj, 1.f, 0, 2.905f, {-90, 0, 0}, story::kCaseOpenScreen);
}

// The position decides twice: through seizaPos it picks the block, and directly it picks the z
// slot. With seizaPos[3] == 1, the text "3" puts m_SeizaParts[0] at m_SeizaPosZ[3].
void RoomController::DispSeizaParts(std::string_view position) {
  Piece* block = BlockAt(position, "DispSeizaParts");
  if (!block || !*block) return;
  const int p = position[0] - '0';
  block->get()->SetLocalPosition({kSeizaPosX, m_SeizaPosY, m_SeizaPosZ[static_cast<std::size_t>(p)]});
  block->get()->SetActive(true);
}

// The block is found through seizaPos, so that entry must still name the block when this runs; if
// it were cleared first, BlockAt would log an error and the block would stay visible.
void RoomController::UnDispSeizaParts(std::string_view position) {
  if (Piece* block = BlockAt(position, "UnDispSeizaParts")) helpers::SetActive(block->get(), false);
}

void RoomController::SageruSeizaParts() {
  SendTag("AudioMixerController", "PlayOriruSeizaPartsSound");
  for (std::size_t i = 0; i < m_SeizaParts.size(); ++i) {
    eng::Object* b = m_SeizaParts[i].get();
    if (!b) {
      // Block 0 alone carries the screen change, so it is asked for once and not once per block.
      // Without that block the delay is 3 s, the same as the 2 s move plus the 1 s after it.
      if (i == 0) room::MoveScreen(*this, story::kBlocksLoweredScreen, 3.f);
      continue;
    }
    auto t = eng::tween::LocalMove(b, room::WithY(b, m_SeizaSagetaPosY), 2.f).SetOwner(this);
    if (i == 0) t.OnComplete([this] { room::MoveScreen(*this, story::kBlocksLoweredScreen, 1.f); });
  }
}

// --- projector -------------------------------------------------------------------------

void RoomController::ProjectorIdleState() {
  // The three Projector...State methods set their picture at once, without fade, sound or screen
  // change. They leave m_OnToeiPlanet and m_OnToeiSeiza alone, so HintEndProjectorState can still
  // tell which show was on.
  helpers::SetActive(m_DomeObj.get(), true);
  SetDomeColor(kDomeWhite);
  helpers::SetActive(m_ProjectorLensObj.get(), false);
  helpers::SetActive(m_DomeHintObj.get(), true);
  helpers::SetActive(m_PlanetObj.get(), false);
  helpers::SetActive(m_SeizaHintObj.get(), false);
  helpers::SetActive(m_TrainHomeObj.get(), true);
}

void RoomController::ProjectorPlanetState() {
  helpers::SetActive(m_ProjectorLensObj.get(), true);
  SetDomeColor(kDomeDark);
  helpers::SetActive(m_DomeObj.get(), false);
  helpers::SetActive(m_DomeHintObj.get(), false);
  helpers::SetActive(m_PlanetObj.get(), true);
  helpers::SetActive(m_TrainHomeObj.get(), false);
}

void RoomController::ProjectorSeizaState() {
  helpers::SetActive(m_ProjectorLensObj.get(), true);
  SetDomeColor(kDomeDark);
  helpers::SetActive(m_DomeObj.get(), false);
  helpers::SetActive(m_DomeHintObj.get(), false);
  helpers::SetActive(m_TrainHomeObj.get(), false);
  if (eng::Object* seiza = m_SeizaHintObj.get()) {
    seiza->SetActive(true);
    // StartAnime takes the show back to its shooting star even if it was already running.
    SendTo(seiza, "StartAnime");
  }
}

namespace {
// The dome's 2 s fade to the dark sky; `then` runs when it is dark (also without a dome).
eng::TweenHandle FadeDome(RoomController& rc, eng::Object* dome, std::function<void()> then) {
  eng::Material* m = room::MaterialOf(dome);
  if (!m) {
    // No dome surface to darken: the same wait, as a tween so that ending the show cancels it.
    return eng::tween::To(
               rc.world(), [] { return 0.f; }, [](float) {}, 1.f, kDomeFadeTime)
        .SetOwner(&rc)
        .OnComplete(std::move(then));
  }
  // The material is touched only while the dome object still exists, so both lambdas ask the
  // reference first; a dome that is gone reads as already dark.
  eng::ObjectRef ref = dome->ref();
  return eng::tween::To(
      rc.world(), [m, ref] { return ref.get() ? m->GetColor("_Color") : kDomeDark; },
      [m, ref](eng::Color c) {
        if (ref.get()) m->SetColor("_Color", c);
      },
      kDomeDark, kDomeFadeTime)
      .SetOwner(&rc)
      .SetLink(dome)
      .OnComplete(std::move(then));
}
}  // namespace

// The flag is set before the fade, so a hint closed during those 2 s already counts as the planet
// show. Planets and screen change wait for the fade's end, when the dome is hidden.
void RoomController::ToeiWakusei() {
  m_OnToeiPlanet = true;
  helpers::SetActive(m_ProjectorLensObj.get(), true);
  SendTag("AudioMixerController", "PlayKidoPlanetariumSound");
  m_DomeFade.Kill();
  m_DomeFade = FadeDome(*this, m_DomeObj.get(), [this] {
    helpers::SetActive(m_DomeObj.get(), false);
    helpers::SetActive(m_DomeHintObj.get(), false);
    helpers::SetActive(m_PlanetObj.get(), true);
    helpers::SetActive(m_TrainHomeObj.get(), false);
    room::MoveScreen(*this, story::kPlanetShowScreen, 1.f);
  });
}

void RoomController::ToeiWakuseiShuryo() {
  // Ending a planet show that is not on must change nothing, or it would bring the white dome back
  // over a constellation show.
  if (!m_OnToeiPlanet) return;
  m_OnToeiPlanet = false;
  helpers::SetActive(m_ProjectorLensObj.get(), false);
  helpers::SetActive(m_PlanetObj.get(), false);
  helpers::SetActive(m_DomeObj.get(), true);
  // This also kills a fade still running; otherwise its completion would hide the dome again and
  // show the planets after the show had ended.
  SetDomeColor(kDomeWhite);
  helpers::SetActive(m_DomeHintObj.get(), true);
  helpers::SetActive(m_TrainHomeObj.get(), true);
}

// Unlike the planet show, the end of the fade does not show the picture object; DispSeizaHint does
// that separately.
void RoomController::ToeiSeiza() {
  m_OnToeiSeiza = true;
  helpers::SetActive(m_ProjectorLensObj.get(), true);
  SendTag("AudioMixerController", "PlayKidoPlanetariumSound");
  m_DomeFade.Kill();
  m_DomeFade = FadeDome(*this, m_DomeObj.get(), [this] {
    helpers::SetActive(m_DomeObj.get(), false);
    helpers::SetActive(m_DomeHintObj.get(), false);
    helpers::SetActive(m_TrainHomeObj.get(), false);
    // The event is read when the fade ends, not when the show starts. Until it is set, the show
    // leads to the first-time screen.
    room::MoveScreen(
        *this, AC::eventInfo[story::kSeizaSeenEvent] ? story::kSeizaShowScreen : story::kFirstSeizaShowScreen, 1.f);
  });
}

void RoomController::ToeiSeizaShuryo() {
  m_OnToeiSeiza = false;
  helpers::SetActive(m_ProjectorLensObj.get(), false);
  helpers::SetActive(m_SeizaHintObj.get(), false);
  helpers::SetActive(m_DomeObj.get(), true);
  SetDomeColor(kDomeWhite);
  helpers::SetActive(m_DomeHintObj.get(), true);
  helpers::SetActive(m_TrainHomeObj.get(), true);
}

void RoomController::DispSeizaHint() {
  if (eng::Object* seiza = m_SeizaHintObj.get()) {
    seiza->SetActive(true);
    SendTo(seiza, "StartAnime");
  }
}

void RoomController::HintStartProjectorState() { ProjectorIdleState(); }

void RoomController::HintToeiWakuseiState() { ProjectorPlanetState(); }

void RoomController::HintToeiSeizaState() { ProjectorSeizaState(); }

// `message` is the name of a SeizaHint message; "DispSeizaAries", for example, shows picture 1.
void RoomController::HintDispSeiza(const char* message) {
  helpers::SetActive(m_ProjectorLensObj.get(), true);
  helpers::SetActive(m_DomeObj.get(), false);
  helpers::SetActive(m_DomeHintObj.get(), false);
  helpers::SetActive(m_TrainHomeObj.get(), false);
  if (eng::Object* seiza = m_SeizaHintObj.get()) {
    seiza->SetActive(true);
    SendTo(seiza, eng::MessageId(std::string_view(message)));
  }
}

// Puts the projector back as the story had it before the hint, by the two show flags; the planet
// flag is asked first.
void RoomController::HintEndProjectorState() {
  if (m_OnToeiPlanet) {
    ProjectorPlanetState();
    // The state call comes first because enabling the model puts the planets at their start poses
    // and sets them orbiting. The message then decides: marked places on the close-up screen,
    // orbiting on other screens.
    SendTag("Planet", AC::nowScreenNo == story::kPlanetCloseUpScreen ? std::string_view("DispHintPlanet")
                                                                     : std::string_view("TurnPlanet"));
  } else if (m_OnToeiSeiza) {
    ProjectorSeizaState();
  } else {
    ProjectorIdleState();
  }
}

}  // namespace game
