#pragma once

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/MessageBus.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace testsupport {

/// Marks an object as a stand-in of SendRecorder (a component, so the mark dies with
/// its object and never carries over to another object at the same address).
class StandInMark : public eng::Component {
  ENG_COMPONENT(StandInMark, eng::Component)
};
inline const eng::TypeInfo& StandInMark::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<StandInMark>("TestStandIn");
  return t;
}

/// The one recorder of the game tests: it watches a world's bus and records every
/// send to a stand-in object as "<object name>:<message>" plus " <argument>" when the
/// send carries one (ints and floats in decimal, bools as true/false, strings as they
/// are, records through a formatter given with FormatRecord). Stand-ins answer every
/// message, so a test never lists what a stand-in may receive; sends to other objects
/// go on as usual and are not recorded.
/// Pitfall: the world must go first (its objects may still send while dying), or call
/// Detach() before the recorder goes.
class SendRecorder final : public eng::SendObserver {
 public:
  explicit SendRecorder(eng::World& world) : world_(&world) { world.bus().SetObserver(this); }
  ~SendRecorder() override = default;
  void Detach() {
    if (world_ && world_->bus().observer() == this) world_->bus().SetObserver(nullptr);
    world_ = nullptr;
  }
  SendRecorder(const SendRecorder&) = delete;
  SendRecorder& operator=(const SendRecorder&) = delete;

  /// Makes `o` a stand-in (it stays one until it is destroyed). Returns `o`.
  eng::Object* StandIn(eng::Object* o) {
    if (!o->GetComponent<StandInMark>()) o->AddComponent<StandInMark>();
    return o;
  }
  /// A new stand-in object named and tagged `name`.
  eng::Object* StandIn(const std::string& name, eng::Object* parent = nullptr) {
    eng::Object* o = world_->CreateObject(name, parent);
    o->SetTag(name);
    return StandIn(o);
  }

  /// How a record argument is written: `FormatRecord<ZoomItemInfo>([](auto& i) { ... })`.
  template <typename R>
  void FormatRecord(std::function<std::string(const R&)> format) {
    recordFormats_[std::type_index(typeid(R))] = [format](const eng::Record& r) {
      return format(static_cast<const R&>(r));
    };
  }
  /// Appended to every entry as " [text]": the state at the moment a message arrives,
  /// which tells the order of steps that send nothing. Empty to stop.
  void SetProbe(std::function<std::string()> probe) { probe_ = std::move(probe); }
  /// Runs `fn` when a stand-in receives `message`, right after its entry is recorded
  /// (to look at the state of the game at that moment).
  void OnMessage(std::string message, std::function<void()> fn) { hooks_[std::move(message)] = std::move(fn); }

  bool OnSend(eng::Object& target, const eng::MessageId& name, const eng::Arg& arg) override {
    if (!target.GetComponent<StandInMark>()) return false;
    std::string line = target.name() + ":" + std::string(name.name) + ArgText(arg);
    if (probe_) line += " [" + probe_() + "]";
    entries_.push_back(std::move(line));
    if (auto it = hooks_.find(std::string(name.name)); it != hooks_.end()) it->second();
    return true;
  }

  /// Every entry so far, in order; tests may clear it or add lines of their own.
  std::vector<std::string>& entries() { return entries_; }
  int Count(std::string_view entry) const {
    int n = 0;
    for (const auto& e : entries_) n += e == entry ? 1 : 0;
    return n;
  }
  bool Has(std::string_view entry) const { return Count(entry) > 0; }
  /// Index of the first entry equal to `entry`, or -1.
  int IndexOf(std::string_view entry) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
      if (entries_[i] == entry) return static_cast<int>(i);
    return -1;
  }

 private:
  std::string ArgText(const eng::Arg& arg) const {
    switch (arg.kind) {
      case eng::ArgKind::None: return "";
      case eng::ArgKind::Int: return " " + std::to_string(arg.i);
      case eng::ArgKind::Bool: return arg.b ? " true" : " false";
      case eng::ArgKind::Float: {
        char buf[32];
        std::snprintf(buf, sizeof buf, " %g", static_cast<double>(arg.f));
        return buf;
      }
      case eng::ArgKind::String: return " " + std::string(arg.s);
      case eng::ArgKind::Record: {
        auto it = arg.r ? recordFormats_.find(std::type_index(typeid(*arg.r))) : recordFormats_.end();
        return it == recordFormats_.end() ? " (record)" : " " + it->second(*arg.r);
      }
    }
    return "";
  }

  eng::World* world_;
  std::map<std::type_index, std::function<std::string(const eng::Record&)>> recordFormats_;
  std::function<std::string()> probe_;
  std::map<std::string, std::function<void()>> hooks_;
  std::vector<std::string> entries_;
};

}  // namespace testsupport
