/*
 * Rebuilds the room's scene from the game's stored progress and ties the controller's messages to
 * its methods. OnCreate resolves the pieces and their start poses once; SetRoom can then run
 * repeatedly, setting pickups, set items, effects and fixtures before SetObject poses the pieces.
 * Event flags, riddle answers and lock entries are read from ApplicationController's static data
 * and are not written here. The small show and hide messages change only the scene, so the next
 * SetRoom decides again from the stored state. ListLinks walks the same piece list as OnCreate,
 * which keeps the content check and the set-up in step.
 */
#include "game/room/RoomController.h"

#include <string>

#include "engine/ContentLinks.h"
#include "engine/EffectPool.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/MessageBus.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/core/GameHelpers.h"
#include "game/core/LinkKinds.h"
#include "game/core/StoryNumbers.h"
#include "game/room/ShikakeIroAwaseColor.h"

namespace game {

using AC = ApplicationController;
using room::FindPiece;
using room::Paint;

namespace {

// Solved colours of the two colour locks, as entries of their lists.
constexpr std::array<int, 6> kRocketSolvedColors{3, 1, 2, 5, 4, 6};
// The position in the list is the button, the value is the colour entry: here button 1 takes entry
// 2, button 2 entry 3 and button 3 entry 1.
constexpr std::array<int, 3> kDeskSolvedColors{2, 3, 1};
// Paint for the button group on the donut box lid: red once the box is open, white until then.
constexpr eng::Color kDonutRed{0.9843137f, 0.35686275f, 0.35686275f, 1};
constexpr eng::Color kWhite{1, 1, 1, 1};
// The moon ornaments: one template per picture 0..kMoonShapes.
constexpr std::string_view kMoonTemplate = "Original/elevator_door_moon";
// The highest picture number, not a count: the range check and the content check both include 6,
// which makes seven templates.
constexpr int kMoonShapes = 6;

void Show(const room::RoomPiece& p, bool on) { helpers::SetActive(p.get(), on); }

}  // namespace

const eng::TypeInfo& RoomController::StaticType() {
  using R = RoomController;
  // Built on the first call and shared by later ones. A new message handler or content field has
  // to be added to these lists as well as to the class.
  static const eng::TypeInfo t = eng::MakeType<R>(
      "RoomController",
      {ENG_MSG(R, SetRoom),
       ENG_MSG(R, UnDispGetItemObj),
       ENG_MSG(R, DispSetItemObj),
       ENG_MSG(R, UnDispSetItemObj),
       ENG_MSG(R, DispBoenkyoObj),
       ENG_MSG(R, UnDispBoenkyoObj),
       ENG_MSG(R, SetPosShikakeBook),
       ENG_MSG(R, SetClearObject),
       ENG_MSG(R, InitProc),
       ENG_MSG(R, SetColorElevatorButton),
       ENG_MSG(R, PushElevator1FButton),
       ENG_MSG(R, PushElevator2FButton),
       ENG_MSG(R, PushElevator3FButton),
       ENG_MSG(R, MoveInitElevator),
       ENG_MSG(R, MoveElevator),
       ENG_MSG(R, OpenElevatorDoor),
       ENG_MSG(R, CloseElevatorDoor),
       ENG_MSG(R, MoveElevator1FTo2F),
       ENG_MSG(R, MoveElevator1FTo3F),
       ENG_MSG(R, MoveElevator2FTo3F),
       ENG_MSG(R, TurnElevatorPanelTo2F),
       ENG_MSG(R, TurnElevatorPanelTo3F),
       ENG_MSG(R, DispUchuHikoshiBlueEye),
       ENG_MSG(R, DispUchuHikoshiYellowEye),
       ENG_MSG(R, DispUchuHikoshiRedEye),
       ENG_MSG(R, UseSeizaCaseKey),
       ENG_MSG(R, DispSeizaParts),
       ENG_MSG(R, UnDispSeizaParts),
       ENG_MSG(R, SageruSeizaParts),
       ENG_MSG(R, ToeiWakusei),
       ENG_MSG(R, ToeiWakuseiShuryo),
       ENG_MSG(R, ToeiSeiza),
       ENG_MSG(R, ToeiSeizaShuryo),
       ENG_MSG(R, DispSeizaHint),
       ENG_MSG(R, HintStartProjectorState),
       ENG_MSG(R, HintUnDispProjectorState),
       ENG_MSG(R, HintEndProjectorState),
       ENG_MSG(R, HintToeiWakuseiState),
       ENG_MSG(R, HintToeiSeizaState),
       ENG_MSG(R, HintDispSeizaAquarius),
       ENG_MSG(R, HintDispSeizaAries),
       ENG_MSG(R, HintDispSeizaScorpio),
       ENG_MSG(R, HintDispSeizaVirgo),
       ENG_MSG(R, SetShikakeBook),
       ENG_MSG(R, TurnHondana),
       ENG_MSG(R, UseSpana),
       ENG_MSG(R, OpenRocketOkimonoFuta),
       ENG_MSG(R, UseStarKey),
       ENG_MSG(R, UseUSB),
       ENG_MSG(R, OpenDoor3F),
       ENG_MSG(R, DispDonutsBoxButton),
       ENG_MSG(R, UnDispDonutsBoxButton),
       ENG_MSG(R, OpenDonutsBoxFuta),
       ENG_MSG(R, OpenMoonKazariFuta),
       ENG_MSG(R, SetTaiyoBoxButton1kome),
       ENG_MSG(R, SetTaiyoBoxButton2kome),
       ENG_MSG(R, MoveTrainTobiraRSlide),
       ENG_MSG(R, UseLastKey),
       ENG_MSG(R, OpenTrainTobira),
       ENG_MSG(R, NoruTrain),
       ENG_MSG(R, HasshaTrain),
       ENG_MSG(R, EscapeRoom)},
      {ENG_FIELD(R, m_GetItemObj), ENG_FIELD(R, m_SetItemEventNo), ENG_FIELD(R, m_SetItemObj),
       ENG_FIELD(R, m_BoenkyoObj)});
  return t;
}

// Every named piece with its path below the room root, in one place: the set-up finds
// them, and the content check lists them so a missing one is found before play.
template <typename Self, typename F>
void RoomController::EachPiece(Self& self, F&& f) {
  // Self is deduced as const from ListLinks and as non-const from OnCreate, so one list serves
  // both. A piece left out here is neither found at creation nor reported to the content check.
  f(self.m_ItemCameraGrp, "ItemCameraGrp");
  f(self.m_ElevatorObj, "elevator");
  f(self.m_ElevatorDoorLObj, "elevator/elevator_door_L");
  f(self.m_ElevatorDoorRObj, "elevator/elevator_door_R");
  f(self.m_ElevatorDoorUgokanaiLObj, "elevator/elevator_door_ugokanaiL");
  f(self.m_ElevatorDoorUgokanaiRObj, "elevator/elevator_door_ugokanaiR");
  f(self.m_ElevatorPanelObj, "elevator/elevator_panel");
  f(self.m_ElevatorButton1FObj, "elevator/elevator_panel/elevator_button1f");
  f(self.m_ElevatorButton2FObj, "elevator/elevator_panel/elevator_button2f");
  f(self.m_ElevatorButton1FLastObj, "elevator/elevator_panel/elevator_button1f_last");
  f(self.m_ElevatorButton2FLastObj, "elevator/elevator_panel/elevator_button2f_last");
  f(self.m_ElevatorButton3FLastObj, "elevator/elevator_panel/elevator_button_uchu_last");
  f(self.m_AnimeStarKeyObj, "elevator/anime_item_starKey");
  f(self.m_UchuHikoshiBlueEyeObj, "room1f/uchuhikoshi_blue_eye");
  f(self.m_UchuHikoshiYellowEyeObj, "room1f/uchuhikoshi_yellow_eye");
  f(self.m_UchuHikoshiRedEyeObj, "room1f/uchuhikoshi_red_eye");
  f(self.m_AnimeItemCaseKeyObj, "room1f/anime_item_caseKey");
  // The order carries meaning: SetObject reads block number k from seizaPos and uses entry k - 1,
  // so 1 is futago and 5 is yagi. Reordering the paths would put the wrong blocks in the case.
  static constexpr std::array<const char*, 5> kBlocks{
      "room1f/set_item_seizaBlock_futago", "room1f/set_item_seizaBlock_shishi", "room1f/set_item_seizaBlock_uo",
      "room1f/set_item_seizaBlock_sasori", "room1f/set_item_seizaBlock_yagi"};
  for (std::size_t i = 0; i < kBlocks.size(); ++i) f(self.m_SeizaParts[i], kBlocks[i]);
  f(self.m_HondanaObj, "room1f/hondana_ugoku");
  // These indexes are the book numbers 0 to 4 in shikakeNarabikae5Pass, and the start position of
  // entry i also serves as shelf place i. Entry 0 is the book that stays hidden until its event is
  // set.
  static constexpr std::array<const char*, 5> kBooks{
      "room1f/hondana_ugoku/set_item_book", "room1f/hondana_ugoku/shikake_book2", "room1f/hondana_ugoku/shikake_book3",
      "room1f/hondana_ugoku/shikake_book4", "room1f/hondana_ugoku/shikake_book5"};
  for (std::size_t i = 0; i < kBooks.size(); ++i) f(self.m_ShikakeBook[i], kBooks[i]);
  f(self.m_BoltObj, "room1f/wakusei_plate_bolt");
  f(self.m_DonutsBoxButtonObj, "room1f/donuts_box_button");
  f(self.m_DonutsBoxButtonGRPObj, "room1f/donuts_box_futa/donuts_box_buttonGRP");
  f(self.m_DonutsBoxFutaObj, "room1f/donuts_box_futa");
  f(self.m_PosterHint357Obj, "room1f/poster_hint357");
  f(self.m_PosterHint375Obj, "room1f/poster_hint375");
  f(self.m_PosterHint537Obj, "room1f/poster_hint537");
  f(self.m_PosterHint573Obj, "room1f/poster_hint573");
  f(self.m_PosterHint735Obj, "room1f/poster_hint735");
  // Object names count from 1 and the array from 0, so entry 0 is rocket_table_dial1. The path is
  // a temporary string that ends with the call, so a callback taking it as a string_view must not
  // keep the view.
  for (std::size_t i = 0; i < self.m_RocketTableDial.size(); ++i)
    f(self.m_RocketTableDial[i], "room1f/rocket_table_hikidashi/rocket_table_dial" + std::to_string(i + 1));
  f(self.m_DonutsBoxObj, "room1f/donut_box");
  f(self.m_KakushibeyaMadoSotoObj, "room1f/kakushibeya_madonosoto");
  f(self.m_EscapeEarthObj, "room1f/escape_earth");
  f(self.m_DomeObj, "room2f/dome2F");
  f(self.m_ProjectorLensObj, "room2f/projector_lens");
  f(self.m_DomeHintObj, "room2f/dome2F_hint");
  f(self.m_PlanetObj, "room2f/planet");
  f(self.m_SeizaHintObj, "room2f/seiza_hint");
  f(self.m_RocketOkimonoFutaObj, "room2f/rocket_okimono_futa");
  // Entry j is painted with entry j of the solved or current colour list, so the numbering has to
  // follow the buttons' order in the lock.
  for (std::size_t i = 0; i < self.m_RocketOkimonoButtonRenderer.size(); ++i)
    f(self.m_RocketOkimonoButtonRenderer[i], "room2f/rocket_okimono_button" + std::to_string(i + 1));
  f(self.m_AnimeUSBObj, "room2f/anime_item_usb");
  for (std::size_t i = 0; i < self.m_Desk3FHikidashiButtonRenderer.size(); ++i)
    f(self.m_Desk3FHikidashiButtonRenderer[i],
      "room3f/desk3F_hikidashi/desk3F_hikidashi_ango_button" + std::to_string(i + 1));
  f(self.m_Door3FLObj, "room3f/door3FL");
  f(self.m_Door3FRObj, "room3f/door3FR");
  f(self.m_MoonKazariFutaObj, "room3f/moon_kazari_futa");
  f(self.m_TaiyoBoxButton2Obj, "room3f/taiyoBoxButton2");
  f(self.m_TaiyoBoxButton6Obj, "room3f/taiyoBoxButton6");
  f(self.m_AnimeLastKeyObj, "room3f/anime_item_lastkey");
  f(self.m_TrainTobiraRSlideObj, "room3f/train_kyakusha_tobiraR/train_kyakusha_tobiraR_slide");
  f(self.m_TrainTobiraLObj, "room3f/train_kyakusha_tobiraL");
  f(self.m_TrainTobiraRObj, "room3f/train_kyakusha_tobiraR");
  f(self.m_TrainObj, "room3f/train_3f");
  f(self.m_TrainHomeObj, "BakeObj/Room3FObj/train_home");
}

void RoomController::OnCreate() {
  eng::Object& root = object();
  // This has to happen before a step moves a piece. The recorded startPos is what later resets
  // return to, so resolving a piece after it has moved would make the moved place its new start.
  EachPiece(*this, [&root](Piece& piece, std::string_view path) { piece = FindPiece(root, path); });

  if (m_SetItemEventNo.size() != m_SetItemObj.size())
    eng::log::Error("{}: RoomController.m_SetItemEventNo has {} entries but m_SetItemObj {}; the extra ones are unused",
                    object().Path(), m_SetItemEventNo.size(), m_SetItemObj.size());
  // Emptied first so that a repeated call does not double the records.
  setItemInfo.clear();
  // Pairs the two lists up to the shorter length: five event numbers and four objects give four
  // records, and the fifth number is dropped after the error above.
  for (std::size_t i = 0; i < std::min(m_SetItemEventNo.size(), m_SetItemObj.size()); ++i)
    setItemInfo.push_back({m_SetItemEventNo[i], m_SetItemObj[i]});
}

// --- room -------------------------------------------------------------------------

void RoomController::SetRoom() {
  SendTag("ApplicationController", "NoSaveGameDataInit");

  // The index is the item number, so an empty entry is skipped without shifting the others. A
  // pickup is visible only in the NO_ITEM state; any other state hides it.
  for (std::size_t i = 0; i < m_GetItemObj.size(); ++i) {
    if (eng::Object* o = m_GetItemObj[i].get())
      o->SetActive(helpers::ItemState(static_cast<int>(i)) == Const::ItemInfo::NO_ITEM);
  }
  for (const SetItemInfo& s : setItemInfo) {
    // Number 0 stands for no event, and the object keeps the visibility it already has.
    if (s.eventNo == 0) continue;
    helpers::SetActive(s.setItemObj.get(), helpers::IsEventSet(*this, "m_SetItemEventNo", s.eventNo));
  }

  eng::EffectPool& pool = eng::EffectPool::Of(world(), "Effect");
  // The tag alone is not enough: an object tagged "Effects" that this pool did not spawn is left
  // in place, since only spawned ones can be handed back.
  for (eng::Object* fx : world().bus().FindAllByTag("Effects"))
    if (pool.IsSpawned(fx)) pool.Despawn(fx);

  // The drawers and doors restore themselves from their own event numbers. A tag that finds no
  // object is skipped, so a room may have fewer than four drawers or five doors.
  for (int i = 1; i <= 4; ++i)
    if (eng::Object* o = world().bus().FindByTag("Hikidashi" + std::to_string(i))) SendTo(o, "SetInitProc");
  for (int i = 1; i <= 5; ++i)
    if (eng::Object* o = world().bus().FindByTag("Hiraki" + std::to_string(i))) SendTo(o, "SetInitProc");

  SetObject();
}

void RoomController::SetObject() {
  // A reference, so the flags are read as they stand during this call. The steps below write a
  // state for a clear flag as well as for a set one; handling only the set case would leave poses
  // from earlier play after a reload.
  const auto& ev = AC::eventInfo;
  // 1. Telescope view and item camera group.
  helpers::SetActive(m_BoenkyoObj.get(), false);
  Show(m_ItemCameraGrp, false);

  // 2. Car and doors.
  if (auto* car = m_ElevatorObj.get()) car->SetLocalPosition(m_ElevatorObj.startPos);
  // Once the case is solved the two sliding leaves stand open at mirrored x values, 0.756 and
  // -0.756. Their y and z come from the recorded start, so the slide stays on one axis.
  if (ev[story::kCaseSolvedEvent]) {
    helpers::SetLocalPos(m_ElevatorDoorLObj.get(), {0.756f, m_ElevatorDoorLObj.startPos.y, m_ElevatorDoorLObj.startPos.z});
    helpers::SetLocalPos(m_ElevatorDoorRObj.get(),
                         {-0.756f, m_ElevatorDoorRObj.startPos.y, m_ElevatorDoorRObj.startPos.z});
  } else {
    helpers::SetLocalPos(m_ElevatorDoorLObj.get(), m_ElevatorDoorLObj.startPos);
    helpers::SetLocalPos(m_ElevatorDoorRObj.get(), m_ElevatorDoorRObj.startPos);
  }

  // 3. Moon ornaments: the riddle's four pictures ride on the doors.
  for (eng::Object* moon : world().bus().FindAllByTag("Moon")) world().Destroy(moon);
  // Same order as riddleMoon: fixed left, sliding left, sliding right, fixed right. As children of
  // the sliding leaves, the two middle ornaments travel with them when the doors move.
  const std::array<eng::Object*, 4> moonParents{m_ElevatorDoorUgokanaiLObj.get(), m_ElevatorDoorLObj.get(),
                                                m_ElevatorDoorRObj.get(), m_ElevatorDoorUgokanaiRObj.get()};
  for (std::size_t i = 0; i < moonParents.size(); ++i) {
    const int shape = AC::riddleMoon[i];
    if (!moonParents[i]) continue;
    // Checked before the template name is built: 6 passes, while 7 or -1 is logged and leaves that
    // door part without an ornament.
    if (shape < 0 || shape > kMoonShapes) {
      eng::log::Error("RoomController: riddleMoon[{}] is {}, not a moon picture 0..6", i, shape);
      continue;
    }
    // The number is appended to the template name, so picture 3 becomes
    // "Original/elevator_door_moon3". The old ornaments were destroyed above; without that, a
    // second SetRoom would stack new ones on them.
    eng::Object* moon = world().Instantiate(std::string(kMoonTemplate) + std::to_string(shape), moonParents[i]);
    if (moon) moon->SetLocalPosition({0, 0, 0});
  }

  // 4. Button panel.
  if (auto* panel = m_ElevatorPanelObj.get()) {
    // The panel stands at 0, 120 or 240 degrees. The 3F flag is looked at only when the 2F flag is
    // set, so on its own it leaves the panel unturned.
    if (ev[story::kPanelTurned2FEvent])
      panel->SetLocalEulerAngles({0, ev[story::kPanelTurned3FEvent] ? 240.f : 120.f, 0});
    else
      panel->SetLocalRotation(eng::Quat{1, 0, 0, 0});
  }
  SetColorElevatorButton();

  // 5. Lamps.
  Show(m_UchuHikoshiBlueEyeObj, ev[story::kBlueEyeEvent]);
  Show(m_UchuHikoshiYellowEyeObj, ev[story::kYellowEyeEvent]);
  Show(m_UchuHikoshiRedEyeObj, ev[story::kRedEyeEvent]);

  // 6. Case key and blocks.
  Show(m_AnimeItemCaseKeyObj, false);
  // Hides the whole set first, so a block that is no longer in the case does not stay visible from
  // an earlier rebuild.
  for (auto& block : m_SeizaParts) Show(block, false);
  for (std::size_t j = 0; j < AC::seizaPos.size(); ++j) {
    // Position j holds block k, and 0 means the position is empty. With seizaPos[2] = 4, entry 3
    // (sasori) is placed at z -2.416736. There is one piece per block, so a number listed twice
    // ends up at the later position.
    const int k = AC::seizaPos[j];
    if (k == 0) continue;
    if (k < 1 || k > 5) {
      eng::log::Error("RoomController: seizaPos[{}] is {}, not a block 1..5", j, k);
      continue;
    }
    Piece& block = m_SeizaParts[static_cast<std::size_t>(k - 1)];
    if (!block) continue;
    // The height depends on the solved flag: 0.7201915 before the case is lowered and 0.6114477
    // after it, the same for the blocks in the case.
    block.get()->SetLocalPosition(
        {kSeizaPosX, ev[story::kCaseSolvedEvent] ? m_SeizaSagetaPosY : m_SeizaPosY, m_SeizaPosZ[j]});
    block.get()->SetActive(true);
  }

  // 7. Planetarium idle.
  ProjectorIdleState();
  // These flags are static and outlast a single controller, so a rebuild during a projection has
  // to clear them or they would still report it as running.
  m_OnToeiPlanet = false;
  m_OnToeiSeiza = false;

  // 8. Books.
  SetPosShikakeBook();
  // Book 0 has been given its shelf place just above even while hidden, so showing it later needs
  // no move.
  Show(m_ShikakeBook[0], ev[story::kBookSetEvent]);

  // 9. Bookshelf and bolt.
  if (auto* shelf = m_HondanaObj.get()) {
    // The books are children of the shelf, so the turn carries them along and their local places
    // stay valid.
    if (ev[story::kShelfTurnedEvent])
      shelf->SetLocalEulerAngles({0, 90, 0});
    else
      shelf->SetLocalRotation(eng::Quat{1, 0, 0, 0});
  }
  Show(m_BoltObj, !ev[story::kBoltRemovedEvent]);

  // 10. Rocket ornament.
  const auto* colors6 = object().GetComponent<ShikakeIroAwaseColor>();
  // The lid depends only on the flag and is set even when the colour component is absent; in that
  // case only the button painting is left out.
  if (auto* lid = m_RocketOkimonoFutaObj.get())
    lid->SetLocalPosition(ev[story::kRocketOpenEvent] ? room::WithY(lid, 6.151f) : m_RocketOkimonoFutaObj.startPos);
  if (colors6) {
    for (std::size_t j = 0; j < m_RocketOkimonoButtonRenderer.size(); ++j) {
      // After solving, the fixed list is used instead of the lock's current entries: button 1
      // shows entry 3 and button 2 entry 1, whatever shikakeIroAwase6Pass holds.
      const int entry = ev[story::kRocketOpenEvent] ? kRocketSolvedColors[j] : AC::shikakeIroAwase6Pass[j];
      Paint(m_RocketOkimonoButtonRenderer[j].get(), ColorAt(colors6->m_Color, entry, *colors6));
    }
  } else {
    eng::log::Error("{}: no ShikakeIroAwaseColor on the room object", object().Path());
  }

  // 11. Star key; desk drawer buttons.
  Show(m_AnimeStarKeyObj, false);
  const auto* colors3 = object().GetComponent<ShikakeIroAwaseColor3>();
  if (colors3) {
    for (std::size_t j = 0; j < m_Desk3FHikidashiButtonRenderer.size(); ++j) {
      // Same choice as for the rocket buttons, with the three-button lock's own flag, lists and
      // component.
      const int entry = ev[story::kDeskSolvedEvent] ? kDeskSolvedColors[j] : AC::shikakeIroAwase3Pass[j];
      Paint(m_Desk3FHikidashiButtonRenderer[j].get(), ColorAt(colors3->m_Color, entry, *colors3));
    }
  } else {
    eng::log::Error("{}: no ShikakeIroAwaseColor3 on the room object", object().Path());
  }

  // 12. USB.
  if (auto* usb = m_AnimeUSBObj.get()) {
    // Only z differs from the start position when the stick is plugged in. The other branch hides
    // the object without moving it.
    if (ev[story::kUsbInEvent]) {
      usb->SetLocalPosition({m_AnimeUSBObj.startPos.x, m_AnimeUSBObj.startPos.y, -0.0049f});
      usb->SetActive(true);
    } else {
      usb->SetActive(false);
    }
  }

  // 13. 3F door.
  if (ev[story::kDoor3FOpenEvent]) {
    // The z values are absolute local positions, not distances from the start; x and y are kept
    // from the recorded pose.
    helpers::SetLocalPos(m_Door3FLObj.get(), {m_Door3FLObj.startPos.x, m_Door3FLObj.startPos.y, -0.222f});
    helpers::SetLocalPos(m_Door3FRObj.get(), {m_Door3FRObj.startPos.x, m_Door3FRObj.startPos.y, -2.397f});
  } else {
    helpers::SetLocalPos(m_Door3FLObj.get(), m_Door3FLObj.startPos);
    helpers::SetLocalPos(m_Door3FRObj.get(), m_Door3FRObj.startPos);
  }

  // 14. Donut box.
  Show(m_DonutsBoxButtonObj, false);
  // The group lies below the lid in the hierarchy, so it follows the lid's turn. It is shown and
  // the separate button hidden whether or not the box is open.
  Show(m_DonutsBoxButtonGRPObj, true);
  if (ev[story::kDonutBoxOpenEvent]) {
    if (auto* lid = m_DonutsBoxFutaObj.get()) lid->SetLocalEulerAngles({-90, 0, 0});
    Paint(m_DonutsBoxButtonGRPObj.get(), kDonutRed);
  } else {
    Paint(m_DonutsBoxButtonGRPObj.get(), kWhite);
    if (auto* lid = m_DonutsBoxFutaObj.get()) lid->SetLocalRotation(eng::Quat{1, 0, 0, 0});
  }

  // 15. Moon ornament lid; sun box buttons.
  if (auto* lid = m_MoonKazariFutaObj.get()) {
    // Open means turned by -90 degrees about x, as for the donut box lid; otherwise the turn is
    // removed.
    if (ev[story::kMoonLidOpenEvent])
      lid->SetLocalEulerAngles({-90, 0, 0});
    else
      lid->SetLocalRotation(eng::Quat{1, 0, 0, 0});
  }
  // The numbers run against the story order: the first triangle event shows button 6 and the
  // second shows button 2.
  Show(m_TaiyoBoxButton2Obj, ev[story::kSecondTriangleEvent]);
  Show(m_TaiyoBoxButton6Obj, ev[story::kFirstTriangleEvent]);

  // 16. Posters: only the game's own riddle is up.
  Show(m_PosterHint357Obj, AC::riddleSuji3 == "357");
  Show(m_PosterHint375Obj, AC::riddleSuji3 == "375");
  Show(m_PosterHint537Obj, AC::riddleSuji3 == "537");
  Show(m_PosterHint573Obj, AC::riddleSuji3 == "573");
  Show(m_PosterHint735Obj, AC::riddleSuji3 == "735");

  // 17. Last key, carriage, rocket table dials.
  Show(m_AnimeLastKeyObj, false);
  // Only y changes, to -0.35, when the plate's event is set.
  if (auto* slide = m_TrainTobiraRSlideObj.get())
    slide->SetLocalPosition(ev[story::kSlidePlateEvent] ? eng::Vec3{m_TrainTobiraRSlideObj.startPos.x, -0.35f,
                                                                    m_TrainTobiraRSlideObj.startPos.z}
                                                        : m_TrainTobiraRSlideObj.startPos);
  // No flag is read for the carriage doors or the dials: a rebuild puts the doors back at their
  // start and removes the dials' turn.
  helpers::SetLocalPos(m_TrainTobiraLObj.get(), m_TrainTobiraLObj.startPos);
  helpers::SetLocalPos(m_TrainTobiraRObj.get(), m_TrainTobiraRObj.startPos);
  for (auto& dial : m_RocketTableDial)
    if (auto* d = dial.get()) d->SetLocalRotation(eng::Quat{1, 0, 0, 0});

  // 18. Train, platform, the last view.
  if (auto* train = m_TrainObj.get()) {
    // The train goes back to its start and is hidden, while the platform, donut box and window
    // view below are shown again and the last view is hidden. None of this depends on a flag, so a
    // rebuild does not resume a departure.
    train->SetLocalPosition(m_TrainObj.startPos);
    train->SetActive(false);
  }
  Show(m_TrainHomeObj, true);
  Show(m_DonutsBoxObj, true);
  Show(m_KakushibeyaMadoSotoObj, true);
  Show(m_EscapeEarthObj, false);
}

void RoomController::UnDispGetItemObj(int item) {
  // A number outside the list is ignored without a log entry. The item state is not changed here,
  // so the next SetRoom shows the pickup again if its state is still NO_ITEM.
  if (item < 0 || item >= static_cast<int>(m_GetItemObj.size())) return;
  helpers::SetActive(m_GetItemObj[static_cast<std::size_t>(item)].get(), false);
}

void RoomController::DispSetItemObj(int eventNo) {
  // Goes through the whole list because several records may share an event number. The event
  // itself is not set here, so unless it is set elsewhere, the next SetRoom hides the objects
  // again.
  for (const SetItemInfo& s : setItemInfo)
    if (s.eventNo == eventNo) helpers::SetActive(s.setItemObj.get(), true);
}

void RoomController::UnDispSetItemObj(int eventNo) {
  // The counterpart of DispSetItemObj. Unlike SetRoom, neither of them skips number 0, so a call
  // with 0 reaches the records that have no event.
  for (const SetItemInfo& s : setItemInfo)
    if (s.eventNo == eventNo) helpers::SetActive(s.setItemObj.get(), false);
}

void RoomController::DispBoenkyoObj() { helpers::SetActive(m_BoenkyoObj.get(), true); }
// SetObject hides the view too, so a rebuild ends a telescope view that is still open.
void RoomController::UnDispBoenkyoObj() { helpers::SetActive(m_BoenkyoObj.get(), false); }

void RoomController::SetPosShikakeBook() {
  for (std::size_t i = 0; i < m_ShikakeBook.size(); ++i) {
    // Place i receives the book numbered in entry i: if entry 0 is 3, shikake_book4 moves to the
    // recorded start of set_item_book. Using recorded starts rather than current positions makes
    // repeated calls give the same result.
    const int book = AC::shikakeNarabikae5Pass[i];
    // A bad number is logged and only that place is skipped; the book it should have named stays
    // where it was.
    if (book < 0 || book >= static_cast<int>(m_ShikakeBook.size())) {
      eng::log::Error("RoomController: shikakeNarabikae5Pass[{}] is {}, not a book 0..4", i, book);
      continue;
    }
    helpers::SetLocalPos(m_ShikakeBook[static_cast<std::size_t>(book)].get(), m_ShikakeBook[i].startPos);
  }
}

// Looked up by tag on each call, so the controller holds no pointer that could outlive the camera.
eng::Object* RoomController::MainCamera() const { return world().bus().FindByTag("MainCamera"); }

void RoomController::ListLinks(eng::ContentLinks& out) const {
  // Reports the event numbers SetRoom reads, leaving out 0 for the same reason as there.
  for (int e : m_SetItemEventNo)
    if (e != 0) out.Names("m_SetItemEventNo", link::kEventRead, e);
  // Passes on only the paths, so the check does not depend on the pieces having been resolved.
  EachPiece(*this, [&out](const Piece&, std::string_view path) { out.FindsBelow("pieces", "RoomController", path); });
  // Lists the seven possible templates, moon0 to moon6, because a game uses at most four of them
  // and a missing one could otherwise go unnoticed until its picture is drawn.
  for (int shape = 0; shape <= kMoonShapes; ++shape)
    out.NamesText("riddleMoon", link::kTemplate, std::string(kMoonTemplate) + std::to_string(shape));
}

}  // namespace game
