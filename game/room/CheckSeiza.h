#pragma once

namespace eng {
class Component;
}

namespace game {

/// The constellation case's position check: which block belongs in which of the five
/// places, and the events that record a block standing right (16 to 20). A plain
/// helper made where it is used; `from` is the component on whose behalf it saves.
class CheckSeiza {
 public:
  explicit CheckSeiza(const eng::Component& from) : from_(from) {}
  /// True exactly when `item` is the right block for case position `pos` (0..4);
  /// false for any other position.
  static bool CheckSeizaPos(int pos, int item);
  /// The event recording block `item` in its right place, or 0 for no block.
  static int EventOf(int item);
  /// Records the block's event when it is right (saved at once).
  void PutSeizaCheck(int pos, int item) const;
  /// Clears the block's event when it was right, and writes the event table.
  void GetSeizaCheck(int pos, int item) const;

 private:
  const eng::Component& from_;
};

}  // namespace game
