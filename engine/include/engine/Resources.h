#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Ref.h"

namespace eng {

class Object;
class World;
struct Model;

/// A problem in content, named by file, object path and field.
struct ContentError {
  std::string file;
  std::string object;
  std::string field;
  std::string message;
  /// "file: object: field: message", the form every content log line takes.
  std::string ToString() const;
};

/// What a content folder must hold beyond well-formed files. The engine knows no
/// scene or table by name; the game says which it needs.
struct ContentRequirements {
  /// Resource paths of scenes that must exist as JSON objects ("Scenes/title").
  std::vector<std::string> scenes;
  /// Checks of data tables by resource path ("Data/RoomCameraPos"): each returns the
  /// problems it finds as messages (empty when the table is sound). A listed table
  /// that is missing is an error too.
  std::map<std::string, std::function<std::vector<std::string>(const nlohmann::json&)>> tables;
};

/// Deepest nesting of objects through "children" within one file (templates nest on top
/// of that, up to 32 deep). Deeper content is an error, not a stack overflow.
inline constexpr int kMaxObjectDepth = 64;

/// The game's data folder: templates (JSON object trees), data tables, pictures
/// and sounds, all named by resource paths without extension ("Screen/Screen100").
///
/// A template file `<root>/<path>.json` (comments allowed) holds one object:
///   { "name": "...", "tag": "...", "active": true,
///     "position": [x,y,z], "rotation": [ex,ey,ez] (Euler degrees), "scale": [x,y,z],
///     "rect": { "anchorMin": [..], "anchorMax": [..], "pivot": [..], "pos": [x,y], "size": [w,h] },
///     "components": [ { "type": "ClassName", "m_Field": value, ... } ],
///     "model": "Models/Room",
///     "nodes": { "room1f/hondana_ugoku": { "tag": ..., "active": ..., "components": [..],
///                                          "set": {..}, "children": [..] } },
///     "children": [ {object}, { "template": "Other/Path", ...overrides } ] }
/// "model" places the nodes of `<root>/<path>.glb` below the object as child objects
/// (names, local poses, a MeshRenderer on every node with a mesh), before "children";
/// "nodes" then adds to a model node by its path below the object; a path the model
/// lacks is a content error.
/// Object references in fields are paths: relative to the template's root object
/// ("Panel/Button", "." for the root), or absolute from the world ("/CanvasUI/Panel").
class Resources {
 public:
  explicit Resources(std::filesystem::path root);

  const std::filesystem::path& root() const { return root_; }
  /// True when the resource exists (template: .json, data: .json, picture: .png,
  /// sound: .ogg/.wav, model: .glb).
  bool Exists(ResourceKind kind, std::string_view path) const;
  /// File of a resource, or empty when missing.
  std::filesystem::path FileOf(ResourceKind kind, std::string_view path) const;

  /// Parsed JSON of a template or data file, cached. Null and logged when missing or
  /// malformed: a syntax error (named by line and column) or a key given twice in one
  /// object (which JSON readers would silently resolve to one of the two).
  const nlohmann::json* Json(std::string_view path);
  /// The model at `path` (".glb"), read once and cached. Null when missing or bad; the
  /// reason goes to `error` (file: node: what) and the log.
  std::shared_ptr<const Model> GetModel(std::string_view path, ContentError* error = nullptr);
  /// Why the last Json(path) returned null; empty when it did not.
  std::string JsonError(std::string_view path) const;
  /// Drops the cached files that no living object was built from: a template stays
  /// cached while an instance of it (or of a template including it) lives, a scene
  /// while one of its roots does. Files only read with Json() go.
  void ReleaseUnused();
  /// A handle that keeps the cached file of `path` from ReleaseUnused while it is held;
  /// null when the file is not cached.
  std::shared_ptr<const void> Hold(std::string_view path) const;

  /// Builds the template under `parent` (a root when null) and wakes it. On any content
  /// error nothing is left behind: returns nullptr and logs the error.
  Object* Instantiate(World& world, std::string_view path, Object* parent);
  /// Builds a scene file: every top-level child becomes a root of the world; paths in
  /// it are world paths. Returns false (and leaves nothing behind) on any content error.
  bool LoadScene(World& world, std::string_view path);
  /// The error of the last failed Instantiate or LoadScene.
  const ContentError& lastError() const { return lastError_; }
  /// Builds every template below the root into a scratch world without waking it and
  /// returns every error found (used at start-up and by the content check). Also
  /// checks the required scenes and tables, and that every picture is a whole PNG
  /// of a size the game can show. When given, `inspect` sees each file that built
  /// cleanly (its resource path, and the scratch world holding its tree) before the
  /// world goes: checks across files.
  std::vector<ContentError> ValidateAll(
      const std::function<void(const std::string& file, const World& built)>& inspect = {});
  /// What ValidateAll demands beyond well-formed files; nothing by default.
  void SetRequirements(ContentRequirements requirements) { requirements_ = std::move(requirements); }

 private:
  void CheckRequiredScenes(std::vector<ContentError>& errors);
  void CheckTables(std::vector<ContentError>& errors);
  void CheckPictures(std::vector<ContentError>& errors) const;

  std::filesystem::path root_;
  ContentRequirements requirements_;
  std::map<std::string, std::string, std::less<>> jsonErrors_;
  ContentError lastError_;
  std::map<std::string, std::shared_ptr<nlohmann::json>, std::less<>> cache_;
  std::map<std::string, std::shared_ptr<const Model>, std::less<>> models_;
};

}  // namespace eng
