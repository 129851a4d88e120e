/*
 * Reads a WAV file into a clip, and names a clip by its resource path.
 */
#include "engine/audio/SoundClip.h"

#include <fstream>
#include <sstream>

namespace Ovyn {

std::shared_ptr<SoundClip> SoundClip::LoadFile(const std::filesystem::path& file) {
    std::ostringstream bytes;
    // A file that cannot be opened leaves `bytes` empty, which DecodeWav then receives.
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return std::make_shared<SoundClip>(DecodeWav(bytes.view()));
}

std::string SoundClip::Name() const {
    return std::filesystem::path(ResourcePath).filename();
}

}  // namespace Ovyn
