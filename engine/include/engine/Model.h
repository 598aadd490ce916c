#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Picture.h"

namespace eng {

/// One corner of a model triangle, in the engine's frame (y up, left-handed, metres).
struct MeshVertex {
  Vec3 position{0};
  Vec3 normal{0, 1, 0};
  Vec2 uv{0};
  /// Baked light and shade (vertex colours of the model); white when the model has none.
  Vec4 color{1};
};
static_assert(sizeof(MeshVertex) == 12 * sizeof(float), "MeshVertex is uploaded as it is");

/// A surface of a model: how a primitive is coloured before any run-time change.
struct ModelMaterial {
  enum class Alpha { Opaque, Mask, Blend };
  std::string name;
  Color baseColor{1, 1, 1, 1};
  /// Null when the material has no picture; shared by every piece that uses it.
  PicturePtr baseTexture;
  Color emissionColor{0, 0, 0, 1};
  PicturePtr emissionTexture;
  Alpha alpha = Alpha::Opaque;
  /// Mask only: texels whose alpha is below it are not drawn.
  float alphaCutoff = 0.5f;
  /// 0 (polished) to 1 (matt).
  float roughness = 1;
};

/// Triangles of one material. Indices run so that cross(b - a, c - a) points out of
/// the surface, as for the engine's own shapes.
struct MeshPrimitive {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;
  /// Index into Model::materials, or -1 for the default white surface.
  int material = -1;
};

/// A mesh as it is uploaded to the GPU: once per mesh, however many pieces draw it.
struct Mesh {
  std::string name;
  std::vector<MeshPrimitive> primitives;
  /// Unique for the life of the process; tells a GPU copy from one of an older mesh.
  std::uint64_t serial = 0;
};

/// A node of the model's tree; its pose is local to its parent, in the engine's frame.
struct ModelNode {
  std::string name;
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1};
  /// Index into Model::meshes, or -1.
  int mesh = -1;
  std::vector<int> children;
};

/// A glTF 2.0 binary model read into the engine's frame. Immutable once loaded and
/// shared by every instance; run-time colour changes go to each piece's own material.
///
/// The one axis conversion: glTF is y up and right-handed; the engine is y up and
/// left-handed, so z is negated (positions, normals, translations; a rotation
/// (x, y, z, w) becomes (-x, -y, z, w)) and every triangle's winding is reversed.
/// Blender's (x, y, z) with z up thus lands at the engine's (x, z, y).
struct Model {
  std::vector<ModelNode> nodes;
  /// Nodes of the default scene, in order.
  std::vector<int> roots;
  std::vector<std::shared_ptr<const Mesh>> meshes;
  std::vector<ModelMaterial> materials;
  /// Bytes of the file, for figures.
  std::uintmax_t fileBytes = 0;

  /// The node at a "/"-separated path of names from a root ("room1f/hondana_ugoku"), or -1.
  int FindNode(std::string_view path) const;
};

/// Why a model could not be loaded: the node (or other part, e.g. "image 2") and what.
struct ModelError {
  std::string node;
  std::string message;
};

/// Largest .glb the engine reads, in bytes; a bigger one is refused unread.
inline constexpr std::uintmax_t kMaxModelBytes = std::uintmax_t{32} << 20;

/// Reads a .glb. Everything in it is checked before use: the container, every accessor
/// and view against the bytes really present, index ranges, and each picture's size
/// (PNG only, at most png::kMaxSide a side) before it is decoded. External files are
/// never opened. Returns null and fills `error` on any fault.
std::shared_ptr<const Model> LoadModel(std::span<const std::uint8_t> bytes, ModelError& error);
/// The same from a file; a missing, unreadable or oversized file is an error too.
std::shared_ptr<const Model> LoadModelFile(const std::filesystem::path& file, ModelError& error);

}  // namespace eng
