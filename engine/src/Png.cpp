/*
 * Converts between PNG bytes and Picture values, in memory and on disk, through libpng's
 * simplified png_image API. Decoding runs through one quiet function that reports failure as text;
 * Decode logs that text, while Validate hands it to the caller. LoadFile checks the file's size,
 * reads it whole and passes it to Decode. SaveFile encodes first and then replaces the target by
 * way of a temporary file.
 */
#include "engine/Png.h"

#include <png.h>

#include <cstring>
#include <fstream>
#include <string>
#include <system_error>

#include "engine/Log.h"

namespace eng::png {

namespace {

// The simplified png_image API keeps libpng's longjmp error handling inside libpng, so no
// setjmp frame of ours ever spans C++ objects with destructors.
std::string_view Message(const png_image& image) { return image.message; }

bool ValidPicture(const Picture& p) {
  if (p.empty()) return false;
  if (p.channels != 3 && p.channels != 4) return false;
  // Widened before multiplying, so the product isn't computed in int. A 2x2 RGBA picture needs 2 *
  // 2 * 4 = 16 bytes.
  const std::size_t need =
      static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * static_cast<std::size_t>(p.channels);
  return p.pixels.size() == need;
}

}  // namespace

std::vector<std::uint8_t> Encode(const Picture& picture) {
  if (!ValidPicture(picture)) {
    log::Error("PNG encode: picture {}x{} with {} channels and {} bytes is not a valid RGB/RGBA picture", picture.width,
               picture.height, picture.channels, picture.pixels.size());
    return {};
  }
  png_image image;
  // libpng expects a zeroed struct with only the version set; a stray opaque pointer would be
  // taken for a live state.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = picture.channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;

  // One pass into a buffer of the largest size the picture can take: asking for the
  // size first would compress the whole picture twice.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::vector<std::uint8_t> out(size);
  // `size` goes in as the buffer's capacity and comes back as the bytes written, hence the resize
  // below. The last zero, the row stride, means tightly packed rows, which ValidPicture has
  // established.
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, picture.pixels.data(), 0, nullptr)) {
    log::Error("PNG encode: {}", Message(image));
    png_image_free(&image);
    return {};
  }
  out.resize(size);
  return out;
}

namespace {

std::optional<Picture> DecodeQuiet(std::span<const std::uint8_t> bytes, std::string& why) {
  // The length test comes first because png_sig_cmp reads all eight signature bytes.
  if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) {
    why = "not a PNG file";
    return std::nullopt;
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  // Only the header is read here: the size check below comes before any pixel buffer.
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    why = "unreadable PNG: " + std::string(Message(image));
    png_image_free(&image);
    return std::nullopt;
  }
  // A side of exactly kMaxSide is accepted; a zero side is refused here too.
  if (image.width == 0 || image.height == 0 || image.width > static_cast<png_uint_32>(kMaxSide) ||
      image.height > static_cast<png_uint_32>(kMaxSide)) {
    why = "PNG of " + std::to_string(image.width) + "x" + std::to_string(image.height) + " pixels is larger than " +
          std::to_string(kMaxSide) + " a side";
    png_image_free(&image);
    return std::nullopt;
  }
  // Setting the format makes libpng convert grey, palette and 16-bit sources to 8-bit RGB or RGBA.
  // A 10x10 grey image becomes 10 * 10 * 3 = 300 bytes.
  const bool alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;

  Picture pic;
  pic.width = static_cast<int>(image.width);
  pic.height = static_cast<int>(image.height);
  pic.channels = alpha ? 4 : 3;
  pic.pixels.resize(PNG_IMAGE_SIZE(image));
  // No background colour is passed: alpha is kept whenever the header reports it, so nothing has
  // to be composited.
  if (!png_image_finish_read(&image, nullptr, pic.pixels.data(), 0, nullptr)) {
    why = "broken PNG: " + std::string(Message(image));
    png_image_free(&image);
    return std::nullopt;
  }
  png_image_free(&image);
  return pic;
}

}  // namespace

std::optional<Picture> Decode(std::span<const std::uint8_t> bytes, std::string_view what) {
  std::string why;
  auto pic = DecodeQuiet(bytes, why);
  if (!pic) log::Warn("{}: {}", what, why);
  return pic;
}

bool Validate(std::span<const std::uint8_t> bytes, std::string& why) { return DecodeQuiet(bytes, why).has_value(); }

std::optional<Picture> LoadFile(const std::filesystem::path& file) {
  std::error_code ec;
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) {
    log::Warn("{}: cannot read picture: {}", file.string(), ec.message());
    return std::nullopt;
  }
  // Tested before the buffer is allocated, so an oversized file costs no memory.
  if (size > kMaxFileBytes) {
    log::Warn("{}: picture file of {} bytes is too large; ignored", file.string(), size);
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    log::Warn("{}: cannot read picture", file.string());
    return std::nullopt;
  }
  return Decode(bytes, file.string());
}

// Returns false with the old target left in place if encoding or writing fails.
bool SaveFile(const Picture& picture, const std::filesystem::path& file) {
  const std::vector<std::uint8_t> bytes = Encode(picture);
  if (bytes.empty()) return false;
  std::filesystem::path tmp = file;
  // Appends to the whole name: "a.png" is written as "a.png.part" in the same folder, so the
  // rename stays on one file system.
  tmp += ".part";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    // Small writes can sit in the stream's buffer, so a full disk may only show at the flush.
    if (!out || !out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())) ||
        !out.flush()) {
      log::Error("{}: cannot write picture", file.string());
      std::error_code ignored;
      std::filesystem::remove(tmp, ignored);
      return false;
    }
  }
  // The block above has closed the stream, so the file is complete before it takes the final name.
  std::error_code ec;
  std::filesystem::rename(tmp, file, ec);
  if (ec) {
    log::Error("{}: cannot write picture: {}", file.string(), ec.message());
    std::filesystem::remove(tmp, ec);
    return false;
  }
  return true;
}

}  // namespace eng::png
