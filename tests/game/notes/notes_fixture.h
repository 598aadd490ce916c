#pragma once

// Shared set-up of the screenshot-note tests: a core world with a data folder of its
// own, a screen reader that hands out a known pattern and notes what it was asked,
// and helpers to write good and damaged picture files into the folder.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Png.h"
#include "engine/ScreenReader.h"
#include "game/notes/ScreenShotController.h"
#include "tests/game/core/core_fixture.h"
#include "support/temp_dir.h"

namespace notestest {

namespace fs = std::filesystem;

/// Hands out a picture whose pixel (x, y) of the frame is (x, y, 7) modulo 256, so a
/// test can see which band was read.
class PatternReader final : public eng::ScreenReader {
 public:
  struct Ask {
    int x, y, w, h;
  };
  std::optional<eng::Picture> Read(int x, int y, int w, int h) override {
    asked.push_back({x, y, w, h});
    if (onRead) onRead();
    if (fail) return std::nullopt;
    eng::Picture p;
    p.width = w;
    p.height = h;
    p.channels = 3;
    p.pixels.resize(static_cast<std::size_t>(w) * h * 3);
    for (int row = 0; row < h; ++row)
      for (int col = 0; col < w; ++col) {
        std::uint8_t* px = &p.pixels[(static_cast<std::size_t>(row) * w + col) * 3];
        px[0] = static_cast<std::uint8_t>(x + col);
        px[1] = static_cast<std::uint8_t>(y + (h - 1 - row));  // rows run top to bottom
        px[2] = 7;
      }
    return p;
  }
  std::vector<Ask> asked;
  bool fail = false;
  /// Runs at each read, to look at the world as it was drawn.
  std::function<void()> onRead;
};

struct NotesWorld : coretest::CoreWorld {
  explicit NotesWorld(bool withContent = false) : coretest::CoreWorld(withContent) {
    folder = testsupport::MakeTempDir("obs_notes_");
    platform.SetPersistentDataFolder(folder.string());
    world->screenReader = &reader;
  }
  ~NotesWorld() {
    world.reset();
    fs::remove_all(folder);
  }

  /// The controller on a fresh object tagged "ScreenShotController" (its creation
  /// reads the store and the files as they are now).
  game::ScreenShotController* Controller() {
    return Tagged("ScreenShotController", false)->AddComponent<game::ScreenShotController>();
  }

  fs::path File(int slot) const { return folder / ("ss" + std::to_string(slot + 1) + ".png"); }
  /// A good w × h RGB picture file in slot `slot`.
  void GoodFile(int slot, int w = 4, int h = 3) {
    eng::Picture p;
    p.width = w;
    p.height = h;
    p.channels = 3;
    p.pixels.assign(static_cast<std::size_t>(w) * h * 3, 200);
    const auto bytes = eng::png::Encode(p);
    std::ofstream out(File(slot), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  /// A file that is not a picture at all, or a good one cut in half.
  void DamagedFile(int slot, bool cut) {
    if (!cut) {
      std::ofstream(File(slot), std::ios::binary) << "not a picture";
      return;
    }
    GoodFile(slot, 64, 64);
    fs::resize_file(File(slot), fs::file_size(File(slot)) / 2);
  }
  std::string Stored() const { return store->GetString("ThumbnailInfo", "(absent)"); }

  fs::path folder;
  PatternReader reader;
};

}  // namespace notestest
