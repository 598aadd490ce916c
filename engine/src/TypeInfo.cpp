#include "engine/TypeInfo.h"

#include "engine/Assert.h"
#include "engine/Component.h"

namespace eng {

std::string_view ArgKindName(ArgKind kind) {
  switch (kind) {
    case ArgKind::None: return "none";
    case ArgKind::Int: return "int";
    case ArgKind::Bool: return "bool";
    case ArgKind::String: return "string";
    case ArgKind::Record: return "record";
  }
  return "?";
}

namespace {
bool SameSlot(const MessageEntry& a, const MessageEntry& b) {
  if (a.kind != b.kind) return false;
  if (a.kind == ArgKind::Record) return *a.record == *b.record;
  return true;
}
}  // namespace

MessageTable::MessageTable(const MessageTable* base, std::initializer_list<MessageEntry> entries) {
  if (base) entries_ = base->entries_;
  for (const auto& e : entries) {
    auto& list = entries_[std::string(e.name)];
    bool replaced = false;
    for (auto& old : list) {
      if (SameSlot(old, e)) {
        old = e;
        replaced = true;
      }
    }
    if (!replaced) list.push_back(e);
  }
  // Names must outlive the table; point them at the map's own keys.
  for (auto& [name, list] : entries_)
    for (auto& e : list) e.name = name;
}

const MessageEntry* MessageTable::Find(std::string_view name, const Arg& arg) const {
  auto it = entries_.find(name);
  if (it == entries_.end()) return nullptr;
  for (const auto& e : it->second) {
    if (e.kind != arg.kind) continue;
    if (e.kind == ArgKind::Record && (!arg.r || typeid(*arg.r) != *e.record)) continue;
    return &e;
  }
  return nullptr;
}

bool MessageTable::Has(std::string_view name) const { return entries_.find(name) != entries_.end(); }

FieldTable::FieldTable(const FieldTable* base, std::vector<FieldEntry> entries) {
  if (base) entries_ = base->entries_;
  for (const auto& e : entries) entries_[std::string(e.name)] = e;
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
