#include "game/Game.h"

#include <mutex>
#include <set>

#include "engine/Log.h"
#include "engine/MessageBus.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/SaveStore.h"
#include "engine/SimulatedAds.h"
#include "engine/TypeInfo.h"
#include "engine/World.h"
#include "game/ContentCheck.h"
#include "game/ContentRules.h"
#include "game/LaunchOptions.h"
#include "game/core/Register.h"

namespace game {

LaunchOptions& launchOptions() {
  static LaunchOptions options;
  return options;
}

namespace {
void RegisterOnce() {
  static std::once_flag once;
  std::call_once(once, [] { RegisterGameTypes(eng::TypeRegistry::Global()); });
}
}  // namespace

Game::Game(std::filesystem::path contentDir, std::filesystem::path saveDir, eng::Platform& platform,
           eng::AudioBackend& audio) {
  RegisterOnce();
  // A new game process: every process-wide field starts from its start value.
  ResetProcessState();
  resources_ = std::make_unique<eng::Resources>(std::move(contentDir));
  resources_->SetRequirements(GameContentRequirements());
  store_ = eng::SaveStore::Open(saveDir);
  world_ = std::make_unique<eng::World>(resources_.get());
  world_->platform = &platform;
  world_->audio = &audio;
  world_->store = store_.get();
  // A save that fails during play is told to the player at once, wherever they are.
  store_->SetTroubleListener([w = world_.get()] {
    if (eng::Object* notice = w->bus().FindByTag("SaveNoticeObj"))
      w->bus().Send(notice, "DispSaveNotice", {}, eng::SendOption::ReceiverOptional);
  });
}

Game::~Game() {
  if (ads_) ads_->Shutdown();
  // The world goes first: its components may still write to the store while dying.
  world_.reset();
  store_.reset();
}

void Game::UseAds(eng::SimulatedAds* ads) {
  ads_ = ads;
  world_->adNetwork = ads;
  world_->consent = ads;
}

bool Game::Boot(Checks checks) {
  static std::set<std::pair<std::filesystem::path, Checks>> checked;
  const auto key = std::make_pair(resources_->root(), checks);
  if (!checked.contains(key)) {
    const auto errors = checks == Checks::All ? CheckContent(*resources_) : resources_->ValidateAll();
    for (const auto& e : errors) eng::log::Error("content error: {}", e.ToString());
    if (!errors.empty()) return false;
    checked.insert(key);
  }
  world_->RequestScene("Scenes/loading");
  return true;
}

void Game::Step(float dt, double realDelta) { world_->Step(dt, realDelta); }

void Game::EndFrame() { world_->EndFrame(); }

}  // namespace game
