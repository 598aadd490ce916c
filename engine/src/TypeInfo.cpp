/*
 * Describes component types at run time: which messages a type accepts, which fields it has, and
 * which type a name stands for. MessageTable and FieldTable both start from the base's entries and
 * lay the type's own over them, so a lookup reads one flat table and needs no walk up the bases.
 * Each table also owns the names that its entries view. IsA works the other way and follows the
 * base pointers.
 */
#include "engine/TypeInfo.h"

#include <algorithm>
#include <cstring>

#include "engine/Assert.h"
#include "engine/Component.h"

namespace eng {

std::string_view ArgKindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::None: return "none";
    case ArgKind::Int: return "int";
    case ArgKind::Bool: return "bool";
    case ArgKind::Float: return "float";
    case ArgKind::String: return "string";
    case ArgKind::Record: return "record";
  }
  return "?";
}

namespace {
// One name can hold an Int handler next to a String handler, while a second Int handler replaces
// the first. Record entries share a slot only if their record types match too.
bool SameSlot(const MessageEntry& a, const MessageEntry& b) {
  if (a.kind != b.kind) return false;
  if (a.kind == ArgKind::Record) return *a.record == *b.record;
  return true;
}
}  // namespace

namespace {
inline std::uint64_t HashName(std::string_view s) { return HashMessageName(s); }
}  // namespace

MessageTable::MessageTable(const MessageTable* base, std::initializer_list<MessageEntry> entries) {
  // Merge by name: the base's entries first, then ours overriding the same slot.
  std::vector<std::pair<std::string, std::vector<MessageEntry>>> byName;
  auto add = [&](const MessageEntry& e) {
    auto it = std::find_if(byName.begin(), byName.end(), [&](const auto& p) { return p.first == e.name; });
    if (it == byName.end()) {
      byName.emplace_back(std::string(e.name), std::vector<MessageEntry>{e});
      return;
    }
    for (auto& old : it->second) {
      if (SameSlot(old, e)) {
        old = e;
        return;
      }
    }
    it->second.push_back(e);
  };
  if (base) {
    for (const auto& e : base->entries_) add(e);
  }
  for (const auto& e : entries) add(e);

  // All names are in place before a slot or entry views them: if the vector grew later, short
  // strings would move and leave those views dangling.
  names_.reserve(byName.size());
  for (auto& [name, list] : byName) names_.push_back(name);
  // A power of two lets a mask stand in for the modulo, and at least half the slots stay free, so
  // probing ends. Four names fit in 8 slots; five need 10, so the size doubles to 16.
  std::size_t size = 8;
  while (size < byName.size() * 2) size *= 2;
  slots_.assign(size, Slot{});
  mask_ = size - 1;
  for (std::size_t n = 0; n < byName.size(); ++n) {
    const std::string& name = names_[n];
    Slot slot;
    slot.hash = HashName(name);
    slot.first = static_cast<std::uint32_t>(entries_.size());
    slot.count = static_cast<std::uint16_t>(byName[n].second.size());
    slot.name = name.data();
    slot.size = static_cast<std::uint32_t>(name.size());
    for (auto e : byName[n].second) {
      e.name = name;  // views into our own storage, which never moves after this
      entries_.push_back(e);
    }
    // Linear probing. A count of 0 can mark a free slot because each name has at least one entry.
    std::size_t i = slot.hash & (size - 1);
    while (slots_[i].count != 0) i = (i + 1) & (size - 1);
    slots_[i] = slot;
  }
}

bool MessageTable::RecordFits(const MessageEntry& e, const Arg& arg) {
  // The types must be the same: a record derived from the expected one does not fit, nor does a
  // null record.
  return arg.r && typeid(*arg.r) == *e.record;
}

bool MessageTable::Has(std::string_view name) const { return FindSlot(MessageId(name)) != nullptr; }

FieldTable::FieldTable(const FieldTable* base, std::vector<FieldEntry> entries) {
  if (base) entries_ = base->entries_;
  for (const auto& e : entries) entries_[std::string(e.name)] = e;
  // Entries copied from the base still view the base's keys, and new ones the caller's names, so
  // each is pointed at this map's own key.
  for (auto& [name, e] : entries_) e.name = name;
}

const FieldEntry* FieldTable::Find(std::string_view name) const {
  auto it = entries_.find(name);
  return it == entries_.end() ? nullptr : &it->second;
}

bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base)
    if (t == &other) return true;
  return false;
}

// Adding the same type twice is harmless. The registry keeps the address, so the TypeInfo must
// outlive it.
void TypeRegistry::Add(const TypeInfo& type) {
  auto [it, inserted] = types_.emplace(type.name, &type);
  ENG_ASSERT(inserted || it->second == &type, "two component types share one name");
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : it->second;
}

TypeRegistry& TypeRegistry::Global() {
  static TypeRegistry r;
  return r;
}

const TypeInfo& Component::StaticType() {
  static const TypeInfo t = [] {
    TypeInfo info;
    info.name = "Component";
    return info;
  }();
  return t;
}

}  // namespace eng
