#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/core/ShikakeTables.h"

namespace eng {
class Object;
}  // namespace eng

namespace game {

/// Axis that a turning piece turns about (the setting "Type" of the turning kinds).
enum class ShikakeAxis { x = 0, y = 1, z = 2 };

/// Direction in which a push button moves when pressed ("OsuHoko"). Kinds with four
/// directions count up and down as left.
enum class Hoko { forward = 0, back = 1, right = 2, left = 3, up = 4, down = 5 };

/// The frame every lock shares. The gimmick object sits directly under a screen's
/// root with the tag "UnitShikake"; its child "GrpButtonObj" holds the tap areas
/// (eng::Button with m_Target at the gimmick) and stays hidden until the screen's
/// camera has arrived ("MoveEnd"). The pieces it moves are room objects found by path
/// below the object tagged "RoomController" (or the kind's m_Tag) when it is created.
///
/// Messages: MoveEnd, OnOKButton, plus the kind's input operations.
/// Settings of every kind: m_EventNo, m_OnHint, m_HintNo, m_OnMoveScreenAfterUnlock,
/// m_MoveScreenNo. A kind registers m_OnDeleteItem/m_DeleteItemNo and m_Tag in its own
/// field table when it has them.
class UnitShikake : public eng::Component {
  ENG_COMPONENT(UnitShikake, eng::Component)
 public:
  /// Event flag (0..99) set and saved when the lock opens.
  int m_EventNo = 0;
  /// OK is refused until the hint flag(s) in m_HintNo are set.
  bool m_OnHint = false;
  /// The flag or flags that open the hint gate. Kinds with a single flag read an
  /// integer from content (held here as one entry), kinds with a list read a list;
  /// an empty list counts as open.
  std::vector<int> m_HintNo{0};
  /// After opening, change to m_MoveScreenNo one second later.
  bool m_OnMoveScreenAfterUnlock = false;
  int m_MoveScreenNo = 0;

  /// The tap areas; found at the child "GrpButtonObj" when created.
  eng::ObjectRef m_GrpButtonObj;

  void OnCreate() override;
  void ListLinks(eng::ContentLinks& out) const override;
  /// The camera has arrived: the padlock shows locked and the tap areas appear.
  void MoveEnd();
  /// The OK test: hint gate, then the kind's answer test; opens or plays the lock sound.
  void OnOKButton();

  /// True when the hint gate lets OK through.
  bool HintGateOpen() const;
  /// Whether m_HintNo is a list for this kind (content writes a list) or one flag.
  virtual bool HintIsList() const { return false; }

 protected:
  /// Only in the kinds that register them: remove this item on opening.
  bool m_OnDeleteItem = false;
  int m_DeleteItemNo = 0;
  /// Only in the kinds that register it: the tag under which piece paths are looked
  /// up; empty means "RoomController".
  std::string m_Tag;

  /// Name of the kind's display group shown from MoveEnd on ("GrpTextObj", ...), or
  /// empty for none.
  virtual std::string_view DisplayGroupName() const { return {}; }
  /// Whether set-up hides the tap areas (the picture puzzle keeps them).
  virtual bool HidesButtonsUntilMoveEnd() const { return true; }
  /// The kind's own set-up, after the tap areas and display group are found and hidden.
  virtual void SetUp() {}

  /// One setting of piece paths: its name and the paths it gives (a kind's common
  /// prefix included), each naming a piece below PieceRoot().
  struct PieceSetting {
    std::string key;
    std::vector<std::string> paths;
  };
  /// The kind's piece settings, in the order its set-up uses them. The content check
  /// lists them too, so a path content gives is checked before the lock ever runs.
  virtual std::vector<PieceSetting> PieceSettings() const { return {}; }
  /// A setting whose paths each sit behind `prefix` (a kind's common path).
  static PieceSetting Prefixed(std::string key, std::string_view prefix, std::span<const std::string> paths);
  /// The pieces of each setting of PieceSettings(), looked up through FindPiece.
  std::vector<std::vector<eng::ObjectRef>> FindSettingPieces();
  /// The same, one list in setting order.
  std::vector<eng::ObjectRef> FindAllSettingPieces();
  /// The tag below which pieces are looked up.
  std::string_view PieceTag() const {
    return m_Tag.empty() ? std::string_view("RoomController") : std::string_view(m_Tag);
  }
  /// The kind's answer test.
  virtual bool CheckAnswer() const = 0;
  /// After the lock sound of a refused OK (the press kinds clear their input here).
  virtual void OnRefused() {}
  /// After the tap areas are hidden on opening (before the flag is saved).
  virtual void OnOpening() {}

  /// The opening sequence: unlocked padlock, tap areas hidden, flag saved, the item
  /// removed (when configured), the timed screen change (when configured).
  void Open();

  /// The object below which piece paths are looked up (m_Tag or "RoomController"), or
  /// nullptr (logged once per gimmick).
  eng::Object* PieceRoot();
  /// The room piece at `path` below PieceRoot(); a missing one is logged with the
  /// gimmick, its setting `key` and the path, and gives nullptr.
  eng::Object* FindPiece(std::string_view key, std::string_view path);
  /// Each path of `paths` through FindPiece (nullptr entries for missing pieces).
  std::vector<eng::ObjectRef> FindPieces(std::string_view key, std::span<const std::string> paths,
                                         std::string_view prefix = {});
  /// A child of the gimmick object by path; missing ones are logged and give nullptr.
  eng::Object* FindOwnChild(std::string_view path);

  /// "PlayButtonTapSound" (or another effect) to "AudioMixerController".
  void PlaySound(const eng::MessageId& name) const;

  /// The live entries of the kind's table.
  static std::span<int> Table(ShikakeTable t) { return ShikakeTableEntries(t); }

  /// The push motion: unless busy (m_OnButton), becomes busy, sends the tap sound,
  /// puts `button` in by m_MoveValue along `dir` at once, holds 0.05 s and comes back in
  /// 0.05 s; `atHoldEnd` runs before the way back, `atEnd` when it is back, then the
  /// gimmick is free. `lastDir` is the last direction the kind knows: later ones count
  /// as it. Returns false when the tap was ignored.
  bool Push(eng::Object* button, Hoko dir, Hoko lastDir, float moveValue, std::function<void()> atHoldEnd,
            std::function<void()> atEnd);
  /// Busy flag of the push motion and the other animations that take no taps meanwhile.
  bool m_OnButton = false;

 private:
  eng::ObjectRef displayGroup_;
  bool warnedRoot_ = false;
};

}  // namespace game
