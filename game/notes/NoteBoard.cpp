#include "game/notes/NoteBoard.h"

#include <string>

#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/MessageBus.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/GameHelpers.h"
#include "game/notes/ScreenShotController.h"

namespace game {

using AC = ApplicationController;

namespace {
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

  m_SelectThumbnailNo = 0;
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
    SetMode(Mode::Picture, screenShotController ? screenShotController->m_ScreenShotTexture[0] : nullptr);
  }
}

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
  if (pictureMode && m_CaputureImage) m_CaputureImage->texture = picture;
}

void NoteBoard::SetSelectColor() {
  for (std::size_t i = 0; i < 4; ++i)
    if (m_ThumbnailFrameImage[i])
      m_ThumbnailFrameImage[i]->m_Color =
          static_cast<int>(i) == m_SelectThumbnailNo ? CONST_SELECT_COLOR : CONST_NOMAL_COLOR;
}

void NoteBoard::ThumbnailButtonProc(int slot) {
  if (m_OnButton) return;
  m_SelectThumbnailNo = slot;
  m_OnButton = true;
  SetSelectColor();
  const int state = SlotState(slot);
  if (state == CONST_PIC_ARI) {
    SetMode(Mode::Picture, screenShotController->m_ScreenShotTexture[static_cast<std::size_t>(slot)]);
  } else if (state == CONST_LOCK) {
    SendTag("ScreenShotController", "DispWatchAdsScreenShotBoardUnlockThumbnail");
    Close();
    return;
  } else {
    SetMode(Mode::Capture);
  }
  m_OnButton = false;
}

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
  helpers::SetActive(m_FlashImageObj, false);
  const int slot = m_SelectThumbnailNo;
  eng::ObjectRef self(&object());
  screenShotController->CaptureScreenShot(slot, [this, self, slot](const eng::PicturePtr& picture) {
    if (!self) return;  // the board went while the frame was read
    const auto s = static_cast<std::size_t>(slot);
    helpers::SetActive(m_LockImageObj[s], false);
    helpers::SetActive(m_CameraImageObj[s], false);
    helpers::SetActive(m_ThumbnailImageObj[s], true);
    if (m_ThumbnailImage[s]) m_ThumbnailImage[s]->texture = picture;
    SetMode(Mode::Picture, picture);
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
  screenShotController->DeleteFile(m_SelectThumbnailNo, [this, self] {
    if (self) m_OnButton = false;
  });
}

void NoteBoard::OnReturnButton() { Close(); }

void NoteBoard::Close() {
  SendTag("UIController", "DispMenuButton");
  SendTag("PanelWall", "DispMoveButton");
  SendTag("ItemController", "SetActiveItemSlot", eng::Arg(true));
  AC::onMoveLock = false;
  world().Destroy(&object());
}

}  // namespace game
