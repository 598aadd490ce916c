/*
 * Gates hints and answers behind a rewarded video. A tap on the check button is claimed, animated
 * and then passed to the virtual Confirmed, so the answer board changes only the outcome and
 * inherits the rest.
 */
#include "game/hints/WatchAdsBoard.h"

#include "engine/Fields.h"
#include "engine/Object.h"
#include "engine/Platform.h"
#include "engine/World.h"
#include "game/ads/AdController.h"
#include "game/core/ApplicationController.h"
#include "game/core/ButtonFeel.h"

namespace game {

namespace {
// Without a platform only the debug flag decides.
bool NoVideoNeeded(const eng::World& world) {
  return (world.platform && world.platform->isDevelopmentBuild()) || ApplicationController::onDebugMode;
}
}  // namespace

const eng::TypeInfo& WatchAdsBoard::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<WatchAdsBoard>(
      "WatchAdsBoard", {ENG_MSG(WatchAdsBoard, OnCheckButton), ENG_MSG(WatchAdsBoard, OnCloseButton)},
      {ENG_FIELD(WatchAdsBoard, m_CheckButtonObj), ENG_FIELD(WatchAdsBoard, m_CloseButtonObj),
       ENG_FIELD(WatchAdsBoard, m_OnButton)});
  return t;
}

const eng::TypeInfo& WatchAdsAnswerBoard::StaticType() {
  static const eng::TypeInfo t = eng::MakeType<WatchAdsAnswerBoard>("WatchAdsAnswerBoard");
  return t;
}

void WatchAdsBoard::OnCheckButton() {
  if (!TakeTap()) return;
  PunchThen(*this, m_CheckButtonObj.get(), 0.5f, [this] { Confirmed(); });
}

// Each branch either destroys the board or releases the tap lock; a branch that did neither would
// leave the check button dead.
void WatchAdsBoard::Confirmed() {
  if (NoVideoNeeded(world())) {
    SendTag("UIController", "DispHintBoard");
    world().Destroy(&object());
  } else if (AdController::m_OnInitAds) {
    SendTag("AdController", "ShowMovieAds");
    world().Destroy(&object());
  } else {
    // The network is not up yet: the player may try again in a moment.
    m_OnButton = false;
  }
}

// Both outcomes destroy the board, so the lock taken by OnCheckButton needs no release.
void WatchAdsAnswerBoard::Confirmed() {
  if (NoVideoNeeded(world())) {
    SendTag("UIController", "DispAnswerBoard");
  } else {
    SendTag("AdController", "ShowMovieAdsForAnswer");
  }
  world().Destroy(&object());
}

void WatchAdsBoard::OnCloseButton() { CloseStep(m_CloseButtonObj.get()); }

}  // namespace game
