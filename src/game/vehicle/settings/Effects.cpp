/*
 * Creates particle emitters in the off state and switches them, taking a null emitter as nothing
 * to do.
 */
#include "game/vehicle/settings/Effects.h"

#include "engine/render/ParticleEmitter.h"

namespace Ovyn {

ParticleEmitter* NewIdleEmitter(const Template* particles, SceneObject& parent) {
    if (!particles) return nullptr;
    const Placement placement{.Parent = &parent, .Position = parent.Position(), .Rotation = parent.Rotation()};
    auto* emitter = Instantiate(*particles, placement).Get<ParticleEmitter>();
    // Switched off at once, since the template may have been authored as emitting.
    SetEmitting(emitter, false);
    return emitter;
}

void SetEmitting(ParticleEmitter* emitter, bool emitting) {
    if (emitter) emitter->Emitting = emitting;
}

}  // namespace Ovyn
