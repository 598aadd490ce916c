#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace game {

/// The scroll area of the item bar. It lays the cells under m_Content out left to
/// right, one step apart, where a step is the area's width divided by the number of
/// cells it shows (ItemController::VisibleSlotCount), and shows only the cells that
/// lie inside it (nothing on screen clips pictures, so cells outside are switched
/// off instead). The arrows scroll it by one cell.
///
/// Messages: ScrollLeft, ScrollRight.
class ItemScrollView : public eng::Component {
  ENG_COMPONENT(ItemScrollView, eng::Component)
 public:
  /// The object holding the cells (ItemController's m_ItemCellContentObj).
  eng::ObjectRef m_Content;
  /// Index of the first cell shown (run time; kept in 0..max(0, cells - shown)).
  int m_ScrollIndex = 0;

  /// Places every cell and switches the ones outside the area off.
  void Layout();
  /// Back to the first cell (the bar is rebuilt).
  void ResetScroll();
  /// Shows one earlier cell; nothing at the start.
  void ScrollLeft();
  /// Shows one later cell; nothing when the last cell is shown.
  void ScrollRight();
};

}  // namespace game
