/*
 * Scrolls the item bar by index: the arrow messages change m_ScrollIndex and run Layout, which
 * brings the index into range, moves each cell to its place and tells it whether it is in view.
 * ResetScroll changes only the index, so the screen follows at the next Layout.
 */
#include "game/items/ItemScrollView.h"

#include <algorithm>

#include "engine/Fields.h"
#include "engine/Object.h"
#include "game/items/ItemCell.h"
#include "game/items/ItemController.h"

namespace game {

const eng::TypeInfo& ItemScrollView::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<ItemScrollView>(
      "ItemScrollView", {ENG_MSG(ItemScrollView, ScrollLeft), ENG_MSG(ItemScrollView, ScrollRight)},
      {ENG_FIELD(ItemScrollView, m_Content)});
  return t;
}

namespace {
std::vector<ItemCell*> CellsUnder(eng::Object* content) {
  std::vector<ItemCell*> out;
  if (!content) return out;
  for (eng::Object* child : content->Children()) {
    // An object already marked destroyed can still be among the children; counting it would leave
    // a gap in the bar.
    if (child->destroyed()) continue;
    if (auto* cell = child->GetComponent<ItemCell>()) out.push_back(cell);
  }
  return out;
}
}  // namespace

void ItemScrollView::Layout() {
  const auto cells = CellsUnder(m_Content.get());
  const int shown = ItemController::VisibleSlotCount();
  const int count = static_cast<int>(cells.size());
  // With 9 cells and 6 shown the index may run from 0 to 3. With 4 cells the inner max turns -2
  // into 0, since clamp needs an upper bound not below the lower one. This also pulls the index
  // back after cells were removed.
  m_ScrollIndex = std::clamp(m_ScrollIndex, 0, std::max(0, count - shown));
  const float width = object().hasRect() ? object().rect().sizeDelta.x : 600.f;
  // A width of 600 with 6 cells shown gives a step of 100 and puts the first place at -250. At
  // m_ScrollIndex 2, cell 0 has place -2, lands at -450 and is out of view.
  const float step = width / static_cast<float>(shown);
  // Cell i sits at the centre of visible place i - m_ScrollIndex.
  const float first = -width / 2 + step / 2;
  for (int i = 0; i < count; ++i) {
    eng::Object& o = cells[static_cast<std::size_t>(i)]->object();
    const int place = i - m_ScrollIndex;
    o.SetLocalPosition({first + step * static_cast<float>(place), 0, 0});
    cells[static_cast<std::size_t>(i)]->SetInView(place >= 0 && place < shown);
  }
}

void ItemScrollView::ResetScroll() { m_ScrollIndex = 0; }

void ItemScrollView::ScrollLeft() {
  if (m_ScrollIndex <= 0) return;
  --m_ScrollIndex;
  Layout();
}

void ItemScrollView::ScrollRight() {
  ++m_ScrollIndex;  // Layout keeps it in range
  Layout();
}

}  // namespace game
