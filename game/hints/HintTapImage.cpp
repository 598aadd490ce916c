/*
 * Blinks a prompt picture by adding up frame time and swapping sprites at each threshold, ticking
 * only between OnEnable and OnDisable.
 */
#include "game/hints/HintTapImage.h"

#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Ui.h"

namespace game {

const eng::TypeInfo& HintTapImage::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<HintTapImage>(
      "HintTapImage", {},
      {ENG_FIELD(HintTapImage, m_TapImage), ENG_FIELD(HintTapImage, m_TapSprite),
       ENG_FIELD(HintTapImage, m_TapOffSprite)});
  return t;
}

eng::Image* HintTapImage::TapImage() {
  if (eng::Image* i = m_TapImage.get()) return i;
  return object().GetComponent<eng::Image>();
}

void HintTapImage::OnEnable() {
  // A prompt hidden halfway through a blink starts over, at the off picture with a full 0.7 s
  // ahead.
  m_Timer = 0;
  m_OnTap = false;
  if (eng::Image* i = TapImage()) i->m_Sprite = m_TapOffSprite;
  SetTicking(true);
}

void HintTapImage::OnDisable() { SetTicking(false); }

void HintTapImage::Update(float dt) {
  m_Timer += dt;
  if (m_Timer < kSwapSeconds) return;
  if (eng::Image* i = TapImage()) i->m_Sprite = m_OnTap ? m_TapOffSprite : m_TapSprite;
  m_OnTap = !m_OnTap;
  // Overshoot is dropped: a swap at 0.72 s starts the next wait from 0, not 0.02.
  m_Timer = 0;
}

}  // namespace game
