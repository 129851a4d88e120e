#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/audio/Wave.h"
#include "engine/core/Asset.h"

namespace Ovyn {

class SoundClip : public Asset {
public:
    static constexpr std::string_view kFolder = "sounds", kExtension = ".wav";

    explicit SoundClip(Wave sound = {}) : sound(std::move(sound)) {}
    static std::shared_ptr<SoundClip> LoadFile(const std::filesystem::path& file);

    /// The last part of its path.
    std::string Name() const;
    /// In seconds, at pitch 1.
    float Length() const { return sound.Seconds(); }
    const Wave& Sound() const { return sound; }

private:
    Wave sound;
};

}  // namespace Ovyn
