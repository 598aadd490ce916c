/*
 * Runs the dome's constellation loop as a small state machine of two flags and one timer, advanced
 * by Update. StartAnime enters the dark wait; when the timer runs out, picture 0 appears, and each
 * further run moves m_TexIndex on until the wait returns. ShowSurface and SpawnStars are called as
 * a pair so that picture and stars match. Stars are borrowed from the effect pool and found again
 * by tag when they must go back.
 */
#include "game/room/SeizaHint.h"

#include <array>

#include "engine/EffectPool.h"
#include "engine/Fields.h"
#include "engine/MessageBus.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "game/core/GameHelpers.h"

namespace game {

namespace {

struct Star {
  int prefab;  // 1..5
  eng::Vec3 pos;
};

// Where the stars of each picture twinkle on the dome.
const std::array<std::vector<Star>, 4>& StarTable() {
  // The outer index is the picture index, and `prefab` n stands for m_EffPrefab n; picture 1 uses
  // only templates 4 and 5.
  static const std::array<std::vector<Star>, 4> t{{
      {{1, {0.418f, 8.115f, -2.677f}}, {2, {-0.411f, 7.63f, -2.343f}}, {3, {-0.219f, 6.939f, -1.911f}}},
      {{4, {-0.572f, 7.961f, -2.58f}}, {5, {0.598f, 7.181f, -2.06f}}},
      {{1, {0.73f, 8.024f, -2.528f}}, {2, {0.f, 7.516f, -2.277f}}, {3, {-0.703f, 7.272f, -2.109f}}},
      {{1, {0.181f, 8.271f, -2.745f}},
       {2, {0.106f, 7.803f, -2.495f}},
       {3, {-0.133f, 7.437f, -2.256f}},
       {4, {0.265f, 7.328f, -2.209f}},
       {5, {-0.151f, 6.935f, -1.897f}}},
  }};
  return t;
}

}  // namespace

const eng::TypeInfo& SeizaHint::StaticType() {
  using S = SeizaHint;
  static const eng::TypeInfo t = eng::MakeType<S>(
      "SeizaHint",
      {ENG_MSG(S, StartAnime), ENG_MSG(S, DispSeizaAquarius), ENG_MSG(S, DispSeizaAries), ENG_MSG(S, DispSeizaScorpio),
       ENG_MSG(S, DispSeizaVirgo)},
      {ENG_FIELD(S, m_SeizaRenderer), ENG_FIELD(S, m_SeizaTexture), ENG_FIELD(S, m_EffPrefab1),
       ENG_FIELD(S, m_EffPrefab2), ENG_FIELD(S, m_EffPrefab3), ENG_FIELD(S, m_EffPrefab4), ENG_FIELD(S, m_EffPrefab5)});
  return t;
}

void SeizaHint::OnEnable() { SetTicking(true); }

void SeizaHint::OnDisable() {
  // While the world is being torn down the bus and pool are left alone.
  if (world().tearingDown()) return;
  DespawnTagged("EFFSeiza");
  DespawnTagged("EFFStar");
  m_OnAnime = false;
  SetTicking(false);
}

void SeizaHint::StartAnime() {
  m_OnWaitShootingStar = false;
  m_OnAnime = false;
  HideSurface();
  eng::EffectPool::Of(world(), "Effect")
      .Spawn("EFF_ShootingStarOneShot", {0, 17.7f, 6.8f}, eng::QuatFromEuler({45, 270, 0}));
  m_Timer = 0;
  m_OnWaitShootingStar = true;
}

void SeizaHint::Update(float dt) {
  if (m_OnWaitShootingStar) {
    m_Timer += dt;
    // The timer restarts from 0, so time beyond 3 s is dropped and a picture lasts until the first
    // frame past 3 s.
    if (m_Timer > kPictureTime) {
      m_OnWaitShootingStar = false;
      m_TexIndex = 0;
      ShowSurface(0);
      SpawnStars(0);
      m_Timer = 0;
      m_OnAnime = true;
    }
  } else if (m_OnAnime) {
    m_Timer += dt;
    if (m_Timer > kPictureTime) {
      ++m_TexIndex;
      // Pictures are 0 to 3, so 4 means the last one has had its time. The loop goes back to the
      // dark wait without spawning another shooting star.
      if (m_TexIndex == 4) {
        DespawnTagged("EFFSeiza");
        HideSurface();
        m_Timer = 0;
        m_OnAnime = false;
        m_OnWaitShootingStar = true;
      } else {
        ShowSurface(m_TexIndex);
        SpawnStars(m_TexIndex);
        m_Timer = 0;
      }
    }
  }
}

void SeizaHint::DispPicture(int index) {
  m_OnAnime = false;
  ShowSurface(index);
}

void SeizaHint::ShowSurface(int index) {
  m_TexIndex = index;
  helpers::SetActive(m_SeizaRenderer.get(), true);
  for (std::size_t i = 0; i < m_SeizaTexture.size(); ++i)
    helpers::SetActive(m_SeizaTexture[i].get(), static_cast<int>(i) == index);
}

void SeizaHint::HideSurface() { helpers::SetActive(m_SeizaRenderer.get(), false); }

void SeizaHint::SpawnStars(int index) {
  // The last picture's stars go back first, or they would pile up with the new ones. `index` must
  // be 0..3, since the table is read unchecked.
  DespawnTagged("EFFSeiza");
  const std::array<const std::string*, 5> prefabs{&m_EffPrefab1, &m_EffPrefab2, &m_EffPrefab3, &m_EffPrefab4,
                                                  &m_EffPrefab5};
  eng::EffectPool& pool = eng::EffectPool::Of(world(), "Effect");
  const eng::Quat rot = eng::QuatFromEuler({-90, 0, 0});
  for (const Star& s : StarTable()[static_cast<std::size_t>(index)])
    pool.Spawn(*prefabs[static_cast<std::size_t>(s.prefab - 1)], s.pos, rot);
}

void SeizaHint::DespawnTagged(std::string_view tag) {
  eng::EffectPool& pool = eng::EffectPool::Of(world(), "Effect");
  // Objects that carry the tag but are not out of this pool are skipped.
  for (eng::Object* fx : world().bus().FindAllByTag(tag))
    if (pool.IsSpawned(fx)) pool.Despawn(fx);
}

}  // namespace game
