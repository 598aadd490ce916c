#include "game/ContentCheck.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <string>

#include "engine/Component.h"
#include "engine/ContentLinks.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/LinkKinds.h"
#include "game/core/Localization.h"
#include "game/core/StoryNumbers.h"
#include "game/items/ItemController.h"
#include "game/navigation/SetCameraPos.h"
#include "game/sound/AudioMixerController.h"

namespace game {

namespace {

// The one list of numbers that the rules below let through, each with its reason.
struct Allowed {
  std::string_view kind;
  int value;
  std::string_view reason;
};
constexpr Allowed kAllowed[] = {
    {link::kScreen, 0, "screen 0 means none wherever a screen number is optional"},
};

bool IsAllowed(std::string_view kind, int value) {
  return std::any_of(std::begin(kAllowed), std::end(kAllowed),
                     [&](const Allowed& a) { return a.kind == kind && a.value == value; });
}

constexpr std::string_view kGameCode = "(game code)";
constexpr std::string_view kDesignFile = "DESIGN.md";

// Where a link was found: the file, object and field an error names.
struct Where {
  std::string file, object, field;
};
struct FoundSend {
  Where at;
  std::string tag;                              // empty for a send to a known object
  std::vector<const eng::TypeInfo*> receivers;  // for a send to a known object
  std::string message;
};
struct FoundNumber {
  Where at;
  std::string kind;
  int value = 0;
};
struct FoundName {
  Where at;
  std::string kind, text;
};
struct FoundPiece {
  Where at;
  std::string tag, path, message;
};
// A named effect of an AudioMixerController in content whose clip is empty.
struct EmptyClip {
  Where at;
  std::string message;
};

// What every file that built cleanly says: which component types sit on objects of
// each tag (and, for looking pieces up, on each object below a tagged one), and every
// configured send, number, name and piece.
struct ContentIndex {
  std::map<std::string, std::set<const eng::TypeInfo*>, std::less<>> typesByTag;
  // tag -> path below the tagged object ("a/b") -> the types on that object
  std::map<std::string, std::map<std::string, std::set<const eng::TypeInfo*>>, std::less<>> belowTag;
  std::set<std::string, std::less<>> typeNames;  // every component type in content, bases included
  std::vector<FoundSend> sends;
  std::vector<FoundNumber> numbers;
  std::vector<FoundName> names;
  std::vector<FoundPiece> pieces;
  std::vector<EmptyClip> emptyClips;
  // item -> whether an ItemController gives it a picture; empty when content has none
  std::vector<bool> itemPictures;
  bool haveItemController = false;
};

std::vector<const eng::TypeInfo*> TypesOn(const eng::Object& o) {
  std::vector<const eng::TypeInfo*> out;
  for (std::size_t i = 0; i < o.componentCount(); ++i) out.push_back(&o.component(i)->type());
  return out;
}

// Object paths as the engine's content errors write them: from the file's root, no leading slash.
std::string ObjectPath(const eng::Object& o) {
  std::string p = o.Path();
  return p.starts_with('/') ? p.substr(1) : p;
}

// "a//./b" and "a/b" name the same object.
std::string NormalPath(std::string_view path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    const auto slash = std::min(path.find('/', start), path.size());
    const std::string_view part = path.substr(start, slash - start);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.emplace_back(part);
    }
    start = slash + 1;
  }
  std::string out;
  for (const auto& p : parts) out += (out.empty() ? "" : "/") + p;
  return out;
}

void IndexBelow(const eng::Object& o, const std::string& prefix,
                std::map<std::string, std::set<const eng::TypeInfo*>>& out) {
  for (std::size_t i = 0; i < o.childCount(); ++i) {
    const eng::Object& c = *o.child(i);
    const std::string path = prefix.empty() ? c.name() : prefix + "/" + c.name();
    auto& types = out[path];
    for (const auto* t : TypesOn(c)) types.insert(t);
    IndexBelow(c, path, out);
  }
}

void IndexMixer(const std::string& file, const eng::Object& o, const AudioMixerController& mixer, ContentIndex& index) {
#define OBS_CHECK_CLIP(Message, Field) \
  if (mixer.Field.empty())             \
    index.emptyClips.push_back({{file, ObjectPath(o), "AudioMixerController." #Field}, #Message});
  OBS_NAMED_EFFECTS(OBS_CHECK_CLIP)
#undef OBS_CHECK_CLIP
}

void IndexObject(const std::string& file, const eng::Object& o, ContentIndex& index) {
  if (!o.tag().empty()) {
    auto& types = index.typesByTag[o.tag()];
    for (const auto* t : TypesOn(o)) types.insert(t);
    IndexBelow(o, "", index.belowTag[o.tag()]);
  }
  for (std::size_t i = 0; i < o.componentCount(); ++i) {
    const eng::Component& c = *o.component(i);
    for (const eng::TypeInfo* t = &c.type(); t; t = t->base) index.typeNames.insert(t->name);
    eng::ContentLinks links;
    c.ListLinks(links);
    const std::string prefix = c.type().name + ".";
    const auto at = [&](const std::string& field) { return Where{file, ObjectPath(o), prefix + field}; };
    for (auto& s : links.sends) {
      FoundSend f{at(s.field), s.tag, {}, s.message};
      if (s.target) f.receivers = TypesOn(*s.target);
      index.sends.push_back(std::move(f));
    }
    for (auto& n : links.numbers) index.numbers.push_back({at(n.field), n.kind, n.value});
    for (auto& n : links.names) index.names.push_back({at(n.field), n.kind, n.text});
    for (auto& p : links.pieces) index.pieces.push_back({at(p.field), p.tag, NormalPath(p.path), p.message});
    if (const auto* mixer = dynamic_cast<const AudioMixerController*>(&c)) IndexMixer(file, o, *mixer, index);
    if (const auto* items = dynamic_cast<const ItemController*>(&c)) {
      index.haveItemController = true;
      index.itemPictures.resize(std::max(index.itemPictures.size(), items->m_ItemSprite.size()), false);
      for (std::size_t k = 0; k < items->m_ItemSprite.size(); ++k)
        if (!items->m_ItemSprite[k].empty()) index.itemPictures[k] = true;
    }
  }
  for (std::size_t i = 0; i < o.childCount(); ++i) IndexObject(file, *o.child(i), index);
}

std::string TypeList(const std::set<const eng::TypeInfo*>& types) {
  std::vector<std::string> names;
  for (const auto* t : types) names.push_back(t->name);
  std::sort(names.begin(), names.end());
  std::string s;
  for (const auto& n : names) s += (s.empty() ? "" : ", ") + n;
  return s.empty() ? "no components" : s;
}

bool AnyHandles(const std::set<const eng::TypeInfo*>& types, const std::string& message) {
  return std::any_of(types.begin(), types.end(), [&](const eng::TypeInfo* t) { return t->messages.Has(message); });
}

bool IsOrDerives(const eng::TypeInfo* t, std::string_view name) {
  for (; t; t = t->base)
    if (t->name == name) return true;
  return false;
}

// The types a send reaches, or null with the error pushed when its tag is carried by nothing.
const std::set<const eng::TypeInfo*>* Receivers(const ContentIndex& index, const FoundSend& s,
                                                std::set<const eng::TypeInfo*>& own,
                                                std::vector<eng::ContentError>* errors) {
  if (s.tag.empty()) {
    own = {s.receivers.begin(), s.receivers.end()};
    return &own;
  }
  auto it = index.typesByTag.find(s.tag);
  if (it == index.typesByTag.end()) {
    if (errors)
      errors->push_back({s.at.file, s.at.object, s.at.field, "no object in content carries the tag \"" + s.tag + "\""});
    return nullptr;
  }
  return &it->second;
}

// Every configured send names a message that some component of its receiver binds:
// a typo ("OnCloseButon") would otherwise only show as a log line when the player taps.
// A named effect sent to the sound controller must also have its clip, or it plays nothing.
void CheckMessages(const ContentIndex& index, std::vector<eng::ContentError>& errors) {
  for (const auto& s : index.sends) {
    std::set<const eng::TypeInfo*> own;
    const auto* types = Receivers(index, s, own, &errors);
    if (!types) continue;
    const std::string receiver = s.tag.empty() ? "its target" : "the object tagged \"" + s.tag + "\"";
    if (!AnyHandles(*types, s.message)) {
      errors.push_back({s.at.file, s.at.object, s.at.field,
                        "no component of " + receiver + " handles \"" + s.message + "\" (" + TypeList(*types) + ")"});
      continue;
    }
    for (const auto& clip : index.emptyClips)
      if (clip.message == s.message && s.tag == "AudioMixerController")
        errors.push_back({s.at.file, s.at.object, s.at.field,
                          "\"" + s.message + "\" plays nothing: " + clip.at.file + ": " + clip.at.field + " is empty"});
  }
  // The game's own code plays every named effect but those only content sends.
  for (const auto& clip : index.emptyClips) {
    if (std::find(std::begin(kConfiguredOnlyEffects), std::end(kConfiguredOnlyEffects), clip.message) !=
        std::end(kConfiguredOnlyEffects))
      continue;
    errors.push_back(
        {clip.at.file, clip.at.object, clip.at.field, "empty, but the game code plays \"" + clip.message + "\""});
  }
}

// Whether the code's use of a fixed number counts for this content: its component is
// in content and, for a step that runs only on a message, content sends that message.
bool Applies(const ContentIndex& index, const story::FixedNumber& use) {
  if (!index.typeNames.contains(use.component)) return false;
  if (!use.sentOnly) return true;
  return std::any_of(index.sends.begin(), index.sends.end(), [&](const FoundSend& s) {
    if (s.message != use.step) return false;
    std::set<const eng::TypeInfo*> own;
    const auto* types = Receivers(index, s, own, nullptr);
    return types && std::any_of(types->begin(), types->end(),
                                [&](const eng::TypeInfo* t) { return IsOrDerives(t, use.component); });
  });
}

// The link kind of a story::Use (a switch, so a new use cannot go without one).
std::string_view KindOf(story::Use use) {
  switch (use) {
    case story::Use::screen:
      return link::kScreen;
    case story::Use::eventSet:
      return link::kEventSet;
    case story::Use::eventRead:
      return link::kEventRead;
    case story::Use::itemGiven:
      return link::kItemGiven;
    case story::Use::itemNeeded:
      return link::kItemNeeded;
    case story::Use::cameraRow:
      return link::kCameraRow;
  }
  return {};
}

// The code's fixed numbers that apply, as numbers found in "(game code)".
void AddCodeNumbers(ContentIndex& index) {
  for (const auto& use : story::kFixedNumbers) {
    if (!Applies(index, use)) continue;
    index.numbers.push_back({{std::string(kGameCode), std::string(use.component) + "." + std::string(use.step), ""},
                             std::string(KindOf(use.use)),
                             use.value});
  }
}

// Every screen number named in content's story file: each "S<N>" and each row of its
// screen map, as numbers found in "DESIGN.md".
void AddDesignScreens(const std::filesystem::path& root, ContentIndex& index) {
  std::ifstream in(root / kDesignFile);
  if (!in) return;
  static const std::regex kMention(R"((^|[^A-Za-z0-9_])S(\d{1,6})(?![A-Za-z0-9_]))");
  static const std::regex kMapRow(R"(^\|\s*(\d{1,6})\s*\|)");
  std::string line;
  bool inMap = false;
  for (int no = 1; std::getline(in, line); ++no) {
    if (line.starts_with("## ")) inMap = line.starts_with("## Screen map");
    const std::string where = "line " + std::to_string(no);
    for (auto it = std::sregex_iterator(line.begin(), line.end(), kMention); it != std::sregex_iterator(); ++it)
      index.numbers.push_back({{std::string(kDesignFile), where, "S" + (*it)[2].str()},
                               std::string(link::kScreen),
                               std::stoi((*it)[2].str())});
    std::smatch row;
    if (inMap && std::regex_search(line, row, kMapRow))
      index.numbers.push_back(
          {{std::string(kDesignFile), where, "screen map"}, std::string(link::kScreen), std::stoi(row[1].str())});
  }
}

// Every screen number (0 means none) has its template "Screen/Screen<N>" and a row in
// the camera table; every screen template has a camera row as well.
void CheckScreens(const ContentIndex& index, eng::Resources& resources, std::vector<eng::ContentError>& errors) {
  // A missing or unreadable camera table is already in the list: reading it again here
  // would only log the same fault once more, and every screen would lack its row.
  if (!resources.Exists(eng::ResourceKind::Template, SetCameraPos::kTablePath) ||
      !resources.JsonError(SetCameraPos::kTablePath).empty())
    return;
  const auto rows = SetCameraPos::TableScreens(resources);
  const std::set<int> withRow(rows.begin(), rows.end());
  const std::string table = std::string(SetCameraPos::kTablePath) + ".json";
  for (const auto& n : index.numbers) {
    if (n.kind == link::kCameraRow && !withRow.contains(n.value))
      errors.push_back(
          {n.at.file, n.at.object, n.at.field, "camera row " + std::to_string(n.value) + " is not in " + table});
    if (n.kind != link::kScreen || IsAllowed(n.kind, n.value)) continue;
    const std::string path = "Screen/Screen" + std::to_string(n.value);
    if (n.value < 0 || !resources.Exists(eng::ResourceKind::Template, path)) {
      errors.push_back({n.at.file, n.at.object, n.at.field,
                        "screen " + std::to_string(n.value) + " has no template \"" + path + "\""});
    } else if (!withRow.contains(n.value)) {
      errors.push_back(
          {n.at.file, n.at.object, n.at.field, "screen " + std::to_string(n.value) + " has no row in " + table});
    }
  }
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(resources.root() / "Screen", ec)) {
    const std::string stem = entry.path().stem().string();
    if (entry.path().extension() != ".json" || stem.rfind("Screen", 0) != 0) continue;
    const std::string digits = stem.substr(6);
    if (digits.empty() || digits.size() > 9 || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
      continue;  // a shared piece, not a numbered screen
    const int no = std::stoi(digits);
    if (!withRow.contains(no)) errors.push_back({"Screen/" + stem + ".json", "", "", "screen " + digits + " has no row in " + table});
  }
}

// Every event something acts on is recorded by something: a tap area, screen, lock,
// board or a step of the game code that content starts. An event nobody sets is a
// door that never opens (or a restore that forgets what the player did).
void CheckEvents(const ContentIndex& index, std::vector<eng::ContentError>& errors) {
  const int count = static_cast<int>(ApplicationController::eventInfo.size());
  std::set<int> set;
  for (const auto& n : index.numbers)
    if (n.kind == link::kEventSet) set.insert(n.value);
  for (const auto& n : index.numbers) {
    if (n.kind != link::kEventSet && n.kind != link::kEventRead) continue;
    if (IsAllowed(n.kind, n.value)) continue;
    if (n.value < 0 || n.value >= count) {
      errors.push_back(
          {n.at.file, n.at.object, n.at.field,
           "event " + std::to_string(n.value) + " is not an event number 0.." + std::to_string(count - 1)});
    } else if (n.kind == link::kEventRead && !set.contains(n.value)) {
      errors.push_back(
          {n.at.file, n.at.object, n.at.field,
           "event " + std::to_string(n.value) + " is never set: nothing in content or the game code records it"});
    }
  }
}

// Term table rows, or null when the table is missing or broken (reported elsewhere).
const nlohmann::json* Terms(eng::Resources& resources) {
  if (!resources.Exists(eng::ResourceKind::Data, kTermTablePath) || !resources.JsonError(kTermTablePath).empty())
    return nullptr;
  const nlohmann::json* table = resources.Json(kTermTablePath);
  if (!table || !table->is_object()) return nullptr;
  auto terms = table->find("terms");
  return terms != table->end() && terms->is_object() ? &*terms : nullptr;
}

// Every item something wants is put into the bar somewhere, and every item in play has
// a picture for its cell and a name for its zoom board.
void CheckItems(const ContentIndex& index, const nlohmann::json* terms, std::vector<eng::ContentError>& errors) {
  const int count = static_cast<int>(ApplicationController::itemInfo.size());
  std::set<int> given;
  for (const auto& n : index.numbers)
    if (n.kind == link::kItemGiven) given.insert(n.value);
  std::set<std::pair<int, std::string_view>> told;  // picture and name faults are told once per item
  for (const auto& n : index.numbers) {
    if (n.kind != link::kItemGiven && n.kind != link::kItemNeeded && n.kind != link::kItemShown) continue;
    const std::string item = "item " + std::to_string(n.value);
    if (n.value < 0 || n.value >= count) {
      errors.push_back(
          {n.at.file, n.at.object, n.at.field, item + " is not an item number 0.." + std::to_string(count - 1)});
      continue;
    }
    if (n.kind == link::kItemNeeded && !given.contains(n.value))
      errors.push_back({n.at.file, n.at.object, n.at.field, item + " is needed here but nothing gives it"});
    if (index.haveItemController && told.insert({n.value, "picture"}).second &&
        (static_cast<std::size_t>(n.value) >= index.itemPictures.size() ||
         !index.itemPictures[static_cast<std::size_t>(n.value)]))
      errors.push_back({n.at.file, n.at.object, n.at.field, item + " has no picture in ItemController.m_ItemSprite"});
    // A picture on a screen needs no name; an item in the bar shows its name when zoomed.
    const std::string term = "Item/" + std::to_string(n.value);
    if (n.kind != link::kItemShown && terms && told.insert({n.value, "name"}).second && !terms->contains(term))
      errors.push_back({n.at.file, n.at.object, n.at.field, item + " has no name: no term \"" + term + "\""});
  }
}

// Every hint the order names has its content, and every answer button its answer.
void CheckHintsAndAnswers(const ContentIndex& index, eng::Resources& resources,
                          std::vector<eng::ContentError>& errors) {
  static const std::regex kHintFile(R"(Hint/Hint(\d+)\.json)");
  for (const auto& n : index.numbers) {
    std::string path;
    if (n.kind == link::kHint) {
      path = "Hint/Hint" + std::to_string(n.value);
    } else if (n.kind == link::kOwnAnswer) {
      std::smatch m;
      if (!std::regex_match(n.at.file, m, kHintFile)) continue;  // not a numbered hint: no answer to name
      path = "Answer/Answer" + m[1].str();
    } else {
      continue;
    }
    if (n.value < 0 || !resources.Exists(eng::ResourceKind::Template, path))
      errors.push_back({n.at.file, n.at.object, n.at.field, "no content \"" + path + "\""});
  }
}

// Every term content names is a row of the term table; a term group names at least one.
void CheckTerms(const ContentIndex& index, const nlohmann::json* terms, std::vector<eng::ContentError>& errors) {
  if (!terms) return;
  for (const auto& n : index.names) {
    if (n.kind == link::kTerm && !terms->contains(n.text)) {
      errors.push_back(
          {n.at.file, n.at.object, n.at.field, "term \"" + n.text + "\" is not in " + kTermTablePath + ".json"});
    } else if (n.kind == link::kTermGroup) {
      const auto& items = terms->items();
      if (std::none_of(items.begin(), items.end(), [&](const auto& t) { return t.key().starts_with(n.text); }))
        errors.push_back({n.at.file, n.at.object, n.at.field,
                          "no term in " + std::string(kTermTablePath) + ".json starts with \"" + n.text + "\""});
    }
  }
}

// Every template and picture the code loads by a path of its own exists.
void CheckResources(const ContentIndex& index, eng::Resources& resources, std::vector<eng::ContentError>& errors) {
  for (const auto& n : index.names) {
    const bool templ = n.kind == link::kTemplate;
    if (!templ && n.kind != link::kPicture) continue;
    if (!resources.Exists(templ ? eng::ResourceKind::Template : eng::ResourceKind::Picture, n.text))
      errors.push_back({n.at.file, n.at.object, n.at.field,
                        std::string(templ ? "no template \"" : "no picture \"") + n.text + "\""});
  }
}

// Every piece a component finds by path is below its tagged object, and takes the
// message the component sends it.
void CheckPieces(const ContentIndex& index, std::vector<eng::ContentError>& errors) {
  for (const auto& p : index.pieces) {
    if (p.path.empty()) {
      errors.push_back(
          {p.at.file, p.at.object, p.at.field, "no path given: a piece below \"" + p.tag + "\" is looked up here"});
      continue;
    }
    auto root = index.belowTag.find(p.tag);
    if (root == index.belowTag.end()) {
      errors.push_back({p.at.file, p.at.object, p.at.field, "no object in content carries the tag \"" + p.tag + "\""});
      continue;
    }
    auto piece = root->second.find(p.path);
    if (piece == root->second.end()) {
      errors.push_back({p.at.file, p.at.object, p.at.field,
                        "\"" + p.path + "\" names no object below the object tagged \"" + p.tag + "\""});
    } else if (!p.message.empty() && !AnyHandles(piece->second, p.message)) {
      errors.push_back(
          {p.at.file, p.at.object, p.at.field,
           "no component of \"" + p.path + "\" handles \"" + p.message + "\" (" + TypeList(piece->second) + ")"});
    }
  }
}

}  // namespace

std::vector<eng::ContentError> CheckContent(eng::Resources& resources) {
  ContentIndex index;
  auto errors = resources.ValidateAll([&](const std::string& file, const eng::World& built) {
    for (std::size_t i = 0; i < built.rootCount(); ++i) IndexObject(file + ".json", *built.root(i), index);
  });
  AddCodeNumbers(index);
  AddDesignScreens(resources.root(), index);
  const nlohmann::json* terms = Terms(resources);
  CheckMessages(index, errors);
  CheckScreens(index, resources, errors);
  CheckEvents(index, errors);
  CheckItems(index, terms, errors);
  CheckHintsAndAnswers(index, resources, errors);
  CheckTerms(index, terms, errors);
  CheckPieces(index, errors);
  CheckResources(index, resources, errors);
  // A template included by several files reports its fault once.
  std::set<std::string> seen;
  std::erase_if(errors, [&](const eng::ContentError& e) { return !seen.insert(e.ToString()).second; });
  return errors;
}

}  // namespace game
