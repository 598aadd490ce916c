/*
 * Counts frames and divides them by the real time they took, so the overlay shows an average over
 * at least half a second and not the rate of a single frame. OnCreate finds the two texts and
 * opens the first counting window; Update closes a window once it is long enough and opens the
 * next. Each text is tested before it is written, so a missing one does not stop the other.
 */
#include "game/ui/DebugUIObj.h"

#include <spdlog/fmt/fmt.h>

#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"

namespace game {

namespace {
constexpr float kRefreshSeconds = 0.5f;

eng::Text* TextAt(eng::Object& root, std::string_view path) {
  eng::Object* o = root.Find(path);
  return o ? o->GetComponent<eng::Text>() : nullptr;
}
}  // namespace

const eng::TypeInfo& DebugUIObj::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<DebugUIObj>(
      "DebugUIObj", {}, {ENG_FIELD(DebugUIObj, m_DebugFPSText), ENG_FIELD(DebugUIObj, m_DebugScreenText)});
  return t;
}

std::string DebugUIObj::FormatFps(int frames, float seconds) {
  // The negated comparison also catches NaN, which `seconds <= 0` would let through to the
  // division.
  if (!(seconds > 0)) return "0.00";
  return fmt::format("{:.2f}", static_cast<double>(frames) / static_cast<double>(seconds));
}

void DebugUIObj::OnCreate() {
  if (!m_DebugFPSText) m_DebugFPSText.Set(TextAt(object(), "DebugUICanvas/DebugFPSText"));
  if (!m_DebugScreenText) m_DebugScreenText.Set(TextAt(object(), "DebugUICanvas/DebugScreenText"));
  // One warning is logged even when both texts are missing, and it then names only DebugFPSText.
  if (!m_DebugFPSText || !m_DebugScreenText)
    eng::log::Warn("DebugUIObj on {}: no Text at DebugUICanvas/{}", object().Path(),
                   !m_DebugFPSText ? "DebugFPSText" : "DebugScreenText");
  m_FrameCount = 0;
  m_PrevTime = static_cast<float>(world().clock().realtimeSinceStartup);
  SetTicking(true);
}

void DebugUIObj::Update(float /*dt*/) {
  ++m_FrameCount;
  const float now = static_cast<float>(world().clock().realtimeSinceStartup);
  const float elapsed = now - m_PrevTime;
  // The real length of the window is used, not the constant: 31 frames in 0.62 s give "50.00".
  if (elapsed >= kRefreshSeconds) {
    if (eng::Text* fps = m_DebugFPSText.get()) fps->m_Text = FormatFps(m_FrameCount, elapsed);
    m_FrameCount = 0;
    m_PrevTime = now;
  }
  if (eng::Text* screen = m_DebugScreenText.get()) screen->m_Text = std::to_string(ApplicationController::nowScreenNo);
}

}  // namespace game
