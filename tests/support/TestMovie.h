/*
 * Encodes a tiny Theora video in memory and returns its Ogg bytes as a string. The header packets
 * go in first, then the packets of ten frames, and all of them pass through one lambda that turns
 * packets into pages.
 */
#pragma once

#include <string>
#include <vector>

#include <theora/theoraenc.h>

namespace Ovyn {

/// One second at ten frames a second, 32 pixels square: first red, then blue.
inline std::string RedThenBlue() {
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
    // Flushing after every packet forces its pages out at once, so nothing is still waiting in the
    // stream when it is cleared.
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
        // Colour planes have half the width and height of the brightness plane. In Y, Cb, Cr, red
        // is 81, 90, 240 and blue is 41, 240, 110.
        Plane y(32 * 32, isRed ? 81 : 41), cb(16 * 16, isRed ? 90 : 240), cr(16 * 16, isRed ? 240 : 110);
        th_ycbcr_buffer planes = {{32, 32, 32, y.data()}, {16, 16, 16, cb.data()}, {16, 16, 16, cr.data()}};
        th_encode_ycbcr_in(encoder, planes);
        while (th_encode_packetout(encoder, frame == 9, &packet) > 0) writePacket();
    }
    ogg_stream_clear(&stream);
    th_encode_free(encoder);
    return file;
}

}  // namespace Ovyn
