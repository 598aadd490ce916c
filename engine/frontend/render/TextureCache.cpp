#include "render/TextureCache.h"

#include "engine/Log.h"
#include "engine/Png.h"
#include "engine/Resources.h"
#include "engine/frontend/TextRenderer.h"

namespace eng {

namespace {
// Run-time textures (texts, pictures) not drawn for this many frames are dropped; a text
// that changes every frame (a countdown) then holds only a few at a time.
constexpr std::uint64_t kKeepFrames = 30;
// Sprites come back from disk when needed again: kept through a few seconds off screen,
// so moving to a neighbouring screen and back does not read them again.
constexpr std::uint64_t kKeepSpriteFrames = 300;
}  // namespace

TextureCache::~TextureCache() { Clear(); }

bool TextureCache::Upload(GlTexture& tex, const std::uint8_t* pixels, int w, int h, int channels) {
  if (maxSize_ == 0) glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize_);
  if (w <= 0 || h <= 0 || w > maxSize_ || h > maxSize_) return false;
  // Premultiplied, so that filtering at transparent edges does not bleed dark fringes.
  const std::size_t count = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  scratch_.resize(count * 4);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* s = pixels + i * static_cast<std::size_t>(channels);
    std::uint8_t* d = scratch_.data() + i * 4;
    const unsigned a = channels == 4 ? s[3] : 255u;
    d[0] = static_cast<std::uint8_t>((s[0] * a + 127) / 255);
    d[1] = static_cast<std::uint8_t>((s[1] * a + 127) / 255);
    d[2] = static_cast<std::uint8_t>((s[2] * a + 127) / 255);
    d[3] = static_cast<std::uint8_t>(a);
  }
  if (!tex.id) glGenTextures(1, &tex.id);
  glBindTexture(GL_TEXTURE_2D, tex.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, scratch_.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  tex.width = w;
  tex.height = h;
  // Large pictures are kept as a private copy no longer than the upload.
  if (scratch_.capacity() > (std::size_t{4} << 20)) std::vector<std::uint8_t>().swap(scratch_);
  return true;
}

void TextureCache::Delete(GlTexture& tex) {
  if (tex.id) glDeleteTextures(1, &tex.id);
  tex = {};
}

const GlTexture* TextureCache::Sprite(const std::string& path, Resources* resources) {
  if (resources != spritesFrom_) {
    // Another content folder: the same path may name another picture.
    for (auto& [p, e] : sprites_) Delete(e.tex);
    sprites_.clear();
    spritesFrom_ = resources;
  }
  if (auto it = sprites_.find(path); it != sprites_.end()) {
    it->second.lastFrame = frame_;
    return it->second.tex.id ? &it->second.tex : nullptr;
  }
  SpriteEntry& entry = sprites_[path];
  entry.lastFrame = frame_;
  GlTexture& tex = entry.tex;
  if (!resources) return nullptr;
  const auto file = resources->FileOf(ResourceKind::Picture, path);
  if (file.empty()) {
    log::Warn("renderer: picture \"{}\" not found; drawn as its plain colour", path);
    return nullptr;
  }
  const auto pic = png::LoadFile(file);
  if (!pic) return nullptr;  // LoadFile said why
  if (!Upload(tex, pic->pixels.data(), pic->width, pic->height, pic->channels)) {
    log::Warn("renderer: picture \"{}\" ({}x{}) is too large for this GPU", path, pic->width, pic->height);
    Delete(tex);
    return nullptr;
  }
  return &tex;
}

const GlTexture* TextureCache::Picture(const PicturePtr& picture) {
  const eng::Picture& p = *picture;
  PictureEntry& e = pictures_[&p];
  const bool known = e.tried && !e.owner.expired() && e.owner.lock() == picture && e.version == p.version;
  e.lastFrame = frame_;
  if (known) return e.tex.id ? &e.tex : nullptr;  // a bad picture warns once per version
  e.owner = picture;
  e.version = p.version;
  e.tried = true;
  const bool sized = !p.empty() && (p.channels == 3 || p.channels == 4) &&
                     p.pixels.size() == static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) *
                                            static_cast<std::size_t>(p.channels);
  if (!sized || !Upload(e.tex, p.pixels.data(), p.width, p.height, p.channels)) {
    log::Warn("renderer: picture {}x{} with {} channels and {} bytes cannot be drawn", p.width, p.height, p.channels,
              p.pixels.size());
    Delete(e.tex);
    return nullptr;
  }
  return &e.tex;
}

const GlTexture* TextureCache::Text(const std::shared_ptr<const TextBitmap>& bitmap) {
  TextEntry& e = texts_[bitmap.get()];
  e.lastFrame = frame_;
  if (e.tex.id) return &e.tex;
  e.keep = bitmap;
  const auto need = static_cast<std::size_t>(bitmap->width) * static_cast<std::size_t>(bitmap->height) * 4;
  if (bitmap->rgba.size() != need || !Upload(e.tex, bitmap->rgba.data(), bitmap->width, bitmap->height, 4)) {
    Delete(e.tex);
    texts_.erase(bitmap.get());
    return nullptr;
  }
  return &e.tex;
}

GLuint TextureCache::white() {
  if (!white_) {
    const std::uint8_t px[4] = {255, 255, 255, 255};
    GlTexture t;
    Upload(t, px, 1, 1, 4);
    white_ = t.id;
  }
  return white_;
}

void TextureCache::EndFrame() {
  for (auto it = pictures_.begin(); it != pictures_.end();) {
    if (frame_ - it->second.lastFrame >= kKeepFrames || it->second.owner.expired()) {
      Delete(it->second.tex);
      it = pictures_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = sprites_.begin(); it != sprites_.end();) {
    // Unreadable ones hold no texture and stay, so that they are warned about once.
    if (it->second.tex.id && frame_ - it->second.lastFrame >= kKeepSpriteFrames) {
      Delete(it->second.tex);
      it = sprites_.erase(it);
    } else {
      ++it;
    }
  }
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (frame_ - it->second.lastFrame >= kKeepFrames) {
      Delete(it->second.tex);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
  ++frame_;
}

void TextureCache::Clear() {
  for (auto& [p, e] : sprites_) Delete(e.tex);
  for (auto& [p, e] : pictures_) Delete(e.tex);
  for (auto& [p, e] : texts_) Delete(e.tex);
  sprites_.clear();
  pictures_.clear();
  texts_.clear();
  spritesFrom_ = nullptr;
  if (white_) glDeleteTextures(1, &white_);
  white_ = 0;
}

}  // namespace eng
