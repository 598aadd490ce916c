#pragma once

#include <filesystem>
#include <memory>

namespace eng {
class World;
class Resources;
class SaveStore;
class Platform;
class AudioBackend;
class TypeRegistry;
class SimulatedAds;
}  // namespace eng

namespace game {

/// Adds every component type of the game (and the engine's) to the registry.
void RegisterGameTypes(eng::TypeRegistry& registry);

/// One run of the game: content, save store and the world, wired to the machine's
/// platform and sound. The desktop front end and the headless runner both drive it.
class Game {
 public:
  /// `saveDir` holds save.db; created when missing.
  Game(std::filesystem::path contentDir, std::filesystem::path saveDir, eng::Platform& platform,
       eng::AudioBackend& audio);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  /// Serves ads and consent from `ads` (which must outlive this game); none: no ads.
  /// The network is shut down before the world goes, so no answer reaches a dead scene.
  void UseAds(eng::SimulatedAds* ads);

  /// How much of the content check runs at boot.
  enum class Checks {
    All,        ///< every file and every link between files (game::CheckContent)
    FilesOnly,  ///< each file on its own; for robustness tests that break links on purpose
  };
  /// Checks all content (once per process and folder), then asks for the loading
  /// scene. Returns false, with every content error logged, when content is broken:
  /// the game never runs half-configured.
  bool Boot(Checks checks = Checks::All);
  /// One frame of `dt` seconds (then EndFrame once the frame is drawn).
  void Step(float dt, double realDelta = -1);
  void EndFrame();

  eng::World& world() { return *world_; }
  eng::Resources& resources() { return *resources_; }
  eng::SaveStore& store() { return *store_; }

 private:
  std::unique_ptr<eng::Resources> resources_;
  std::unique_ptr<eng::SaveStore> store_;
  std::unique_ptr<eng::World> world_;
  eng::SimulatedAds* ads_ = nullptr;
};

}  // namespace game
