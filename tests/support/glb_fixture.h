#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace testsupport {

/// A .glb from a JSON document and its binary chunk, padded as the format wants.
inline std::vector<std::uint8_t> PackGlb(const nlohmann::json& doc, std::vector<std::uint8_t> bin) {
  std::string text = doc.dump();
  while (text.size() % 4) text += ' ';
  while (bin.size() % 4) bin.push_back(0);
  std::vector<std::uint8_t> out{'g', 'l', 'T', 'F'};
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  const auto total = static_cast<std::uint32_t>(12 + 8 + text.size() + (bin.empty() ? 0 : 8 + bin.size()));
  u32(2);
  u32(total);
  u32(static_cast<std::uint32_t>(text.size()));
  u32(0x4E4F534A);
  out.insert(out.end(), text.begin(), text.end());
  if (!bin.empty()) {
    u32(static_cast<std::uint32_t>(bin.size()));
    u32(0x004E4942);
    out.insert(out.end(), bin.begin(), bin.end());
  }
  return out;
}

/// A small model: node "room" (glTF translation (1, 2, 3), turned 90 degrees about y)
/// holding "panel" and "panel2" (at glTF x = 5), both drawing the same mesh "quad": a 2 x 2
/// square in glTF's z = 0 plane facing glTF +z (the engine's -z), material "paint" of
/// base colour (0.2, 0.4, 0.6). `edit` may change the document before it is packed;
/// `extra` is appended to the binary chunk (for pictures).
inline std::vector<std::uint8_t> QuadModel(const std::function<void(nlohmann::json&)>& edit = {},
                                           const std::vector<std::uint8_t>& extra = {}) {
  std::vector<std::uint8_t> bin;
  auto floats = [&](std::initializer_list<float> fs) {
    for (float f : fs) {
      std::uint8_t b[4];
      std::memcpy(b, &f, 4);
      bin.insert(bin.end(), b, b + 4);
    }
  };
  floats({-1, -1, 0, 1, -1, 0, 1, 1, 0, -1, 1, 0});  // 48 bytes of positions
  floats({0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1});      // 48 bytes of normals
  for (int i : {0, 1, 2, 0, 2, 3}) {                  // 12 bytes of indices
    bin.push_back(static_cast<std::uint8_t>(i));
    bin.push_back(0);
  }
  const std::size_t extraAt = bin.size();
  bin.insert(bin.end(), extra.begin(), extra.end());
  const float s = 0.70710678f;
  nlohmann::json doc = {
      {"asset", {{"version", "2.0"}}},
      {"scene", 0},
      {"scenes", {{{"nodes", {0}}}}},
      {"nodes",
       {{{"name", "room"}, {"translation", {1, 2, 3}}, {"rotation", {0, s, 0, s}}, {"children", {1, 2}}},
        {{"name", "panel"}, {"mesh", 0}},
        {{"name", "panel2"}, {"mesh", 0}, {"translation", {5, 0, 0}}}}},
      {"meshes",
       {{{"name", "quad"},
         {"primitives", {{{"attributes", {{"POSITION", 0}, {"NORMAL", 1}}}, {"indices", 2}, {"material", 0}}}}}}},
      {"materials",
       {{{"name", "paint"}, {"pbrMetallicRoughness", {{"baseColorFactor", {0.2, 0.4, 0.6, 1.0}}}}}}},
      {"buffers", {{{"byteLength", bin.size()}}}},
      {"bufferViews",
       {{{"buffer", 0}, {"byteOffset", 0}, {"byteLength", 48}},
        {{"buffer", 0}, {"byteOffset", 48}, {"byteLength", 48}},
        {{"buffer", 0}, {"byteOffset", 96}, {"byteLength", 12}}}},
      {"accessors",
       {{{"bufferView", 0}, {"componentType", 5126}, {"count", 4}, {"type", "VEC3"}, {"min", {-1, -1, 0}},
         {"max", {1, 1, 0}}},
        {{"bufferView", 1}, {"componentType", 5126}, {"count", 4}, {"type", "VEC3"}},
        {{"bufferView", 2}, {"componentType", 5123}, {"count", 6}, {"type", "SCALAR"}}}}};
  if (!extra.empty())
    doc["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", extraAt}, {"byteLength", extra.size()}});
  if (edit) edit(doc);
  return PackGlb(doc, bin);
}

}  // namespace testsupport
