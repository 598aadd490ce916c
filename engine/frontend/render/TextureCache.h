#pragma once

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Picture.h"

namespace eng {

class Resources;
struct TextBitmap;

/// A texture on the GL side, with the size of the picture it holds.
struct GlTexture {
  GLuint id = 0;
  int width = 0, height = 0;
};

/// Interface textures by where they come from: sprites by resource path, run-time pictures
/// by identity (uploaded again when their version changes) and text bitmaps by identity.
/// Textures not drawn for a while are dropped at EndFrame (sprites after longer, since
/// they are read from disk again); a sprite that cannot be read stays remembered, so
/// it is warned about once.
/// Every texture holds premultiplied RGBA. Needs its GL context current in every call.
class TextureCache {
 public:
  TextureCache() = default;
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// The sprite's texture, or nullptr (warned once per path) when it cannot be read.
  const GlTexture* Sprite(const std::string& path, Resources* resources);
  /// nullptr, warned once, for a picture whose buffer does not match its size.
  const GlTexture* Picture(const PicturePtr& picture);
  const GlTexture* Text(const std::shared_ptr<const TextBitmap>& bitmap);
  /// A 1×1 white texture for plain colour rectangles.
  GLuint white();
  /// Ends a frame: drops run-time textures that have not been drawn for some frames.
  void EndFrame();
  void Clear();
  std::size_t size() const { return sprites_.size() + pictures_.size() + texts_.size(); }

 private:
  struct PictureEntry {
    std::weak_ptr<const eng::Picture> owner;
    std::uint64_t version = 0;
    bool tried = false;
    GlTexture tex;
    std::uint64_t lastFrame = 0;
  };
  struct SpriteEntry {
    GlTexture tex;  // id 0 = could not be read
    std::uint64_t lastFrame = 0;
  };
  struct TextEntry {
    std::shared_ptr<const TextBitmap> keep;
    GlTexture tex;
    std::uint64_t lastFrame = 0;
  };
  bool Upload(GlTexture& tex, const std::uint8_t* pixels, int w, int h, int channels);
  void Delete(GlTexture& tex);

  std::uint64_t frame_ = 1;
  const Resources* spritesFrom_ = nullptr;
  std::unordered_map<std::string, SpriteEntry> sprites_;
  std::unordered_map<const eng::Picture*, PictureEntry> pictures_;
  std::unordered_map<const TextBitmap*, TextEntry> texts_;
  GLuint white_ = 0;
  GLint maxSize_ = 0;
  std::vector<std::uint8_t> scratch_;
};

}  // namespace eng
