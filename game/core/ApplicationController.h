#pragma once

#include <array>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Message.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "game/core/ShikakeTables.h"

namespace eng {
class Image;
class Object;
class SaveStore;
class Platform;
class World;
}  // namespace eng

namespace game {

/// Argument of the two-flag "SaveEventInfoProc": both event numbers, 0..99.
struct EventNoPair : eng::Record {
  EventNoPair(int first, int second) : eventNo1(first), eventNo2(second) {}
  int eventNo1;
  int eventNo2;
};

/// Argument of "UmpCallback": the two results of the consent step.
struct ConsentResult : eng::Record {
  ConsentResult(bool gdpr, bool dispConsentForm) : onGDPR(gdpr), onDispConsentForm(dispConsentForm) {}
  bool onGDPR;
  bool onDispConsentForm;
};

/// Owner of the whole run-time state of the game (the static fields below, shared
/// by every component: there is no other game model), of the save data and of the
/// start-up of the main scene. One per main scene, on the object tagged
/// "ApplicationController".
///
/// Messages: NoSaveGameDataInit, DeleteDataProc, SaveEventInfoProc (int, or
/// EventNoPair), SaveItemInfoProc, SaveItemTBLProc (int), SaveSeizaPos,
/// SetRiddleMoon, SetRiddleSuji3, SetInitSeizaPos, DataLoadProc, SetAspect,
/// LocalizeProc, InitAd, UmpCallback (ConsentResult),
/// CallbackRequestTrackingAuthorization (int), FadeOut/FadeIn/FlashOut/FlashIn
/// (float seconds), SaveDebugSnapshot, LoadDebugSnapshot.
///
/// Every save operation flushes the store once at its end. The store is reached
/// through world().store, which must be set.
class ApplicationController : public eng::Component {
  ENG_COMPONENT(ApplicationController, eng::Component)
 public:
  // --- scene settings (read once) ---------------------------------------------
  /// Data version of this build; a lower stored "VersionNo" is raised to it.
  int setVersionNo = 1;
  /// Build number shown on the menu board.
  int setBuildNo = 1;
  /// Use the ad network's test units (copied into OnAdsTest at creation).
  bool setOnAdsTest = false;
  /// Enable the debug tools (copied into onDebugMode at creation; the launch
  /// option --debug overrides it).
  bool m_OnDebug = false;
  /// Full-screen black fade overlay; transparent and letting taps through until a fade.
  eng::ComponentRef<eng::Image> m_FadeImage;
  /// Full-screen white flash overlay; same rules as the fade overlay.
  eng::ComponentRef<eng::Image> m_FlashImage;

  // --- process-wide state, in this order; ResetProcessState restores the start
  // values (all zero, false or empty). Arrays never change their length. ----------
  /// Request the ad network's test units instead of the live ones (copy of setOnAdsTest).
  static inline bool OnAdsTest = false;
  /// Debug tools on (debug overlay and buttons, no ad gates, all screenshot slots).
  static inline bool onDebugMode = false;
  /// Tint every screen tap area so that it can be seen (debug).
  static inline bool m_OnDispButtonArea = false;
  /// Data version read from the store (or setVersionNo).
  static inline int versionNo = 0;
  /// Copy of setBuildNo, shown on the menu board.
  static inline int buildNo = 0;
  /// Const::Sound code.
  static inline int soundOn = 0;
  /// Const::Language code, 0..11.
  static inline int language = 0;
  /// 0 to 1.
  static inline float musicVolume = 0;
  /// 0 to 1.
  static inline float effectVolume = 0;
  /// Const::SaveGame code: whether a game was ever started.
  static inline int saveGameOn = 0;
  /// 3:4 class. The four aspect flags are set once at start-up; at most one is true.
  static inline bool onAspect34 = false;
  /// 9:19.5 class.
  static inline bool onAspect919 = false;
  /// Exactly 1:2.
  static inline bool onAspect12 = false;
  /// 41:59 class.
  static inline bool onAspect4159 = false;
  /// Input lock while a screen's camera move, a scripted scene or a dial turn runs.
  static inline bool onMoveLock = false;
  /// Event flags by event number; event 0 means the game has been cleared.
  static inline std::array<bool, 100> eventInfo{};
  /// Const::ItemInfo code of each item, by item number (19..29 stay NO_ITEM).
  static inline std::array<int, 30> itemInfo{};
  /// Item number in each of the 12 item-bar slots, 99 for empty. All 0 (which is
  /// LAST_KEY!) until DataLoadProc sets them.
  static inline std::array<int, 12> itemTBL{};
  /// Hint board last opened.
  static inline int hintNo = 0;
  /// Screen on show; 0 while the title is shown.
  static inline int nowScreenNo = 0;
  /// Screen shown before the current one.
  static inline int beforeScreenNo = 0;
  /// Const::MoveScreenButton code of the last move.
  static inline int moveScreenButton = 0;
  // The unsaved entry of each kind of lock (shikakeDial3Pass, ...), one std::array
  // per row of game/core/ShikakeTables.h; a room set-up (NoSaveGameDataInit) puts
  // the rows' start values back.
#define OBS_AC_SHIKAKE_FIELD(name, length, ...) static inline std::array<int, length> name{};
  OBS_SHIKAKE_TABLES(OBS_AC_SHIKAKE_FIELD)
#undef OBS_AC_SHIKAKE_FIELD
  /// The consent service reports that consent rules apply.
  static inline bool onGDPR = false;
  /// A privacy-options entry must be offered on the title.
  static inline bool onDispConsentForm = false;
  /// Moon riddle answer: four different numbers 0..6.
  static inline std::array<int, 4> riddleMoon{};
  /// Three-digit riddle answer, one of "357", "375", "537", "573", "735" once loaded.
  static inline std::string riddleSuji3;
  /// Constellation block (item number, 0 = empty) in each of the five positions.
  static inline std::array<int, 5> seizaPos{};
  /// Const::Floor code of the elevator.
  static inline int floor = 0;

  /// The controller of the running main scene, or nullptr.
  static ApplicationController* Find(const eng::World& world);

  // --- lifecycle -----------------------------------------------------------------
  /// Makes both overlays transparent and tap-through; copies the ads-test and debug settings.
  void OnCreate() override;
  /// The start-up of the main scene: aspect, load, gimmick reset, language, then
  /// InitUI, DispTitle, InitSoundVolume, the consent step and (debug) DispDebugUI.
  void Start() override;

  // --- save data -----------------------------------------------------------------
  /// Loads every persistent field from the store (reading defensively, see the .cpp);
  /// writes VersionNo and freshly drawn riddles where needed; flushes.
  void DataLoadProc();
  /// Resets the gimmick tables and floor to their start values; writes nothing.
  void NoSaveGameDataInit();
  /// Erases the saved game: progress, slots, riddles (drawn anew), constellation
  /// case. VersionNo, SoundOn, volumes and Language survive.
  void DeleteDataProc();
  /// Sets event flag `_eventNo` (0..99) and writes "EventInfo"; writes nothing when
  /// it was already set. Out-of-range numbers are logged and ignored.
  void SaveEventInfoProc(int _eventNo);
  /// Sets both flags and writes "EventInfo" unless both were already set.
  void SaveEventInfoProc(int _eventNo1, int _eventNo2);
  void SaveEventInfoProc(const EventNoPair& pair) { SaveEventInfoProc(pair.eventNo1, pair.eventNo2); }
  /// Writes the item-state table under "ItemInfo".
  void SaveItemInfoProc();
  /// Writes slot `index` (0..11) under "Item<index+1>". Out of range: logged, ignored.
  void SaveItemTBLProc(int index);
  /// Writes seizaPos under "SeizaPos".
  void SaveSeizaPos();
  /// Clears event flag `_eventNo` (0..99) and writes "EventInfo": only a constellation
  /// block taken out of its right place clears a flag. Out of range: logged, ignored.
  void ClearEventInfoProc(int _eventNo);
  /// Draws four different numbers 0..6 into riddleMoon and writes "RiddleMoon".
  void SetRiddleMoon();
  /// Draws one of the five three-digit answers into riddleSuji3 and writes "RiddleSuji3".
  void SetRiddleSuji3();
  /// Start layout of the constellation case: 0, 0, SEIZA_YAGI, SEIZA_SASORI, 0. Writes nothing.
  void SetInitSeizaPos();
  /// Debug: copies progress, slots and constellation case to the "Save..." keys.
  void SaveDebugSnapshot();
  /// Debug: restores progress from the "Save..." keys, writes it as the live save,
  /// shows the title and sends "DestroyBoard" to `menuBoard`; without one (sent by
  /// name) to the open menu board, tagged "MenuBoard", if there is one.
  void LoadDebugSnapshot(eng::Object* menuBoard);
  void LoadDebugSnapshot() { LoadDebugSnapshot(nullptr); }

  // --- start-up -------------------------------------------------------------------
  /// Stores the aspect classes of the current screen in the onAspect flags.
  void SetAspect();
  /// Sets the localisation's language code from `language`.
  void LocalizeProc();
  /// The language a start shows: the stored "Language" when it is a valid code, else
  /// the device's. Reads only; the loading scene uses it before the save is loaded.
  static int LanguageAtStart(const eng::SaveStore* store, const eng::Platform* platform);
  /// Starts the consent step (skipped inside the editor); completion is UmpCallback.
  void InitAd();
  /// Completion of the consent step: stores both values, then "SetTitleMunuButton"
  /// to CanvasUI's "Panel/TitleUIObj" and "InitAdProc" to "AdController".
  void UmpCallback(bool _onGDPR, bool _onDispConsentForm);
  void UmpCallback(const ConsentResult& r) { UmpCallback(r.onGDPR, r.onDispConsentForm); }
  /// Completion of the tracking-permission prompt: logs the status, then "InitAdProc".
  void CallbackRequestTrackingAuthorization(int _status);

  // --- overlays (seconds; default easing) ---------------------------------------------
  /// Fade overlay to transparent black, block taps, then to opaque black over `time`.
  void FadeOut(float time);
  /// Fade overlay to transparent black over `time`, then let taps through.
  void FadeIn(float time);
  /// As FadeOut with the white flash overlay.
  void FlashOut(float time);
  /// As FadeIn with the white flash overlay.
  void FlashIn(float time);

 private:
  eng::SaveStore& store() const;
  void OverlayOut(eng::ComponentRef<eng::Image>& overlay, eng::TweenHandle& running, eng::Color opaque, float time);
  void OverlayIn(eng::ComponentRef<eng::Image>& overlay, eng::TweenHandle& running, eng::Color clear, float time);

  eng::TweenHandle fadeTween_;
  eng::TweenHandle flashTween_;
};

}  // namespace game
