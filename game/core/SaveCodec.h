#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace game::savecodec {

// The text forms of the saved tables: one character per entry in index order, no
// separator, no length prefix. Pure functions of their arguments: no store, no log,
// no game state, so every rule of a damaged save is testable on its own.

/// "EventInfo": 100 characters, '1' where a flag is set, '0' elsewhere.
std::string EncodeFlags(const std::array<bool, 100>& flags);
/// Fills `flags` from `s`: character i sets flag i when it is '1', clears it on any other
/// digit. An entry whose character is missing or no digit keeps its value; characters
/// past 100 are ignored. Returns false when some entry could not be read.
bool DecodeFlags(std::string_view s, std::array<bool, 100>& flags);

/// One decimal digit per entry ("ItemInfo", "SeizaPos"). A value that is no single
/// digit is written as '0' and `*clean` (when given) becomes false.
std::string EncodeDigits(const int* values, std::size_t count, bool* clean = nullptr);
template <std::size_t N>
std::string EncodeDigits(const std::array<int, N>& values, bool* clean = nullptr) {
  return EncodeDigits(values.data(), N, clean);
}

/// True for the codes of Const::ItemInfo (0 to 4 and 9).
bool IsItemInfoCode(int v);
/// "ItemInfo" into `items`: an entry whose character is missing or no item state code
/// keeps its value; characters past 30 are ignored. False when some entry could not be read.
bool DecodeItemInfo(std::string_view s, std::array<int, 30>& items);

/// An "Item1".."Item12" value: an item number (0 to Const::Item::LAST_NAMED) or 99 (empty).
bool IsSlotValue(int v);
/// The store key of slot `index` (0..11): "Item1".."Item12"; `prefix` "SaveItem" gives the snapshot keys.
std::string SlotKey(int index, std::string_view prefix = "Item");

/// "RiddleMoon": exactly four different digits 0..6, else nothing.
std::optional<std::array<int, 4>> DecodeRiddleMoon(std::string_view s);
/// "RiddleSuji3": one of the five answers "357", "375", "537", "573", "735".
bool IsSuji3Answer(std::string_view s);
/// The five three-digit answers, in the order the draw picks from.
const std::array<std::string_view, 5>& Suji3Answers();

/// "SeizaPos": exactly five characters '0'..'5', no block (1..5) in two positions.
std::optional<std::array<int, 5>> DecodeSeizaPos(std::string_view s);
/// The start layout of the constellation case: 0, 0, SEIZA_YAGI, SEIZA_SASORI, 0.
const std::array<int, 5>& InitSeizaPos();
/// True when every block of `pos` may lie in the case by the item states: never
/// taken (NO_ITEM) or put there (PUT_ITEM); in any other state it is in the bar or gone.
bool FitsItemStates(const std::array<int, 5>& pos, const std::array<int, 30>& itemInfo);
/// The start layout holding only the blocks whose state is NO_ITEM, so that no block
/// is ever in two places.
std::array<int, 5> RepairedSeizaPos(const std::array<int, 30>& itemInfo);

}  // namespace game::savecodec
