/*
 * Runs the note board: it shows the four slots, lets the player pick one, and captures or deletes
 * its picture. The slot states and pictures belong to ScreenShotController, and the board reads
 * them through SlotState and changes them through CaptureScreenShot and DeleteFile. OnCreate finds
 * the parts, fits the frames to the capture band and picks the first mode; after that the taps
 * drive SetMode, which decides what is visible. A capture runs from OnCaptureButton through
 * CaptureSequence to a callback from the controller, and m_OnButton stays set for that whole time.
 */
#include "game/notes/NoteBoard.h"

#include <algorithm>
#include <string>

#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/MessageBus.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/UiInput.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/GameHelpers.h"
#include "game/notes/ScreenShotController.h"

namespace game {

using AC = ApplicationController;

namespace {
// Time the flash picture stays up before the capture is asked for.
constexpr float kFlashSeconds = 0.1f;
}

const eng::TypeInfo& NoteBoard::StaticType() {
  using N = NoteBoard;
  static const eng::TypeInfo t = eng::MakeType<N>(
      "NoteBoard",
      {ENG_MSG(N, OnCaptureButton), ENG_MSG(N, OnReturnButton), ENG_MSG(N, OnDeleteButton),
       ENG_MSG(N, OnThumbnailButton1), ENG_MSG(N, OnThumbnailButton2), ENG_MSG(N, OnThumbnailButton3),
       ENG_MSG(N, OnThumbnailButton4)});
  return t;
}

void NoteBoard::OnCreate() {
  if (eng::Object* o = world().bus().FindByTag("ScreenShotController"))
    screenShotController = o->GetComponent<ScreenShotController>();
  eng::Object& root = object();
  m_PhotoFrameImageObj = root.Find("PhotoFrameImage");
  m_PhotoFrameWakuImageObj = root.Find("PhotoFrameWakuImage");
  m_CaputureImageObj = root.Find("CaptureImage");
  m_CaputureImage = m_CaputureImageObj ? m_CaputureImageObj->GetComponent<eng::RawImage>() : nullptr;
  CaptureButtonObj = root.Find("CaptureButton");
  m_ReturnButtonObj = root.Find("ReturnButton");
  m_DeleteButtonObj = root.Find("DeleteButton");
  m_FlashImageObj = root.Find("FlashImage");
  helpers::SetActive(m_FlashImageObj, false);
  for (std::size_t i = 0; i < 4; ++i) {
    const std::string button = "ThumbnailButton" + std::to_string(i + 1) + "/";
    m_ThumbnailImageObj[i] = root.Find(button + "ThumbnailImage");
    m_ThumbnailImage[i] = m_ThumbnailImageObj[i] ? m_ThumbnailImageObj[i]->GetComponent<eng::RawImage>() : nullptr;
    m_LockImageObj[i] = root.Find(button + "LockImage");
    m_CameraImageObj[i] = root.Find(button + "CameraImage");
    eng::Object* frame = root.Find(button + "FrameImage");
    m_ThumbnailFrameImage[i] = frame ? frame->GetComponent<eng::Image>() : nullptr;
  }
  if (!screenShotController) eng::log::Error("NoteBoard: no ScreenShotController; the board shows empty slots");
  // Needs both the controller, for its band, and the parts found above.
  PlaceOverCaptureBand();

  m_SelectThumbnailNo = 0;
  // All three pictures of a slot go off first, so the switch below only has to turn on the one
  // that fits its state.
  for (std::size_t i = 0; i < 4; ++i) {
    helpers::SetActive(m_ThumbnailImageObj[i], false);
    helpers::SetActive(m_LockImageObj[i], false);
    helpers::SetActive(m_CameraImageObj[i], false);
  }
  int firstEmpty = -1;
  for (int i = 0; i < 4; ++i) {
    const auto s = static_cast<std::size_t>(i);
    switch (SlotState(i)) {
      case CONST_PIC_ARI:
        helpers::SetActive(m_ThumbnailImageObj[s], true);
        if (m_ThumbnailImage[s]) m_ThumbnailImage[s]->texture = screenShotController->m_ScreenShotTexture[s];
        break;
      case CONST_LOCK: helpers::SetActive(m_LockImageObj[s], true); break;
      default:
        helpers::SetActive(m_CameraImageObj[s], true);
        if (firstEmpty < 0) firstEmpty = i;
        break;
    }
  }
  SetSelectColor();
  if (firstEmpty >= 0) {
    m_SelectThumbnailNo = firstEmpty;
    SetSelectColor();
    SetMode(Mode::Capture);
  } else {
    // Reached when no slot is empty. Without a controller SlotState reports four empty slots, so
    // the board opens in capture mode instead.
    SetMode(Mode::Picture, screenShotController ? screenShotController->m_ScreenShotTexture[0] : nullptr);
  }
}

// Turns the band, given in screen pixels, into anchors relative to the parent's area, so the
// frames follow the parent's size. Without a controller, a platform or a parent of real size, the
// template's layout stays as it is.
void NoteBoard::PlaceOverCaptureBand() {
  const eng::Platform* p = world().platform;
  if (!screenShotController || !p || !m_PhotoFrameWakuImageObj || !m_PhotoFrameWakuImageObj->hasRect()) return;
  const int sw = p->screenWidth(), sh = p->screenHeight();
  eng::Object* parent = m_PhotoFrameWakuImageObj->parent();
  const auto area = parent ? eng::ui::ScreenRect(*parent, sw, sh) : std::nullopt;
  if (!area || area->w <= 0 || area->h <= 0) return;
  const eng::Rect band = screenShotController->CaptureBand();
  // Anchors are fractions of the parent. With a parent at y 0 that is 2000 high and a band at y
  // 600 that is 1000 high, min.y is 0.3 and max.y is 0.8.
  const eng::Vec2 min{(band.x - area->x) / area->w, (band.y - area->y) / area->h};
  const eng::Vec2 max{(band.x + band.w - area->x) / area->w, (band.y + band.h - area->y) / area->h};
  // The template's frame is wider than its picture by the border on each side.
  eng::Vec2 border{0, 0};
  if (m_CaputureImageObj && m_CaputureImageObj->hasRect()) {
    const eng::Vec2 frame = m_PhotoFrameWakuImageObj->rect().sizeDelta;
    const eng::Vec2 picture = m_CaputureImageObj->rect().sizeDelta;
    // A frame 620 wide around a picture 600 wide gives a border of 10 on each side. A picture
    // larger than its frame gives 0, not a negative border.
    border = {std::max(0.f, (frame.x - picture.x) / 2), std::max(0.f, (frame.y - picture.y) / 2)};
  }
  auto place = [&](eng::Object* o, eng::Vec2 inset) {
    // The anchors were worked out for this one parent and would mean another place under a
    // different one, so such parts are skipped.
    if (!o || !o->hasRect() || o->parent() != parent) return;
    eng::RectTransform& r = o->rect();
    r.anchorMin = min;
    r.anchorMax = max;
    r.pivot = {0.5f, 0.5f};
    // With separate anchors sizeDelta is added to the anchored size, so an inset of 10 becomes -20
    // and takes 10 off each side.
    r.sizeDelta = {-2 * inset.x, -2 * inset.y};
    helpers::SetLocalPos(o, {0, 0, 0});
  };
  // Overwrites the frame's sizeDelta, so the border has to be worked out before this call.
  place(m_PhotoFrameWakuImageObj, {0, 0});
  place(m_PhotoFrameImageObj, {0, 0});
  place(m_CaputureImageObj, border);
}

// Gives the state the board should show, which can differ from the stored mark. A locked slot is
// passed on unchanged.
int NoteBoard::SlotState(int slot) const {
  if (!screenShotController) return CONST_PIC_NASHI;
  const int s = ScreenShotController::m_ThumbnailInfo[static_cast<std::size_t>(slot)];
  // A slot marked as holding a picture that is not in memory shows as empty.
  if (s == CONST_PIC_ARI && !screenShotController->m_ScreenShotTexture[static_cast<std::size_t>(slot)])
    return CONST_PIC_NASHI;
  return s;
}

void NoteBoard::SetMode(Mode mode, const eng::PicturePtr& picture) {
  mode_ = mode;
  const bool capture = mode == Mode::Capture;
  const bool pictureMode = mode == Mode::Picture;
  helpers::SetActive(m_PhotoFrameImageObj, pictureMode);
  helpers::SetActive(m_PhotoFrameWakuImageObj, capture);
  helpers::SetActive(m_CaputureImageObj, pictureMode);
  helpers::SetActive(CaptureButtonObj, capture);
  helpers::SetActive(m_ReturnButtonObj, mode != Mode::Capturing);
  helpers::SetActive(m_DeleteButtonObj, pictureMode);
  // In the other modes the old texture stays in place, but its object is switched off above and
  // does not show.
  if (pictureMode && m_CaputureImage) m_CaputureImage->texture = picture;
}

void NoteBoard::SetSelectColor() {
  for (std::size_t i = 0; i < 4; ++i)
    if (m_ThumbnailFrameImage[i])
      m_ThumbnailFrameImage[i]->m_Color =
          static_cast<int>(i) == m_SelectThumbnailNo ? CONST_SELECT_COLOR : CONST_NOMAL_COLOR;
}

// For an empty slot or one with a picture, m_OnButton is set and cleared within this one call. It
// is ignored while a capture is running, so the selection cannot move away from the slot being
// filled.
void NoteBoard::ThumbnailButtonProc(int slot) {
  if (m_OnButton) return;
  m_SelectThumbnailNo = slot;
  m_OnButton = true;
  SetSelectColor();
  const int state = SlotState(slot);
  if (state == CONST_PIC_ARI) {
    SetMode(Mode::Picture, screenShotController->m_ScreenShotTexture[static_cast<std::size_t>(slot)]);
  } else if (state == CONST_LOCK) {
    // A locked slot leads to the ad gate, and the board closes. m_OnButton stays true on this
    // path, so further thumbnail, capture and delete taps do nothing.
    SendTag("ScreenShotController", "DispWatchAdsScreenShotBoardUnlockThumbnail");
    Close();
    return;
  } else {
    SetMode(Mode::Capture);
  }
  m_OnButton = false;
}

// m_OnButton is not cleared here but in the callback of CaptureSequence, once the picture has
// arrived.
void NoteBoard::OnCaptureButton() {
  if (m_OnButton || !screenShotController) return;
  m_OnButton = true;
  helpers::SetActive(m_FlashImageObj, true);
  // Through the mixer, so the shutter follows the effect volume and mute like every effect.
  SendTag("AudioMixerController", "PlayShutterSound");
  SetMode(Mode::Capturing);
  StartSequence(CaptureSequence());
}

eng::Task NoteBoard::CaptureSequence() {
  co_await eng::Seconds(kFlashSeconds);
  // Has to be off before the controller reads the screen at the end of the frame, or the flash
  // would be part of the note.
  helpers::SetActive(m_FlashImageObj, false);
  const int slot = m_SelectThumbnailNo;
  // The callback comes at a later point, when the board may have been closed. This reference tells
  // it so before it touches any member.
  eng::ObjectRef self(&object());
  screenShotController->CaptureScreenShot(slot, [this, self, slot](const eng::PicturePtr& picture) {
    if (!self) return;  // the board went while the frame was read
    const auto s = static_cast<std::size_t>(slot);
    helpers::SetActive(m_LockImageObj[s], false);
    helpers::SetActive(m_CameraImageObj[s], false);
    helpers::SetActive(m_ThumbnailImageObj[s], true);
    if (m_ThumbnailImage[s]) m_ThumbnailImage[s]->texture = picture;
    SetMode(Mode::Picture, picture);
    // The controller's own sequence marks the slot as filled but does not store the picture in
    // m_ScreenShotTexture. Without this line SlotState would find no picture in memory and show
    // the slot as empty.
    if (screenShotController) screenShotController->m_ScreenShotTexture[s] = picture;
    m_OnButton = false;
  });
}

void NoteBoard::OnDeleteButton() {
  if (m_OnButton || !screenShotController) return;
  m_OnButton = true;
  SetMode(Mode::Capture);
  const auto s = static_cast<std::size_t>(m_SelectThumbnailNo);
  helpers::SetActive(m_ThumbnailImageObj[s], false);
  helpers::SetActive(m_LockImageObj[s], false);
  helpers::SetActive(m_CameraImageObj[s], true);
  eng::ObjectRef self(&object());
  // DeleteFile marks the slot empty and calls back before it returns, so m_OnButton is free again
  // when this tap ends. The old picture stays in m_ScreenShotTexture, but SlotState goes by the
  // mark first and does not report it.
  screenShotController->DeleteFile(m_SelectThumbnailNo, [this, self] {
    if (self) m_OnButton = false;
  });
}

void NoteBoard::OnReturnButton() { Close(); }

// Sends the opposites of the three messages with which ScreenShotController::OnScreenShotButton
// cleared the play face. Any new way of closing the board should go through here, or those
// controls would stay hidden.
void NoteBoard::Close() {
  SendTag("UIController", "DispMenuButton");
  SendTag("PanelWall", "DispMoveButton");
  SendTag("ItemController", "SetActiveItemSlot", eng::Arg(true));
  AC::onMoveLock = false;
  world().Destroy(&object());
}

}  // namespace game
