/*
 * Turns the saved tables into digit strings and back, and holds the rules for accepting what comes
 * back. Long tables (flags, item states) are read entry by entry, so one bad character costs one
 * entry. Short puzzle values are taken whole or refused. The constellation layout is also checked
 * against the item states, because both record where a block is; RepairedSeizaPos builds a layout
 * from the states alone.
 */
#include "game/core/SaveCodec.h"

#include "game/core/Const.h"

namespace game::savecodec {

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr std::array<std::string_view, 5> kSuji3Answers{"357", "375", "537", "573", "735"};
constexpr std::array<int, 5> kInitSeizaPos{0, 0, Const::Item::SEIZA_YAGI, Const::Item::SEIZA_SASORI, 0};
}  // namespace

std::string EncodeFlags(const std::array<bool, 100>& flags) {
  std::string s(flags.size(), '0');
  for (std::size_t i = 0; i < flags.size(); ++i)
    if (flags[i]) s[i] = '1';
  return s;
}

// The caller's array supplies the fallback values, so it must hold sensible ones beforehand. A
// digit such as '7' clears its flag and still counts as readable.
bool DecodeFlags(std::string_view s, std::array<bool, 100>& flags) {
  bool clean = s.size() >= flags.size();
  for (std::size_t i = 0; i < flags.size() && i < s.size(); ++i) {
    if (!IsDigit(s[i])) {
      clean = false;
      continue;
    }
    flags[i] = s[i] == '1';
  }
  return clean;
}

// The string starts as all '0', so a value out of range simply stays that way: 3, 12, 5 becomes
// "305". `*clean` is only ever lowered, so the caller sets it to true first.
std::string EncodeDigits(const int* values, std::size_t count, bool* clean) {
  std::string s(count, '0');
  for (std::size_t i = 0; i < count; ++i) {
    if (values[i] >= 0 && values[i] <= 9) {
      s[i] = static_cast<char>('0' + values[i]);
    } else if (clean) {
      *clean = false;
    }
  }
  return s;
}

bool IsItemInfoCode(int v) {
  using I = Const::ItemInfo;
  return v == I::NO_ITEM || v == I::GET_ITEM || v == I::SELECT_ITEM || v == I::PUT_ITEM || v == I::ZOOM_ITEM ||
         v == I::DELETE_ITEM;
}

bool DecodeItemInfo(std::string_view s, std::array<int, 30>& items) {
  bool clean = s.size() >= items.size();
  for (std::size_t i = 0; i < items.size() && i < s.size(); ++i) {
    // -1 is no item state, so a non-digit and an unused digit such as '7' are refused by the same
    // test.
    const int v = IsDigit(s[i]) ? s[i] - '0' : -1;
    if (!IsItemInfoCode(v)) {
      clean = false;
      continue;
    }
    items[i] = v;
  }
  return clean;
}

bool IsSlotValue(int v) { return (v >= 0 && v <= Const::Item::LAST_NAMED) || v == Const::Item::EMPTY_SLOT; }

std::string SlotKey(int index, std::string_view prefix) { return std::string(prefix) + std::to_string(index + 1); }

std::optional<std::array<int, 4>> DecodeRiddleMoon(std::string_view s) {
  if (s.size() != 4) return std::nullopt;
  std::array<int, 4> out{};
  for (std::size_t i = 0; i < 4; ++i) {
    if (s[i] < '0' || s[i] > '6') return std::nullopt;
    out[i] = s[i] - '0';
    // Compares with the digits already read: "0123" passes, "0120" fails at its last digit.
    for (std::size_t j = 0; j < i; ++j)
      if (out[j] == out[i]) return std::nullopt;
  }
  return out;
}

bool IsSuji3Answer(std::string_view s) {
  for (std::string_view a : kSuji3Answers)
    if (s == a) return true;
  return false;
}

const std::array<std::string_view, 5>& Suji3Answers() { return kSuji3Answers; }

std::optional<std::array<int, 5>> DecodeSeizaPos(std::string_view s) {
  if (s.size() != 5) return std::nullopt;
  std::array<int, 5> out{};
  for (std::size_t i = 0; i < 5; ++i) {
    if (s[i] < '0' || s[i] > '0' + Const::Item::SEIZA_YAGI) return std::nullopt;
    out[i] = s[i] - '0';
    // 0 marks an empty position and may repeat, so only blocks are compared.
    for (std::size_t j = 0; out[i] != 0 && j < i; ++j)
      if (out[j] == out[i]) return std::nullopt;
  }
  return out;
}

const std::array<int, 5>& InitSeizaPos() { return kInitSeizaPos; }

bool FitsItemStates(const std::array<int, 5>& pos, const std::array<int, 30>& itemInfo) {
  for (int block : pos) {
    if (block == 0) continue;
    // A block's number is also its index in the item table, so `pos` must hold values from 0 to
    // 29; DecodeSeizaPos keeps within that.
    const int state = itemInfo[static_cast<std::size_t>(block)];
    if (state != Const::ItemInfo::NO_ITEM && state != Const::ItemInfo::PUT_ITEM) return false;
  }
  return true;
}

// Stricter than FitsItemStates: a PUT_ITEM block is dropped too, as its state does not tell which
// position it was put in. With SEIZA_YAGI taken and SEIZA_SASORI untouched the result is 0, 0, 0,
// SEIZA_SASORI, 0.
std::array<int, 5> RepairedSeizaPos(const std::array<int, 30>& itemInfo) {
  std::array<int, 5> pos = kInitSeizaPos;
  for (int& block : pos)
    if (block != 0 && itemInfo[static_cast<std::size_t>(block)] != Const::ItemInfo::NO_ITEM) block = 0;
  return pos;
}

}  // namespace game::savecodec
