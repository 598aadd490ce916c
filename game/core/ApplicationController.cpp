#include "game/core/ApplicationController.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Assert.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/MessageBus.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/SaveStore.h"
#include "engine/Tween.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "game/LaunchOptions.h"
#include "game/core/Const.h"
#include "game/core/GetAspect.h"
#include "game/ads/GoogleUmpController.h"
#include "game/core/Localization.h"
#include "game/core/Random.h"
#include "game/core/SaveCodec.h"

namespace game {

using Key = Const::PlayerPrefsKey;
using AC = ApplicationController;

// ---------------------------------------------------------------------------------
// Reading the store defensively. The game itself only ever writes well-formed
// values, but a save file can be damaged or edited, and nothing read from it may
// crash the game or index out of range. The rules:
//  - A value stored as the wrong kind (a string where an int belongs, ...) counts
//    as absent, with the default of the key.
//  - "EventInfo" and "ItemInfo" are read character by character: an entry whose
//    character is missing (string too short) or is not a digit keeps its reset
//    value (false / NO_ITEM); characters beyond the table are ignored (they are
//    no damage: every flag is there). In
//    "ItemInfo" a digit that is no Const::ItemInfo code (5 to 8) also keeps NO_ITEM.
//  - An "Item1".."Item12" value that is not an item number 0..18 or 99 is an
//    empty slot (99).
//  - "SeizaPos" is read only as a whole: exactly five characters, each '0'..'5',
//    no block in two positions, and no block that the item states place elsewhere
//    (a block in the case is NO_ITEM, never taken, or PUT_ITEM). Anything else gives
//    the start layout (not written) without the blocks that have left it, because a
//    block read into two places would duplicate it.
//  - A "RiddleMoon" that is not four different digits 0..6, or a "RiddleSuji3"
//    that is not one of the five answers, is drawn anew and written.
//  - "Language" outside 0..11 counts as absent (device language, not written);
//    "SoundOn" other than 0/1 gives SOUND_ON; "SaveGameOn" other than 0/1 gives
//    DATA_NASHI; a volume that is NaN gives 1, others are clamped to 0..1.
// Every repaired value is logged as a warning; a missing key is not.
namespace {

using savecodec::DecodeFlags;
using savecodec::DecodeItemInfo;
using savecodec::DecodeRiddleMoon;
using savecodec::DecodeSeizaPos;
using savecodec::EncodeFlags;
using savecodec::IsSlotValue;
using savecodec::IsSuji3Answer;

// One digit per entry; a value that is no single digit would make the string
// unreadable at that place, so it is written as 0 and reported.
template <std::size_t N>
std::string EncodeDigits(const std::array<int, N>& values, std::string_view what) {
  for (std::size_t i = 0; i < N; ++i)
    if (values[i] < 0 || values[i] > 9) eng::log::Error("{}[{}] = {} is not one digit; saved as 0", what, i, values[i]);
  return savecodec::EncodeDigits(values);
}

void ReadFlags(const eng::SaveStore& s, std::string_view key, std::array<bool, 100>& flags) {
  flags.fill(false);
  if (!s.Has(key)) return;
  if (!s.HasString(key) || !DecodeFlags(s.GetString(key), flags))
    eng::log::Warn("save data: {} is damaged; unreadable flags are cleared", key);
}

void ReadItemInfo(const eng::SaveStore& s, std::string_view key, std::array<int, 30>& items) {
  items.fill(Const::ItemInfo::NO_ITEM);
  if (!s.Has(key)) return;
  if (!s.HasString(key) || !DecodeItemInfo(s.GetString(key), items))
    eng::log::Warn("save data: {} is damaged; unreadable items are not found yet", key);
}

void ReadSlots(const eng::SaveStore& s, const std::array<std::string_view, 12>& keys, std::array<int, 12>& slots) {
  slots.fill(Const::Item::EMPTY_SLOT);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (!s.Has(keys[i])) continue;
    const int v = s.HasInt(keys[i]) ? s.GetInt(keys[i]) : -1;
    if (IsSlotValue(v)) {
      slots[i] = v;
    } else {
      eng::log::Warn("save data: {} holds no item number; the slot is empty", keys[i]);
    }
  }
}

// True when a layout was read; false leaves `pos` alone. Needs the item states read.
bool ReadSeizaPos(const eng::SaveStore& s, std::string_view key, std::array<int, 5>& pos) {
  if (!s.Has(key)) return false;
  auto v = s.HasString(key) ? DecodeSeizaPos(s.GetString(key)) : std::nullopt;
  if (!v || !savecodec::FitsItemStates(*v, AC::itemInfo)) {
    eng::log::Warn("save data: {} is damaged; the constellation case starts over", key);
    return false;
  }
  pos = *v;
  return true;
}

template <typename Pred>
int ReadCode(const eng::SaveStore& s, std::string_view key, int def, Pred valid) {
  if (!s.Has(key)) return def;
  if (s.HasInt(key)) {
    const int v = s.GetInt(key);
    if (valid(v)) return v;
  }
  eng::log::Warn("save data: {} is damaged; using {}", key, def);
  return def;
}

float ReadVolume(const eng::SaveStore& s, std::string_view key) {
  if (!s.Has(key)) return 1.f;
  if (!s.HasFloat(key)) {
    eng::log::Warn("save data: {} is not a number; using 1", key);
    return 1.f;
  }
  const float v = s.GetFloat(key);
  if (std::isnan(v)) {
    eng::log::Warn("save data: {} is not a number; using 1", key);
    return 1.f;
  }
  if (v < 0.f || v > 1.f) eng::log::Warn("save data: {} = {} is outside 0..1", key, v);
  return std::clamp(v, 0.f, 1.f);
}

int LanguageFromDevice(const eng::Platform* platform) {
  using L = Const::Language;
  switch (eng::ParseSystemLanguage(platform ? platform->systemLocale() : std::string())) {
    case eng::SystemLanguage::Japanese:
      return L::JAPANESE;
    case eng::SystemLanguage::ChineseSimplified:
      return L::CHINESE_SIMPLIFIED;
    case eng::SystemLanguage::ChineseTraditional:
      return L::CHINESE_TRADITIONAL;
    case eng::SystemLanguage::Korean:
      return L::KOREAN;
    case eng::SystemLanguage::Spanish:
      return L::SPANISH;
    case eng::SystemLanguage::German:
      return L::GERMAN;
    case eng::SystemLanguage::French:
      return L::FRENCH;
    case eng::SystemLanguage::Russian:
      return L::RUSSIAN;
    case eng::SystemLanguage::Italian:
      return L::ITALIAN;
    case eng::SystemLanguage::Portuguese:
      return L::PORTUGUESE;
    case eng::SystemLanguage::Arabic:
      return L::ARABIC;
    default:
      return L::ENGLISH;
  }
}

bool EventInRange(int n) { return n >= 0 && n < static_cast<int>(AC::eventInfo.size()); }

}  // namespace

// ---------------------------------------------------------------------------------

const eng::TypeInfo& ApplicationController::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<ApplicationController>(
      "ApplicationController",
      {
          ENG_MSG(AC, NoSaveGameDataInit),
          ENG_MSG(AC, DeleteDataProc),
          eng::Msg<static_cast<void (AC::*)(int)>(&AC::SaveEventInfoProc)>("SaveEventInfoProc"),
          eng::Msg<static_cast<void (AC::*)(const EventNoPair&)>(&AC::SaveEventInfoProc)>("SaveEventInfoProc"),
          ENG_MSG(AC, SaveItemInfoProc),
          ENG_MSG(AC, SaveItemTBLProc),
          ENG_MSG(AC, SaveSeizaPos),
          ENG_MSG(AC, ClearEventInfoProc),
          ENG_MSG(AC, SetRiddleMoon),
          ENG_MSG(AC, SetRiddleSuji3),
          ENG_MSG(AC, SetInitSeizaPos),
          ENG_MSG(AC, DataLoadProc),
          ENG_MSG(AC, SetAspect),
          ENG_MSG(AC, LocalizeProc),
          ENG_MSG(AC, InitAd),
          eng::Msg<static_cast<void (AC::*)(const ConsentResult&)>(&AC::UmpCallback)>("UmpCallback"),
          ENG_MSG(AC, CallbackRequestTrackingAuthorization),
          ENG_MSG(AC, FadeOut),
          ENG_MSG(AC, FadeIn),
          ENG_MSG(AC, FlashOut),
          ENG_MSG(AC, FlashIn),
          ENG_MSG(AC, SaveDebugSnapshot),
          eng::Msg<static_cast<void (AC::*)()>(&AC::LoadDebugSnapshot)>("LoadDebugSnapshot"),
      },
      {ENG_FIELD(AC, setVersionNo), ENG_FIELD(AC, setBuildNo), ENG_FIELD(AC, setOnAdsTest), ENG_FIELD(AC, m_OnDebug),
       ENG_FIELD(AC, m_FadeImage), ENG_FIELD(AC, m_FlashImage)});
  return t;
}

ApplicationController* ApplicationController::Find(const eng::World& world) {
  eng::Object* o = world.bus().FindByTag("ApplicationController");
  return o ? o->GetComponent<ApplicationController>() : nullptr;
}

eng::SaveStore& ApplicationController::store() const {
  ENG_ASSERT(world().store != nullptr, "ApplicationController needs world().store");
  return *world().store;
}

// --- lifecycle ---------------------------------------------------------------------

void ApplicationController::OnCreate() {
  // Taps must reach the game during the whole start-up: both overlays start clear.
  if (eng::Image* fade = m_FadeImage.get()) {
    fade->m_Color = {0, 0, 0, 0};
    fade->m_RaycastTarget = false;
  }
  if (eng::Image* flash = m_FlashImage.get()) {
    flash->m_Color = {1, 1, 1, 0};
    flash->m_RaycastTarget = false;
  }
  OnAdsTest = setOnAdsTest;
  onDebugMode = launchOptions().debug.value_or(m_OnDebug);
}

void ApplicationController::Start() {
  // Input is one touch at a time by construction in this engine (every tap is a
  // single press-release), so there is no multi-touch switch to turn off.
  SetAspect();
  DataLoadProc();
  NoSaveGameDataInit();
  LocalizeProc();
  SendTag("UIController", "InitUI");
  SendTag("UIController", "DispTitle");
  SendTag("AudioMixerController", "InitSoundVolume");
  InitAd();
  if (onDebugMode) SendTag("UIController", "DispDebugUI");
  m_OnDispButtonArea = false;
}

// --- save data ---------------------------------------------------------------------

void ApplicationController::DataLoadProc() {
  eng::SaveStore& s = store();

  if (s.HasInt(Key::VersionNo)) {
    versionNo = s.GetInt(Key::VersionNo);
    if (versionNo < setVersionNo) {
      versionNo = setVersionNo;
      s.SetInt(Key::VersionNo, versionNo);
      s.Flush();
    }
  } else {
    if (s.Has(Key::VersionNo)) eng::log::Warn("save data: {} is not a number; rewritten", Key::VersionNo);
    versionNo = setVersionNo;
    s.SetInt(Key::VersionNo, versionNo);
    s.Flush();
  }
  buildNo = setBuildNo;

  auto zeroOrOne = [](int v) { return v == 0 || v == 1; };
  soundOn = ReadCode(s, Key::SoundOn, Const::Sound::SOUND_ON, zeroOrOne);
  musicVolume = ReadVolume(s, Key::MusicVolume);
  effectVolume = ReadVolume(s, Key::EffectVolume);
  saveGameOn = ReadCode(s, Key::SaveGameOn, Const::SaveGame::DATA_NASHI, zeroOrOne);

  ReadFlags(s, Key::EventInfo, eventInfo);
  ReadItemInfo(s, Key::ItemInfo, itemInfo);
  ReadSlots(s, Key::ItemSlot, itemTBL);

  language = LanguageAtStart(&s, world().platform);
  if (s.Has(Key::Language) && !(s.HasInt(Key::Language) && s.GetInt(Key::Language) == language))
    eng::log::Warn("save data: {} is damaged; using {}", Key::Language, language);

  std::optional<std::array<int, 4>> moon;
  if (s.Has(Key::RiddleMoon)) {
    moon = s.HasString(Key::RiddleMoon) ? DecodeRiddleMoon(s.GetString(Key::RiddleMoon)) : std::nullopt;
    if (!moon) eng::log::Warn("save data: {} is damaged; drawn anew", Key::RiddleMoon);
  }
  if (moon) {
    riddleMoon = *moon;
  } else {
    SetRiddleMoon();
  }

  bool sujiRead = false;
  if (s.Has(Key::RiddleSuji3)) {
    std::string v = s.GetString(Key::RiddleSuji3);
    sujiRead = s.HasString(Key::RiddleSuji3) && IsSuji3Answer(v);
    if (sujiRead) {
      riddleSuji3 = std::move(v);
    } else {
      eng::log::Warn("save data: {} is damaged; drawn anew", Key::RiddleSuji3);
    }
  }
  if (!sujiRead) SetRiddleSuji3();

  if (!ReadSeizaPos(s, Key::SeizaPos, seizaPos)) seizaPos = savecodec::RepairedSeizaPos(AC::itemInfo);

  s.Flush();
}

void ApplicationController::NoSaveGameDataInit() {
  ResetShikakeTables();
  floor = Const::Floor::F1;
}

void ApplicationController::DeleteDataProc() {
  eng::SaveStore& s = store();
  // Erasing is one change: a kill half-way must not leave an old bar with new tables.
  eng::SaveStore::FlushGroup oneSave(&s);
  s.Delete(Key::SaveGameOn);
  saveGameOn = Const::SaveGame::DATA_NASHI;
  s.Delete(Key::EventInfo);
  eventInfo.fill(false);
  s.Delete(Key::ItemInfo);
  itemInfo.fill(Const::ItemInfo::NO_ITEM);
  itemTBL.fill(Const::Item::EMPTY_SLOT);
  for (std::string_view k : Key::ItemSlot) s.Delete(k);
  NoSaveGameDataInit();
  s.Delete(Key::RiddleMoon);
  SetRiddleMoon();
  s.Delete(Key::RiddleSuji3);
  SetRiddleSuji3();
  s.Delete(Key::SeizaPos);
  SetInitSeizaPos();
  s.Flush();
}

void ApplicationController::SaveEventInfoProc(int _eventNo) {
  if (!EventInRange(_eventNo)) {
    eng::log::Error("SaveEventInfoProc: no event {}", _eventNo);
    return;
  }
  if (eventInfo[static_cast<std::size_t>(_eventNo)]) return;
  eventInfo[static_cast<std::size_t>(_eventNo)] = true;
  store().SetString(Key::EventInfo, EncodeFlags(eventInfo));
  store().Flush();
}

void ApplicationController::SaveEventInfoProc(int _eventNo1, int _eventNo2) {
  // A bad number must not cost the good one its flag.
  if (!EventInRange(_eventNo1) || !EventInRange(_eventNo2)) {
    if (EventInRange(_eventNo1)) SaveEventInfoProc(_eventNo1);
    if (EventInRange(_eventNo2)) SaveEventInfoProc(_eventNo2);
    if (!EventInRange(_eventNo1)) eng::log::Error("SaveEventInfoProc: no event {}", _eventNo1);
    if (!EventInRange(_eventNo2)) eng::log::Error("SaveEventInfoProc: no event {}", _eventNo2);
    return;
  }
  auto& a = eventInfo[static_cast<std::size_t>(_eventNo1)];
  auto& b = eventInfo[static_cast<std::size_t>(_eventNo2)];
  if (a && b) return;
  a = true;
  b = true;
  store().SetString(Key::EventInfo, EncodeFlags(eventInfo));
  store().Flush();
}

void ApplicationController::ClearEventInfoProc(int _eventNo) {
  if (!EventInRange(_eventNo)) {
    eng::log::Error("ClearEventInfoProc: no event {}", _eventNo);
    return;
  }
  eventInfo[static_cast<std::size_t>(_eventNo)] = false;
  store().SetString(Key::EventInfo, EncodeFlags(eventInfo));
  store().Flush();
}

void ApplicationController::SaveItemInfoProc() {
  store().SetString(Key::ItemInfo, EncodeDigits(itemInfo, "itemInfo"));
  store().Flush();
}

void ApplicationController::SaveItemTBLProc(int index) {
  if (index < 0 || index >= static_cast<int>(itemTBL.size())) {
    eng::log::Error("SaveItemTBLProc: no slot {}", index);
    return;
  }
  const auto i = static_cast<std::size_t>(index);
  store().SetInt(Key::ItemSlot[i], itemTBL[i]);
  store().Flush();
}

void ApplicationController::SaveSeizaPos() {
  store().SetString(Key::SeizaPos, EncodeDigits(seizaPos, "seizaPos"));
  store().Flush();
}

void ApplicationController::SetRiddleMoon() {
  std::vector<int> left{0, 1, 2, 3, 4, 5, 6};
  for (int& v : riddleMoon) {
    const auto at = static_cast<std::size_t>(RandomIndex(static_cast<int>(left.size())));
    v = left[at];
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
  }
  store().SetString(Key::RiddleMoon, EncodeDigits(riddleMoon, "riddleMoon"));
  store().Flush();
}

void ApplicationController::SetRiddleSuji3() {
  const auto& answers = savecodec::Suji3Answers();
  riddleSuji3 = std::string(answers[static_cast<std::size_t>(RandomIndex(static_cast<int>(answers.size())))]);
  store().SetString(Key::RiddleSuji3, riddleSuji3);
  store().Flush();
}

void ApplicationController::SetInitSeizaPos() { seizaPos = savecodec::InitSeizaPos(); }

void ApplicationController::SaveDebugSnapshot() {
  SendTag("AudioMixerController", "PlaySystemButtonTapSound");
  eng::SaveStore& s = store();
  s.SetString(Key::SaveEventInfo, EncodeFlags(eventInfo));
  s.SetString(Key::SaveItemInfo, EncodeDigits(itemInfo, "itemInfo"));
  for (std::size_t i = 0; i < itemTBL.size(); ++i) s.SetInt(Key::SaveItemSlot[i], itemTBL[i]);
  s.SetString(Key::SaveSeizaPos, EncodeDigits(seizaPos, "seizaPos"));
  s.Flush();
}

void ApplicationController::LoadDebugSnapshot(eng::Object* menuBoard) {
  SendTag("AudioMixerController", "PlaySystemButtonTapSound");
  eng::SaveStore& s = store();
  ReadFlags(s, Key::SaveEventInfo, eventInfo);
  s.SetString(Key::EventInfo, EncodeFlags(eventInfo));
  ReadItemInfo(s, Key::SaveItemInfo, itemInfo);
  s.SetString(Key::ItemInfo, EncodeDigits(itemInfo, "itemInfo"));
  ReadSlots(s, Key::SaveItemSlot, itemTBL);
  for (std::size_t i = 0; i < itemTBL.size(); ++i) s.SetInt(Key::ItemSlot[i], itemTBL[i]);
  if (!ReadSeizaPos(s, Key::SaveSeizaPos, seizaPos)) seizaPos = savecodec::RepairedSeizaPos(AC::itemInfo);
  s.SetString(Key::SeizaPos, EncodeDigits(seizaPos, "seizaPos"));
  s.Flush();
  SendTag("UIController", "DispTitle");
  if (menuBoard) {
    SendTo(menuBoard, "DestroyBoard");
  } else {
    // Sent by name the board is not passed along: close the open one by its tag.
    SendTag("MenuBoard", "DestroyBoard", {}, eng::SendOption::ReceiverOptional);
  }
}

// --- start-up ----------------------------------------------------------------------

void ApplicationController::SetAspect() {
  const GetAspect ga(world().platform);
  onAspect34 = ga.CheckAspect34();
  onAspect919 = ga.CheckAspect919();
  onAspect12 = ga.CheckAspect12();
  onAspect4159 = ga.CheckAspect4159();
}

int ApplicationController::LanguageAtStart(const eng::SaveStore* store, const eng::Platform* platform) {
  if (store && store->HasInt(Key::Language)) {
    const int v = store->GetInt(Key::Language);
    if (v >= 0 && v < Const::Language::COUNT) return v;
  }
  return LanguageFromDevice(platform);
}

void ApplicationController::LocalizeProc() { Localization::SetCurrentLanguageCode(Localization::CodeFor(language)); }

void ApplicationController::InitAd() {
  if (const eng::Platform* p = world().platform; p && p->isEditor()) return;
  eng::Object* ad = world().bus().FindByTag("AdController");
  auto* ump = ad ? ad->GetComponent<GoogleUmpController>() : nullptr;
  if (!ump) {
    eng::log::Error("InitAd: no GoogleUmpController on an active object tagged \"AdController\"");
    return;
  }
  // The answer comes on a later frame; this scene may be gone by then.
  ump->UpdateConsentInformation([this, self = object().ref()](bool gdpr, bool form) {
    if (self) UmpCallback(gdpr, form);
  });
}

void ApplicationController::UmpCallback(bool _onGDPR, bool _onDispConsentForm) {
  onGDPR = _onGDPR;
  onDispConsentForm = _onDispConsentForm;
  eng::Object* canvas = world().bus().FindByTag("CanvasUI");
  eng::Object* titleUi = canvas ? canvas->Find("Panel/TitleUIObj") : nullptr;
  if (titleUi) {
    SendTo(titleUi, "SetTitleMunuButton");
  } else {
    eng::log::Error("UmpCallback: no Panel/TitleUIObj under an active object tagged \"CanvasUI\"");
  }
  SendTag("AdController", "InitAdProc");
}

void ApplicationController::CallbackRequestTrackingAuthorization(int _status) {
  eng::log::Info("ATT CallbackRequest = {}", _status);
  SendTag("AdController", "InitAdProc");
}

// --- overlays ----------------------------------------------------------------------

void ApplicationController::FadeOut(float time) { OverlayOut(m_FadeImage, fadeTween_, {0, 0, 0, 1}, time); }
void ApplicationController::FadeIn(float time) { OverlayIn(m_FadeImage, fadeTween_, {0, 0, 0, 0}, time); }
void ApplicationController::FlashOut(float time) { OverlayOut(m_FlashImage, flashTween_, {1, 1, 1, 1}, time); }
void ApplicationController::FlashIn(float time) { OverlayIn(m_FlashImage, flashTween_, {1, 1, 1, 0}, time); }

// A new request replaces the overlay's running tween, so a fade-in right after a
// fade-out does not fight it (and the fade-out's end cannot win afterwards).
void ApplicationController::OverlayOut(eng::ComponentRef<eng::Image>& overlay, eng::TweenHandle& running,
                                       eng::Color opaque, float time) {
  eng::Image* image = overlay.get();
  if (!image) {
    eng::log::Error("{}: overlay image is not set", object().Path());
    return;
  }
  running.Kill();
  image->m_Color = {opaque.r, opaque.g, opaque.b, 0};
  image->m_RaycastTarget = true;
  running = eng::tween::ColorTo(image, opaque, time);
}

void ApplicationController::OverlayIn(eng::ComponentRef<eng::Image>& overlay, eng::TweenHandle& running,
                                      eng::Color clear, float time) {
  eng::Image* image = overlay.get();
  if (!image) {
    eng::log::Error("{}: overlay image is not set", object().Path());
    return;
  }
  running.Kill();
  // A copy of the handle: the completion must not reach into this component.
  running = eng::tween::ColorTo(image, clear, time).OnComplete([ref = overlay] {
    if (eng::Image* img = ref.get()) img->m_RaycastTarget = false;
  });
}

}  // namespace game
