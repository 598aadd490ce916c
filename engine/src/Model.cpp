/*
 * Turns a binary glTF file into an engine Model. LoadModelFile reads the file, and LoadModel has
 * CheckContainer verify the raw bytes before tinygltf parses them, with image and file callbacks
 * supplied from here. Reader then copies the vertex data out of the parsed buffers, and the node
 * tree is walked last to prove that it is a tree. Positions, normals and node poses have z
 * mirrored on the way into the model. A failure returns null and leaves in error the part
 * concerned and a message.
 */
#include "engine/Model.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>
#include <glm/gtx/matrix_decompose.hpp>
#include <nlohmann/json.hpp>

#include "engine/Png.h"

namespace eng {

// Follows a path such as "Body/Arm/Hand" one name at a time, from the roots down through the
// children. Among siblings with the same name the first one wins. An empty path gives -1, and
// "Body/" finds the same node as "Body".
int Model::FindNode(std::string_view path) const {
  const std::vector<int>* level = &roots;
  int found = -1;
  while (!path.empty()) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    found = -1;
    for (int i : *level)
      if (nodes[static_cast<std::size_t>(i)].name == name) {
        found = i;
        break;
      }
    if (found < 0) return -1;
    level = &nodes[static_cast<std::size_t>(found)].children;
    // The last name has to be handled apart: npos + 1 wraps to 0, and the same name would be
    // looked up again among the children of the node just found.
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return found;
}

namespace {

// Every picture inside a model is decoded here instead of by the library's own decoder,
// so that the size limit is checked from the header before any pixel memory is taken.
struct ImageContext {
  std::vector<PicturePtr> pictures;  // by image index
  // Kept beside the library's own error text, because it also says which image failed.
  ModelError error;
};

// PNG stores its numbers with the high byte first: 00 00 01 00 is 256.
std::uint32_t BigEndian32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Called by tinygltf for an image it meets; returning false makes the whole load fail. The decoded
// pixels go to the context, and the library's image receives just the size and format.
bool LoadImage(tinygltf::Image* image, const int index, std::string* err, std::string*, int, int,
               const unsigned char* bytes, int size, void* user) {
  auto& ctx = *static_cast<ImageContext*>(user);
  auto fail = [&](std::string message) {
    ctx.error = {"image " + std::to_string(index), std::move(message)};
    if (err) *err += ctx.error.message;
    return false;
  };
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // 24 bytes reach to the end of the height: 8 of signature, 4 of chunk length, 4 of chunk name,
  // then width at 16 and height at 20.
  if (!bytes || size < 24 || std::memcmp(bytes, kSignature, 8) != 0 || std::memcmp(bytes + 12, "IHDR", 4) != 0)
    return fail("not a PNG picture");
  const std::uint32_t w = BigEndian32(bytes + 16), h = BigEndian32(bytes + 20);
  // Compared as unsigned, so a width with its top bit set counts as huge and not as negative.
  if (w == 0 || h == 0 || w > static_cast<std::uint32_t>(png::kMaxSide) || h > static_cast<std::uint32_t>(png::kMaxSide))
    return fail("picture of " + std::to_string(w) + "x" + std::to_string(h) + " pixels is over the limit of " +
                std::to_string(png::kMaxSide) + " a side");
  auto pic = png::Decode(std::span<const std::uint8_t>(bytes, static_cast<std::size_t>(size)),
                         "model image " + std::to_string(index));
  if (!pic) return fail("picture data is damaged or cut short");
  image->width = pic->width;
  image->height = pic->height;
  image->component = pic->channels;
  image->bits = 8;
  image->pixel_type = TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE;
  // The slot number must equal the image index, since TextureOf looks pictures up by it.
  if (static_cast<std::size_t>(index) >= ctx.pictures.size()) ctx.pictures.resize(static_cast<std::size_t>(index) + 1);
  ctx.pictures[static_cast<std::size_t>(index)] = std::make_shared<Picture>(std::move(*pic));
  return true;
}

// A .glb carries its buffers inside; a model never reaches for other files.
bool NoFileExists(const std::string&, void*) { return false; }
std::string SameFilePath(const std::string& path, void*) { return path; }
bool NoFileRead(std::vector<unsigned char>*, std::string* err, const std::string& path, void*) {
  // This text reaches the caller through LoadModel, which falls back on the library's message.
  if (err) *err += "refers to the outside file \"" + path + "\"; a model must carry all its data";
  return false;
}
bool NoFileWrite(std::string*, const std::string&, const std::vector<unsigned char>&, void*) { return false; }

// The container and every byte range in it are checked here, before the library reads
// anything: the library trusts the ranges a file claims.
bool CheckContainer(std::span<const std::uint8_t> bytes, ModelError& error) {
  // Reads a little-endian number without a range check of its own; the caller must know that four
  // bytes are there.
  auto u32 = [&](std::size_t at) {
    return std::uint32_t{bytes[at]} | (std::uint32_t{bytes[at + 1]} << 8) | (std::uint32_t{bytes[at + 2]} << 16) |
           (std::uint32_t{bytes[at + 3]} << 24);
  };
  auto fail = [&](std::string part, std::string message) {
    error = {std::move(part), std::move(message)};
    return false;
  };
  const std::size_t size = bytes.size();
  if (size < 20) return fail("", "cut short: " + std::to_string(size) + " bytes, not even a header");
  if (u32(4) != 2) return fail("", "glTF version " + std::to_string(u32(4)) + "; only version 2 is read");
  // Lengths are widened to 64 bits so that sums such as 20 + jsonLength cannot wrap around.
  const std::uint64_t length = u32(8);
  // Bytes after the claimed length are tolerated, and the chunk checks below stay within that
  // length.
  if (length > size)
    return fail("", "cut short: the header claims " + std::to_string(length) + " bytes, the file holds " +
                        std::to_string(size));
  const std::uint64_t jsonLength = u32(12);
  if (u32(16) != 0x4E4F534Au) return fail("", "the first chunk is not the JSON chunk");
  if (20 + jsonLength > length) return fail("", "cut short inside its JSON chunk");
  std::uint64_t binSize = 0;
  const std::uint64_t binStart = 20 + jsonLength;
  // Without room for a second chunk header binSize stays 0, and a buffer that claims any bytes is
  // refused further down.
  if (binStart + 8 <= length) {
    const std::uint64_t binLength = u32(static_cast<std::size_t>(binStart));
    if (u32(static_cast<std::size_t>(binStart) + 4) != 0x004E4942u) return fail("", "the second chunk is not binary data");
    if (binStart + 8 + binLength > length) return fail("", "cut short inside its binary chunk");
    binSize = binLength;
  }
  const auto* json = reinterpret_cast<const char*>(bytes.data() + 20);
  // The last argument turns exceptions off, so broken text comes back as a discarded value.
  const nlohmann::json j = nlohmann::json::parse(json, json + jsonLength, nullptr, false);
  if (j.is_discarded() || !j.is_object()) return fail("", "its JSON chunk is not valid JSON");

  auto list = [&](const char* key) -> const nlohmann::json& {
    // Static, so that the returned reference stays valid. A missing table then simply counts as
    // empty.
    static const nlohmann::json empty = nlohmann::json::array();
    auto it = j.find(key);
    return it != j.end() && it->is_array() ? *it : empty;
  };
  auto count = [&](const char* key) { return list(key).size(); };
  // A whole number at `key`, -1 when absent, -2 when not a whole number >= 0.
  auto whole = [](const nlohmann::json& o, const char* key) -> std::int64_t {
    auto it = o.find(key);
    if (it == o.end()) return -1;
    if (!it->is_number_unsigned() && !(it->is_number_integer() && it->get<std::int64_t>() >= 0)) return -2;
    return it->get<std::int64_t>();
  };
  // Checks that the number at `key` is a valid position in the named table: 3 is refused when the
  // table has 3 entries. A reference that is absent passes unless it is required.
  auto index = [&](const nlohmann::json& o, const char* key, const char* table, bool required, const std::string& part,
                   const char* what) {
    const std::int64_t i = whole(o, key);
    if (i == -1 && !required) return true;
    if (i < 0 || static_cast<std::uint64_t>(i) >= count(table))
      return fail(part, std::string("names ") + what + " " + (i < 0 ? std::string("?") : std::to_string(i)) +
                            ", which is missing");
    return true;
  };

  std::vector<std::uint64_t> bufferBytes;
  const auto& buffers = list("buffers");
  for (std::size_t i = 0; i < buffers.size(); ++i) {
    const auto& b = buffers[i];
    const std::string part = "buffer " + std::to_string(i);
    if (!b.is_object()) return fail(part, "is not an object");
    if (b.contains("uri")) return fail(part, "refers to an outside file; a model must carry all its data");
    const std::int64_t n = whole(b, "byteLength");
    if (n < 0) return fail(part, "has no byte length");
    // The file has one binary chunk, and it belongs to buffer 0.
    if (i != 0) return fail(part, "has no data (a binary model holds one buffer)");
    // The chunk may be longer than the buffer, which leaves room for padding.
    if (static_cast<std::uint64_t>(n) > binSize)
      return fail(part, "claims " + std::to_string(n) + " bytes, the file holds " + std::to_string(binSize));
    // One entry per accepted buffer, so a buffer index that passed the check can be used here
    // directly.
    bufferBytes.push_back(static_cast<std::uint64_t>(n));
  }
  const auto& views = list("bufferViews");
  for (std::size_t i = 0; i < views.size(); ++i) {
    const auto& v = views[i];
    const std::string part = "buffer view " + std::to_string(i);
    if (!v.is_object()) return fail(part, "is not an object");
    if (!index(v, "buffer", "buffers", true, part, "buffer")) return false;
    const std::int64_t off = whole(v, "byteOffset"), len = whole(v, "byteLength");
    // An absent offset reads as -1 and counts as 0 below, while a missing length is an error.
    if (off == -2 || len < 0) return fail(part, "has a bad offset or length");
    // For example, offset 100 and length 50 end at 150, which is refused for a buffer of 120
    // bytes.
    const std::uint64_t end = static_cast<std::uint64_t>(std::max<std::int64_t>(off, 0)) + static_cast<std::uint64_t>(len);
    const std::uint64_t have = bufferBytes[static_cast<std::size_t>(whole(v, "buffer"))];
    if (end > have)
      return fail(part, "claims bytes " + std::to_string(std::max<std::int64_t>(off, 0)) + " to " + std::to_string(end) +
                            " of a buffer of " + std::to_string(have));
  }
  const auto& accessors = list("accessors");
  for (std::size_t i = 0; i < accessors.size(); ++i) {
    const auto& a = accessors[i];
    const std::string part = "accessor " + std::to_string(i);
    if (!a.is_object()) return fail(part, "is not an object");
    if (a.contains("sparse")) return fail(part, "is sparse, which is not supported");
    // This proves just that the view exists. Whether the elements fit inside it is checked by
    // Reader::Open, once the element type and stride are known.
    if (!index(a, "bufferView", "bufferViews", true, part, "buffer view")) return false;
  }
  const auto& images = list("images");
  for (std::size_t i = 0; i < images.size(); ++i) {
    const auto& im = images[i];
    const std::string part = "image " + std::to_string(i);
    if (!im.is_object()) return fail(part, "is not an object");
    if (im.contains("uri")) return fail(part, "refers to an outside file; a model must carry its pictures");
    if (!index(im, "bufferView", "bufferViews", true, part, "buffer view")) return false;
    if (im.value("mimeType", std::string()) != "image/png") return fail(part, "is not a PNG picture");
  }
  const auto& texturesList = list("textures");
  // When index() fails it has already filled in error. An empty message therefore means that the
  // entry was not an object, and the text is set here; this needs error to be empty on entry.
  for (std::size_t i = 0; i < texturesList.size(); ++i)
    if (!texturesList[i].is_object() ||
        !index(texturesList[i], "source", "images", false, "texture " + std::to_string(i), "image"))
      return error.message.empty() ? fail("texture " + std::to_string(i), "is not an object") : false;
  const auto& meshesList = list("meshes");
  for (std::size_t i = 0; i < meshesList.size(); ++i) {
    const std::string part = "mesh " + std::to_string(i);
    auto prims = meshesList[i].is_object() ? meshesList[i].find("primitives") : meshesList[i].end();
    if (!meshesList[i].is_object() || prims == meshesList[i].end() || !prims->is_array())
      return fail(part, "has no primitives");
    for (const auto& p : *prims) {
      if (!p.is_object()) return fail(part, "has a primitive that is not an object");
      if (!index(p, "indices", "accessors", false, part, "accessor") ||
          !index(p, "material", "materials", false, part, "material"))
        return false;
      auto attrs = p.find("attributes");
      if (attrs == p.end() || !attrs->is_object()) return fail(part, "has a primitive without attributes");
      // Attributes that the Reader does not use are checked as well.
      for (const auto& [name, value] : attrs->items()) {
        if (!value.is_number_integer() || value.get<std::int64_t>() < 0 ||
            static_cast<std::uint64_t>(value.get<std::int64_t>()) >= accessors.size())
          return fail(part, "attribute " + name + " names an accessor that is missing");
      }
    }
  }
  const auto& nodesList = list("nodes");
  for (std::size_t i = 0; i < nodesList.size(); ++i) {
    const auto& n = nodesList[i];
    // Messages call a node by its name where it has one, and otherwise by its number.
    const std::string part = n.is_object() && n.contains("name") && n["name"].is_string() ? n["name"].get<std::string>()
                                                                                          : "node " + std::to_string(i);
    if (!n.is_object()) return fail(part, "is not an object");
    if (!index(n, "mesh", "meshes", false, part, "mesh")) return false;
    if (auto c = n.find("children"); c != n.end()) {
      if (!c->is_array()) return fail(part, "has children that are not a list");
      // Only existence is checked here; loops and shared children are found by the walk at the end
      // of LoadModel.
      for (const auto& k : *c)
        if (!k.is_number_integer() || k.get<std::int64_t>() < 0 ||
            static_cast<std::uint64_t>(k.get<std::int64_t>()) >= nodesList.size())
          return fail(part, "names a child node that is missing");
    }
  }
  return true;
}

// Negating z switches between right-handed and left-handed axes: (1, 2, 3) becomes (1, 2, -3).
// Doing it twice gives the original back.
Vec3 ToEngine(const Vec3& v) { return {v.x, v.y, -v.z}; }

// Copies mesh data out of a parsed model. Open checks an accessor and yields a View, and Get and
// GetIndex then read elements without further checks. The views point into the model's buffers, so
// the model has to outlive them, and errors go into the caller's object.
class Reader {
 public:
  Reader(const tinygltf::Model& g, ModelError& error) : g_(g), error_(error) {}

  // Element `i` of an accessor as up to four floats; false when it lies outside its data.
  struct View {
    // Stays null for an attribute that was not opened, which ReadMesh uses to skip it.
    const unsigned char* data = nullptr;
    // Bytes from one element to the next, larger than the element itself when attributes are
    // interleaved.
    std::size_t stride = 0;
    std::size_t count = 0;
    int componentType = 0;
    int components = 0;
    // Whether integers stand for fractions, so that the largest value reads as 1.
    bool normalized = false;
  };

  // Follows the accessor to its view and buffer, checks each step, and fills `out` only when the
  // elements fit. `what` names the data in the message, as in "normals: ...".
  bool Open(int accessorIndex, View& out, const std::string& node, const char* what) {
    auto fail = [&](const std::string& m) {
      error_ = {node, std::string(what) + ": " + m};
      return false;
    };
    if (accessorIndex < 0 || static_cast<std::size_t>(accessorIndex) >= g_.accessors.size())
      return fail("no accessor " + std::to_string(accessorIndex));
    const tinygltf::Accessor& a = g_.accessors[static_cast<std::size_t>(accessorIndex)];
    if (a.sparse.isSparse) return fail("sparse accessors are not supported");
    if (a.bufferView < 0 || static_cast<std::size_t>(a.bufferView) >= g_.bufferViews.size())
      return fail("accessor " + std::to_string(accessorIndex) + " has no buffer view");
    const tinygltf::BufferView& v = g_.bufferViews[static_cast<std::size_t>(a.bufferView)];
    if (v.buffer < 0 || static_cast<std::size_t>(v.buffer) >= g_.buffers.size())
      return fail("buffer view " + std::to_string(a.bufferView) + " names no buffer");
    const auto& bytes = g_.buffers[static_cast<std::size_t>(v.buffer)].data;
    // The length is compared with what remains after the offset, because adding the two could
    // overflow.
    if (v.byteOffset > bytes.size() || v.byteLength > bytes.size() - v.byteOffset)
      return fail("buffer view " + std::to_string(a.bufferView) + " claims " + std::to_string(v.byteLength) +
                  " bytes at " + std::to_string(v.byteOffset) + " of a buffer holding " + std::to_string(bytes.size()));
    const int comp = tinygltf::GetComponentSizeInBytes(static_cast<std::uint32_t>(a.componentType));
    const int n = tinygltf::GetNumComponentsInType(static_cast<std::uint32_t>(a.type));
    // More than four components, as in the larger matrix types, would not fit the Vec4 that Get
    // returns.
    if (comp <= 0 || n <= 0 || n > 4) return fail("accessor " + std::to_string(accessorIndex) + " has an unknown type");
    const std::size_t elem = static_cast<std::size_t>(comp) * static_cast<std::size_t>(n);
    // A stride of 0 means that the elements are packed without gaps.
    const std::size_t stride = v.byteStride ? v.byteStride : elem;
    if (stride < elem) return fail("accessor " + std::to_string(accessorIndex) + " has a stride below its size");
    if (a.count > 0) {
      // The last element needs its own size but not a full stride: 3 elements of 12 bytes at
      // stride 16 take 16 * 2 + 12 = 44 bytes.
      const std::size_t last = a.byteOffset + stride * (a.count - 1) + elem;
      // The first two tests bound the offset and the count, so a `last` that wrapped around to a
      // small number cannot pass.
      if (a.byteOffset > v.byteLength || (a.count - 1) > (v.byteLength / stride) || last > v.byteLength)
        return fail("accessor " + std::to_string(accessorIndex) + " claims " + std::to_string(a.count) +
                    " elements, more than its buffer view holds");
    }
    out = {bytes.data() + v.byteOffset + a.byteOffset, stride, a.count, a.componentType, n, a.normalized};
    return true;
  }

  // Components that the accessor lacks keep 0, 0, 0, 1, so a colour with three channels gets alpha
  // 1. The index must be below the view's count.
  static Vec4 Get(const View& v, std::size_t i) {
    Vec4 r{0, 0, 0, 1};
    const unsigned char* p = v.data + v.stride * i;
    for (int c = 0; c < v.components; ++c) {
      float f = 0;
      switch (v.componentType) {
        // Copied bytewise, because the data need not be aligned for a float.
        case TINYGLTF_COMPONENT_TYPE_FLOAT: std::memcpy(&f, p + 4 * c, 4); break;
        // A normalized byte of 51 reads as 0.2, a plain one as 51.
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: f = p[c] / (v.normalized ? 255.f : 1.f); break;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
          std::uint16_t s;
          std::memcpy(&s, p + 2 * c, 2);
          f = s / (v.normalized ? 65535.f : 1.f);
          break;
        }
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
          std::uint32_t s;
          std::memcpy(&s, p + 4 * c, 4);
          f = static_cast<float>(s);
          break;
        }
        default: break;
      }
      r[c] = f;
    }
    return r;
  }

  // Indices are read as integers, since a float cannot hold every whole number above 16777216.
  static std::uint32_t GetIndex(const View& v, std::size_t i) {
    const unsigned char* p = v.data + v.stride * i;
    switch (v.componentType) {
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return p[0];
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
        std::uint16_t s;
        std::memcpy(&s, p, 2);
        return s;
      }
      default: {
        std::uint32_t s;
        std::memcpy(&s, p, 4);
        return s;
      }
    }
  }

  // Fills `out` with one vertex list and one index list per primitive. The mesh index must be
  // valid, which LoadModel checks first. On failure `out` may be half filled, and the caller gives
  // up the whole model.
  bool ReadMesh(int meshIndex, const std::string& node, Mesh& out) {
    const tinygltf::Mesh& m = g_.meshes[static_cast<std::size_t>(meshIndex)];
    out.name = m.name;
    for (const tinygltf::Primitive& p : m.primitives) {
      // A mode of -1 is treated as triangles.
      if (p.mode != TINYGLTF_MODE_TRIANGLES && p.mode != -1) {
        error_ = {node, "mesh \"" + m.name + "\" has a primitive that is not triangles"};
        return false;
      }
      MeshPrimitive prim;
      prim.material = p.material;
      // A primitive without a material has a negative number here, passes, and keeps that number.
      if (p.material >= static_cast<int>(g_.materials.size())) {
        error_ = {node, "mesh \"" + m.name + "\" names material " + std::to_string(p.material) + ", which is missing"};
        return false;
      }
      auto attr = [&](const char* name) {
        auto it = p.attributes.find(name);
        // -1 stands for an absent attribute, which the tests below rely on.
        return it == p.attributes.end() ? -1 : it->second;
      };
      View pos, nrm, uv, col;
      const int posIndex = attr("POSITION");
      if (posIndex < 0) {
        error_ = {node, "mesh \"" + m.name + "\" has a primitive without positions"};
        return false;
      }
      if (!Open(posIndex, pos, node, "positions")) return false;
      const bool hasNormal = attr("NORMAL") >= 0, hasUv = attr("TEXCOORD_0") >= 0, hasColor = attr("COLOR_0") >= 0;
      if (hasNormal && !Open(attr("NORMAL"), nrm, node, "normals")) return false;
      if (hasUv && !Open(attr("TEXCOORD_0"), uv, node, "texture coordinates")) return false;
      if (hasColor && !Open(attr("COLOR_0"), col, node, "vertex colours")) return false;
      // The loop that follows reads every opened attribute at each position's index, so a shorter
      // one would be read past its end.
      for (const View* v : {&nrm, &uv, &col})
        if (v->data && v->count != pos.count) {
          error_ = {node, "mesh \"" + m.name + "\" has attributes of different lengths"};
          return false;
        }
      prim.vertices.resize(pos.count);
      for (std::size_t i = 0; i < pos.count; ++i) {
        MeshVertex& vx = prim.vertices[i];
        vx.position = ToEngine(Vec3(Get(pos, i)));
        if (hasNormal) vx.normal = ToEngine(Vec3(Get(nrm, i)));
        if (hasUv) vx.uv = Vec2(Get(uv, i));
        if (hasColor) vx.color = Get(col, i);
        // Catches infinities as well as values that are not numbers.
        if (!std::isfinite(vx.position.x) || !std::isfinite(vx.position.y) || !std::isfinite(vx.position.z)) {
          error_ = {node, "mesh \"" + m.name + "\" has a position that is not a number"};
          return false;
        }
      }
      if (p.indices >= 0) {
        View idx;
        if (!Open(p.indices, idx, node, "indices")) return false;
        if (idx.components != 1 || idx.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT) {
          error_ = {node, "mesh \"" + m.name + "\" has indices that are not whole numbers"};
          return false;
        }
        prim.indices.resize(idx.count);
        for (std::size_t i = 0; i < idx.count; ++i) {
          prim.indices[i] = GetIndex(idx, i);
          // Checked while copying, so no index stored in the model points past its vertices.
          if (prim.indices[i] >= pos.count) {
            error_ = {node, "mesh \"" + m.name + "\" has an index past its " + std::to_string(pos.count) + " vertices"};
            return false;
          }
        }
      } else {
        // Without an index list the vertices form triangles in the order in which they are stored:
        // 0, 1, 2, then 3, 4, 5.
        prim.indices.resize(pos.count);
        for (std::size_t i = 0; i < pos.count; ++i) prim.indices[i] = static_cast<std::uint32_t>(i);
      }
      // Drops a left-over partial triangle: 8 indices become 6.
      prim.indices.resize(prim.indices.size() / 3 * 3);
      // z is negated, which mirrors the model: reverse each triangle so it still faces out.
      for (std::size_t i = 0; i + 2 < prim.indices.size(); i += 3) std::swap(prim.indices[i + 1], prim.indices[i + 2]);
      out.primitives.push_back(std::move(prim));
    }
    return true;
  }

 private:
  const tinygltf::Model& g_;
  ModelError& error_;
};

// Starts from white, takes the colour when three values are given, and lets a fourth value replace
// the alpha passed in.
Color ColorOf(const std::vector<double>& v, float alpha) {
  Color c{1, 1, 1, alpha};
  if (v.size() >= 3) c = {static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]), alpha};
  if (v.size() >= 4) c.a = static_cast<float>(v[3]);
  return c;
}

// A texture names an image, and the image index selects the decoded picture. Null means no
// texture, or one without a usable source.
PicturePtr TextureOf(const tinygltf::Model& g, int textureIndex, const ImageContext& images) {
  if (textureIndex < 0 || static_cast<std::size_t>(textureIndex) >= g.textures.size()) return nullptr;
  const int source = g.textures[static_cast<std::size_t>(textureIndex)].source;
  if (source < 0 || static_cast<std::size_t>(source) >= images.pictures.size()) return nullptr;
  return images.pictures[static_cast<std::size_t>(source)];
}

}  // namespace

// The result holds copies of everything taken from `bytes`, so the caller may free them
// afterwards. The size and signature tests come first because they are cheap and the container
// check relies on them.
std::shared_ptr<const Model> LoadModel(std::span<const std::uint8_t> bytes, ModelError& error) {
  // Cleared first, since CheckContainer reads an empty message as no error so far.
  error = {};
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "glTF", 4) != 0) {
    error = {"", "not a glTF binary model"};
    return nullptr;
  }
  if (bytes.size() > kMaxModelBytes) {
    error = {"", "larger than " + std::to_string(kMaxModelBytes >> 20) + " MB"};
    return nullptr;
  }
  if (!CheckContainer(bytes, error)) return nullptr;
  tinygltf::TinyGLTF loader;
  ImageContext images;
  // Must be set before loading, and `images` has to live until the materials have picked up their
  // pictures.
  loader.SetImageLoader(&LoadImage, &images);
  loader.SetFsCallbacks({&NoFileExists, &SameFilePath, &NoFileRead, &NoFileWrite, nullptr});
  tinygltf::Model g;
  std::string err, warn;
  const bool ok = loader.LoadBinaryFromMemory(&g, &err, &warn, bytes.data(), static_cast<unsigned>(bytes.size()), "");
  if (!ok) {
    // The message from LoadImage is preferred because it names the image; otherwise the library's
    // text is used without its trailing line breaks.
    if (!images.error.message.empty()) {
      error = images.error;
    } else {
      while (!err.empty() && (err.back() == '\n' || err.back() == ' ')) err.pop_back();
      error = {"", err.empty() ? "not a valid glTF model" : err};
    }
    return nullptr;
  }

  auto model = std::make_shared<Model>();
  model->fileBytes = bytes.size();
  for (const tinygltf::Material& m : g.materials) {
    ModelMaterial mm;
    mm.name = m.name;
    const auto& pbr = m.pbrMetallicRoughness;
    mm.baseColor = ColorOf(pbr.baseColorFactor, 1);
    mm.baseTexture = TextureOf(g, pbr.baseColorTexture.index, images);
    // The strength scales red, green and blue and may lift them above 1: (1, 0.5, 0) at strength 4
    // gives (4, 2, 0). Alpha is left alone.
    float strength = 1;
    if (auto it = m.extensions.find("KHR_materials_emissive_strength"); it != m.extensions.end()) {
      const tinygltf::Value& s = it->second.Get("emissiveStrength");
      if (s.IsNumber()) strength = static_cast<float>(s.GetNumberAsDouble());
    }
    mm.emissionColor = ColorOf(m.emissiveFactor, 1);
    mm.emissionColor.r *= strength;
    mm.emissionColor.g *= strength;
    mm.emissionColor.b *= strength;
    mm.emissionTexture = TextureOf(g, m.emissiveTexture.index, images);
    // Any other mode keeps the default of ModelMaterial.
    if (m.alphaMode == "BLEND") mm.alpha = ModelMaterial::Alpha::Blend;
    if (m.alphaMode == "MASK") mm.alpha = ModelMaterial::Alpha::Mask;
    mm.alphaCutoff = static_cast<float>(m.alphaCutoff);
    mm.roughness = std::clamp(static_cast<float>(pbr.roughnessFactor), 0.f, 1.f);
    model->materials.push_back(std::move(mm));
  }

  // Every node, with the mesh read the first time a node names it.
  Reader reader(g, error);
  // One slot per mesh in the file, null until a node asks for it, so nodes that share a mesh share
  // one copy.
  std::vector<std::shared_ptr<Mesh>> meshes(g.meshes.size());
  model->nodes.resize(g.nodes.size());
  for (std::size_t i = 0; i < g.nodes.size(); ++i) {
    const tinygltf::Node& n = g.nodes[i];
    ModelNode& out = model->nodes[i];
    // Unnamed nodes get a name such as "node7", so that FindNode can reach them too.
    out.name = n.name.empty() ? "node" + std::to_string(i) : n.name;
    if (n.matrix.size() == 16) {
      Mat4 m;
      // The 16 numbers run column by column, as in glm: number 13 lands in m[3][1], the y of the
      // translation.
      for (int k = 0; k < 16; ++k) m[k / 4][k % 4] = static_cast<float>(n.matrix[static_cast<std::size_t>(k)]);
      Vec3 skew;
      Vec4 persp;
      Quat q;
      // Skew and perspective are computed but not kept, as a node stores just position, rotation
      // and scale.
      glm::decompose(m, out.scale, q, out.position, skew, persp);
      out.rotation = q;
    } else {
      if (n.translation.size() == 3)
        out.position = Vec3(static_cast<float>(n.translation[0]), static_cast<float>(n.translation[1]),
                            static_cast<float>(n.translation[2]));
      // The file stores x, y, z, w, while the Quat constructor takes w first.
      if (n.rotation.size() == 4)
        out.rotation = Quat(static_cast<float>(n.rotation[3]), static_cast<float>(n.rotation[0]),
                            static_cast<float>(n.rotation[1]), static_cast<float>(n.rotation[2]));
      if (n.scale.size() == 3)
        out.scale = Vec3(static_cast<float>(n.scale[0]), static_cast<float>(n.scale[1]), static_cast<float>(n.scale[2]));
    }
    out.position = ToEngine(out.position);
    // Matches the mirrored z of the positions: turns about x and y change direction and turns
    // about z stay. A turn of 90 degrees about y becomes -90. Scale needs no change.
    out.rotation = Quat(out.rotation.w, -out.rotation.x, -out.rotation.y, out.rotation.z);
    for (int c : n.children) {
      // A node that is its own child is caught here, and longer loops by the walk below.
      if (c < 0 || static_cast<std::size_t>(c) >= g.nodes.size() || static_cast<std::size_t>(c) == i) {
        error = {out.name, "names child node " + std::to_string(c) + ", which is missing"};
        return nullptr;
      }
      out.children.push_back(c);
    }
    if (n.mesh >= 0) {
      if (static_cast<std::size_t>(n.mesh) >= g.meshes.size()) {
        error = {out.name, "names mesh " + std::to_string(n.mesh) + ", which is missing"};
        return nullptr;
      }
      auto& mesh = meshes[static_cast<std::size_t>(n.mesh)];
      if (!mesh) {
        mesh = std::make_shared<Mesh>();
        static std::atomic<std::uint64_t> serials{0};
        // Unique across all models loaded by the process, starting at 1; the atomic counter keeps
        // it so when several threads load at once.
        mesh->serial = ++serials;
        if (!reader.ReadMesh(n.mesh, out.name, *mesh)) return nullptr;
      }
      out.mesh = n.mesh;
    }
  }
  // Meshes that no node uses stay null here, so that the numbers in the nodes still match.
  for (auto& m : meshes) model->meshes.push_back(m);

  // The default scene's roots; a node reached twice would make the tree a graph.
  int scene = g.defaultScene >= 0 ? g.defaultScene : 0;
  // Without a usable scene the roots stay empty; the model still loads, but FindNode finds nothing
  // in it.
  if (static_cast<std::size_t>(scene) < g.scenes.size()) model->roots = g.scenes[static_cast<std::size_t>(scene)].nodes;
  std::vector<int> seen(model->nodes.size(), 0);
  // An explicit stack is used, so a very deep tree cannot exhaust the call stack.
  std::vector<int> todo = model->roots;
  while (!todo.empty()) {
    const int n = todo.back();
    todo.pop_back();
    if (n < 0 || static_cast<std::size_t>(n) >= model->nodes.size()) {
      error = {"", "the scene names node " + std::to_string(n) + ", which is missing"};
      return nullptr;
    }
    // A second visit means two parents or a loop. Stopping here also guarantees that the walk
    // ends.
    if (seen[static_cast<std::size_t>(n)]++) {
      error = {model->nodes[static_cast<std::size_t>(n)].name, "is reached twice in the node tree"};
      return nullptr;
    }
    for (int c : model->nodes[static_cast<std::size_t>(n)].children) todo.push_back(c);
  }
  return model;
}

// Checks the size before taking memory for the contents, then leaves the rest to LoadModel.
std::shared_ptr<const Model> LoadModelFile(const std::filesystem::path& file, ModelError& error) {
  std::error_code ec;
  // The form with an error code does not throw; a missing file or a directory simply gives false.
  if (!std::filesystem::is_regular_file(file, ec)) {
    error = {"", "no such model file"};
    return nullptr;
  }
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) {
    error = {"", "cannot be read"};
    return nullptr;
  }
  if (size > kMaxModelBytes) {
    error = {"", "larger than " + std::to_string(kMaxModelBytes >> 20) + " MB"};
    return nullptr;
  }
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  // Also fails when the file has become shorter since its size was taken. An empty file passes
  // here and is refused by LoadModel.
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    error = {"", "cannot be read"};
    return nullptr;
  }
  return LoadModel(bytes, error);
}

}  // namespace eng
