/*
 * Keeps four screenshot notes: a state for each slot in the save store, the pictures in memory and
 * one file for each picture. At creation it reads the states, works out which band of the screen a
 * note shows, and loads the pictures of the unlocked slots. The camera button's message opens the
 * note board, or the ad gate while all slots are locked. The board then calls CaptureScreenShot
 * and DeleteFile, which change the static m_ThumbnailInfo, save it and leave the file work to
 * Files(). UnlockScreenShot opens further slots.
 */
#include "game/notes/ScreenShotController.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/MessageBus.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/Png.h"
#include "engine/SaveStore.h"
#include "engine/ScreenReader.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/GameHelpers.h"
#include "game/core/GetAspect.h"
#include "game/notes/ScreenShotFiles.h"

namespace game {

using AC = ApplicationController;
using SSC = ScreenShotController;

const eng::TypeInfo& ScreenShotController::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<SSC>(
      "ScreenShotController",
      {ENG_MSG(SSC, OnScreenShotButton), ENG_MSG(SSC, UnlockScreenShot),
       ENG_MSG(SSC, DispWatchAdsScreenShotBoardUnlockThumbnail), ENG_MSG(SSC, AllDeleteFile)},
      {ENG_FIELD(SSC, m_NoteBoardPrefab), ENG_FIELD(SSC, m_NoteBoard34Prefab), ENG_FIELD(SSC, m_NoteBoard919Prefab),
       ENG_FIELD(SSC, m_WatchAdsScreenShotBoardPrefab)});
  return t;
}

ScreenShotController::ScreenShotController() = default;
// Defined here because destroying files_ needs the full ScreenShotFiles type, which this file
// includes.
ScreenShotController::~ScreenShotController() = default;

void ScreenShotController::OnCreate() {
  ReadThumbnailInfo();
  SetSizeClass();
  // Has to follow ReadThumbnailInfo, because it skips the slots marked as locked.
  LoadPictures();
}

void ScreenShotController::OnDestroy() {
  // The worker finishes what was queued (a capture just taken is kept on disk).
  files_.reset();
}

ScreenShotFiles& ScreenShotController::Files() {
  // Made on first use, so a session that neither writes nor removes a picture never creates it.
  if (!files_) files_ = std::make_unique<ScreenShotFiles>(world().mainThread());
  return *files_;
}

void ScreenShotController::WaitForFiles() {
  // Does not go through Files(): with nothing queued yet there is nothing to wait for, and no
  // worker should be made just for that.
  if (files_) files_->WaitIdle();
}

std::filesystem::path ScreenShotController::FilePath(int slot) const {
  const eng::Platform* p = world().platform;
  const std::string folder = p ? p->persistentDataFolder() : std::string();
  // No folder: no file at all, rather than a name at the root of the disk.
  if (folder.empty() || slot < 0 || slot > 3) return {};
  return std::filesystem::path(folder + "/" + m_FileName[static_cast<std::size_t>(slot)]);
}

void ScreenShotController::ReadThumbnailInfo() {
  const eng::Platform* p = world().platform;
  eng::SaveStore* store = world().store;
  // Here all slots start unlocked and the saved states are overwritten. Pictures on disk still
  // come back, because LoadPictures goes by the files and not by these marks.
  if ((p && p->isDevelopmentBuild()) || AC::onDebugMode) {
    m_ThumbnailInfo.fill(CONST_PIC_NASHI);
    SaveThumbnailInfo();
    return;
  }
  // Locked is the starting state, so a first run without a saved key leaves all four slots locked.
  m_ThumbnailInfo.fill(CONST_LOCK);
  if (!store || !store->Has(CONST_KEY_THUMPNAIL_INFO)) return;
  const std::string value = store->GetString(CONST_KEY_THUMPNAIL_INFO);
  for (std::size_t i = 0; i < m_ThumbnailInfo.size(); ++i) {
    // One digit per slot. A value of "102" gives slot 0 a picture, slot 1 empty and slot 2 locked;
    // slot 3 has no digit, reads as '?' and stays locked with a warning.
    const char c = i < value.size() ? value[i] : '?';
    if (c >= '0' && c <= '2') {
      m_ThumbnailInfo[i] = c - '0';
    } else {
      // A damaged value must not unlock a slot or lose one: the slot stays locked.
      eng::log::Warn("ScreenShotController: save key {} = \"{}\": slot {} is not 0, 1 or 2; kept locked",
                     CONST_KEY_THUMPNAIL_INFO, value, i);
    }
  }
}

// Sets the height and lower edge of the capture band in screen pixels, and the class by which
// OnScreenShotButton picks the board template. The first two classes take both values from the
// screen height, the last one takes them from the width.
void ScreenShotController::SetSizeClass() {
  const GetAspect aspect(world().platform);
  const float w = static_cast<float>(aspect.width());
  const float h = static_cast<float>(aspect.height());
  if (aspect.CheckAspect34() || aspect.CheckAspect4159()) {
    m_AspectSizeFlag = CONST_ASPECT_34;
    m_Height = h * 0.61f;
    m_RectY = h * 0.29f;
  } else if (aspect.CheckAspect12() || aspect.CheckAspect919()) {
    m_AspectSizeFlag = CONST_ASPECT_919;
    m_Height = h * 0.56f;
    m_RectY = h * 0.28f;
  } else {
    m_AspectSizeFlag = CONST_ASPECT_916;
    m_Height = w * 1.08275f;
    // The height of a 9:16 area of this width; b centres that area on a taller screen. For 1080 by
    // 1920, a is 1920, b is 0, m_RectY is 576 and m_Height is 1169.37. A height of 2000 in this
    // class would make b 40 and m_RectY 616.
    const int a = aspect.width() / 9 * 16;
    const float b = aspect.height() > a ? (h - static_cast<float>(a)) * 0.5f : 0.f;
    m_RectY = static_cast<float>(a) * 0.3f + b;
  }
}

void ScreenShotController::LoadPictures() {
  bool allLocked = true;
  for (int s : m_ThumbnailInfo) allLocked = allLocked && s == CONST_LOCK;
  // With all slots locked no picture may be shown, so the disk is not touched.
  if (allLocked) return;
  for (std::size_t i = 0; i < m_ThumbnailInfo.size(); ++i) {
    if (m_ThumbnailInfo[i] == CONST_LOCK) continue;
    const std::filesystem::path path = FilePath(static_cast<int>(i));
    eng::log::Info("file path = {}", path.string());
    // With an error code, exists reports a failed check as false instead of throwing, and the slot
    // then counts as empty.
    std::error_code ec;
    if (path.empty() || !std::filesystem::exists(path, ec)) {
      // Corrects the mark in memory only; the saved value changes with the next SaveThumbnailInfo.
      m_ThumbnailInfo[i] = CONST_PIC_NASHI;
      continue;
    }
    auto picture = eng::png::LoadFile(path);  // logs why a file is refused
    if (!picture) {
      // A picture that cannot be shown is an empty slot, ready for a new capture.
      m_ThumbnailInfo[i] = CONST_PIC_NASHI;
      continue;
    }
    m_ThumbnailInfo[i] = CONST_PIC_ARI;
    m_ScreenShotTexture[i] = std::make_shared<eng::Picture>(std::move(*picture));
  }
  eng::log::Info("thumbnailInfo = {} {} {} {}", m_ThumbnailInfo[0], m_ThumbnailInfo[1], m_ThumbnailInfo[2],
                 m_ThumbnailInfo[3]);
}

void ScreenShotController::SaveThumbnailInfo() {
  eng::SaveStore* store = world().store;
  if (!store) return;
  std::string value;
  // Each state must stay a single digit, since ReadThumbnailInfo reads one character per slot.
  // States 1, 0, 2, 2 are saved as "1022".
  for (int s : m_ThumbnailInfo) value += static_cast<char>('0' + s);
  store->SetString(CONST_KEY_THUMPNAIL_INFO, value);
  store->Flush();
}

eng::Object* ScreenShotController::BoardParent() {
  eng::Object* canvas = world().bus().FindByTag("CanvasUI");
  eng::Object* parent = canvas ? canvas->Find(kBoardParentPath) : nullptr;
  if (!parent) eng::log::Error("ScreenShotController: no \"{}\" below the object tagged CanvasUI", kBoardParentPath);
  return parent;
}

void ScreenShotController::OpenGate(const eng::MessageId& term) {
  eng::Object* parent = BoardParent();
  if (!parent || m_WatchAdsScreenShotBoardPrefab.empty()) return;
  eng::Object* gate = world().Instantiate(m_WatchAdsScreenShotBoardPrefab.path, parent);
  if (!gate) return;
  // Keeps the tap that led here from also acting on the gate that has just appeared.
  world().HoldTapsUntilNextFrame();
  helpers::SetLocalPos(gate, {0, 0, 0});
  // Sent once the gate exists, since the term message is handled by the new board itself.
  SendTo(gate, term);
}

// One unlocked slot is enough to open the board. The slots still locked are then handled there,
// and a tap on one comes back through DispWatchAdsScreenShotBoardUnlockThumbnail.
void ScreenShotController::OnScreenShotButton() {
  bool allLocked = true;
  for (int s : m_ThumbnailInfo) allLocked = allLocked && s == CONST_LOCK;
  if (allLocked) {
    OpenGate("SetTermScreenShot");
    return;
  }
  SendTag("UIController", "UnDispMenuButton");
  SendTag("PanelWall", "UnDispMoveButton");
  SendTag("ItemController", "SetActiveItemSlot", eng::Arg(false));
  const eng::TemplateRef& prefab = m_AspectSizeFlag == CONST_ASPECT_34    ? m_NoteBoard34Prefab
                                   : m_AspectSizeFlag == CONST_ASPECT_919 ? m_NoteBoard919Prefab
                                                                          : m_NoteBoardPrefab;
  eng::Object* parent = BoardParent();
  if (!parent || prefab.empty()) return;
  eng::Object* board = world().Instantiate(prefab.path, parent);
  if (!board) return;
  world().HoldTapsUntilNextFrame();
  helpers::SetLocalPos(board, {0, 0, 0});
  m_NoteBoardObj = eng::ObjectRef(board);
}

// The first unlock opens two slots and each later one opens the lowest locked slot: 2222 becomes
// 0022, then 0002, then 0000. When nothing is locked the states stay as they are.
void ScreenShotController::UnlockScreenShot() {
  bool allLocked = true;
  for (int s : m_ThumbnailInfo) allLocked = allLocked && s == CONST_LOCK;
  if (allLocked) {
    m_ThumbnailInfo[0] = CONST_PIC_NASHI;
    m_ThumbnailInfo[1] = CONST_PIC_NASHI;
  } else {
    for (int& s : m_ThumbnailInfo)
      if (s == CONST_LOCK) {
        s = CONST_PIC_NASHI;
        break;
      }
  }
  SaveThumbnailInfo();
}

void ScreenShotController::DispWatchAdsScreenShotBoardUnlockThumbnail() { OpenGate("SetTermThumbnailUnlock"); }

void ScreenShotController::AllDeleteFile() {
  for (std::size_t i = 0; i < m_ThumbnailInfo.size(); ++i) {
    const std::filesystem::path path = FilePath(static_cast<int>(i));
    if (!path.empty()) Files().Remove(path);
    // Locked slots stay locked, so deleting all pictures gives no slot away.
    if (m_ThumbnailInfo[i] != CONST_LOCK) m_ThumbnailInfo[i] = CONST_PIC_NASHI;
  }
  SaveThumbnailInfo();
}

void ScreenShotController::CaptureScreenShot(int _thumbnailNo, onCaptureScreenShotComplete callback) {
  if (_thumbnailNo < 0 || _thumbnailNo > 3) {
    eng::log::Error("ScreenShotController: capture into slot {} (only 0..3 exist); ignored", _thumbnailNo);
    return;
  }
  // A slot outside 0..3 never gets this far, and its callback is not called.
  StartSequence(CaptureSequence(_thumbnailNo, std::move(callback)));
}

// Used both for reading the screen and for placing the board's frames, so the two agree. Any
// change to the band has to be made here, not in one of the callers.
eng::Rect ScreenShotController::CaptureBand() const {
  const eng::Platform* p = world().platform;
  const int width = p ? p->screenWidth() : 0;
  const int screenH = p ? p->screenHeight() : 0;
  int height = static_cast<int>(m_Height);
  int y = static_cast<int>(m_RectY);
  // On a standard-class screen wider than 9:16 (a 10:16 tablet) the band would reach
  // past the top edge and nothing could be read: it is moved down to fit instead.
  if (screenH > 0 && (y < 0 || y + height > screenH)) {
    // The height is limited first, so the upper bound of the clamp cannot be negative. On 1000 by
    // 1600, SetSizeClass gives 1082.75 and 532.8, cut to 1082 and 532; their sum of 1614 passes
    // 1600, so y becomes 518.
    height = std::min(height, screenH);
    y = std::clamp(y, 0, screenH - height);
  }
  return {0, static_cast<float>(y), static_cast<float>(width), static_cast<float>(height)};
}

// Takes the callback by value, because the sequence goes on after CaptureScreenShot has returned
// and must own what it calls later.
eng::Task ScreenShotController::CaptureSequence(int slot, onCaptureScreenShotComplete callback) {
  // Waits until the frame is drawn, so the read gets a finished picture in which the board's
  // frames and buttons are already hidden.
  co_await eng::EndOfFrame();
  const eng::Rect band = CaptureBand();
  const int width = static_cast<int>(band.w);
  const int height = static_cast<int>(band.h);
  eng::log::Info("CaptureScreen width = {}, height = {}", width, m_Height);
  std::optional<eng::Picture> read;
  if (eng::ScreenReader* reader = world().screenReader) read = reader->Read(0, static_cast<int>(band.y), width, height);
  auto picture = std::make_shared<eng::Picture>();
  // Only a picture of exactly the band's size with three channels is taken over; anything else
  // becomes the blank note.
  if (read && read->width == width && read->height == height && read->channels == 3) {
    *picture = std::move(*read);
  } else {
    // Nothing drawn to read (no window, or a band outside the frame): the note keeps
    // its size, in the frame's dark grey, so the board still behaves.
    eng::log::Warn("ScreenShotController: the frame could not be read; the note is blank");
    picture->width = width;
    picture->height = height;
    picture->channels = 3;
    // Three bytes per pixel: 1080 by 1169 takes 3787560 bytes. The factors are widened before they
    // are multiplied, so the product is not formed in int.
    picture->pixels.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3, 40);
  }
  picture->version = 1;
  m_CaptureScreenShotTexture = picture;
  // Marked and saved before the file is written. If the file never arrives, LoadPictures finds
  // none at the next start and sets the slot back to empty.
  m_ThumbnailInfo[static_cast<std::size_t>(slot)] = CONST_PIC_ARI;
  SaveThumbnailInfo();
  const std::filesystem::path path = FilePath(slot);
  if (!path.empty() && !picture->empty()) {
    eng::ObjectRef self(&object());
    Files().Write(picture, path, [self, path](const std::string& error) {
      if (!self) return;
      if (error.empty())
        eng::log::Info("image_path = {}", path.string());
      else
        eng::log::Error("ScreenShotController: {}: {}", path.string(), error);
    });
  }
  // Does not wait for the file, so the board shows the picture at once. A failed write is only
  // logged and does not reach the board.
  if (callback) callback(picture);
}

void ScreenShotController::DeleteFile(int _thumbnailNo, onDeleteFileComplete callback) {
  if (_thumbnailNo < 0 || _thumbnailNo > 3) {
    eng::log::Error("ScreenShotController: delete of slot {} (only 0..3 exist); ignored", _thumbnailNo);
    return;
  }
  m_ThumbnailInfo[static_cast<std::size_t>(_thumbnailNo)] = CONST_PIC_NASHI;
  SaveThumbnailInfo();
  const std::filesystem::path path = FilePath(_thumbnailNo);
  // The file has to go as well as the mark: LoadPictures loads any file it finds for an unlocked
  // slot, so one left behind would bring the picture back at the next start.
  if (!path.empty()) Files().Remove(path);
  // Called before this method returns, without waiting for the file to be removed.
  if (callback) callback();
}

}  // namespace game
