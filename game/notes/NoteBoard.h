#pragma once

#include <array>

#include "engine/Math.h"
#include "engine/Picture.h"
#include "engine/Ref.h"
#include "engine/Ui.h"
#include "game/core/Board.h"

namespace game {

class ScreenShotController;

/// The note board: a large photo frame, four thumbnails, capture, return and delete.
/// Its parts are found by name below the board when it is created (a missing one is
/// skipped). The photo frames are then laid exactly over the band the store captures
/// (the large picture inside them by the template's border), so what the player sees
/// framed is what the note keeps on every screen shape; the other parts stay where
/// the template put them. Opens on the lowest empty slot in capture mode, else on
/// slot 0's picture.
/// While capturing, the frames and buttons are hidden so the note shows the room.
/// m_OnButton blocks thumbnail, capture and delete taps while
/// one of them is under way. Every close brings the play buttons back and clears
/// onMoveLock.
class NoteBoard : public Board {
  ENG_COMPONENT(NoteBoard, Board)
 public:
  static constexpr int CONST_PIC_NASHI = 0;
  static constexpr int CONST_PIC_ARI = 1;
  static constexpr int CONST_LOCK = 2;
  /// Frame colour of unselected thumbnails (white).
  static constexpr eng::Color CONST_NOMAL_COLOR{1, 1, 1, 1};
  /// Frame colour of the selected thumbnail (108, 146, 255).
  static constexpr eng::Color CONST_SELECT_COLOR{108 / 255.f, 146 / 255.f, 1, 1};

  ScreenShotController* screenShotController = nullptr;
  eng::Object* m_PhotoFrameImageObj = nullptr;
  eng::Object* m_PhotoFrameWakuImageObj = nullptr;
  eng::Object* m_CaputureImageObj = nullptr;
  eng::RawImage* m_CaputureImage = nullptr;
  eng::Object* CaptureButtonObj = nullptr;
  eng::Object* m_ReturnButtonObj = nullptr;
  eng::Object* m_DeleteButtonObj = nullptr;
  std::array<eng::Object*, 4> m_ThumbnailImageObj{};
  std::array<eng::RawImage*, 4> m_ThumbnailImage{};
  std::array<eng::Object*, 4> m_LockImageObj{};
  std::array<eng::Object*, 4> m_CameraImageObj{};
  std::array<eng::Image*, 4> m_ThumbnailFrameImage{};
  eng::Object* m_FlashImageObj = nullptr;
  /// Selected slot, 0..3.
  int m_SelectThumbnailNo = 0;

  void OnCaptureButton();
  void OnReturnButton();
  void OnDeleteButton();
  void OnThumbnailButton1() { ThumbnailButtonProc(0); }
  void OnThumbnailButton2() { ThumbnailButtonProc(1); }
  void OnThumbnailButton3() { ThumbnailButtonProc(2); }
  void OnThumbnailButton4() { ThumbnailButtonProc(3); }

  void OnCreate() override;

  enum class Mode { Capture, Picture, Capturing };
  /// The display mode shown last.
  Mode mode() const { return mode_; }

 private:
  void PlaceOverCaptureBand();
  int SlotState(int slot) const;
  void ThumbnailButtonProc(int slot);
  void SetMode(Mode mode, const eng::PicturePtr& picture = nullptr);
  void SetSelectColor();
  void Close();
  eng::Task CaptureSequence();

  Mode mode_ = Mode::Capture;
};

}  // namespace game
