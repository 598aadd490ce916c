#pragma once

// Shared set-up of the sound and settings tests: the real content, a recording audio
// backend that checks clips exist, an in-memory store, the real sound controllers
// and a stand-in for the UI controller that notes what it is asked to open.

#include <string>
#include <vector>

#include "engine/Audio.h"
#include "engine/Fields.h"
#include "engine/World.h"
#include "game/core/Localization.h"
#include "game/sound/AudioMixerController.h"
#include "game/sound/GameplayController.h"
#include "tests/game/core/core_fixture.h"

namespace settingstest {

inline std::vector<std::string>& Asked() {
  static std::vector<std::string> v;
  return v;
}

/// Stands in for "UIController" and anything tagged "TitleLocalize".
class UiStandIn : public eng::Component {
  ENG_COMPONENT(UiStandIn, eng::Component)
 public:
  void DispLanguageBoard() { Asked().push_back("DispLanguageBoard"); }
  void DispHowToPlayBoard() { Asked().push_back("DispHowToPlayBoard"); }
  void SetLocalize() { Asked().push_back("SetLocalize"); }
};

inline const eng::TypeInfo& UiStandIn::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<UiStandIn>(
      "SettingsTestUiStandIn",
      {ENG_MSG(UiStandIn, DispLanguageBoard), ENG_MSG(UiStandIn, DispHowToPlayBoard), ENG_MSG(UiStandIn, SetLocalize)});
  return t;
}

struct SettingsWorld : coretest::CoreWorld {
  SettingsWorld() : coretest::CoreWorld(/*withContent=*/true), audio(OBS_CONTENT_DIR) {
    Asked().clear();
    world->audio = &audio;
    eng::Object* gc = Tagged("GameController", false);
    music = gc->AddComponent<game::GameplayController>();
    music->m_AudioSource.path = "Sound/Music/bgm_room";
    mixer = world->Instantiate("Sound/AudioMixerController")->GetComponent<game::AudioMixerController>();
    ui = Tagged("UIController", false);
    ui->AddComponent<UiStandIn>();
    title = Tagged("TitleLocalize", false);
    title->AddComponent<UiStandIn>();
  }
  ~SettingsWorld() { game::Localization::SetCurrentLanguageCode("en"); }

  eng::Object* Open(const char* path) { return world->Instantiate(path); }
  void Wait(float seconds) { Step(static_cast<int>(seconds * 60 + 0.5f)); }
  void Send(eng::Object* o, const eng::MessageId& m) { world->bus().Send(o, m); }

  eng::RecordingAudio audio;
  game::GameplayController* music = nullptr;
  game::AudioMixerController* mixer = nullptr;
  eng::Object* ui = nullptr;
  eng::Object* title = nullptr;
};

}  // namespace settingstest
