/*
 * Resolves terms to text and pushes a language change to the Localize components that are alive.
 * Components enter the process-wide list in Living through Track and leave it through Untrack, and
 * SetCurrentLanguageCode walks that list. Text looks the term up in the JSON table on each call
 * and caches no result; besides the list and current_, the lasting state is the set of gaps
 * already logged.
 */
#include "game/core/Localization.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/Resources.h"
#include "game/core/Const.h"
#include "game/core/Localize.h"

namespace game {

namespace {

std::vector<Localize*>& Living() {
  static std::vector<Localize*> v;
  return v;
}

// A missing text is logged once: a text shown every frame would flood the log.
bool FirstReport(std::string_view term, std::string_view code) {
  static std::set<std::pair<std::string, std::string>, std::less<>> seen;
  return seen.emplace(std::string(term), std::string(code)).second;
}

const nlohmann::json* TextOf(const nlohmann::json& row, std::string_view code) {
  auto it = row.find(code);
  // An empty text counts as missing, just like a value that is no string, so the caller falls back
  // instead of showing a blank.
  if (it == row.end() || !it->is_string() || it->get_ref<const std::string&>().empty()) return nullptr;
  return &*it;
}

}  // namespace

std::string_view Localization::CodeFor(int language) {
  // Indexed by Const::Language.
  static constexpr std::array<std::string_view, Const::Language::COUNT> kCodes{
      "en", "ja", "zh-CN", "zh-TW", "ko", "es", "de", "fr", "ru", "it", "pt", "ar"};
  static_assert(Const::Language::ARABIC == Const::Language::COUNT - 1);
  if (language < 0 || language >= Const::Language::COUNT) return "en";
  return kCodes[static_cast<std::size_t>(language)];
}

void Localization::SetCurrentLanguageCode(std::string_view code) {
  // Set before the loop, because each Relocalize below reads current_ through the two-argument
  // Text.
  current_ = code;
  // Copied: a text may not add or remove texts while it re-localises, but be safe anyway.
  const std::vector<Localize*> living = Living();
  for (Localize* text : living) {
    // The pointer is looked up in the live list before use, since a text untracked earlier in this
    // loop may already be freed.
    if (std::find(Living().begin(), Living().end(), text) != Living().end()) text->Relocalize();
  }
}

std::string Localization::Text(eng::Resources* resources, std::string_view term, std::string_view code) {
  const nlohmann::json* table = resources ? resources->Json(kTermTablePath) : nullptr;
  const nlohmann::json* row = nullptr;
  if (table && table->is_object()) {
    if (auto terms = table->find("terms"); terms != table->end() && terms->is_object()) {
      if (auto r = terms->find(term); r != terms->end() && r->is_object()) row = &*r;
    }
  }
  if (!row) {
    // The empty code marks a term with no row at all, which keeps this report apart from those for
    // a single language below.
    if (FirstReport(term, "")) eng::log::Error("content error: {}.json: no term \"{}\"", kTermTablePath, term);
    return std::string(term);
  }
  if (const auto* t = TextOf(*row, code)) return t->get<std::string>();
  if (FirstReport(term, code)) {
    eng::log::Error("content error: {}.json: term \"{}\" has no \"{}\" text", kTermTablePath, term, code);
  }
  if (const auto* en = TextOf(*row, "en")) return en->get<std::string>();
  return std::string(term);
}

void Localization::Track(Localize* text) { Living().push_back(text); }

void Localization::Untrack(Localize* text) {
  auto& v = Living();
  v.erase(std::remove(v.begin(), v.end(), text), v.end());
}

}  // namespace game
