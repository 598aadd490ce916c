/*
 * Adds the engine's built-in component types to a registry, one call per type; nothing here
 * discovers types by itself, so a new built-in type needs its own line in the list.
 */
#include "engine/EngineTypes.h"

#include "engine/EffectPool.h"
#include "engine/Particles.h"
#include "engine/Scene3D.h"
#include "engine/TypeInfo.h"
#include "engine/Ui.h"

namespace eng {

void RegisterEngineTypes(TypeRegistry& r) {
  r.Add(Component::StaticType());
  r.Add(Canvas::StaticType());
  r.Add(Image::StaticType());
  r.Add(RawImage::StaticType());
  r.Add(Text::StaticType());
  r.Add(Slider::StaticType());
  r.Add(Button::StaticType());
  r.Add(Camera::StaticType());
  r.Add(MeshRenderer::StaticType());
  r.Add(Light::StaticType());
  r.Add(ParticleSystem::StaticType());
  r.Add(EffectPoolSettings::StaticType());
  r.Add(FxAutoDespawn::StaticType());
}

}  // namespace eng
