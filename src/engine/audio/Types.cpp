#include "engine/audio/Types.h"

#include "engine/scene/Component.h"

namespace Ovyn {

void RegisterAudioTypes() {
    RegisterTypes<>();
}

}  // namespace Ovyn
