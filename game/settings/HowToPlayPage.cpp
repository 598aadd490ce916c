/*
 * Places each guide page's caption for the current language and animates the pages. OnEnable does
 * the placing and then hands over to Shown, which on page 1 starts a timer that alternates two
 * sprites. Pages 2 to 4 instead supply ResetDemo and BuildSteps, which Restart combines into a
 * tween sequence; the last step calls Restart again, so the demonstration loops until OnDisable
 * kills it.
 */
#include "game/settings/HowToPlayPage.h"

#include <array>

#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/core/GameHelpers.h"

namespace game {

using AC = ApplicationController;

namespace {
// Caption x per page; columns: Japanese, Chinese, Spanish, French, German, Russian,
// Portuguese, Italian, Korean, Arabic, other. Tuned to each language's caption length.
constexpr std::array<std::array<float, 11>, 5> kCaptionX{{
    {68, 86, 122, 101, 128, 103, 137, 133, 37, 209, 115},
    {97, 140, 125, 46, 90, 83, 120, 94, 134, 129, 109},
    {77, 94, 90, 57, 39, 77, 107, 59, 111, 163, 39},
    {23, 122, 52, 33, 22, 50, 73, 26, 138, 204, 128},
    {82, 82, 35, 26, 98, 116, 68, 82, 117, 124, 57},
}};

// Gives the kCaptionX column for a language, so the numbers must follow the column order of that
// table. Both Chinese variants share column 1, and every unlisted value falls to 10, which keeps
// the result within the 11 columns.
int CaptionColumn(int language) {
  using L = Const::Language;
  switch (language) {
    case L::JAPANESE:
      return 0;
    case L::CHINESE_SIMPLIFIED:
    case L::CHINESE_TRADITIONAL:
      return 1;
    case L::SPANISH:
      return 2;
    case L::FRENCH:
      return 3;
    case L::GERMAN:
      return 4;
    case L::RUSSIAN:
      return 5;
    case L::PORTUGUESE:
      return 6;
    case L::ITALIAN:
      return 7;
    case L::KOREAN:
      return 8;
    case L::ARABIC:
      return 9;
    default:
      return 10;
  }
}
}  // namespace

// Pages count from 1 and rows from 0; a page outside 1..5 gives 0 before the table is touched. For
// page 3 in German, row 2 and column 4 give 39.
float HowToPlayPage::CaptionX(int page, int language) {
  if (page < 1 || page > 5) return 0;
  return kCaptionX[static_cast<std::size_t>(page - 1)][static_cast<std::size_t>(CaptionColumn(language))];
}

const eng::TypeInfo& HowToPlayPage::StaticType() {
  static const eng::TypeInfo t =
      eng::MakeType<HowToPlayPage>("HowToPlayPage", {}, {ENG_FIELD(HowToPlayPage, m_PageMarkObj)});
  return t;
}

// Position and language are read afresh each time the page is enabled, so a language changed in
// between takes effect at the next showing. Shown runs last, once the layout is set.
void HowToPlayPage::OnEnable() {
  if (AC::onAspect34) helpers::SetLocalPos(m_PageMarkObj.get(), {-340, 390, 0});
  helpers::SetLocalPos(object().Find("LocalizeObj/Text"), {CaptionX(PageNumber(), AC::language), 160, 0});
  Shown();
}

// --- page 1 ---------------------------------------------------------------------

const eng::TypeInfo& HowToPlayPage1::StaticType() {
  using P = HowToPlayPage1;
  static const eng::TypeInfo t =
      eng::MakeType<P>("HowToPlayPage1", {},
                       {ENG_FIELD(P, m_TapImage), ENG_FIELD(P, m_TapSprite), ENG_FIELD(P, m_TapOffSprite),
                        ENG_FIELD(P, m_Timer), ENG_FIELD(P, m_OnTap)});
  return t;
}

// Every showing starts with the off sprite and a full 0.7 s wait, whatever state the page was left
// in.
void HowToPlayPage1::Shown() {
  m_Timer = 0;
  if (m_TapImage) m_TapImage->m_Sprite = m_TapOffSprite;
  m_OnTap = false;
  SetTicking(true);
}

void HowToPlayPage1::OnDisable() { SetTicking(false); }

void HowToPlayPage1::Update(float dt) {
  m_Timer += dt;
  if (m_Timer < 0.7f) return;
  // m_OnTap still tells which sprite is on display at this point, so the opposite one is picked
  // first and the flag flipped afterwards.
  if (m_TapImage) m_TapImage->m_Sprite = m_OnTap ? m_TapOffSprite : m_TapSprite;
  m_OnTap = !m_OnTap;
  // Time beyond 0.7 s is dropped, not carried over: with frames of 0.5 s the sprite changes every
  // 1.0 s.
  m_Timer = 0;
}

// --- demonstrations -------------------------------------------------------------

const eng::TypeInfo& HowToPlayDemoPage::StaticType() {
  // The hand image is registered here; pages 2 to 4 list only the fields they add.
  static const eng::TypeInfo t =
      eng::MakeType<HowToPlayDemoPage>("HowToPlayDemoPage", {}, {ENG_FIELD(HowToPlayDemoPage, m_TapImageObj)});
  return t;
}

// Builds one step of a demonstration: the hand waits for delay, travels to the local position in
// the given seconds, and then runs on arrival. The caller appends the returned tween to its
// sequence.
eng::TweenHandle HowToPlayDemoPage::Move(const eng::Vec3& to, float seconds, float delay, std::function<void()> then) {
  return eng::tween::LocalMove(m_TapImageObj.get(), to, seconds).SetDelay(delay).OnComplete(std::move(then));
}

void HowToPlayDemoPage::Restart() {
  // A fresh sequence each time: the demonstration always starts from its reset state
  // and first delay, wherever it was when the page was left.
  sequence_.Kill();
  // The reset comes before the check, so a page without a hand image still shows its starting
  // state; it just gets no sequence, as every step moves that image.
  ResetDemo();
  if (!m_TapImageObj) return;
  sequence_ = eng::tween::Sequence(world());
  sequence_.SetOwner(this);
  BuildSteps(sequence_);
}

// Without this the steps could go on switching objects and restarting themselves while the page is
// hidden.
void HowToPlayDemoPage::OnDisable() { sequence_.Kill(); }

const eng::TypeInfo& HowToPlayPage2::StaticType() {
  using P = HowToPlayPage2;
  static const eng::TypeInfo t = eng::MakeType<P>(
      "HowToPlayPage2", {}, {ENG_FIELD(P, m_SelectImageObj), ENG_FIELD(P, m_DoorObj), ENG_FIELD(P, m_OpenDoorObj)});
  return t;
}

// Must undo everything BuildSteps changes, because each loop begins from here; an object switched
// in a step but not reset would stay switched in the second round.
void HowToPlayPage2::ResetDemo() {
  helpers::SetLocalPos(m_TapImageObj.get(), {0, -70, 0});
  helpers::SetActive(m_SelectImageObj.get(), false);
  helpers::SetActive(m_DoorObj.get(), true);
  helpers::SetActive(m_OpenDoorObj.get(), false);
}

// Selection shows at 2.5 s (1.0 delay + 1.5 move), the door opens at 4.0 s when the hand is back,
// and the loop restarts at 6.0 s. The last move targets the place the hand is already at, so it
// only holds the final picture for 2 s.
void HowToPlayPage2::BuildSteps(eng::TweenSequence& seq) {
  seq.Append(Move({-16, -275, 0}, 1.5f, 1.0f, [this] { helpers::SetActive(m_SelectImageObj.get(), true); }));
  seq.Append(Move({0, -70, 0}, 1.5f, 0, [this] {
    helpers::SetActive(m_DoorObj.get(), false);
    helpers::SetActive(m_OpenDoorObj.get(), true);
  }));
  seq.Append(Move({0, -70, 0}, 2.0f, 0, [this] { Restart(); }));
}

const eng::TypeInfo& HowToPlayPage3::StaticType() {
  using P = HowToPlayPage3;
  static const eng::TypeInfo t =
      eng::MakeType<P>("HowToPlayPage3", {}, {ENG_FIELD(P, m_SelectImageObj), ENG_FIELD(P, m_ScaleUpObj)});
  return t;
}

void HowToPlayPage3::ResetDemo() {
  helpers::SetLocalPos(m_TapImageObj.get(), {0, -70, 0});
  helpers::SetActive(m_SelectImageObj.get(), false);
  helpers::SetActive(m_ScaleUpObj.get(), false);
}

// The hand travels only in the first step. The other two repeat its target and act as pauses, so
// the enlarged view appears 1.5 s after the selection and stays for 2 s before the restart.
void HowToPlayPage3::BuildSteps(eng::TweenSequence& seq) {
  seq.Append(Move({-16, -275, 0}, 1.5f, 1.0f, [this] { helpers::SetActive(m_SelectImageObj.get(), true); }));
  seq.Append(Move({-16, -275, 0}, 1.5f, 0, [this] { helpers::SetActive(m_ScaleUpObj.get(), true); }));
  seq.Append(Move({-16, -275, 0}, 2.0f, 0, [this] { Restart(); }));
}

const eng::TypeInfo& HowToPlayPage4::StaticType() {
  using P = HowToPlayPage4;
  static const eng::TypeInfo t =
      eng::MakeType<P>("HowToPlayPage4", {},
                       {ENG_FIELD(P, m_SelectImage1Obj), ENG_FIELD(P, m_SelectImage2Obj), ENG_FIELD(P, m_ScaleUpObj),
                        ENG_FIELD(P, m_ScaleUpItemImageObj), ENG_FIELD(P, m_ScaleUpJoinItemImageObj)});
  return t;
}

void HowToPlayPage4::ResetDemo() {
  helpers::SetLocalPos(m_TapImageObj.get(), {0, -90, 0});
  helpers::SetActive(m_SelectImage1Obj.get(), false);
  helpers::SetActive(m_SelectImage2Obj.get(), false);
  helpers::SetActive(m_ScaleUpObj.get(), false);
  // The plain and the joined item pictures are a pair: one is shown while the other is hidden, and
  // the fourth step swaps them.
  helpers::SetActive(m_ScaleUpItemImageObj.get(), true);
  helpers::SetActive(m_ScaleUpJoinItemImageObj.get(), false);
}

// Counting delays and moves, the callbacks fall at 2.5 s, 3.5 s, 5.5 s, 8.0 s and 10.0 s.
void HowToPlayPage4::BuildSteps(eng::TweenSequence& seq) {
  seq.Append(Move({-90, -275, 0}, 1.5f, 1.0f, [this] { helpers::SetActive(m_SelectImage1Obj.get(), true); }));
  seq.Append(Move({-90, -275, 0}, 1.0f, 0, [this] { helpers::SetActive(m_ScaleUpObj.get(), true); }));
  // Only x moves in this step: the hand slides along the item bar.
  seq.Append(Move({-26, -275, 0}, 1.5f, 0.5f, [this] { helpers::SetActive(m_SelectImage2Obj.get(), true); }));
  // The hand ends where ResetDemo puts it, so the restart causes no visible jump.
  seq.Append(Move({0, -90, 0}, 1.5f, 1.0f, [this] {
    helpers::SetActive(m_ScaleUpItemImageObj.get(), false);
    helpers::SetActive(m_ScaleUpJoinItemImageObj.get(), true);
  }));
  seq.Append(Move({0, -90, 0}, 2.0f, 0, [this] { Restart(); }));
}

// Registers the type with no messages or fields of its own.
const eng::TypeInfo& HowToPlayPage5::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<HowToPlayPage5>("HowToPlayPage5");
  return t;
}

}  // namespace game
