#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Picture.h"
#include "engine/Ref.h"

namespace game {

class ScreenShotFiles;

/// The four screenshot notes: each slot's state, its picture file "ssN.png" in the
/// persistent data folder, the pictures in memory, capturing into a slot and emptying
/// one. On the object tagged "ScreenShotController" for the whole main scene.
///
/// Slot states go 2 (locked) → 0 by a reward, 0 → 1 by a capture, 1 → 0 by a deletion
/// or a new game; "ThumbnailInfo" holds them as four digits and is flushed on every
/// change. The frame is read at its end; encoding and file writes run on a worker
/// (ScreenShotFiles), so a capture never stalls a frame and a file is written whole or
/// not at all. A file that is missing or fails to decode is an empty slot.
class ScreenShotController : public eng::Component {
  ENG_COMPONENT(ScreenShotController, eng::Component)
 public:
  static constexpr int CONST_PIC_NASHI = 0;  ///< unlocked, no picture
  static constexpr int CONST_PIC_ARI = 1;    ///< unlocked, holds a picture
  static constexpr int CONST_LOCK = 2;       ///< locked
  static constexpr int CONST_ASPECT_916 = 0;
  static constexpr int CONST_ASPECT_34 = 1;
  static constexpr int CONST_ASPECT_919 = 2;
  static constexpr std::string_view CONST_KEY_THUMPNAIL_INFO = "ThumbnailInfo";
  /// Child of the object tagged "CanvasUI" that the note board and the gate go under.
  static constexpr std::string_view kBoardParentPath = "Panel/BoardCanvas";

  /// Receives the captured picture (never null; may be empty when nothing could be read).
  using onCaptureScreenShotComplete = std::function<void(const eng::PicturePtr&)>;
  using onDeleteFileComplete = std::function<void()>;

  /// Slot states, process-wide: set when the controller is created.
  static inline std::array<int, 4> m_ThumbnailInfo{CONST_LOCK, CONST_LOCK, CONST_LOCK, CONST_LOCK};
  std::array<std::string, 4> m_FileName{"ss1.png", "ss2.png", "ss3.png", "ss4.png"};
  /// Slot pictures; shared with the note board, which puts new captures in. Null or
  /// stale for slots that are not 1.
  std::array<eng::PicturePtr, 4> m_ScreenShotTexture{};
  eng::PicturePtr m_CaptureScreenShotTexture;
  /// CONST_ASPECT_916, _34 or _919, from the screen at creation.
  int m_AspectSizeFlag = CONST_ASPECT_916;
  /// Height in pixels of the captured band (truncated when the picture is made).
  float m_Height = 0;
  /// Distance in pixels of the band from the bottom edge of the screen.
  float m_RectY = 0;
  eng::TemplateRef m_NoteBoardPrefab{"Board/NoteBoard"};
  eng::TemplateRef m_NoteBoard34Prefab{"Board/NoteBoard34"};
  eng::TemplateRef m_NoteBoard919Prefab{"Board/NoteBoard919"};
  eng::TemplateRef m_WatchAdsScreenShotBoardPrefab{"Board/WatchAdsScreenShotBoard"};
  /// The note board created last (null once it is gone).
  eng::ObjectRef m_NoteBoardObj;

  ScreenShotController();
  ~ScreenShotController() override;

  /// The camera button: the gate while every slot is locked, else hides the play
  /// buttons and opens the note board of the size class.
  void OnScreenShotButton();
  /// A rewarded video paid: the first unlocks slots 0 and 1, each further one the
  /// lowest locked slot. Writes "ThumbnailInfo".
  void UnlockScreenShot();
  /// A locked thumbnail was tapped: the gate with the slot-unlock text.
  void DispWatchAdsScreenShotBoardUnlockThumbnail();
  /// New game: every file goes, unlocked slots become empty, locked ones stay locked.
  void AllDeleteFile();
  /// Captures the screen band into slot `_thumbnailNo` (0..3) at the end of the
  /// current frame; `callback` runs right after the read-back with the picture (the
  /// file is written afterwards on the worker). Out of range: logged, ignored.
  void CaptureScreenShot(int _thumbnailNo, onCaptureScreenShotComplete callback);
  /// Empties slot `_thumbnailNo` and deletes its file; `callback` runs at once.
  void DeleteFile(int _thumbnailNo, onDeleteFileComplete callback);

  /// The band a capture reads, in whole screen pixels from the lower-left corner: the
  /// screen's width, m_Height high, m_RectY above the bottom (both truncated), moved
  /// down (and cut to the screen's height) where it would reach past the top edge.
  eng::Rect CaptureBand() const;
  /// The slot's file: the persistent data folder, "/", m_FileName[slot].
  std::filesystem::path FilePath(int slot) const;
  /// Blocks until every queued file write and deletion has run (tests, benchmarks).
  void WaitForFiles();
  /// The file worker's figures (nullptr before the first file job).
  const ScreenShotFiles* files() const { return files_.get(); }

  void OnCreate() override;
  void OnDestroy() override;

 private:
  eng::Task CaptureSequence(int slot, onCaptureScreenShotComplete callback);
  void ReadThumbnailInfo();
  void SetSizeClass();
  void LoadPictures();
  void SaveThumbnailInfo();
  void OpenGate(const eng::MessageId& term);
  eng::Object* BoardParent();
  ScreenShotFiles& Files();

  std::unique_ptr<ScreenShotFiles> files_;
};

}  // namespace game
