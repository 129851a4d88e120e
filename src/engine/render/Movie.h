#pragma once

#include <memory>

#include "engine/render/FlatBatch.h"
#include "engine/scene/Component.h"

namespace Ovyn {

/// Reads the pictures of an Ogg Theora file, one after the other.
class MovieDecoder {
public:
    /// Throws std::runtime_error for a file that holds no Theora stream.
    explicit MovieDecoder(const std::filesystem::path& file);
    ~MovieDecoder();

    double FramesPerSecond() const;
    /// False at the end.
    bool NextFrame();
    /// The frame that was reached last.
    Bitmap Picture() const;

private:
    struct Stream;
    std::unique_ptr<Stream> stream;
};

enum class MovieScaling { None, AspectFit, AspectFill, Fill };

/// Shows a movie on black, in place of all cameras and of the interface. Game time stands still meanwhile.
class MoviePlayer : public Component {
public:
    /// The one whose movie is on the screen, if any.
    static MoviePlayer* Playing();

    /// Plays `movies/<fileName>`. The task ends with the movie; at once, after a logged error, when it cannot be read.
    Task<> Play(std::string fileName, MovieScaling scaling = MovieScaling::AspectFit);
    void Stop();
    void AddPicture(FlatBatch& screen) const;

    void OnDisable() override { Stop(); }

private:
    bool Open(const std::string& fileName);

    std::unique_ptr<MovieDecoder> decoder;
    std::shared_ptr<Texture> picture;
    MovieScaling scalingMode = MovieScaling::AspectFit;
    float timeScaleBefore = 1;
};

}  // namespace Ovyn
