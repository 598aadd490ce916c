/*
 * Finds content files by name, caches parsed JSON and models, and builds live object trees from
 * them. A Builder walks the JSON, creates objects and components, and queues the references
 * between them, since a target may not exist yet when its path is read. Instantiate and LoadScene
 * then follow a fixed order: build, add to the world, resolve the queue, hold the source files,
 * wake. ValidateAll drives the same Builder in scratch worlds and gathers errors across files. A
 * Builder stops at its first error, which carries file, object path and field.
 */
#include "engine/Resources.h"

#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Model.h"
#include "engine/Object.h"
#include "engine/Png.h"
#include "engine/Scene3D.h"
#include "engine/World.h"

namespace eng {

// Empty object and field parts are left out with their separators: file "a.json", object "Lamp"
// and message "unknown key" give "a.json: Lamp: unknown key".
std::string ContentError::ToString() const {
  std::string s = file;
  if (!object.empty()) s += ": " + object;
  if (!field.empty()) s += ": " + field;
  return s + ": " + message;
}

Resources::Resources(std::filesystem::path root) : root_(std::move(root)) {}

// An empty result stands both for a refused name and for a file that doesn't exist; callers test
// only for empty.
std::filesystem::path Resources::FileOf(ResourceKind kind, std::string_view path) const {
  // Resource paths are content names, never file system paths of their own.
  if (path.empty() || path.front() == '/' || path.find("..") != std::string_view::npos ||
      path.find('\\') != std::string_view::npos)
    return {};
  // Joining with a path that starts with a slash would discard root_, so that test has to come
  // before this line.
  const std::filesystem::path base = root_ / std::filesystem::path(std::string(path));
  auto with = [&](const char* ext) {
    std::filesystem::path p = base;
    // Appending keeps dots in the name: "ui/v1.2" becomes "ui/v1.2.json", where replace_extension
    // would give "ui/v1.json".
    p += ext;
    std::error_code ec;
    return std::filesystem::is_regular_file(p, ec) ? p : std::filesystem::path{};
  };
  switch (kind) {
    // Both kinds share one extension, which is why Json can load scenes and tables while asking
    // for a Template.
    case ResourceKind::Template:
    case ResourceKind::Data: return with(".json");
    case ResourceKind::Picture: return with(".png");
    case ResourceKind::Model: return with(".glb");
    case ResourceKind::Sound: {
      // The .ogg file wins when both exist.
      auto p = with(".ogg");
      return p.empty() ? with(".wav") : p;
    }
  }
  return {};
}

// Asks the disk on each call, not the caches.
bool Resources::Exists(ResourceKind kind, std::string_view path) const { return !FileOf(kind, path).empty(); }

namespace {

// Reads nothing; keeps where the text stops being JSON.
struct SyntaxErrorOnly : nlohmann::json_sax<nlohmann::json> {
  using json = nlohmann::json;
  // Stays empty if no syntax error is met; ParseContentJson then falls back to a general text.
  std::string message;
  // Returning true from this and the other value callbacks tells the parser to go on to the next
  // token.
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(json::number_integer_t) override { return true; }
  bool number_unsigned(json::number_unsigned_t) override { return true; }
  bool number_float(json::number_float_t, const json::string_t&) override { return true; }
  bool string(json::string_t&) override { return true; }
  bool binary(json::binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(json::string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t, const std::string&, const json::exception& ex) override {
    // "[json.exception.parse_error.101] parse error at line 3, column 7: ..." without the id.
    message = ex.what();
    // The 2 covers the bracket and the space after it. A message in another form is kept whole.
    if (const auto close = message.find("] "); message.starts_with("[json.") && close != std::string::npos)
      message.erase(0, close + 2);
    return false;
  }
};

// JSON with comments; null with `error` set for a syntax error (with its line and
// column) or a key written twice in one object, which would otherwise silently
// keep only one of the two values.
std::optional<nlohmann::json> ParseContentJson(const std::string& text, std::string& error) {
  using Event = nlohmann::json::parse_event_t;
  // One key set per object still open, innermost last, so a key repeated at another level is no
  // duplicate: {"a":{"a":1}} passes, {"a":1,"a":2} is refused.
  std::vector<std::set<std::string, std::less<>>> open;
  std::string duplicate;
  auto watch = [&](int, Event event, nlohmann::json& parsed) {
    if (event == Event::object_start) {
      open.emplace_back();
    } else if (event == Event::object_end) {
      if (!open.empty()) open.pop_back();
    } else if (event == Event::key && !open.empty() && parsed.is_string()) {
      // insert reports false for a key already in the set. Only the first duplicate is kept for
      // the message.
      if (!open.back().insert(parsed.get<std::string>()).second && duplicate.empty())
        duplicate = parsed.get<std::string>();
    }
    // False would make the parser drop the value from the result.
    return true;
  };
  auto parsed = nlohmann::json::parse(text, watch, /*allow_exceptions=*/false, /*ignore_comments=*/true);
  // With exceptions off, the parser returns a discarded value and no reason. The text is therefore
  // parsed a second time, on failure only, to obtain the line and column.
  if (parsed.is_discarded()) {
    SyntaxErrorOnly sax;
    nlohmann::json::sax_parse(text, &sax, nlohmann::json::input_format_t::json, /*strict=*/true,
                              /*ignore_comments=*/true);
    error = sax.message.empty() ? "not valid JSON" : "not valid JSON: " + sax.message;
    return std::nullopt;
  }
  if (!duplicate.empty()) {
    error = "key \"" + duplicate + "\" is given twice in one object";
    return std::nullopt;
  }
  return parsed;
}

}  // namespace

// Empty means no failure is on record for this path: it was loaded, or not asked for yet.
std::string Resources::JsonError(std::string_view path) const {
  auto it = jsonErrors_.find(path);
  return it == jsonErrors_.end() ? std::string() : it->second;
}

// The pointer belongs to cache_ and can dangle after ReleaseUnused; take a Hold to keep the
// document. A failure is logged and recorded for JsonError but not cached, so the next call reads
// the file again.
const nlohmann::json* Resources::Json(std::string_view path) {
  if (auto it = cache_.find(path); it != cache_.end()) return it->second.get();
  const auto file = FileOf(ResourceKind::Template, path);
  if (file.empty()) {
    jsonErrors_.insert_or_assign(std::string(path), "no such content file");
    log::Error("{}: no such content file", path);
    return nullptr;
  }
  std::ifstream in(file, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  std::string error;
  auto parsed = ParseContentJson(ss.str(), error);
  if (!parsed) {
    log::Error("{}: {}", file.string(), error);
    jsonErrors_.insert_or_assign(std::string(path), std::move(error));
    return nullptr;
  }
  // Clears the record of an earlier failed attempt, so JsonError doesn't report a file that now
  // loads.
  jsonErrors_.erase(std::string(path));
  auto ptr = std::make_shared<nlohmann::json>(std::move(*parsed));
  // Moving the shared_ptr into the cache doesn't move the document, so this address stays good.
  const nlohmann::json* raw = ptr.get();
  cache_.emplace(std::string(path), std::move(ptr));
  return raw;
}

// `error` may be null and is written only on failure. Failures are not cached, so a missing model
// is looked up and logged again on the next call.
std::shared_ptr<const Model> Resources::GetModel(std::string_view path, ContentError* error) {
  if (auto it = models_.find(path); it != models_.end()) return it->second;
  const std::string fileName = std::string(path) + ".glb";
  const auto file = FileOf(ResourceKind::Model, path);
  ModelError why;
  std::shared_ptr<const Model> model;
  if (file.empty()) {
    why = {"", "no such model file"};
  } else {
    model = LoadModelFile(file, why);
  }
  if (!model) {
    // The model node at fault goes into the object slot, so the message reads like one for a
    // content object.
    ContentError e{fileName, why.node, "", why.message};
    log::Error("content error: {}", e.ToString());
    if (error) *error = std::move(e);
    return nullptr;
  }
  models_.emplace(std::string(path), model);
  return model;
}

// Shares ownership of a cached document without exposing its type. Gives null if the path isn't in
// the cache, so call it after Json has succeeded.
std::shared_ptr<const void> Resources::Hold(std::string_view path) const {
  auto it = cache_.find(path);
  return it == cache_.end() ? nullptr : it->second;
}

// Drops what only the caches still own. Raw pointers from Json don't count as use, so no build may
// be in progress on a document that isn't held.
void Resources::ReleaseUnused() {
  for (auto it = models_.begin(); it != models_.end();) {
    // A count of 1 is the cache's own pointer. Renderers made by PlaceModel share the model's
    // count through their mesh pointer.
    if (it->second.use_count() == 1) {
      it = models_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (it->second.use_count() == 1) {
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
}

namespace {

// A reference waiting for its target. Either `object` is set, or `component` together with `type`.
// The pointers lead to the ref itself, so its owner must stay alive and in place until Resolve.
struct Deferred {
  ObjectRef* object = nullptr;
  ComponentRefBase* component = nullptr;
  const TypeInfo* type = nullptr;
  std::string path;
  Object* base = nullptr;  // root of the template that wrote the path; null in a scene
  // Copied when the path is read, because the builder has moved on to other objects by the time
  // Resolve may have to report an error.
  std::string file, objectPath, field;
};

// Serves a single build. After a failure its path and field state is not unwound, so a new build
// needs a new Builder.
class Builder : public FieldContext {
 public:
  Builder(Resources& res, World& world) : res_(res), world_(world) {}

  // Called back from a field's apply function. base_ is captured now, since entering or leaving a
  // nested template changes it.
  void DeferObject(ObjectRef& ref, std::string path) override {
    deferred_.push_back({&ref, nullptr, nullptr, std::move(path), base_, file_, objectPath_, field_});
  }
  void DeferComponent(ComponentRefBase& ref, std::string path, const TypeInfo& type) override {
    deferred_.push_back({nullptr, &ref, &type, std::move(path), base_, file_, objectPath_, field_});
  }
  bool ResourceExists(ResourceKind kind, std::string_view path) const override { return res_.Exists(kind, path); }

  // Returns false so that callers can write `return Fail(...)`. The first error wins; callers
  // further out can fail again without hiding it. An empty `field` means the component field being
  // applied, if there is one.
  bool Fail(std::string message, std::string field = {}) {
    if (!failed_) error_ = {file_, objectPath_, field.empty() ? field_ : std::move(field), std::move(message)};
    failed_ = true;
    return false;
  }

  // Builds the object described by `j` as a child of `parent` (detached root when null).
  std::unique_ptr<Object> BuildTemplate(std::string_view path) {
    // Tested before the push: 33 templates can be open at once, and the 34th is refused.
    if (stack_.size() > 32) {
      Fail("templates nest too deeply (a template includes itself?)");
      return nullptr;
    }
    // Catches a cycle on its first repeat: when A includes B and B includes A, the second A is
    // refused with two entries on the stack.
    for (const auto& s : stack_)
      if (s == path) {
        Fail("template includes itself: " + std::string(path));
        return nullptr;
      }
    const nlohmann::json* j = res_.Json(path);
    const std::string savedFile = file_;
    // Set before the checks below, so that their errors name the template and not the file that
    // includes it.
    file_ = std::string(path) + ".json";
    if (!j) {
      const std::string why = res_.JsonError(path);
      Fail(why.empty() ? "no such template" : why);
      file_ = savedFile;
      return nullptr;
    }
    if (!j->is_object()) {
      Fail("a template is one JSON object");
      file_ = savedFile;
      return nullptr;
    }
    stack_.emplace_back(path);
    // Keeps the document alive while its JSON is walked, and later for the lifetime of the object
    // that takes over the list.
    sources_.push_back(res_.Hold(path));
    Object* savedBase = base_;
    // Depth counts within one file; the template stack limits nesting across files.
    const int savedDepth = depth_;
    depth_ = 0;
    auto obj = BuildObject(*j, nullptr, /*isTemplateRoot=*/true);
    depth_ = savedDepth;
    // BuildObject pointed base_ at this template's root. References that the including file writes
    // next must start from its own root again.
    base_ = savedBase;
    stack_.pop_back();
    file_ = savedFile;
    return obj;
  }

  // Without a parent, the returned pointer owns the new tree. With one, the object has already
  // been moved into it, so null comes back on success as well and the caller must look at failed_.
  std::unique_ptr<Object> BuildObject(const nlohmann::json& j, Object* parent, bool isTemplateRoot) {
    if (!j.is_object()) {
      Fail("an object entry must be a JSON object");
      return nullptr;
    }
    std::unique_ptr<Object> obj;
    if (auto t = j.find("template"); t != j.end() && !isTemplateRoot) {
      if (!t->is_string()) {
        Fail("\"template\" must be a resource path");
        return nullptr;
      }
      // Built in full first; the keys of this entry are then applied on top and override the
      // template's own.
      obj = BuildTemplate(t->get<std::string>());
      if (!obj) return nullptr;
    } else {
      obj = std::make_unique<Object>(world_, "Object");
      if (isTemplateRoot) base_ = obj.get();
    }
    // `obj` is empty after AddChild, so the rest of the method works through this pointer.
    Object* raw = obj.get();
    if (parent) parent->AddChild(std::move(obj));
    const std::string savedPath = objectPath_;

    if (auto n = j.find("name"); n != j.end()) {
      if (!n->is_string()) return Failed(obj, parent, "\"name\" must be a string");
      // Paths to objects are names joined by "/": such a name could never be found.
      if (n->get_ref<const std::string&>().find('/') != std::string::npos)
        return Failed(obj, parent, "\"name\" must not contain \"/\"");
      raw->SetName(n->get<std::string>());
    }
    // A template root starts a new path, since its errors name its own file: a bulb is "Lamp/Bulb"
    // there, even if the scene places the lamp under "Room". The name has to be set before this.
    objectPath_ = (savedPath.empty() || isTemplateRoot) ? raw->name() : savedPath + "/" + raw->name();
    if (!ApplyObjectKeys(j, *raw)) return Failed(obj, parent, {});

    if (auto comps = j.find("components"); comps != j.end()) {
      if (!comps->is_array()) return Failed(obj, parent, "\"components\" must be a list");
      for (const auto& cj : *comps)
        if (!BuildComponent(cj, *raw)) return Failed(obj, parent, {});
    }
    // Overrides of settings on components that a nested template made.
    if (auto set = j.find("set"); set != j.end()) {
      if (!set->is_object()) return Failed(obj, parent, "\"set\" must map component types to settings");
      for (const auto& [typeName, fields] : set->items()) {
        const TypeInfo* type = TypeRegistry::Global().Find(typeName);
        // Runs after "components", so it can also reach those added by this same entry.
        Component* c = type ? raw->GetComponentOfType(*type) : nullptr;
        if (!c) return Failed(obj, parent, "\"set\" names component " + typeName + " which this object lacks");
        if (!ApplyFields(fields, *c)) return Failed(obj, parent, {});
      }
    }
    // Must come before "nodes", whose paths are looked up among the objects placed here.
    if (auto mj = j.find("model"); mj != j.end()) {
      if (!mj->is_string()) return Failed(obj, parent, "\"model\" must be a resource path");
      if (!PlaceModel(mj->get<std::string>(), *raw)) return Failed(obj, parent, {});
    }
    if (auto nodes = j.find("nodes"); nodes != j.end()) {
      if (!nodes->is_object()) return Failed(obj, parent, "\"nodes\" must map node paths to additions");
      for (const auto& [nodePath, nj] : nodes->items()) {
        // Find starts at this object, so the node path doesn't include the object's own name.
        Object* node = raw->Find(nodePath);
        if (!node) {
          const auto m = j.find("model");
          return Failed(obj, parent,
                        "the model " + (m != j.end() && m->is_string() ? m->get<std::string>() + ".glb " : std::string()) +
                            "has no node \"" + nodePath + "\"");
        }
        const std::string here = objectPath_;
        // Errors inside the addition then name the node: "Lamp" with node "Arm/Head" is reported
        // as "Lamp/Arm/Head".
        objectPath_ = here + "/" + nodePath;
        const bool ok = AddToNode(nj, *node);
        objectPath_ = here;
        if (!ok) return Failed(obj, parent, {});
      }
    }
    if (auto kids = j.find("children"); kids != j.end()) {
      if (!kids->is_array()) return Failed(obj, parent, "\"children\" must be a list");
      // Each level is a native stack frame: deep nesting would overflow it.
      if (!kids->empty() && depth_ >= kMaxObjectDepth)
        return Failed(obj, parent, "objects nest more than " + std::to_string(kMaxObjectDepth) +
                                       " levels deep through \"children\"");
      ++depth_;
      for (const auto& kj : *kids) {
        // Null alone is no failure here, because a child handed to its parent also returns null.
        if (!BuildObject(kj, raw, false) && failed_) {
          --depth_;
          return Failed(obj, parent, {});
        }
      }
      --depth_;
    }
    // Siblings build their paths from this value, so it must be back to the parent's path.
    objectPath_ = savedPath;
    return obj;
  }

  // The model's node tree below `at`: one object per node, named and posed as in the
  // model, with a renderer sharing the model's mesh.
  bool PlaceModel(const std::string& path, Object& at) {
    ContentError why;
    auto model = res_.GetModel(path, &why);
    if (!model) {
      // Written directly, not through Fail, so the report names the .glb file and its node in
      // place of the JSON entry that asked for it.
      error_ = why;
      failed_ = true;
      return false;
    }
    // An explicit stack, so a deep model doesn't use up the native one. With roots 0 and 1, and
    // node 2 below 0, the order of creation is 0, 2, 1.
    std::vector<std::pair<int, Object*>> todo;
    for (auto it = model->roots.rbegin(); it != model->roots.rend(); ++it) todo.emplace_back(*it, &at);
    // Children are attached in model order: pushed reversed, popped in order.
    while (!todo.empty()) {
      auto [index, parent] = todo.back();
      todo.pop_back();
      const ModelNode& n = model->nodes[static_cast<std::size_t>(index)];
      auto o = std::make_unique<Object>(world_, n.name);
      o->SetLocalPosition(n.position);
      o->SetLocalRotation(n.rotation);
      o->SetLocalScale(n.scale);
      // A negative index or an empty mesh slot still yields an object, which carries the pose for
      // the nodes below it.
      if (n.mesh >= 0 && model->meshes[static_cast<std::size_t>(n.mesh)]) {
        auto r = std::make_unique<MeshRenderer>();
        // The renderer's hold on its mesh keeps the whole model cached (ReleaseUnused).
        r->SetMesh(std::shared_ptr<const Mesh>(model, model->meshes[static_cast<std::size_t>(n.mesh)].get()), *model);
        // Components stay asleep until Instantiate or LoadScene wakes the finished tree.
        o->Attach(std::move(r), /*wake=*/false);
      }
      Object* raw = parent->AddChild(std::move(o));
      for (auto it = n.children.rbegin(); it != n.children.rend(); ++it) todo.emplace_back(*it, raw);
    }
    return true;
  }

  // Additions to a model node: the keys of an object entry other than its name.
  bool AddToNode(const nlohmann::json& j, Object& node) {
    if (!j.is_object()) return Fail("a node entry must be a JSON object");
    // ApplyObjectKeys knows these keys and would let them pass without effect, so they are refused
    // first. The key is passed as the field of the error.
    for (const char* k : {"name", "template", "model", "nodes"})
      if (j.contains(k)) return Fail("cannot be changed on a model node", k);
    // The node already has its pose from the model; keys that are absent here leave it as it is.
    if (!ApplyObjectKeys(j, node)) return false;
    if (auto comps = j.find("components"); comps != j.end()) {
      if (!comps->is_array()) return Fail("\"components\" must be a list");
      for (const auto& cj : *comps)
        if (!BuildComponent(cj, node)) return false;
    }
    // After "components", so that settings can reach what this entry has just added.
    if (auto set = j.find("set"); set != j.end()) {
      if (!set->is_object()) return Fail("\"set\" must map component types to settings");
      for (const auto& [typeName, fields] : set->items()) {
        const TypeInfo* type = TypeRegistry::Global().Find(typeName);
        Component* c = type ? node.GetComponentOfType(*type) : nullptr;
        if (!c) return Fail("\"set\" names component " + typeName + " which this node lacks");
        if (!ApplyFields(fields, *c)) return false;
      }
    }
    if (auto kids = j.find("children"); kids != j.end()) {
      if (!kids->is_array()) return Fail("\"children\" must be a list");
      for (const auto& kj : *kids)
        if (!BuildObject(kj, &node, false) && failed_) return false;
    }
    return true;
  }

  bool failed() const { return failed_; }
  const ContentError& error() const { return error_; }
  /// The file that objects built outside a template (a scene's) come from.
  void SetFile(std::string file) { file_ = std::move(file); }

  // Resolves every deferred reference; the tree is in the world by now. A content
  // check without the running scene can only resolve template-relative paths.
  bool Resolve(bool relativeOnly = false) {
    for (auto& d : deferred_) {
      // Skips references from scene files and absolute paths, both of which need the running
      // world.
      if (relativeOnly && (d.base == nullptr || (!d.path.empty() && d.path.front() == '/'))) continue;
      // Puts back the place where the path was written, so that Fail reports that and not the last
      // object built.
      file_ = d.file;
      objectPath_ = d.objectPath;
      field_ = d.field;
      Object* target = nullptr;
      // Absolute paths, and every path in a scene file, name world objects.
      if (!d.base || (!d.path.empty() && d.path.front() == '/')) {
        target = world_.FindPath(d.path);
      } else {
        // For a template root "Lamp", the path "Bulb" is looked up below it, and "." is the lamp
        // itself.
        target = d.path == "." ? d.base : d.base->Find(d.path);
      }
      if (!target) return Fail("no object at path \"" + d.path + "\"");
      if (d.object) {
        *d.object = ObjectRef(target);
      } else {
        // The path names an object; the field's declared type picks the component on it.
        Component* c = target->GetComponentOfType(*d.type);
        if (!c) return Fail("object \"" + d.path + "\" has no " + d.type->name);
        d.component->Set(c);
      }
    }
    deferred_.clear();
    return true;
  }

 private:
  // `obj` may already be empty because the parent owns the object. An empty message means that a
  // deeper call has recorded the error.
  std::unique_ptr<Object> Failed(std::unique_ptr<Object>& obj, Object* parent, std::string message) {
    if (!message.empty()) Fail(std::move(message));
    failed_ = true;
    (void)parent;
    // A detached tree is dropped here; take its tags out of the registry first. A
    // child already under its parent goes with the parent's tree.
    if (obj) obj->MarkDestroyed();
    return nullptr;
  }

  // An absent key counts as success and leaves `out` alone, so callers fill it with the current
  // value beforehand. `out` must lead to N floats in a row; passing &p.x relies on x, y and z
  // being adjacent.
  template <int N>
  bool ReadVec(const nlohmann::json& j, const char* key, float* out) {
    auto it = j.find(key);
    if (it == j.end()) return true;
    std::string err;
    if (!detail::ReadFloats<N>(*it, out, err)) return Fail(err, key);
    return true;
  }

  // Shared by plain objects, template instances and model nodes. It changes just what the entry
  // names, so an instance keeps the rest of its template's settings.
  bool ApplyObjectKeys(const nlohmann::json& j, Object& o) {
    // Holds the keys handled elsewhere too, because a key not in this list is an error: a misspelt
    // "postion" is reported, not ignored.
    static const char* kKnown[] = {"name", "tag",  "active", "position", "rotation", "scale",
                                   "rect", "components", "children", "template", "set", "model", "nodes"};
    for (const auto& [key, value] : j.items()) {
      bool known = false;
      for (const char* k : kKnown) known = known || key == k;
      if (!known) return Fail("unknown key", key);
    }
    if (auto t = j.find("tag"); t != j.end()) {
      if (!t->is_string()) return Fail("must be a string", "tag");
      o.SetTag(t->get<std::string>());
    }
    if (auto a = j.find("active"); a != j.end()) {
      if (!a->is_boolean()) return Fail("must be true or false", "active");
      o.SetActive(a->get<bool>());
    }
    // Starts from the current pose, so a missing "position" or "scale" writes back the same value.
    Vec3 p = o.localPosition(), r = o.localEulerAngles(), s = o.localScale();
    if (!ReadVec<3>(j, "position", &p.x) || !ReadVec<3>(j, "scale", &s.x)) return false;
    o.SetLocalPosition(p);
    o.SetLocalScale(s);
    // Written only if given: a trip through Euler angles could alter the rotation a model node
    // came with.
    if (j.contains("rotation")) {
      if (!ReadVec<3>(j, "rotation", &r.x)) return false;
      o.SetLocalEulerAngles(r);
    }
    if (auto rj = j.find("rect"); rj != j.end()) {
      if (!rj->is_object()) return Fail("must be an object", "rect");
      RectTransform& rt = o.rect();
      // Applied before the loop so that other keys can refine it: "stretch" with "size" [0, -20]
      // gives anchors from 0 to 1 and a sizeDelta of (0, -20).
      if (auto st = rj->find("stretch"); st != rj->end() && st->is_boolean() && st->get<bool>()) {
        rt.anchorMin = {0, 0};
        rt.anchorMax = {1, 1};
        rt.sizeDelta = {0, 0};
      }
      // nlohmann's default object iterates in key order, so "anchor" comes before "anchorMax" and
      // "anchorMin", which can then replace one side of it. "anchor" [0.5, 0.5] with "anchorMax"
      // [1, 0.5] keeps the minimum at (0.5, 0.5).
      for (const auto& [key, value] : rj->items()) {
        float* dst = nullptr;
        if (key == "anchorMin") dst = &rt.anchorMin.x;
        else if (key == "anchorMax") dst = &rt.anchorMax.x;
        else if (key == "anchor") dst = &rt.anchorMin.x;
        else if (key == "pivot") dst = &rt.pivot.x;
        else if (key == "pos") dst = nullptr;
        else if (key == "size") dst = &rt.sizeDelta.x;
        else if (key == "stretch") continue;
        else return Fail("unknown rect key \"" + key + "\"", "rect");
        std::string err;
        if (key == "pos") {
          // Shorthand for the x and y of the local position.
          Vec2 xy;
          if (!detail::ReadFloats<2>(value, &xy.x, err)) return Fail(err, "rect.pos");
          // "position" was applied above, and its z survives: [1, 2, 3] with "pos" [10, 20] gives
          // (10, 20, 3).
          o.SetLocalPosition({xy.x, xy.y, o.localPosition().z});
          continue;
        }
        if (!detail::ReadFloats<2>(value, dst, err)) return Fail(err, "rect." + key);
        // ReadFloats has filled anchorMin only; copying it makes both anchors one point.
        if (key == "anchor") rt.anchorMax = rt.anchorMin;
      }
    }
    return true;
  }

  // Creates, attaches, then fills in. The component belongs to its object before any field is
  // applied, so references queued by its fields point into something the tree keeps.
  bool BuildComponent(const nlohmann::json& cj, Object& o) {
    if (!cj.is_object()) return Fail("a component entry must be an object");
    auto t = cj.find("type");
    if (t == cj.end() || !t->is_string()) return Fail("a component needs \"type\"");
    const std::string typeName = t->get<std::string>();
    const TypeInfo* type = TypeRegistry::Global().Find(typeName);
    if (!type) return Fail("unknown component type \"" + typeName + "\"");
    // A type can be registered without a factory; "set" can still find it, but content can't
    // create it.
    if (!type->create) return Fail("component type \"" + typeName + "\" cannot be created from content");
    auto c = type->create();
    Component* raw = c.get();
    o.Attach(std::move(c), /*wake=*/false);
    return ApplyFields(cj, *raw);
  }

  bool ApplyFields(const nlohmann::json& fields, Component& c) {
    if (!fields.is_object()) return Fail("settings must be an object");
    for (const auto& [key, value] : fields.items()) {
      // BuildComponent passes the whole entry, whose "type" is not a field.
      if (key == "type") continue;
      const std::string saved = field_;
      // The label, such as "Lamp.range" for key "range" on a type "Lamp", goes into errors and
      // into references queued while the field is applied.
      field_ = c.type().name + "." + key;
      const FieldEntry* f = c.type().fields.Find(key);
      if (!f) return Fail("unknown field");
      std::string err;
      // The builder passes itself as the context, through which apply can queue references or ask
      // whether a resource exists.
      if (!f->apply(c, value, *this, err)) return Fail(err);
      field_ = saved;
    }
    return true;
  }

  Resources& res_;
  World& world_;
  std::vector<Deferred> deferred_;
  // Templates now being built, outermost first; used for the cycle and nesting checks.
  std::vector<std::string> stack_;

 public:
  /// Every file this build read, to be held by what it built.
  std::vector<std::shared_ptr<const void>> sources_;
  // Root of the template being built; null while a scene's own objects are built.
  Object* base_ = nullptr;
  int depth_ = 0;
  // Where the builder stands now; copied into errors and deferred references.
  std::string file_, objectPath_, field_;
  bool failed_ = false;
  // Meaningful only once failed_ is set.
  ContentError error_;
};

}  // namespace

// Gives a tree owned by `parent` or the world, or null with lastError_ set. Nothing stays in the
// world after a failure.
Object* Resources::Instantiate(World& world, std::string_view path, Object* parent) {
  Builder b(*this, world);
  std::unique_ptr<Object> tree = b.BuildTemplate(path);
  if (!tree || b.failed()) {
    lastError_ = b.error();
    log::Error("content error: {}", lastError_.ToString());
    // The tree isn't in any world list yet, so it is marked here and freed on return.
    if (tree) tree->MarkDestroyed();
    return nullptr;
  }
  Object* raw = tree.get();
  // Placed at the parent's origin; the template's own pose is not kept in world space.
  raw->SetLocalPosition({0, 0, 0});
  if (parent) {
    parent->AddChild(std::move(tree));
  } else {
    world.AddRoot(std::move(tree));
  }
  // Comes after the tree is attached, because absolute paths are looked up from the world.
  if (!b.Resolve()) {
    lastError_ = b.error();
    log::Error("content error: {}", lastError_.ToString());
    // The world or parent owns the tree by now, so it has to be removed through the world.
    world.Destroy(raw);
    return nullptr;
  }
  // Moved out of the builder: as long as the object holds them, ReleaseUnused leaves these
  // documents cached.
  raw->HoldSources(std::move(b.sources_));
  // Last, so that components wake with their references set.
  world.Wake(raw);
  return raw;
}

// All or nothing: if one object fails, the roots already added are destroyed again. A scene has no
// root object of its own; each entry in "children" becomes a root of the world.
bool Resources::LoadScene(World& world, std::string_view path) {
  Builder b(*this, world);
  const nlohmann::json* j = Json(path);
  if (!j || !j->is_object()) {
    lastError_ = {std::string(path) + ".json", "", "", "no such scene or not a JSON object"};
    log::Error("content error: {}", lastError_.ToString());
    return false;
  }
  b.SetFile(std::string(path) + ".json");
  // Plain pointers for cleanup and waking; the world owns the objects.
  std::vector<Object*> made;
  auto cleanup = [&] {
    lastError_ = b.error();
    log::Error("content error: {}", lastError_.ToString());
    for (Object* o : made) world.Destroy(o);
    return false;
  };
  if (auto kids = j->find("children"); kids != j->end() && kids->is_array()) {
    for (const auto& kj : *kids) {
      auto obj = b.BuildObject(kj, nullptr, false);
      if (!obj || b.failed()) {
        if (obj) obj->MarkDestroyed();
        return cleanup();
      }
      made.push_back(obj.get());
      world.AddRoot(std::move(obj));
    }
  }
  // Once for the whole scene, so an object can refer to one listed after it.
  if (!b.Resolve()) return cleanup();
  // BuildTemplate has recorded the templates only, so the scene's own document is added here.
  b.sources_.push_back(Hold(path));
  for (Object* o : made) {
    // Copied, not moved: each root holds the full list, and the files stay cached until the last
    // root lets go.
    o->HoldSources(b.sources_);
    world.Wake(o);
  }
  return true;
}

// Checks the whole content folder without running it: the trees built here are never woken. Each
// .json tree adds at most one error, the first its builder met. `inspect` may be empty; it
// receives the name without extension and a world that dies when the call returns, so it must not
// keep pointers into it.
std::vector<ContentError> Resources::ValidateAll(
    const std::function<void(const std::string& file, const World& built)>& inspect) {
  std::vector<ContentError> errors;
  std::error_code ec;
  if (!std::filesystem::is_directory(root_, ec)) {
    errors.push_back({root_.string(), "", "", "content folder missing"});
    return errors;
  }
  int files = 0;
  for (auto it = std::filesystem::recursive_directory_iterator(root_, ec);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (ec) break;
    if (!it->is_regular_file()) continue;
    if (it->path().extension() == ".glb") {
      // Every model is read in full, also one that no template places yet.
      const auto relModel = std::filesystem::relative(it->path(), root_).replace_extension("").generic_string();
      ContentError why;
      if (!GetModel(relModel, &why)) errors.push_back(std::move(why));
      continue;
    }
    if (it->path().extension() != ".json") continue;
    ++files;
    // Gives the name content uses, with forward slashes on every platform: "UI/Menu.json" below
    // the root becomes "UI/Menu".
    auto rel = std::filesystem::relative(it->path(), root_).replace_extension("").generic_string();
    const nlohmann::json* j = Json(rel);
    if (!j) {
      errors.push_back({rel + ".json", "", "", JsonError(rel)});
      continue;
    }
    if (rel.rfind("Data/", 0) == 0) continue;  // tables, not object trees: CheckTables
    // A new world for each file, so a path can't be satisfied by an object from another one.
    World scratch(this);
    Builder b(*this, scratch);
    const bool scene = rel.rfind("Scenes/", 0) == 0;
    if (scene) {
      b.SetFile(rel + ".json");
      if (!j->is_object()) {
        errors.push_back({rel + ".json", "", "", "a scene is one JSON object"});
        continue;
      }
      if (auto kids = j->find("children"); kids != j->end()) {
        if (!kids->is_array()) {
          errors.push_back({rel + ".json", "", "children", "must be a list of objects"});
          continue;
        }
        for (const auto& kj : *kids) {
          auto obj = b.BuildObject(kj, nullptr, false);
          // The error stays in the builder and is added once, after the loop.
          if (!obj || b.failed()) break;
          scratch.AddRoot(std::move(obj));
        }
      }
    } else if (auto tree = b.BuildTemplate(rel); tree && !b.failed()) {
      scratch.AddRoot(std::move(tree));
    }
    // Absolute paths in a template name the running scene, which a scratch world
    // lacks; a scene resolves everything against itself.
    if (!b.failed()) b.Resolve(/*relativeOnly=*/!scene);
    // Covers building and resolving alike, since Resolve also fails through the builder.
    if (b.failed()) errors.push_back(b.error());
    else if (inspect) inspect(rel, scratch);
  }
  // Counts .json files only, so a folder with nothing but models or pictures is reported as well.
  if (files == 0) errors.push_back({root_.string(), "", "", "the content folder holds no content files"});
  CheckRequiredScenes(errors);
  CheckTables(errors);
  CheckPictures(errors);
  return errors;
}

// Tests for existence first, to tell a missing scene from one that doesn't parse.
void Resources::CheckRequiredScenes(std::vector<ContentError>& errors) {
  for (const std::string& scene : requirements_.scenes) {
    if (!Exists(ResourceKind::Template, scene)) {
      errors.push_back({scene + ".json", "", "", "missing: the game needs this scene"});
      continue;
    }
    // A malformed one is reported with the other files.
    if (const nlohmann::json* j = Json(scene); j && !j->is_object())
      errors.push_back({scene + ".json", "", "", "a scene is one JSON object"});
  }
}

void Resources::CheckTables(std::vector<ContentError>& errors) {
  for (const auto& [path, check] : requirements_.tables) {
    if (!Exists(ResourceKind::Data, path)) {
      errors.push_back({path + ".json", "", "", "missing: the game needs this table"});
      continue;
    }
    const nlohmann::json* j = Json(path);
    if (!j) continue;  // reported with the other files
    // The check returns bare messages; the table's file name is added here.
    for (std::string& problem : check(*j)) errors.push_back({path + ".json", "", "", std::move(problem)});
  }
}

// Decodes each picture in full and throws the pixels away. It repeats LoadFile's size limit, but
// collects errors where LoadFile would log them.
void Resources::CheckPictures(std::vector<ContentError>& errors) const {
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(root_, ec);
       it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (ec) break;
    if (!it->is_regular_file() || it->path().extension() != ".png") continue;
    const std::string rel = std::filesystem::relative(it->path(), root_).generic_string();
    // Shares `ec` with the directory walk, which sets it anew at the next increment.
    const auto size = it->file_size(ec);
    if (ec || size > png::kMaxFileBytes) {
      errors.push_back({rel, "", "", "picture file cannot be read or is too large"});
      continue;
    }
    std::ifstream in(it->path(), std::ios::binary);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
      errors.push_back({rel, "", "", "picture file cannot be read"});
      continue;
    }
    std::string why;
    // A picture the game cannot decode would only show at play, drawn as a blank.
    if (!png::Validate(bytes, why)) errors.push_back({rel, "", "", why});
  }
}

}  // namespace eng
