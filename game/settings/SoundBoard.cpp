/*
 * Carries slider movements to the sound volumes and draws the sliders. A moved slider reaches
 * SoundSlider::OnSliderChanged, which redraws handle and fill and then sends its configured
 * message; the board's volume handlers read the slider back, update ApplicationController and pass
 * the value to the mixer controller. The volumes stay in memory until Closed writes them to the
 * store. OnCreate runs the other way, from the stored volumes to the sliders.
 */
#include "game/settings/SoundBoard.h"

#include <algorithm>

#include "engine/ContentLinks.h"
#include "engine/Fields.h"
#include "engine/MessageBus.h"
#include "engine/Object.h"
#include "engine/SaveStore.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/core/GameHelpers.h"
#include "game/sound/AudioMixerController.h"

namespace game {

using AC = ApplicationController;

const eng::TypeInfo& SoundBoard::StaticType() {
  using S = SoundBoard;
  static const eng::TypeInfo t = eng::MakeType<S>(
      "SoundBoard", {ENG_MSG(S, OnMusicVolumeChange), ENG_MSG(S, OnEffectVolumeChange), ENG_MSG(S, OnCloseButton)},
      {ENG_FIELD(S, m_MusicVolumeSlider), ENG_FIELD(S, m_EffectVolumeSlider), ENG_FIELD(S, m_CloseImageObj)});
  return t;
}

void SoundBoard::OnCreate() {
  if (eng::Object* mixer = world().bus().FindByTag("AudioMixerController"))
    audioMixerController = mixer->GetComponent<AudioMixerController>();
  // Setting the value directly does not send: opening the board changes nothing.
  if (auto* s = m_MusicVolumeSlider.get()) s->m_Value = AC::musicVolume;
  if (auto* s = m_EffectVolumeSlider.get()) s->m_Value = AC::effectVolume;
  // Since setting the value sends nothing, the handle and fill must be placed by hand here, or
  // they would keep their old positions until the first drag.
  for (auto* s : {m_MusicVolumeSlider.get(), m_EffectVolumeSlider.get()}) {
    if (auto* look = s ? s->object().GetComponent<SoundSlider>() : nullptr) look->ShowValue();
  }
}

void SoundBoard::OnMusicVolumeChange() {
  if (!m_MusicVolumeSlider) return;
  // The clamp keeps the volume within 0 to 1 even if the slider's own range is wider. The volume
  // is kept when no mixer controller was found.
  AC::musicVolume = std::clamp(m_MusicVolumeSlider->m_Value, 0.f, 1.f);
  if (audioMixerController) audioMixerController->SetMusicVolume(AC::musicVolume);
}

void SoundBoard::OnEffectVolumeChange() {
  if (!m_EffectVolumeSlider) return;
  AC::effectVolume = std::clamp(m_EffectVolumeSlider->m_Value, 0.f, 1.f);
  if (audioMixerController) audioMixerController->SetEffectVolume(AC::effectVolume);
}

void SoundBoard::OnCloseButton() { CloseStep(m_CloseImageObj.get()); }

void SoundBoard::Closed() {
  // Both volumes are written before the base class finishes the closing.
  if (eng::SaveStore* s = world().store) {
    s->SetFloat(Const::PlayerPrefsKey::MusicVolume, AC::musicVolume);
    s->SetFloat(Const::PlayerPrefsKey::EffectVolume, AC::effectVolume);
    s->Flush();
  }
  Board::Closed();
}

const eng::TypeInfo& SoundSlider::StaticType() {
  static const eng::TypeInfo t =
      eng::MakeType<SoundSlider>("SoundSlider", {ENG_MSG(SoundSlider, OnSliderChanged)},
                                 {ENG_FIELD(SoundSlider, m_Target), ENG_FIELD(SoundSlider, m_Message)});
  return t;
}

void SoundSlider::OnSliderChanged(int /*percent*/) {
  ShowValue();
  // The redraw above happens even when there is no target or message to pass on.
  if (m_Target && !m_Message.empty()) SendTo(m_Target.get(), eng::MessageId(m_Message));
}

void SoundSlider::ShowValue() {
  auto* slider = object().GetComponent<eng::Slider>();
  const eng::RectTransform* rect = object().rectIfAny();
  if (!slider || !rect) return;
  const float span = slider->m_MaxValue - slider->m_MinValue;
  // Share of the range covered, 0 to 1. An empty or reversed range gives 0 instead of a division
  // by zero or a negative share.
  const float f = span > 0 ? std::clamp((slider->m_Value - slider->m_MinValue) / span, 0.f, 1.f) : 0.f;
  // Fixed-size slider rectangles: the width is the size itself.
  const float width = rect->sizeDelta.x;
  // Positions count from the slider's centre. With width 200 and f 0.75 the handle sits at 0.25 *
  // 200 = 50.
  if (eng::Object* handle = object().FindChild("Handle")) helpers::SetLocalPos(handle, {(f - 0.5f) * width, 0, 0});
  if (eng::Object* fill = object().FindChild("Fill"); fill && fill->rectIfAny()) {
    fill->rect().sizeDelta.x = f * width;
    // Shifting the fill by half the missing width holds its left end still. With width 200 and f
    // 0.75 it is 150 wide at x -25, so with a centred pivot it reaches from -100 to 50, where the
    // handle is.
    helpers::SetLocalPos(fill, {(f - 1) * width / 2, 0, 0});
  }
}

void SoundSlider::ListLinks(eng::ContentLinks& out) const { out.SendToObject("m_Message", m_Target.get(), m_Message); }

}  // namespace game
