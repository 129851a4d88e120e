#include "engine/render/Movie.h"

#include <theora/theoraenc.h>

#include "support/PictureTest.h"

namespace Ovyn {
namespace {

/// One second at ten frames a second, 32 pixels square: first red, then blue.
std::string RedThenBlue() {
    th_info info;
    th_info_init(&info);
    info.frame_width = info.frame_height = info.pic_width = info.pic_height = 32;
    info.fps_numerator = 10;
    info.fps_denominator = 1;
    info.quality = 63;
    th_enc_ctx* encoder = th_encode_alloc(&info);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::string file;
    ogg_packet packet;
    const auto writePacket = [&] {
        ogg_stream_packetin(&stream, &packet);
        for (ogg_page page; ogg_stream_flush(&stream, &page);) {
            file.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
        }
    };
    th_comment comment;
    th_comment_init(&comment);
    while (th_encode_flushheader(encoder, &comment, &packet) > 0) writePacket();
    for (int frame = 0; frame < 10; ++frame) {
        using Plane = std::vector<unsigned char>;
        const bool isRed = frame < 5;
        Plane y(32 * 32, isRed ? 81 : 41), cb(16 * 16, isRed ? 90 : 240), cr(16 * 16, isRed ? 240 : 110);
        th_ycbcr_buffer planes = {{32, 32, 32, y.data()}, {16, 16, 16, cb.data()}, {16, 16, 16, cr.data()}};
        th_encode_ycbcr_in(encoder, planes);
        while (th_encode_packetout(encoder, frame == 9, &packet) > 0) writePacket();
    }
    ogg_stream_clear(&stream);
    th_encode_free(encoder);
    return file;
}

using MovieTest = PictureTest;

TEST_F(MovieTest, AMovieTakesTheScreenForItsLengthWhileTheGameWaits) {
    AddContent("movies/Intro.ogv", RedThenBlue());
    const Task<> playing = Make<MoviePlayer>().Play("Intro.ogv");
    RunFor(0.2f);
    EXPECT_THAT(Vec3(Shoot().At(480, 270).ToVec4()), IsMostly(0));
    EXPECT_EQ(Shoot().At(100, 270), kBlack);
    RunFor(0.6f);
    EXPECT_THAT(Vec3(Shoot().At(480, 270).ToVec4()), IsMostly(2));
    EXPECT_EQ(Time::Now(), 0);

    RunFor(0.3f);
    EXPECT_TRUE(playing.IsCompleted());
    EXPECT_GT(Time::Now(), 0);
}

TEST_F(MovieTest, OneThatCannotBeReadEndsAtOnce) {
    AddContent("movies/Cut.ogv", RedThenBlue().substr(0, 150));
    for (const std::string name : {"Cut.ogv", "Absent.ogv"}) {
        EXPECT_TRUE(Make<MoviePlayer>().Play(name).IsCompleted());
        EXPECT_TRUE(Logged(name));
        EXPECT_EQ(Time::Scale(), 1);
    }
}

}  // namespace
}  // namespace Ovyn
