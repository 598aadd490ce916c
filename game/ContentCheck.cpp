#include "game/ContentCheck.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "engine/Component.h"
#include "engine/ContentLinks.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "game/navigation/SetCameraPos.h"

namespace game {

namespace {

// One link of one component, with where it was found.
struct FoundSend {
  std::string file, object, field;
  std::string tag;                              // empty for a send to a known object
  std::vector<const eng::TypeInfo*> receivers;  // for a send to a known object
  std::string message;
};
struct FoundNumber {
  std::string file, object, field, kind;
  int value = 0;
};

// What every file that built cleanly says: which component types sit on objects of
// each tag, and every configured send and number.
struct ContentIndex {
  std::map<std::string, std::set<const eng::TypeInfo*>, std::less<>> typesByTag;
  std::vector<FoundSend> sends;
  std::vector<FoundNumber> numbers;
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

void IndexObject(const std::string& file, const eng::Object& o, ContentIndex& index) {
  if (!o.tag().empty()) {
    auto& types = index.typesByTag[o.tag()];
    for (const auto* t : TypesOn(o)) types.insert(t);
  }
  for (std::size_t i = 0; i < o.componentCount(); ++i) {
    const eng::Component& c = *o.component(i);
    eng::ContentLinks links;
    c.ListLinks(links);
    const std::string prefix = c.type().name + ".";
    for (auto& s : links.sends) {
      FoundSend f{file, ObjectPath(o), prefix + s.field, s.tag, {}, s.message};
      if (s.target) f.receivers = TypesOn(*s.target);
      index.sends.push_back(std::move(f));
    }
    for (auto& n : links.numbers) index.numbers.push_back({file, ObjectPath(o), prefix + n.field, n.kind, n.value});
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

// Every configured send names a message that some component of its receiver binds:
// a typo ("OnCloseButon") would otherwise only show as a log line when the player taps.
void CheckMessageBindings(const ContentIndex& index, std::vector<eng::ContentError>& errors) {
  for (const auto& s : index.sends) {
    std::set<const eng::TypeInfo*> types(s.receivers.begin(), s.receivers.end());
    std::string receiver;
    if (!s.tag.empty()) {
      auto it = index.typesByTag.find(s.tag);
      if (it == index.typesByTag.end()) {
        errors.push_back({s.file, s.object, s.field, "no object in content carries the tag \"" + s.tag + "\""});
        continue;
      }
      types = it->second;
      receiver = "the object tagged \"" + s.tag + "\"";
    } else {
      receiver = "its target";
    }
    if (!AnyHandles(types, s.message)) {
      errors.push_back({s.file, s.object, s.field,
                        "no component of " + receiver + " handles \"" + s.message + "\" (" + TypeList(types) + ")"});
    }
  }
}

// Every screen number in content (0 means none) has its template "Screen/Screen<N>"
// and a row in the camera table; every screen template has a camera row as well.
void CheckScreenNumbers(const ContentIndex& index, eng::Resources& resources,
                        std::vector<eng::ContentError>& errors) {
  // A missing or unreadable camera table is already in the list: reading it again here
  // would only log the same fault once more, and every screen would lack its row.
  if (!resources.Exists(eng::ResourceKind::Template, SetCameraPos::kTablePath) ||
      !resources.JsonError(SetCameraPos::kTablePath).empty())
    return;
  const auto rows = SetCameraPos::TableScreens(resources);
  const std::set<int> withRow(rows.begin(), rows.end());
  const std::string table = std::string(SetCameraPos::kTablePath) + ".json";
  for (const auto& n : index.numbers) {
    if (n.kind != "screen" || n.value == 0) continue;
    const std::string path = "Screen/Screen" + std::to_string(n.value);
    if (n.value < 0 || !resources.Exists(eng::ResourceKind::Template, path)) {
      errors.push_back({n.file, n.object, n.field, "screen " + std::to_string(n.value) + " has no template \"" + path + "\""});
    } else if (!withRow.contains(n.value)) {
      errors.push_back({n.file, n.object, n.field, "screen " + std::to_string(n.value) + " has no row in " + table});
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

}  // namespace

std::vector<eng::ContentError> CheckContent(eng::Resources& resources) {
  ContentIndex index;
  auto errors = resources.ValidateAll([&](const std::string& file, const eng::World& built) {
    for (std::size_t i = 0; i < built.rootCount(); ++i) IndexObject(file + ".json", *built.root(i), index);
  });
  CheckMessageBindings(index, errors);
  CheckScreenNumbers(index, resources, errors);
  return errors;
}

}  // namespace game
