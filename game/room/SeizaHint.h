#pragma once

#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace game {

/// The constellation show on the dome: a shooting star, then Aquarius, Aries, Scorpio
/// and Virgo for 3 s each with their twinkling stars, then 3 s of dark sky, round and
/// round while the object is shown. Effects come from the pool "Effect".
/// Messages: StartAnime, DispSeizaAquarius, DispSeizaAries, DispSeizaScorpio,
/// DispSeizaVirgo. Hiding the object stops the show and returns its effects.
class SeizaHint : public eng::Component {
  ENG_COMPONENT(SeizaHint, eng::Component)
 public:
  /// The surface on the dome that shows a constellation picture.
  eng::ObjectRef m_SeizaRenderer;
  /// The four pictures (0 Aquarius, 1 Aries, 2 Scorpio, 3 Virgo), each a piece below the
  /// surface; showing picture i shows piece i alone.
  std::vector<eng::ObjectRef> m_SeizaTexture;
  /// Pool templates of the stars, looked up by name.
  std::string m_EffPrefab1 = "EFF_seiza1";
  std::string m_EffPrefab2 = "EFF_seiza2";
  std::string m_EffPrefab3 = "EFF_seiza3";
  std::string m_EffPrefab4 = "EFF_seiza4";
  std::string m_EffPrefab5 = "EFF_seiza5";

  int m_TexIndex = 0;
  bool m_OnAnime = false;
  /// Seconds into the current picture or the current wait.
  float m_Timer = 0;
  bool m_OnWaitShootingStar = false;

  /// Seconds each picture stands, and the dark wait before the first.
  static constexpr float kPictureTime = 3.f;

  void OnEnable() override;
  void OnDisable() override;
  void Update(float dt) override;

  void StartAnime();
  void DispSeizaAquarius() { DispPicture(0); }
  void DispSeizaAries() { DispPicture(1); }
  void DispSeizaScorpio() { DispPicture(2); }
  void DispSeizaVirgo() { DispPicture(3); }

 private:
  void DispPicture(int index);
  void ShowSurface(int index);
  void HideSurface();
  void SpawnStars(int index);
  void DespawnTagged(std::string_view tag);
};

}  // namespace game
