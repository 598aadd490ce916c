#include "game/core/NowLoading.h"

#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/Localization.h"

namespace game {

namespace {
void Show(const eng::ObjectRef& ref, bool on) {
  if (eng::Object* o = ref.get()) o->SetActive(on);
}
}  // namespace

const eng::TypeInfo& NowLoading::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<NowLoading>(
      "NowLoading", {},
      {ENG_FIELD(NowLoading, m_NLDot1Obj), ENG_FIELD(NowLoading, m_NLDot2Obj), ENG_FIELD(NowLoading, m_NLDot3Obj),
       ENG_FIELD(NowLoading, m_Timer), ENG_FIELD(NowLoading, m_AnimePhase)});
  return t;
}

void NowLoading::OnCreate() {
  // The save is not loaded yet, but the player should not see English flash up
  // before the title appears in their language.
  const int language = ApplicationController::LanguageAtStart(world().store, world().platform);
  Localization::SetCurrentLanguageCode(Localization::CodeFor(language));
}

void NowLoading::Start() {
  if (Localization::ReadsRightToLeft(Localization::currentLanguageCode())) {
    for (eng::Object* child : object().Children()) {
      eng::Vec3 p = child->localPosition();
      p.x = -p.x;
      child->SetLocalPosition(p);
    }
  }
  Show(m_NLDot1Obj, false);
  Show(m_NLDot2Obj, false);
  Show(m_NLDot3Obj, false);
  // Reading the main scene's file now is the part of loading that can be done
  // ahead; building it has to wait for the switch, which replaces this scene.
  if (eng::Resources* res = world().resources()) res->Json(kMainScene);
  Invoke(kHoldSeconds, [this] { world().RequestScene(kMainScene); });
  SetTicking(true);
}

void NowLoading::Update(float dt) {
  m_Timer += dt;
  if (m_Timer >= kDotSeconds) {
    AdvancePhase();
    m_Timer = 0;
  }
}

void NowLoading::AdvancePhase() {
  const int p = m_AnimePhase;
  if (p >= 0 && p <= 2) {
    Show(m_NLDot1Obj, true);
    Show(m_NLDot2Obj, p >= 1);
    Show(m_NLDot3Obj, p == 2);
    m_AnimePhase = p + 1;
  } else {
    // Phase 3, or a phase set out of range in content: start the cycle over.
    Show(m_NLDot1Obj, false);
    Show(m_NLDot2Obj, false);
    Show(m_NLDot3Obj, false);
    m_AnimePhase = 0;
  }
}

}  // namespace game
