/*
 * Makes the sound source and listener components known as described types.
 */
#include "engine/audio/Types.h"

#include "engine/audio/SoundSource.h"

namespace Ovyn {

void RegisterAudioTypes() {
    RegisterTypes<SoundSource, SoundListener>();
}

}  // namespace Ovyn
