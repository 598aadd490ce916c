#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace eng {
class World;
}

namespace game {

class ItemCell;
struct ChangeItemInfo;

/// The inventory: the twelve-slot item bar and every change of the item tables
/// (ApplicationController::itemInfo and ::itemTBL). One per main scene, on the
/// object tagged "ItemController". Everything that gives, takes, places or changes
/// an item sends this controller a message.
///
/// Messages: InitItemProc, GetItem (int), GetAgainItem (int), PutItem (int),
/// DeleteItem (int), SetActiveItemSlot (bool), ChangeItemTaiyoParts,
/// SetActiveArrowObj (bool), ChangeItem (ChangeItemInfo).
///
/// The controller reaches its own cells directly, not through the "ItemCell" tag,
/// so deletes and changes also land while the bar is hidden (cinema mode).
class ItemController : public eng::Component {
  ENG_COMPONENT(ItemController, eng::Component)
 public:
  /// Number of entries m_ItemSprite always has (content may list fewer).
  static constexpr std::size_t kItemSpriteCount = 40;

  // --- scene settings -----------------------------------------------------------
  /// The whole bar (cells, arrows, frame); shown and hidden as one.
  eng::ObjectRef m_GrpItemSlotObj;
  /// The scroll-hint arrows; children "Robj" (right) and "Lobj" (left).
  eng::ObjectRef m_ArrowObj;
  /// Template of one cell (an object with an ItemCell).
  eng::TemplateRef m_ItemCellPrefab;
  /// Scrolling content under which the cells are made, left to right in creation order.
  eng::ObjectRef m_ItemCellContentObj;
  /// The visible scroll area of the bar (an interface object; may carry an ItemScrollView).
  eng::ObjectRef m_ItemScrollViewRT;
  /// Item pictures by item number; padded to kItemSpriteCount entries when created.
  /// An empty entry shows the cell's m_EmptyImage.
  std::vector<eng::PictureRef> m_ItemSprite;
  /// The pickup sound, played on the controller's own sound source (made when the
  /// component is created) at effectVolume unless sound is off. Empty plays nothing.
  eng::SoundRef m_AudioSource;

  /// The controller of the running scene (by its tag), or nullptr.
  static ItemController* Find(const eng::World& world);
  /// How many cells the scroll area shows at once for the current aspect class:
  /// 8 on 3:4, 7 on 41:59, 6 otherwise. More items than this show the arrows.
  static int VisibleSlotCount();

  void OnCreate() override;
  void OnDestroy() override;

  // --- messages -------------------------------------------------------------------
  /// Rebuilds the bar from itemTBL: shows it, sizes the scroll area and places the
  /// arrows for the aspect class, replaces every cell, applies the arrow rule.
  void InitItemProc();
  /// First pickup of `item`: sound, "UnDispGetItemObj" to "RoomController", state
  /// GET_ITEM and a slot (GetItemProc), then "DispZoomItemBoard" to "UIController".
  void GetItem(int item);
  /// GetItemProc alone (a placed item coming back): no sound, room message or board.
  void GetAgainItem(int item);
  /// State PUT_ITEM, its cell removed (its slot becomes 99), arrow rule.
  void PutItem(int item);
  /// State DELETE_ITEM, its cell removed (its slot becomes 99), arrow rule.
  void DeleteItem(int item);
  /// Shows or hides m_GrpItemSlotObj.
  void SetActiveItemSlot(bool on);
  /// The first triangle button set: SANKAKU_BUTTON is deleted and SANKAKU_BUTTON_1KO
  /// takes its slot and cell, selected, so the second one can be set at once.
  void ChangeItemTaiyoParts();
  /// Shows or hides the arrows.
  void SetActiveArrowObj(bool on);
  /// An item set into a fixture turns into another one: before → DELETE_ITEM,
  /// after → SELECT_ITEM (still in hand, as with the triangle buttons), after takes
  /// before's slot and cell picture. Without a slot holding before only the states change.
  void ChangeItem(const ChangeItemInfo& info);

  /// Picture of `item` (m_ItemSprite entry); empty for an empty entry or a number
  /// outside the list.
  eng::PictureRef GetItemImage(int item) const;

  // --- internals (public for the zoom board and tests) -------------------------------
  /// itemInfo[item] = GET_ITEM, saved; into the slot table (SetItemTBL); arrow rule.
  void GetItemProc(int item);
  /// Packs the slot table, puts `item` into the first empty slot, makes its cell and
  /// saves all twelve slots. With all twelve slots taken nothing but the packing happens.
  void SetItemTBL(int item);
  /// Writes slots 0..11 under "Item1".."Item12", then flushes once.
  void SaveItemField();
  /// Arrows shown exactly when more slots are taken than the scroll area shows.
  void SetDispArrow();
  /// Lays the cells out again (after cells were made or removed).
  void RefreshLayout();
  /// The living cells in bar order.
  std::vector<ItemCell*> Cells() const;

 private:
  // The common part of both changes: states written, the slot replaced and saved.
  // False when the old item holds no slot, so there is no cell to update.
  bool ReplaceInBar(const ChangeItemInfo& info);
  ItemCell* MakeCell(int item);
  void RemoveItem(int item, int state);

  int audioSource_ = 0;
};

}  // namespace game
