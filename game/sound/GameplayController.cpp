/*
 * Prepares the panel wall and the item states when play starts, then hands over to the background
 * music. PlayMusic and StopMusic check the backend's playing state first, so repeated calls change
 * nothing.
 */
#include "game/sound/GameplayController.h"

#include "engine/Audio.h"
#include "engine/Fields.h"
#include "engine/World.h"
#include "game/core/ApplicationController.h"
#include "game/core/Const.h"

namespace game {

using AC = ApplicationController;

const eng::TypeInfo& GameplayController::StaticType() {
  using G = GameplayController;
  static const eng::TypeInfo t =
      eng::MakeType<G>("GameplayController", {ENG_MSG(G, GameStart), ENG_MSG(G, PlayMusic), ENG_MSG(G, StopMusic)},
                       {ENG_FIELD(G, m_AudioSource)});
  return t;
}

void GameplayController::GameStart() {
  SendTag("PanelWall", "GameStartInitProc");
  // An item left selected or on the zoom board when play stopped is back in the bar.
  for (int& state : AC::itemInfo) {
    // SELECT_ITEM and ZOOM_ITEM both become GET_ITEM; other states stay as they are.
    if (state == Const::ItemInfo::SELECT_ITEM || state == Const::ItemInfo::ZOOM_ITEM) state = Const::ItemInfo::GET_ITEM;
  }
  // Saved after the loop so that the stored states are the corrected ones.
  if (auto* ac = AC::Find(world())) ac->SaveItemInfoProc();
  PlayMusic();
}

void GameplayController::PlayMusic() {
  eng::AudioBackend* audio = world().audio;
  // Leaves a running song alone instead of starting it over.
  if (!audio || audio->musicPlaying()) return;
  audio->PlayMusic(m_AudioSource.path, true);
}

void GameplayController::StopMusic() {
  eng::AudioBackend* audio = world().audio;
  if (audio && audio->musicPlaying()) audio->StopMusic();
}

}  // namespace game
