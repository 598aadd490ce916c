/*
 * Takes snapshots of the player's progress, compares them and writes them as saves. FromGame
 * brings the live state into one canonical form, which lets Key identify it and Diff compare it
 * field by field. A Change from Diff can be laid over another state using With, and WriteTo stores
 * a state under the keys of a saved game.
 */
#include "game/solver/ProgressState.h"

#include <algorithm>

#include "engine/SaveStore.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"
#include "game/core/SaveCodec.h"

namespace game::solver {

namespace {
using AC = ApplicationController;
using Info = Const::ItemInfo;

// Selected and zoomed are ways of looking at an item held in the bar.
int Canonical(int state) { return state == Info::SELECT_ITEM || state == Info::ZOOM_ITEM ? Info::GET_ITEM : state; }
}  // namespace

ProgressState ProgressState::FromGame() {
  ProgressState s;
  s.flags = AC::eventInfo;
  for (std::size_t i = 0; i < s.items.size(); ++i) s.items[i] = Canonical(AC::itemInfo[i]);
  for (int v : AC::itemTBL)
    if (v != Const::Item::EMPTY_SLOT) s.held.push_back(v);
  // Sorting removes the slot order: a bar holding 7 then 3 and one holding 3 then 7 both become
  // {3, 7} and share a key.
  std::sort(s.held.begin(), s.held.end());
  s.seiza = AC::seizaPos;
  return s;
}

std::string ProgressState::Key() const {
  std::string k = savecodec::EncodeFlags(flags);
  k += '|';
  k += savecodec::EncodeDigits(items);
  k += '|';
  // The comma after each number keeps items apart: {1, 12} gives "1,12,", while {11, 2} would
  // otherwise run together into the same "112".
  for (int v : held) k += std::to_string(v) + ",";
  k += '|';
  k += savecodec::EncodeDigits(seiza);
  return k;
}

void ProgressState::WriteTo(eng::SaveStore& store) const {
  using Key = Const::PlayerPrefsKey;
  store.SetInt(Key::SaveGameOn, Const::SaveGame::DATA_ARI);
  store.SetString(Key::EventInfo, savecodec::EncodeFlags(flags));
  store.SetString(Key::ItemInfo, savecodec::EncodeDigits(items));
  // Slots beyond the held items are written as empty, so nothing from an earlier save remains in
  // them.
  for (std::size_t i = 0; i < Key::ItemSlot.size(); ++i)
    store.SetInt(Key::ItemSlot[i], i < held.size() ? held[i] : Const::Item::EMPTY_SLOT);
  store.SetString(Key::SeizaPos, savecodec::EncodeDigits(seiza));
  store.Flush();
}

bool ProgressState::Change::additive() const {
  // A cleared flag or a changed place in the case rules the move out at once. A change with
  // nothing in it counts as additive.
  if (!flagsCleared.empty() || !seiza.empty()) return false;
  return std::all_of(items.begin(), items.end(), [](const auto& p) { return p.second == Info::GET_ITEM; });
}

std::string ProgressState::Change::ToString() const {
  std::string s;
  // Puts a space before every part but the first: flag 11 set and item 7 going to state 1 give
  // "E11 I7:1".
  auto add = [&](const std::string& part) { s += (s.empty() ? "" : " ") + part; };
  for (int f : flagsSet) add("E" + std::to_string(f));
  for (int f : flagsCleared) add("-E" + std::to_string(f));
  for (auto [item, state] : items) add("I" + std::to_string(item) + ":" + std::to_string(state));
  for (auto [place, block] : seiza) add("P" + std::to_string(place) + ":" + std::to_string(block));
  return s.empty() ? "nothing" : s;
}

// The held list is not compared, since With rebuilds the bar from the item states; a difference in
// the bar alone goes unreported.
ProgressState::Change ProgressState::Diff(const ProgressState& before) const {
  Change c;
  for (std::size_t i = 0; i < flags.size(); ++i) {
    if (flags[i] && !before.flags[i]) c.flagsSet.push_back(static_cast<int>(i));
    if (!flags[i] && before.flags[i]) c.flagsCleared.push_back(static_cast<int>(i));
  }
  for (std::size_t i = 0; i < items.size(); ++i)
    if (items[i] != before.items[i]) c.items.emplace_back(static_cast<int>(i), items[i]);
  for (std::size_t i = 0; i < seiza.size(); ++i)
    if (seiza[i] != before.seiza[i]) c.seiza.emplace_back(static_cast<int>(i), seiza[i]);
  return c;
}

ProgressState ProgressState::With(const Change& c) const {
  ProgressState s = *this;
  for (int f : c.flagsSet) s.flags[static_cast<std::size_t>(f)] = true;
  for (int f : c.flagsCleared) s.flags[static_cast<std::size_t>(f)] = false;
  for (auto [item, state] : c.items) {
    s.items[static_cast<std::size_t>(item)] = state;
    auto at = std::find(s.held.begin(), s.held.end(), item);
    // The search result guards against duplicates: an item already in the bar is not added again,
    // and one that is absent is not erased.
    if (state == Info::GET_ITEM && at == s.held.end()) s.held.push_back(item);
    if (state != Info::GET_ITEM && at != s.held.end()) s.held.erase(at);
  }
  // New items were appended at the end, so the ascending order must be restored: {3, 12} plus 7
  // becomes {3, 7, 12}. Unsorted, equal states would get different keys.
  std::sort(s.held.begin(), s.held.end());
  for (auto [place, block] : c.seiza) s.seiza[static_cast<std::size_t>(place)] = block;
  return s;
}

}  // namespace game::solver
