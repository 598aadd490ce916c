/*
 * Gives access by name to process-wide state, through one compile-time table whose rows pair a
 * field's name with a reader and a resetter. ReadStateField searches the rows and has the matching
 * reader turn the value into text; ResetProcessState runs every row's resetter, so one row makes a
 * field both readable and resettable. State held outside ApplicationController is reset by
 * separate calls, and the language code is read by a branch of its own.
 */
#include "game/core/StateTable.h"

#include <spdlog/fmt/fmt.h>

#include <array>
#include <span>
#include <type_traits>

#include "game/ads/Register.h"
#include "game/core/ApplicationController.h"
#include "game/core/AspectCamera.h"
#include "game/core/Const.h"
#include "game/core/Localization.h"
#include "game/core/Register.h"

namespace game {

namespace {

using AC = ApplicationController;

std::string Text(bool v) { return v ? "true" : "false"; }
std::string Text(int v) { return std::to_string(v); }
std::string Text(float v) { return fmt::format("{:.6g}", v); }
std::string Text(const std::string& v) { return v; }

// Serves the fields that are no array; for a std::array the overload below is more specialised and
// is chosen instead.
template <typename T>
std::optional<std::string> Format(const T& v, std::optional<int> index) {
  if (index) return std::nullopt;
  return Text(v);
}

template <typename T, std::size_t N>
std::optional<std::string> Format(const std::array<T, N>& a, std::optional<int> index) {
  if (!index) {
    std::string out;
    for (std::size_t i = 0; i < N; ++i) {
      if (i) out += ',';
      out += Text(static_cast<T>(a[i]));
    }
    return out;
  }
  if (*index < 0 || static_cast<std::size_t>(*index) >= N) return std::nullopt;
  return Text(static_cast<T>(a[static_cast<std::size_t>(*index)]));
}

// One row per process-wide field: how to read it and how to put it back to its
// start value. Every start value is the value-initialised one (0, false, "").
struct Entry {
  std::string_view name;
  std::optional<std::string> (*read)(std::optional<int> index);
  void (*reset)();
};

// The field's address is a template argument, so each field gets its own plain function, which a
// constexpr row can point to.
template <auto* Field>
std::optional<std::string> Read(std::optional<int> index) {
  return Format(*Field, index);
}
// Lock tables become all 0 here as well, even those whose row lists start values:
// shikakeNarabikae4Pass reads 0,0,0,0 until ResetShikakeTables writes 2,3,1,0.
template <auto* Field>
void Reset() {
  *Field = std::remove_reference_t<decltype(*Field)>{};
}

#define OBS_STATE(field) \
  Entry { #field, &Read < &AC::field>, &Reset < &AC::field> }

// A field without a row reads as nullopt and keeps its value through ResetProcessState. Lock
// tables get their rows from OBS_SHIKAKE_TABLES, so a new one needs no edit here.
constexpr std::array kFields{
    OBS_STATE(OnAdsTest),
    OBS_STATE(onDebugMode),
    OBS_STATE(m_OnDispButtonArea),
    OBS_STATE(versionNo),
    OBS_STATE(buildNo),
    OBS_STATE(soundOn),
    OBS_STATE(language),
    OBS_STATE(musicVolume),
    OBS_STATE(effectVolume),
    OBS_STATE(saveGameOn),
    OBS_STATE(onAspect34),
    OBS_STATE(onAspect919),
    OBS_STATE(onAspect12),
    OBS_STATE(onAspect4159),
    OBS_STATE(onMoveLock),
    OBS_STATE(eventInfo),
    OBS_STATE(itemInfo),
    OBS_STATE(itemTBL),
    OBS_STATE(hintNo),
    OBS_STATE(nowScreenNo),
    OBS_STATE(beforeScreenNo),
    OBS_STATE(moveScreenButton),
#define OBS_SHIKAKE_STATE(name, ...) OBS_STATE(name),
    OBS_SHIKAKE_TABLES(OBS_SHIKAKE_STATE)
#undef OBS_SHIKAKE_STATE
    OBS_STATE(onGDPR),
    OBS_STATE(onDispConsentForm),
    OBS_STATE(riddleMoon),
    OBS_STATE(riddleSuji3),
    OBS_STATE(seizaPos),
    OBS_STATE(floor),
};

#undef OBS_STATE

struct Code {
  std::string_view name;
  int value;
};
// savecodec::IsItemInfoCode lists the same six codes; a new code has to go into both, and the
// array size must grow with it.
constexpr std::array<Code, 6> kItemInfoCodes{{
    {"NO_ITEM", Const::ItemInfo::NO_ITEM},
    {"GET_ITEM", Const::ItemInfo::GET_ITEM},
    {"SELECT_ITEM", Const::ItemInfo::SELECT_ITEM},
    {"PUT_ITEM", Const::ItemInfo::PUT_ITEM},
    {"ZOOM_ITEM", Const::ItemInfo::ZOOM_ITEM},
    {"DELETE_ITEM", Const::ItemInfo::DELETE_ITEM},
}};

}  // namespace

std::optional<std::string> ReadStateField(std::string_view name, std::optional<int> index) {
  for (const Entry& e : kFields)
    if (e.name == name) return e.read(index);
  // This name has no row, so the rule that a plain value takes no index is applied here by hand.
  if (name == "languageCode" && !index) return Localization::currentLanguageCode();
  return std::nullopt;
}

std::optional<int> ItemInfoCode(std::string_view memberName) {
  for (const Code& c : kItemInfoCodes)
    if (c.name == memberName) return c.value;
  return std::nullopt;
}

void ResetProcessState() {
  for (const Entry& e : kFields) e.reset();
  AspectCamera::ResetShared();
  ResetAdsState();
  Localization::SetCurrentLanguageCode("en");
}

}  // namespace game
