#include "engine/Png.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "support/temp_dir.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

eng::Picture Gradient(int w, int h, int channels) {
  eng::Picture p;
  p.width = w;
  p.height = h;
  p.channels = channels;
  p.pixels.resize(static_cast<std::size_t>(w * h * channels));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < channels; ++c)
        p.pixels[static_cast<std::size_t>((y * w + x) * channels + c)] =
            static_cast<std::uint8_t>((x * 7 + y * 13 + c * 61) & 0xff);
  return p;
}

std::uint32_t Crc32(const std::uint8_t* data, std::size_t n) {
  std::uint32_t crc = 0xffffffffu;
  for (std::size_t i = 0; i < n; ++i) {
    crc ^= data[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
  }
  return crc ^ 0xffffffffu;
}

void PutBe32(Bytes& b, std::size_t at, std::uint32_t v) {
  b[at] = static_cast<std::uint8_t>(v >> 24);
  b[at + 1] = static_cast<std::uint8_t>(v >> 16);
  b[at + 2] = static_cast<std::uint8_t>(v >> 8);
  b[at + 3] = static_cast<std::uint8_t>(v);
}

// Rewrites the IHDR size of an encoded file (signature 8 bytes, then length, "IHDR",
// width, height, ...) and fixes the chunk's CRC so only the size is wrong.
Bytes WithHeaderSize(Bytes png, std::uint32_t w, std::uint32_t h) {
  PutBe32(png, 16, w);
  PutBe32(png, 20, h);
  PutBe32(png, 29, Crc32(png.data() + 12, 17));
  return png;
}

// Counts warnings and errors while alive, so that a refusal is seen to be logged.
class LoggedProblems {
 public:
  LoggedProblems() {
    id_ = eng::log::AddListener([this](eng::log::Level level, std::string_view) {
      if (level != eng::log::Level::Info) ++count_;
    });
  }
  ~LoggedProblems() { eng::log::RemoveListener(id_); }
  int count() const { return count_; }

 private:
  int id_ = 0;
  int count_ = 0;
};

TEST(Png, RoundTripKeepsEveryPixel) {
  for (int channels : {3, 4}) {
    for (auto [w, h] : {std::pair{1, 1}, std::pair{17, 5}, std::pair{3, 64}}) {
      SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + "x" + std::to_string(channels));
      const eng::Picture src = Gradient(w, h, channels);
      const Bytes png = eng::png::Encode(src);
      ASSERT_FALSE(png.empty());
      const auto back = eng::png::Decode(png);
      ASSERT_TRUE(back.has_value());
      EXPECT_EQ(back->width, w);
      EXPECT_EQ(back->height, h);
      EXPECT_EQ(back->channels, channels);
      EXPECT_EQ(back->pixels, src.pixels);
    }
  }
}

TEST(Png, FileRoundTripReplacesAnOldFile) {
  const auto dir = testsupport::MakeTempDir("png_test_");
  const auto file = dir / "shot.png";
  { std::ofstream(file) << "old contents"; }
  const eng::Picture src = Gradient(9, 4, 3);
  ASSERT_TRUE(eng::png::SaveFile(src, file));
  EXPECT_FALSE(std::filesystem::exists(dir / "shot.png.part"));
  const auto back = eng::png::LoadFile(file);
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->pixels, src.pixels);
  std::filesystem::remove_all(dir);
}

TEST(Png, EncodeRefusesInconsistentPictures) {
  eng::Picture shortBuffer = Gradient(4, 4, 4);
  shortBuffer.pixels.pop_back();
  eng::Picture twoChannels = Gradient(4, 4, 2);
  eng::Picture empty;
  for (const eng::Picture* p : {&shortBuffer, &twoChannels, &empty}) {
    LoggedProblems logged;
    EXPECT_TRUE(eng::png::Encode(*p).empty());
    EXPECT_EQ(logged.count(), 1);
  }
}

TEST(Png, TruncatedFileIsAbsent) {
  const Bytes whole = eng::png::Encode(Gradient(32, 32, 4));
  ASSERT_GT(whole.size(), 100u);
  // Cut in the signature, the header, the pixel data and the last pixel chunk's checksum.
  // (A cut in the end chunk alone loses no pixel and still decodes.)
  for (std::size_t keep :
       {std::size_t{0}, std::size_t{5}, std::size_t{8}, std::size_t{20}, whole.size() / 2, whole.size() - 13}) {
    SCOPED_TRACE(keep);
    LoggedProblems logged;
    const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(keep));
    EXPECT_FALSE(eng::png::Decode(cut).has_value());
    EXPECT_EQ(logged.count(), 1);
  }
}

TEST(Png, SidesAboveTheLimitAreRefused) {
  // A real file of 4097 x 2 pixels decodes fine without the limit, so only the check rejects it.
  const Bytes wide = eng::png::Encode(Gradient(eng::png::kMaxSide + 1, 2, 3));
  const Bytes atLimit = eng::png::Encode(Gradient(eng::png::kMaxSide, 2, 3));
  const Bytes tall = eng::png::Encode(Gradient(2, eng::png::kMaxSide + 1, 3));
  EXPECT_FALSE(eng::png::Decode(wide).has_value());
  EXPECT_FALSE(eng::png::Decode(tall).has_value());
  EXPECT_TRUE(eng::png::Decode(atLimit).has_value());
}

TEST(Png, HugeHeaderIsRefusedBeforeReadingPixels) {
  // The header claims 5000 x 5000 (about 100 MB of RGBA); the pixel data that follows is
  // that of a tiny image. Refusal must come from the header alone.
  const Bytes small = eng::png::Encode(Gradient(4, 4, 4));
  for (auto [w, h] : {std::pair{5000u, 5000u}, std::pair{5000u, 1u}, std::pair{0x7fffffffu, 0x7fffffffu}}) {
    LoggedProblems logged;
    EXPECT_FALSE(eng::png::Decode(WithHeaderSize(small, w, h)).has_value());
    EXPECT_EQ(logged.count(), 1);
  }
}

TEST(Png, GarbageIsAbsent) {
  std::mt19937 rng(7);
  Bytes noise(4096);
  for (auto& b : noise) b = static_cast<std::uint8_t>(rng());
  const std::array<std::uint8_t, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  Bytes signedNoise(signature.begin(), signature.end());
  signedNoise.insert(signedNoise.end(), noise.begin(), noise.end());
  Bytes badCrc = eng::png::Encode(Gradient(16, 16, 3));
  badCrc[badCrc.size() / 2] ^= 0x5a;  // inside the compressed pixels
  for (const Bytes* b : {&noise, &signedNoise, &badCrc}) {
    LoggedProblems logged;
    EXPECT_FALSE(eng::png::Decode(*b).has_value());
    EXPECT_EQ(logged.count(), 1);
  }
}

TEST(Png, MissingFileIsAbsent) {
  LoggedProblems logged;
  EXPECT_FALSE(eng::png::LoadFile("/nonexistent/dir/picture.png").has_value());
  EXPECT_EQ(logged.count(), 1);
}

}  // namespace
