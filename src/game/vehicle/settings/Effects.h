#pragma once

#include "engine/scene/Template.h"

namespace Ovyn {

class ParticleEmitter;

/// A copy of `particles` at the origin of `parent`, emitting nothing yet. None without a template, or an emitter on it.
ParticleEmitter* NewIdleEmitter(const Template* particles, SceneObject& parent);
/// Switches an emitter that may be missing.
void SetEmitting(ParticleEmitter* emitter, bool emitting);

}  // namespace Ovyn
