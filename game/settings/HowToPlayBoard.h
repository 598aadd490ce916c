#pragma once

#include <array>

#include "engine/Ref.h"
#include "game/core/Board.h"

namespace eng {
class Object;
}

namespace game {

/// The five-page how-to-play guide. Previous and next step through the pages with
/// wrap-around (previous from page 1 shows page 5, next from page 5 page 1); each
/// tap is ignored while busy and acts after a 0.5 punch of its picture for 0.1 s.
/// Its content starts with page 1 shown and the others hidden.
class HowToPlayBoard : public Board {
  ENG_COMPONENT(HowToPlayBoard, Board)
 public:
  eng::ObjectRef m_Page1Obj, m_Page2Obj, m_Page3Obj, m_Page4Obj, m_Page5Obj;
  eng::ObjectRef m_LeftButtonObj, m_RightButtonObj, m_CloseButtonObj;
  eng::ObjectRef m_LeftButtonImageObj, m_RightButtonImageObj, m_CloseImageObj;
  /// The board's frame (optional). On 3:4 screens, where the buttons move up into the
  /// board, the frame grows to 800 x 960 and the pages rise by 60 so that the buttons
  /// and the page marks placed for that shape sit on the board clear of the pictures.
  eng::ObjectRef m_FrameObj;
  /// The pages in order, filled when the board is created. Run-time only.
  std::array<eng::Object*, 5> m_PageObjTable{};
  /// Index of the page shown, 0..4.
  int m_PageNo = 0;

  void OnLeftButton();
  void OnRightButton();
  void OnCloseButton();

  void OnCreate() override;

 private:
  void Step(int delta, eng::Object* image);
};

}  // namespace game
