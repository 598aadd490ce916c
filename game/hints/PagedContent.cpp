/*
 * Runs a paged hint or answer from opening to closing. Open finds the child objects, lets the
 * derived class back up what it will change and shows the first page; Turn swaps pages under the
 * m_OnButton lock; RestoreRoom puts the room back at closing. DispPage is the common step behind
 * opening and turning, and calls the overridable hooks in a fixed order. m_ScreenNo and m_PageObj
 * run in parallel, indexed by m_PageNo. RestoreSends serves both RestoreRoom and ListLinks, so the
 * fixture messages sent and those checked cannot drift apart.
 */
#include "game/hints/PagedContent.h"

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/ContentLinks.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/MessageBus.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/ButtonFeel.h"
#include "game/core/GameHelpers.h"
#include "game/core/LinkKinds.h"
#include "game/core/StoryNumbers.h"
#include "game/hints/HintPage.h"
#include "game/navigation/SetCameraPos.h"

namespace game {

using PC = PagedContent;
namespace h = helpers;

namespace {
using story::kTelescopeScreen;
constexpr auto kOptional = eng::SendOption::ReceiverOptional;

// A send one of the content's settings asks for: the setting, the tag and the message.
struct TaggedSend {
  std::string field, tag, message;
};

// The drawers and doors that closing puts back as they were, by their numbered tags; the
// content sends these and the content check reads the same list.
std::vector<TaggedSend> RestoreSends(const PagedContent& c) {
  std::vector<TaggedSend> out;
  // Numbers the flags from 1 by position, counting those that are off too. With only the second
  // Hikidashi flag on, the result is one entry: field m_OnChangeHikidashiState2, tag Hikidashi2,
  // message RestoreStateHikidashi.
  const auto family = [&out](const std::string& name, std::initializer_list<bool> flags) {
    int k = 0;
    for (const bool on : flags) {
      const std::string n = std::to_string(++k);
      if (on) out.push_back({"m_OnChange" + name + "State" + n, name + n, "RestoreState" + name});
    }
  };
  family("Hikidashi", {c.m_OnChangeHikidashiState1, c.m_OnChangeHikidashiState2, c.m_OnChangeHikidashiState3,
                       c.m_OnChangeHikidashiState4});
  family("Hiraki", {c.m_OnChangeHirakiState1, c.m_OnChangeHirakiState2, c.m_OnChangeHirakiState3,
                    c.m_OnChangeHirakiState4, c.m_OnChangeHirakiState5});
  return out;
}
}  // namespace

// Only settings are listed as fields; run-time members such as m_PageObj and m_PageNo are filled
// in by Open.
const eng::TypeInfo& PagedContent::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<PagedContent>(
      "PagedContent",
      {ENG_MSG(PC, OnRightButton), ENG_MSG(PC, OnLeftButton), ENG_MSG(PC, OnCloseButton), ENG_MSG(PC, SetDispItemBG)},
      {ENG_FIELD(PC, m_ScreenNo),
       ENG_FIELD(PC, m_OnEvent),
       ENG_FIELD(PC, m_EventNo),
       ENG_FIELD(PC, m_SaveEventPageNo),
       ENG_FIELD(PC, m_OnChangeHikidashiState1),
       ENG_FIELD(PC, m_OnChangeHikidashiState2),
       ENG_FIELD(PC, m_OnChangeHikidashiState3),
       ENG_FIELD(PC, m_OnChangeHikidashiState4),
       ENG_FIELD(PC, m_OnChangeHirakiState1),
       ENG_FIELD(PC, m_OnChangeHirakiState2),
       ENG_FIELD(PC, m_OnChangeHirakiState3),
       ENG_FIELD(PC, m_OnChangeHirakiState4),
       ENG_FIELD(PC, m_OnChangeHirakiState5),
       ENG_FIELD(PC, m_OnStartSendMessage),
       ENG_FIELD(PC, m_StartSendTag),
       ENG_FIELD(PC, m_StartSendMessage),
       ENG_FIELD(PC, m_OnEndSendMessage),
       ENG_FIELD(PC, m_EndSendTag),
       ENG_FIELD(PC, m_EndSendMessage)});
  return t;
}

void PagedContent::Open() {
  eng::Object& root = object();
  m_RightButtonObj = eng::ObjectRef(root.FindChild("HintRightButton"));
  m_LeftButtonObj = eng::ObjectRef(root.FindChild("HintLeftButton"));
  m_CloseImageObj = eng::ObjectRef(root.Find("HintCloseButton/CloseImage"));
  m_HintItemBGObj = eng::ObjectRef(root.FindChild("HintItemBG"));
  m_PageObj.clear();
  for (std::size_t i = 0; i < m_ScreenNo.size(); ++i) {
    eng::Object* page = root.FindChild("Page" + std::to_string(i + 1));
    if (!page) eng::log::Error("{}: no child Page{} for m_ScreenNo[{}]", root.Path(), i + 1, i);
    else page->SetActive(false);
    // A missing page still takes a slot, so page i keeps matching m_ScreenNo[i] and the page count
    // stays the same.
    m_PageObj.emplace_back(page);
  }
  m_PageNo = 0;
  if (m_OnStartSendMessage && !m_StartSendMessage.empty()) SendTag(m_StartSendTag, m_StartSendMessage);
  // The backup has to come before DispPage, whose hooks and page actions may change what it
  // records.
  BackUpGameObjectState();
  SendTag("RoomController", "UnDispBoenkyoObj", {}, kOptional);
  SendTag("RoomController", "HintStartProjectorState", {}, kOptional);
  // With m_ScreenNo empty there is no page 0, and DispPage would index past the end.
  if (!m_PageObj.empty()) DispPage();
}

void PagedContent::CameraToScreen(int screenNo) {
  eng::Object* camera = world().bus().FindByTag("MainCamera");
  if (camera) SetCameraPos::JumpCamera(camera, SetCameraPos::ScreenPos(world(), screenNo));
}

void PagedContent::PlaceCamera() {
  // An index outside m_ScreenNo leaves the camera where it is.
  if (m_PageNo >= 0 && m_PageNo < static_cast<int>(m_ScreenNo.size())) CameraToScreen(m_ScreenNo[m_PageNo]);
}

void PagedContent::DispPage() {
  // The caller must keep m_PageNo within m_PageObj; the slot itself may be null for a missing
  // page.
  eng::Object* page = m_PageObj[m_PageNo].get();
  h::SetActive(page, true);
  PlaceCamera();
  SetObjectState();
  // With three pages, page 0 shows only the right button, page 1 both and page 2 only the left.
  h::SetActive(m_RightButtonObj.get(), m_PageNo < pageCount() - 1);
  h::SetActive(m_LeftButtonObj.get(), m_PageNo > 0);
  SetExtraButtons();
  // The setting is 1-based: 3 saves the event when m_PageNo is 2, and again each time that page is
  // shown.
  if (m_OnEvent && m_SaveEventPageNo != 0 && m_SaveEventPageNo == m_PageNo + 1)
    h::SaveEvent(*this, "m_EventNo", m_EventNo);
  // Called straight rather than sent: when the content is being built, the page's
  // components are not awake yet and a send would not reach them.
  if (HintPage* actions = page ? page->GetComponent<HintPage>() : nullptr) actions->SetHintPage();
}

void PagedContent::Turn(int step, const char* imageName) {
  if (m_OnButton) return;
  const int to = m_PageNo + step;
  // Checked before the lock is taken, since a step off either end has no callback to release it.
  if (to < 0 || to >= pageCount()) return;
  m_OnButton = true;
  SendTag("AudioMixerController", "PlaySystemButtonTapSound", {}, kOptional);
  eng::Object* button = step > 0 ? m_RightButtonObj.get() : m_LeftButtonObj.get();
  eng::Object* image = button ? button->FindChild(imageName) : nullptr;
  PunchThen(
      *this, image, 0.5f,
      [this, step] {
        // The old page is hidden while m_PageNo still points at it; the lock goes last, after the
        // new page is up.
        h::SetActive(m_PageObj[m_PageNo].get(), false);
        m_PageNo += step;
        DispPage();
        m_OnButton = false;
      },
      0.1f);
}

void PagedContent::OnRightButton() { Turn(+1, "RightImageObj"); }
void PagedContent::OnLeftButton() { Turn(-1, "LeftImageObj"); }

void PagedContent::SetDispItemBG(bool on) { h::SetActive(m_HintItemBGObj.get(), on); }

void PagedContent::RestoreRoom() {
  // Open hid the telescope whatever the screen, so it is shown again only when the current screen
  // is the telescope's own.
  if (ApplicationController::nowScreenNo == kTelescopeScreen) {
    SendTag("RoomController", "DispBoenkyoObj", {}, kOptional);
  } else {
    SendTag("RoomController", "UnDispBoenkyoObj", {}, kOptional);
  }
  SendTag("RoomController", "HintEndProjectorState", {}, kOptional);
  for (const TaggedSend& send : RestoreSends(*this)) h::SendToAllTagged(*this, send.tag, send.message);
  if (m_OnEndSendMessage && !m_EndSendMessage.empty()) SendTag(m_EndSendTag, m_EndSendMessage);
  // The derived class restores last, after the fixture and end messages have been sent.
  RestoreGameObject();
}

void PagedContent::ListLinks(eng::ContentLinks& out) const {
  out.NamesAll("m_ScreenNo", link::kScreen, m_ScreenNo);
  for (const std::string& path : RoomPieces()) out.FindsBelow("room pieces", "RoomController", path);
  // Mirrors the condition in DispPage, so an event number that is never saved is not checked.
  if (m_OnEvent && m_SaveEventPageNo != 0) out.Names("m_EventNo", link::kEventSet, m_EventNo);
  if (m_OnStartSendMessage) out.SendToTag("m_StartSendMessage", m_StartSendTag, m_StartSendMessage);
  if (m_OnEndSendMessage) out.SendToTag("m_EndSendMessage", m_EndSendTag, m_EndSendMessage);
  for (const TaggedSend& send : RestoreSends(*this)) out.SendToTag(send.field, send.tag, send.message);
}

}  // namespace game
