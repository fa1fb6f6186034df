// Ogg Vorbis output through libvorbisenc. The stream serial number is fixed
// by the caller, so the same samples always give the same file.
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>

#include "synth.h"

namespace {

// ogg_stream_pageout releases only full pages, while ogg_stream_flush also forces out a partial
// one. Both loops run until no page is left, and any short write stops and reports failure.
bool writePages(FILE* f, ogg_stream_state& os, bool flush) {
    ogg_page og;
    while (flush ? ogg_stream_flush(&os, &og) : ogg_stream_pageout(&os, &og)) {
        if (std::fwrite(og.header, 1, (size_t)og.header_len, f) != (size_t)og.header_len) return false;
        if (std::fwrite(og.body, 1, (size_t)og.body_len, f) != (size_t)og.body_len) return false;
    }
    return true;
}

}   // namespace

bool writeOggVorbis(const std::string& path, const std::vector<float>& mono, int rate, float quality, int serial,
                    const char* title) {
    // Mono float samples are encoded as a one-channel VBR stream at the given rate and quality,
    // with the title in the comment header.
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    vorbis_info vi;
    vorbis_info_init(&vi);
    // If the encoder rejects the rate and quality combination, only vi has been set up, so only vi
    // is cleared before returning.
    if (vorbis_encode_init_vbr(&vi, 1, rate, quality) != 0) {
        vorbis_info_clear(&vi);
        std::fclose(f);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "TITLE", title);
    vorbis_comment_add_tag(&vc, "ARTIST", "Torvane 2018");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, serial);

    bool ok = true;
    ogg_packet hdr, hdrComm, hdrCode;
    // The three header packets must enter the stream before any audio packet.
    vorbis_analysis_headerout(&vd, &vc, &hdr, &hdrComm, &hdrCode);
    ogg_stream_packetin(&os, &hdr);
    ogg_stream_packetin(&os, &hdrComm);
    ogg_stream_packetin(&os, &hdrCode);
    // Flushing here ends the header pages, so the first audio packet starts on a fresh page, as
    // the Ogg Vorbis mapping requires. The && ok order still runs writePages after an earlier
    // failure.
    ok = writePages(f, os, true) && ok;

    const size_t chunk = 4096;
    size_t pos = 0;
    bool eos = false;
    while (!eos && ok) {
        size_t n = std::min(chunk, mono.size() - pos);
        // Once every sample has been handed over, a write of 0 tells the encoder the input has
        // ended. An empty input reaches this on the first pass.
        if (n == 0) {
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** in = vorbis_analysis_buffer(&vd, (int)n);
            // Only channel 0 exists because the encoder was set up for one channel.
            std::copy(mono.begin() + (long)pos, mono.begin() + (long)(pos + n), in[0]);
            vorbis_analysis_wrote(&vd, (int)n);
            pos += n;
        }
        // Drains every block the analysis can produce, then every packet the bitrate manager
        // releases, writing full pages as they fill.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                ok = writePages(f, os, false) && ok;
                // The end-of-stream packet only appears after the zero-length write, so the loop
                // always feeds the whole input before it stops.
                if (op.e_o_s) eos = true;
            }
        }
    }
    // The final flush writes the last partial page, which holds the end-of-stream packet.
    ok = writePages(f, os, true) && ok;
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    // A failed close counts as failure, as does any failed page write.
    return std::fclose(f) == 0 && ok;
}
