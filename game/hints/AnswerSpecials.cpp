/*
 * Holds the answers that change the room or their own pages while the player reads them. Most
 * follow one path: BackUpGameObjectState finds the room objects, notes their state and sets a
 * plain starting look, SetObjectState applies the step for m_PageNo, and RestoreGameObject puts
 * things back. Pages count from 0. Objects that are not found are kept as empty references and
 * passed over in later steps. The colour button answers save no colours but repaint from the
 * player's entry in ApplicationController.
 */
#include "game/hints/AnswerSpecials.h"

#include <algorithm>
#include <string>

#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Scene3D.h"
#include "engine/Ui.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"
#include "game/hints/HintSpecials.h"
#include "game/room/ShikakeIroAwaseColor.h"

namespace game {

using AC = ApplicationController;

namespace {

constexpr auto kOptional = eng::SendOption::ReceiverOptional;

eng::Object* RoomObject(eng::World& world) { return world.bus().FindByTag("RoomController"); }

// Gives null both when there is no room and when the path is not found, with the same warning, so
// callers have to test the result.
eng::Object* RoomPart(eng::World& world, const std::string& path, const char* who) {
  eng::Object* room = RoomObject(world);
  eng::Object* o = room ? room->Find(path) : nullptr;
  if (!o) eng::log::Warn("{}: no {} below the RoomController object", who, path);
  return o;
}

eng::MeshRenderer* RendererOf(eng::Object* o) { return o ? o->GetComponent<eng::MeshRenderer>() : nullptr; }

eng::Color ToColor(const eng::Color32& c) {
  return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
}

eng::Color32 ToColor32(const eng::Color& c) {
  // Clamping keeps the value within a byte, and adding 0.5 rounds to the nearest step: 0.5 becomes
  // 128. Without the rounding, a colour turned to float and back could lose a step.
  auto ch = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); };
  return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

void PaintRenderer(eng::MeshRenderer* r, const eng::Color& c) {
  if (r) r->material().SetColor("_Color", c);
}

}  // namespace

// For answers that register neither messages nor fields; the class name also becomes the
// registered name.
#define OBS_TYPE(T) \
  const eng::TypeInfo& T::StaticType() { \
    static const eng::TypeInfo t = eng::MakeType<T>(#T); \
    return t; \
  }
OBS_TYPE(Answer28)
OBS_TYPE(Answer32)
OBS_TYPE(Answer37)
OBS_TYPE(Answer41)
OBS_TYPE(Answer45)
#undef OBS_TYPE

const eng::TypeInfo& Answer8::StaticType() {
  static const eng::TypeInfo t =
      eng::MakeType<Answer8>("Answer8", {}, {ENG_FIELD(Answer8, m_ZukeiImage), ENG_FIELD(Answer8, m_ZukeiSprite)});
  return t;
}
const eng::TypeInfo& Answer11::StaticType() {
  static const eng::TypeInfo t =
      eng::MakeType<Answer11>("Answer11", {}, {ENG_FIELD(Answer11, m_KeisanText), ENG_FIELD(Answer11, m_SujiText)});
  return t;
}
const eng::TypeInfo& Answer47::StaticType() {
  static const eng::TypeInfo t =
      eng::MakeType<Answer47>("Answer47", {}, {ENG_FIELD(Answer47, m_OffColor), ENG_FIELD(Answer47, m_OnColor)});
  return t;
}
const eng::TypeInfo& Answer67::StaticType() {
  static const eng::TypeInfo t =
      eng::MakeType<Answer67>("Answer67", {}, {ENG_FIELD(Answer67, m_UeObj), ENG_FIELD(Answer67, m_ShitaObj)});
  return t;
}

// --- 8, 11: this game's riddles -----------------------------------------------------------

void Answer8::SetObjectState() {
  if (m_PageNo != 1) return;
  for (std::size_t i = 0; i < m_ZukeiImage.size() && i < AC::riddleMoon.size(); ++i) {
    eng::Image* image = m_ZukeiImage[i].get();
    const int shape = AC::riddleMoon[i];
    // A number without a matching picture leaves the image as it was.
    if (!image || shape < 0 || shape >= static_cast<int>(m_ZukeiSprite.size())) continue;
    image->m_Sprite = m_ZukeiSprite[shape];
  }
}

void Answer11::SetObjectState() {
  // The first page shows the whole number and the second one digit per text: "407" is spread as 4,
  // 0 and 7. Texts beyond the last digit are left alone.
  const std::string& digits = AC::riddleSuji3;
  if (m_PageNo == 0) {
    if (eng::Text* t = m_KeisanText.get()) t->m_Text = digits;
  } else if (m_PageNo == 1) {
    for (std::size_t i = 0; i < m_SujiText.size() && i < digits.size(); ++i)
      if (eng::Text* t = m_SujiText[i].get()) t->m_Text = std::string(1, digits[i]);
  }
}

// --- 28: the table dials ---------------------------------------------------------------------

std::vector<std::string> Answer28::RoomPieces() const {
  std::vector<std::string> out;
  for (int i = 0; i < 4; ++i) out.push_back("room1f/rocket_table_hikidashi/rocket_table_dial" + std::to_string(i + 1));
  return out;
}

void Answer28::BackUpGameObjectState() {
  const auto paths = RoomPieces();
  for (int i = 0; i < 4; ++i) {
    eng::Object* dial = RoomPart(world(), paths[static_cast<std::size_t>(i)], "Answer28");
    m_DialObj[i] = eng::ObjectRef(dial);
    if (!dial) continue;
    // The rotation is saved before the dial is set to no rotation, the pose the pages start from.
    m_DialRotateBK[i] = dial->localRotation();
    dial->SetLocalRotation(eng::Quat(1, 0, 0, 0));
  }
}

void Answer28::SetObjectState() {
  auto turn = [this](int dial, float degrees) {
    if (eng::Object* o = m_DialObj[dial].get()) o->SetLocalEulerAngles({degrees, 0, 0});
  };
  // Dial d, counted from 0, has page 3d + 1 for its start and 3d + 2 for its solved angle: dial 2
  // stands at 0 on page 7 and at 135 on page 8. Paging back from 8 to 7 therefore undoes the turn.
  // Pages 3, 6 and 9 change nothing.
  switch (m_PageNo) {
    case 0:
      SendTag("RoomController", "HintToeiWakuseiState", {}, kOptional);
      SendTag("Planet", "DispHintPlanet", {}, kOptional);
      break;
    case 1: turn(0, 0); break;
    case 2: turn(0, 90); break;
    case 4: turn(1, 0); break;
    case 5: turn(1, -45); break;
    case 7: turn(2, 0); break;
    case 8: turn(2, 135); break;
    case 10: turn(3, 0); break;
    case 11: turn(3, -90); break;
    default: break;
  }
}

void Answer28::RestoreGameObject() {
  // The saved quaternion is set directly, which avoids a detour through Euler angles.
  for (int i = 0; i < 4; ++i)
    if (eng::Object* o = m_DialObj[i].get()) o->SetLocalRotation(m_DialRotateBK[i]);
}

// --- 32: the books ------------------------------------------------------------------------------

std::vector<std::string> Answer32::RoomPieces() const {
  // The order matters: the backup gives each book the place with the same index.
  return {"room1f/hondana_ugoku/set_item_book", "room1f/hondana_ugoku/shikake_book2",
          "room1f/hondana_ugoku/shikake_book3", "room1f/hondana_ugoku/shikake_book4",
          "room1f/hondana_ugoku/shikake_book5"};
}

void Answer32::BackUpGameObjectState() {
  // Places along z in the order of RoomPieces, so set_item_book gets -0.148766 and shikake_book5
  // gets 0.148763; x and y are the same for all five.
  static constexpr float kZ[] = {-0.148766f, -0.074306f, 0.f, 0.074363f, 0.148763f};
  const auto books = RoomPieces();
  for (int i = 0; i < 5; ++i) {
    eng::Object* book = RoomPart(world(), books[static_cast<std::size_t>(i)], "Answer32");
    m_BookObj[i] = eng::ObjectRef(book);
    if (!book) continue;
    m_BookPosBK[i] = book->localPosition();
    book->SetLocalPosition({0.009739f, 0.331636f, kZ[i]});
  }
}

void Answer32::RestoreGameObject() {
  for (int i = 0; i < 5; ++i)
    if (eng::Object* o = m_BookObj[i].get()) o->SetLocalPosition(m_BookPosBK[i]);
}

// --- 37, 41: the colour buttons -------------------------------------------------------------------

std::vector<std::string> Answer37::RoomPieces() const {
  std::vector<std::string> out;
  for (int i = 0; i < 6; ++i) out.push_back("room2f/rocket_okimono_button" + std::to_string(i + 1));
  return out;
}

void Answer37::BackUpGameObjectState() {
  eng::Object* room = RoomObject(world());
  // Fetched before the loop because Paint takes its colours from it and does nothing without it.
  shikakeIroAwaseColor = room ? room->GetComponent<ShikakeIroAwaseColor>() : nullptr;
  const auto paths = RoomPieces();
  for (int i = 0; i < 6; ++i) {
    eng::Object* b = RoomPart(world(), paths[static_cast<std::size_t>(i)], "Answer37");
    m_ButtonObj[i] = eng::ObjectRef(b);
    m_ButtonRenderer[i] = RendererOf(b);
    Paint(i, 0);
  }
}

void Answer37::Paint(int button, int entry) {
  // The cast is unchecked, so the backup must store this very palette type here; Answer41 uses
  // ShikakeIroAwaseColor3 instead.
  auto* palette = static_cast<ShikakeIroAwaseColor*>(shikakeIroAwaseColor);
  // The object reference is tested before the renderer that was taken from it is used.
  if (!palette || !m_ButtonObj[button]) return;
  PaintRenderer(m_ButtonRenderer[button], ColorAt(palette->m_Color, entry, *palette));
}

void Answer37::SetObjectState() {
  // Two pairs of button and palette entry per page. Even pages set a pair of buttons to entry 0
  // and the odd page after it shows the solution: page 3 gives button 2 entry 2 and button 3 entry
  // 5.
  static constexpr int kPages[6][2][2] = {{{0, 0}, {1, 0}}, {{0, 3}, {1, 1}}, {{2, 0}, {3, 0}},
                                         {{2, 2}, {3, 5}}, {{4, 0}, {5, 0}}, {{4, 4}, {5, 6}}};
  if (m_PageNo < 0 || m_PageNo >= 6) return;
  for (const auto& [button, entry] : kPages[m_PageNo]) Paint(button, entry);
}

void Answer37::RestoreGameObject() {
  // The colours follow from the player's own entry, so nothing had to be saved.
  for (int i = 0; i < 6; ++i) Paint(i, AC::shikakeIroAwase6Pass[i]);
}

std::vector<std::string> Answer41::RoomPieces() const {
  // The elevator takes index 0, which is why the backup reads the buttons from index 1 on.
  std::vector<std::string> out{"elevator"};
  for (int i = 0; i < 3; ++i)
    out.push_back("room3f/desk3F_hikidashi/desk3F_hikidashi_ango_button" + std::to_string(i + 1));
  return out;
}

void Answer41::BackUpGameObjectState() {
  eng::Object* room = RoomObject(world());
  eng::Object* elevator = room ? room->FindChild("elevator") : nullptr;
  m_ElevatorObj = eng::ObjectRef(elevator);
  if (elevator) {
    // Saved before the move to the display place, which is shared with Hint41.
    m_ElevatorPosBK = elevator->localPosition();
    elevator->SetLocalPosition(Hint41::kDisplayPos);
  }
  shikakeIroAwaseColor = room ? room->GetComponent<ShikakeIroAwaseColor3>() : nullptr;
  const auto paths = RoomPieces();
  for (int i = 0; i < 3; ++i) {
    eng::Object* b = RoomPart(world(), paths[static_cast<std::size_t>(i) + 1], "Answer41");
    m_ButtonObj[i] = eng::ObjectRef(b);
    m_ButtonRenderer[i] = RendererOf(b);
    Paint(i, 0);
  }
}

void Answer41::Paint(int button, int entry) {
  auto* palette = static_cast<ShikakeIroAwaseColor3*>(shikakeIroAwaseColor);
  if (!palette || !m_ButtonObj[button]) return;
  PaintRenderer(m_ButtonRenderer[button], ColorAt(palette->m_Color, entry, *palette));
}

void Answer41::SetObjectState() {
  // One pair of button and entry per page, again start then solution: page 2 sets button 1 to
  // entry 0 and page 3 sets it to entry 3.
  static constexpr int kPages[6][2] = {{0, 0}, {0, 2}, {1, 0}, {1, 3}, {2, 0}, {2, 1}};
  if (m_PageNo < 0 || m_PageNo >= 6) return;
  Paint(kPages[m_PageNo][0], kPages[m_PageNo][1]);
}

void Answer41::RestoreGameObject() {
  if (eng::Object* e = m_ElevatorObj.get()) e->SetLocalPosition(m_ElevatorPosBK);
  for (int i = 0; i < 3; ++i) Paint(i, AC::shikakeIroAwase3Pass[i]);
}

// --- 45: constellations ------------------------------------------------------------------------------

void Answer45::SetObjectState() {
  // Only the even pages up to 6 ask for a constellation; the pages between send nothing, so they
  // leave the room as the last message set it.
  switch (m_PageNo) {
    case 0: SendTag("RoomController", "HintDispSeizaAquarius", {}, kOptional); break;
    case 2: SendTag("RoomController", "HintDispSeizaAries", {}, kOptional); break;
    case 4: SendTag("RoomController", "HintDispSeizaScorpio", {}, kOptional); break;
    case 6: SendTag("RoomController", "HintDispSeizaVirgo", {}, kOptional); break;
    default: break;
  }
}

// --- 47: the donut box --------------------------------------------------------------------------------

std::vector<std::string> Answer47::RoomPieces() const {
  // The two parents must stay first, as the backup reads them by index.
  std::vector<std::string> out{"room1f/donuts_box_button", "room1f/donuts_box_futa/donuts_box_buttonGRP"};
  for (int i = 0; i < 10; ++i) out.push_back("room1f/donuts_box_button/donuts_box_button" + std::to_string(i + 1));
  return out;
}

void Answer47::BackUpGameObjectState() {
  const auto paths = RoomPieces();
  m_DonutsBoxButtonObj = eng::ObjectRef(RoomPart(world(), paths[0], "Answer47"));
  m_DonutsBoxButtonGRPObj = eng::ObjectRef(RoomPart(world(), paths[1], "Answer47"));
  eng::Object* buttons = m_DonutsBoxButtonObj.get();
  eng::Object* group = m_DonutsBoxButtonGRPObj.get();
  // Both active flags are read before the switches below overwrite them.
  m_OnActiveDonutsBoxButton = buttons && buttons->activeSelf();
  m_OnActiveDonutsBoxButtonGRP = group && group->activeSelf();
  if (buttons) buttons->SetActive(true);
  if (group) group->SetActive(false);
  for (int i = 0; i < 10; ++i) {
    eng::Object* b = buttons ? buttons->FindChild("donuts_box_button" + std::to_string(i + 1)) : nullptr;
    m_ButtonRenderer[i] = RendererOf(b);
    // A button without a renderer gets the off colour as its saved value, so each entry is set.
    m_ColorBK[i] = m_ButtonRenderer[i] ? ToColor32(m_ButtonRenderer[i]->material().GetColor("_Color")) : m_OffColor;
    Paint(i + 1, m_OffColor);
  }
}

void Answer47::Paint(int button, const eng::Color32& c) {
  if (button < 1 || button > 10) return;
  // Buttons are numbered from 1, as in kOrder, while the renderer array starts at 0.
  PaintRenderer(m_ButtonRenderer[button - 1], ToColor(c));
}

void Answer47::SetObjectState() {
  // Page k (1-based) shows the first k-1 buttons of the order lit.
  const int k = m_PageNo + 1;
  // Each page touches only the buttons at the edge of the lit run, which is enough when pages turn
  // one at a time. Page 4 lights the third button of the order and darkens the fourth: coming from
  // page 3 this adds a light, and coming back from page 5 it takes one away.
  if (k == 1) {
    Paint(kOrder[0], m_OffColor);
  } else if (k >= 2 && k <= 10) {
    Paint(kOrder[k - 2], m_OnColor);
    Paint(kOrder[k - 1], m_OffColor);
  } else if (k == 11) {
    // The last page has no next button to darken.
    Paint(kOrder[9], m_OnColor);
  }
}

void Answer47::RestoreGameObject() {
  if (eng::Object* b = m_DonutsBoxButtonObj.get()) b->SetActive(m_OnActiveDonutsBoxButton);
  if (eng::Object* g = m_DonutsBoxButtonGRPObj.get()) g->SetActive(m_OnActiveDonutsBoxButtonGRP);
  if (!m_OnActiveDonutsBoxButton) return;
  for (int i = 0; i < 10; ++i) PaintRenderer(m_ButtonRenderer[i], ToColor(m_ColorBK[i]));
}

// --- 67: the sliding parts ------------------------------------------------------------------------------

void Answer67::SetObjectState() {
  // Page 3 starts the slide from the beginning on each visit, and its two neighbours stop it, so
  // leaving in either direction ends it.
  if (m_PageNo == 3) {
    m_Timer = 0;
    m_OnAnime = true;
  } else if (m_PageNo == 2 || m_PageNo == 4) {
    m_OnAnime = false;
  }
  // Ticking follows the flag, so Update is asked for only while something moves.
  SetTicking(m_OnAnime);
}

void Answer67::Update(float dt) {
  if (!m_OnAnime) return;
  // Halving dt makes the slide last two seconds: after one second the timer is 0.5 and the parts
  // stand at 83 and 177.7.
  m_Timer += dt / 2;
  // The timer may run past 1 on the last tick; the clamp makes the parts stop exactly at 166 and
  // 355.4.
  const float t = std::clamp(m_Timer, 0.f, 1.f);
  if (eng::Object* o = m_UeObj.get()) o->SetLocalPosition({0, 166 * t, 0});
  if (eng::Object* o = m_ShitaObj.get()) o->SetLocalPosition({0, 355.4f * t, 0});
  if (m_Timer >= 1) {
    m_OnAnime = false;
    SetTicking(false);
  }
}

void Answer67::RestoreGameObject() {
  // Closing in the middle of the slide must stop it, or Update would keep moving the parts.
  m_OnAnime = false;
  SetTicking(false);
}

}  // namespace game
