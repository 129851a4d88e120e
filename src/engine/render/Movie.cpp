/*
 * Plays Ogg Theora movies in real time while game time stands still. MovieDecoder pulls bytes from
 * the file through libogg as pages and then packets, hands these to libtheora, and converts the
 * current frame to RGB on request. MoviePlayer::Play runs as a task that decodes as many frames as
 * the unscaled clock asks for and keeps the newest as a texture, which AddPicture draws. Only one
 * player is active at a time, held in a variable of this file; Stop releases it and restores the
 * time scale, whether the movie ended or was cut short.
 */
#include "engine/render/Movie.h"

#include <theora/theoradec.h>

#include <fstream>

#include "engine/core/Assets.h"
#include "engine/platform/Screen.h"

namespace Ovyn {
namespace {

constexpr int kReadSize = 16384;
constexpr unsigned kLargestSide = 4096;

// Set by Play and cleared by Stop; while it is set, further calls to Play return at once.
Ref<MoviePlayer> playing;

/// Studio-range Y'CbCr, as Theora defines it.
Color FromYCbCr(int y, int cb, int cr) {
    const float luma = (y - 16) / 219.0f;
    const float blue = (cb - 128) / 224.0f;
    const float red = (cr - 128) / 224.0f;
    return {luma + 1.402f * red, luma - 0.344f * blue - 0.714f * red, luma + 1.772f * blue};
}

// A 640x480 movie on a 1920x1080 screen can stretch by 3 across and 2.25 down. AspectFit takes the
// smaller and gives 1440x1080; AspectFill takes the larger and gives 1920x1440, which overhangs.
Vec2 ShownSize(const Vec2& movie, const Vec2& screen, MovieScaling scaling) {
    const Vec2 stretch = screen / movie;
    switch (scaling) {
        case MovieScaling::AspectFit: return movie * std::min(stretch.x, stretch.y);
        case MovieScaling::AspectFill: return movie * std::max(stretch.x, stretch.y);
        case MovieScaling::Fill: return screen;
        default: return movie;
    }
}

}  // namespace

struct MovieDecoder::Stream {
    explicit Stream(const std::filesystem::path& path) : File(path, std::ios::binary) {
        ogg_sync_init(&Sync);
        th_info_init(&Info);
        th_comment_init(&Comment);
    }

    // Also runs when MovieDecoder's constructor throws, with Decoder and perhaps Setup still null,
    // which libtheora's free functions accept.
    ~Stream() {
        th_decode_free(Decoder);
        th_setup_free(Setup);
        th_comment_clear(&Comment);
        th_info_clear(&Info);
        ogg_stream_clear(&Video);
        ogg_sync_clear(&Sync);
    }

    // The page points into Sync's buffer, so it has to be used before the next call. A short read
    // at the end of the file still counts; only a read of nothing ends the loop.
    bool ReadPage(ogg_page& page) {
        while (ogg_sync_pageout(&Sync, &page) != 1) {
            File.read(ogg_sync_buffer(&Sync, kReadSize), kReadSize);
            if (File.gcount() == 0) return false;
            ogg_sync_wrote(&Sync, File.gcount());
        }
        return true;
    }

    /// Pages of other streams, such as sound, are passed over.
    bool ReadPacket() {
        while (ogg_stream_packetout(&Video, &Packet) != 1) {
            ogg_page page;
            if (!ReadPage(page)) return false;
            // libogg refuses a page whose serial number is not that of Video, so the loop just
            // goes on to the next one.
            ogg_stream_pagein(&Video, &page);
        }
        return true;
    }

    // Positive for a header, 0 once the packet is the first frame, and negative for an error.
    int ReadHeader() { return ReadPacket() ? th_decode_headerin(&Info, &Comment, &Setup, &Packet) : TH_EBADHEADER; }

    /// Every stream of a file opens with a page of its own, before all other pages.
    bool FindVideo() {
        // Tries each opening page as a Theora header. With sound first and video second, the first
        // try is refused, and Video is cleared and set up again for the second.
        for (ogg_page page; ReadPage(page) && ogg_page_bos(&page);) {
            ogg_stream_clear(&Video);
            ogg_stream_init(&Video, ogg_page_serialno(&page));
            ogg_stream_pagein(&Video, &page);
            if (ReadHeader() > 0) return true;
        }
        return false;
    }

    std::ifstream File;
    ogg_sync_state Sync{};
    // Must start zeroed, because FindVideo clears it before its first init.
    ogg_stream_state Video{};
    ogg_packet Packet{};
    bool HoldsFrame = false;  // the packet that ended the headers is the first frame
    th_info Info{};
    th_comment Comment{};
    th_setup_info* Setup = nullptr;
    th_dec_ctx* Decoder = nullptr;
};

MovieDecoder::MovieDecoder(const std::filesystem::path& file) : stream(std::make_unique<Stream>(file)) {
    int status = stream->FindVideo() ? 1 : TH_ENOTFORMAT;
    while (status > 0) status = stream->ReadHeader();
    // 0 means that all headers are in. The size is checked before the decoder allocates its
    // frames; on failure Decoder stays null and the constructor throws.
    if (status == 0 && std::max(stream->Info.frame_width, stream->Info.frame_height) <= kLargestSide) {
        stream->Decoder = th_decode_alloc(&stream->Info, stream->Setup);
    }
    if (!stream->Decoder) throw std::runtime_error("it holds no playable Theora stream");
    stream->HoldsFrame = true;
}

MovieDecoder::~MovieDecoder() = default;

double MovieDecoder::FramesPerSecond() const {
    return static_cast<double>(stream->Info.fps_numerator) / stream->Info.fps_denominator;
}

bool MovieDecoder::NextFrame() {
    // The first call uses the packet that the constructor already read. Reading on instead would
    // lose the first frame, which later ones build on.
    if (!std::exchange(stream->HoldsFrame, false) && !stream->ReadPacket()) return false;
    th_decode_packetin(stream->Decoder, &stream->Packet, nullptr);  // a bad packet repeats the frame before
    return true;
}

Bitmap MovieDecoder::Picture() const {
    th_ycbcr_buffer planes;
    th_decode_ycbcr_out(stream->Decoder, planes);
    const th_info& info = stream->Info;
    // 0 or 1, used as a shift: where chroma has half the width, columns 4 and 5 both read chroma
    // column 2.
    const int halvesX = planes[1].width < planes[0].width;
    const int halvesY = planes[1].height < planes[0].height;

    Bitmap bitmap = Bitmap::Blank(info.pic_width, info.pic_height);
    for (int y = 0; y < bitmap.Height; ++y) {
        // The coded frame is padded to whole blocks, so the visible picture starts at an offset
        // inside it.
        const int row = y + info.pic_y;
        for (int x = 0; x < bitmap.Width; ++x) {
            const int column = x + info.pic_x;
            const auto chroma = [&](const th_img_plane& plane) {
                return plane.data[(row >> halvesY) * plane.stride + (column >> halvesX)];
            };
            bitmap.Set(
                x, y, FromYCbCr(planes[0].data[row * planes[0].stride + column], chroma(planes[1]), chroma(planes[2])));
        }
    }
    return bitmap;
}

MoviePlayer* MoviePlayer::Playing() {
    return playing;
}

bool MoviePlayer::Open(const std::string& fileName) {
    try {
        const auto file = Assets::FindFile("movies", fileName, "");
        if (!file) throw std::runtime_error("it was not found");
        decoder = std::make_unique<MovieDecoder>(*file);
        return true;
    } catch (const std::runtime_error& error) {
        Log::Error("[MoviePlayer] The movie \"{}\" cannot be played: {}", fileName, error.what());
        return false;
    }
}

Task<> MoviePlayer::Play(std::string fileName, MovieScaling scaling) {
    // The check for a running movie comes first, because Open would replace the decoder in use.
    if (playing || !Open(fileName)) co_return;
    playing = this;
    scalingMode = scaling;
    timeScaleBefore = Time::Scale();
    Time::SetScale(0);

    const double start = Time::UnscaledNow();
    // Stop may be called while the task waits for a frame; it drops the decoder, and that ends
    // this loop.
    for (int frames = 0; decoder;) {
        const int framesBefore = frames;
        // At 25 frames a second, 0.1 s allows for frames 0, 1 and 2. After a slow frame several
        // are decoded in a row, since Theora frames depend on earlier ones, but only the last
        // becomes a texture.
        for (; frames <= (Time::UnscaledNow() - start) * decoder->FramesPerSecond(); ++frames) {
            if (!decoder->NextFrame()) co_return Stop();
        }
        if (frames > framesBefore) picture = std::make_shared<Texture>(decoder->Picture(), false);
        co_await NextFrame();
    }
}

void MoviePlayer::Stop() {
    // Without a decoder this player is not the one playing. Going on would clear another player's
    // turn and its stopped clock, for instance from OnDisable.
    if (!decoder) return;
    decoder.reset();
    picture.reset();
    playing = nullptr;
    Time::SetScale(timeScaleBefore);
}

void MoviePlayer::AddPicture(FlatBatch& screen) const {
    if (!picture) return;
    const Vec2 whole(Screen::Width(), Screen::Height());
    const Vec2 size = ShownSize(Vec2(picture->Width(), picture->Height()), whole, scalingMode);
    // Centres the picture: 1440 wide on 1920 spans 240 to 1680. With AspectFill the corners lie
    // outside the screen.
    screen.AddRect({.Texture = picture}, Rect::Between((whole - size) / 2.0f, (whole + size) / 2.0f), kWhite);
}

}  // namespace Ovyn
