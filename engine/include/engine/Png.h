#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Picture.h"

/// PNG files to and from eng::Picture (8-bit channels, rows top to bottom).
/// Anything read from outside is treated as untrusted: a bad, truncated or oversized
/// file gives nullopt and one log line, never a crash or a huge allocation.
namespace eng::png {

/// Largest width or height Decode accepts, in pixels. Checked from the header before
/// any pixel memory is allocated.
inline constexpr int kMaxSide = 4096;

/// Largest file LoadFile reads, in bytes; a bigger file is refused unread.
inline constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{64} << 20;

/// Encodes an RGB (3 channels) or RGBA (4 channels) picture. Returns an empty vector,
/// logged, when the picture is empty, has another channel count or its pixel buffer
/// does not hold width × height × channels bytes. No size limit applies here.
std::vector<std::uint8_t> Encode(const Picture& picture);

/// Decodes a PNG held in memory. Pictures with an alpha channel (or a transparency
/// chunk) come back as RGBA, all others (grey, palette, RGB) as RGB; 16-bit files are
/// reduced to 8 bits. `what` names the data in the log line (a file name).
/// nullopt, logged as a warning, for anything that is not a valid PNG with all its pixel
/// data (a file cut only inside its end chunk still decodes) or whose sides exceed
/// kMaxSide. The returned picture has version 0.
std::optional<Picture> Decode(std::span<const std::uint8_t> bytes, std::string_view what = "PNG data");

/// Whether Decode would accept the bytes; otherwise `why` says what is wrong with them
/// ("not a PNG file", "broken PNG: ...", a size over kMaxSide). Logs nothing.
bool Validate(std::span<const std::uint8_t> bytes, std::string& why);

/// Reads and decodes a file; nullopt (logged) when it is missing, unreadable, larger than
/// kMaxFileBytes or not a valid PNG (see Decode).
std::optional<Picture> LoadFile(const std::filesystem::path& file);

/// Encodes and writes the picture, replacing the file. Writes to a temporary name beside
/// it first, so a failed write never leaves half a file under the real name.
/// False (logged) when the picture cannot be encoded or the file cannot be written.
bool SaveFile(const Picture& picture, const std::filesystem::path& file);

}  // namespace eng::png
