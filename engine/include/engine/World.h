#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Clock.h"
#include "engine/MainThreadQueue.h"
#include "engine/MessageBus.h"
#include "engine/Object.h"

namespace eng {

class Component;
class Resources;
class Scheduler;
class Tweens;
class Platform;
class AudioBackend;
class SaveStore;
class EffectPool;
class AdNetwork;
class ConsentService;
class ScreenReader;

/// The live scene: root objects, the frame loop and the services that the frame
/// loop drives (sequences, tweens, hand-offs). One World per running game.
class World {
 public:
  /// `resources` may be null for worlds built only in code (tests).
  explicit World(Resources* resources = nullptr);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// Creates an empty object under `parent` (a root when null).
  Object* CreateObject(std::string name, Object* parent = nullptr);
  /// Instantiates the template at `path` under `parent` at local (0,0,0), not keeping
  /// its world pose. Logs and returns nullptr when the template is missing or broken.
  Object* Instantiate(std::string_view path, Object* parent = nullptr);
  /// Removes the object and its subtree from every lookup and send at once; calls
  /// OnDisable/OnDestroy; the memory is freed at the end of the frame. Safe during a send.
  void Destroy(Object* obj);
  /// Destroys every root object not marked to survive (see KeepOnSceneChange).
  void DestroyScene();
  /// Roots marked here survive DestroyScene (for objects that outlive a scene change).
  void KeepOnSceneChange(Object* root);
  /// Switches scenes at the start of the next frame: DestroyScene, then the scene file
  /// at `path` is loaded. A scene that fails to load is logged and leaves the world empty.
  void RequestScene(std::string path);
  /// Path of the scene loaded last ("" before any).
  const std::string& sceneName() const { return sceneName_; }

  std::size_t rootCount() const { return roots_.size(); }
  Object* root(std::size_t i) const { return roots_[i].get(); }
  std::vector<Object*> Roots() const;
  /// Object by absolute path "/Root/Child/..." (or "Root/Child"), active or not.
  Object* FindPath(std::string_view path) const;

  MessageBus& bus() { return bus_; }
  const MessageBus& bus() const { return bus_; }
  Resources* resources() const { return resources_; }
  Scheduler& scheduler() { return *scheduler_; }
  /// True while the world is being destroyed: components disabled then must not reach
  /// the scheduler, the tweens or the effect pools (already gone).
  bool tearingDown() const { return !scheduler_; }
  Tweens& tweens() { return *tweens_; }
  MainThreadQueue& mainThread() { return mainThread_; }
  const Clock& clock() const { return clock_; }
  /// The effect pool of that name ("Effect"), made on first use; lives with the world.
  EffectPool& pool(std::string_view name);

  /// Services the game reaches through the world; set by the app before start.
  Platform* platform = nullptr;
  AudioBackend* audio = nullptr;
  SaveStore* store = nullptr;
  /// The ad network and the consent service (none: the game shows no ads). Step
  /// advances the network before the hand-offs are drained.
  AdNetwork* adNetwork = nullptr;
  ConsentService* consent = nullptr;
  /// Reads the drawn frame back (screenshot notes); none: captures come back empty.
  ScreenReader* screenReader = nullptr;

  /// One frame: the ad network, hand-offs, pending starts, then (unless game time
  /// stands still) fixed steps, ticking updates, sequences, tweens. `realDelta`
  /// (seconds) defaults to `dt`.
  void Step(float dt, double realDelta = -1);
  /// After the frame has been drawn: end-of-frame waits (not while game time stands
  /// still), then frees destroyed objects.
  void EndFrame();

  /// Stops or restarts game time, as the platform does while a full-screen ad is on
  /// screen: while stopped, Step leaves `clock().time` where it is and runs no fixed
  /// step, update, sequence, timed wait or tween, so everything carries on afterwards
  /// exactly where it was. The ad network, hand-offs and starts still run.
  void SetGameTimePaused(bool paused) { gameTimePaused_ = paused; }
  bool gameTimePaused() const { return gameTimePaused_; }

  /// Drops every further tap of the input delivered before the next Step: a tap that
  /// replaces what is on screen (another view, a board) must not let a second finger
  /// of the same batch act on what it is leaving. Releases still arrive, taps do not.
  void HoldTapsUntilNextFrame() { tapsHeldAt_ = clock_.frameCount; }
  /// True from HoldTapsUntilNextFrame until the next Step.
  bool tapsHeld() const { return tapsHeldAt_ == clock_.frameCount; }

  // Engine bookkeeping.
  void AddRoot(std::unique_ptr<Object> obj);
  std::unique_ptr<Object> DetachRoot(Object* obj);
  void QueueStart(Component* c);
  void SetTicking(Component* c, bool ticking);
  void ForgetComponent(Component* c);
  /// Runs OnCreate and OnEnable for a freshly built subtree, queues starts.
  void Wake(Object* root);

 private:
  void RunStarts();
  Resources* resources_;
  std::vector<std::unique_ptr<Object>> roots_;
  std::vector<Object*> kept_;
  std::vector<std::unique_ptr<Object>> graveyard_;
  std::vector<Component*> pendingStart_;
  std::vector<Component*> ticking_;
  MessageBus bus_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<Tweens> tweens_;
  MainThreadQueue mainThread_;
  std::int64_t tapsHeldAt_ = -1;
  Clock clock_;
  float fixedAccumulator_ = 0;
  bool gameTimePaused_ = false;
  std::map<std::string, std::unique_ptr<EffectPool>, std::less<>> pools_;
  std::string pendingScene_;
  std::string sceneName_;
};

}  // namespace eng
