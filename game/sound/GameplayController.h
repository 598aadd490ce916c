#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace game {

/// Start of play and the background music, on the object tagged "GameController".
/// The music player is the world's music channel (world().audio).
/// Messages: GameStart, PlayMusic, StopMusic.
class GameplayController : public eng::Component {
  ENG_COMPONENT(GameplayController, eng::Component)
 public:
  /// The music player's clip: the looping background music, played on the world's
  /// music channel (its volume and mute belong to AudioMixerController). Empty plays nothing.
  eng::SoundRef m_AudioSource;

  /// Start of play: "GameStartInitProc" to "PanelWall" (screen 100), selected and
  /// zoomed items go back to the item bar (saved), then the music if it is not playing.
  void GameStart();
  /// Starts the music from its beginning, looping, unless it is playing.
  void PlayMusic();
  /// Stops the music if it is playing.
  void StopMusic();
};

}  // namespace game
