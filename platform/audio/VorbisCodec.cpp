#include "platform/audio/SoundLibrary.hpp"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace audio {
namespace {

// The longest sound we decode and the highest rate we accept: a small file of silence can
// unfold into hours of samples, and a damaged one can claim any rate, so decoding stops
// at these bounds instead of exhausting memory.
constexpr std::int64_t MAX_SECONDS = 600;
constexpr long MAX_RATE = 192000;
constexpr int BLOCK = 1024;
constexpr int STREAM_SERIAL = 0x48534c42;

// The pages of a stream, checked: whole Ogg pages of one logical stream, numbered
// without a gap, the last of which ends the stream. They point into `sync`'s buffer.
// A cut, a missing page or bytes after the end refuse the stream, so a damaged file never
// plays in part.
bool wholeOggStream(ogg_sync_state& sync, std::string_view bytes, std::vector<ogg_page>& pages) {
    char* buffer = ogg_sync_buffer(&sync, static_cast<long>(bytes.size()));
    if (buffer == nullptr) return false;
    std::memcpy(buffer, bytes.data(), bytes.size());
    ogg_sync_wrote(&sync, static_cast<long>(bytes.size()));
    bool ended = false;
    ogg_page page{};
    for (;;) {
        const int result = ogg_sync_pageout(&sync, &page);
        if (result == 0) break;  // nothing left, or a partial page
        const bool first = pages.empty();
        // A negative result (bytes skipped) leaves `page` unset: it is not read then.
        const bool whole = result > 0 && !ended && ogg_page_pageno(&page) == static_cast<long>(pages.size()) &&
                           (ogg_page_bos(&page) != 0) == first &&
                           (first || ogg_page_serialno(&page) == ogg_page_serialno(&pages.front()));
        if (!whole) return false;
        ended = ogg_page_eos(&page) != 0;
        pages.push_back(page);
    }
    // Bytes still held by the sync layer are an unfinished page.
    return ended && sync.fill == sync.returned;
}

// libvorbis's decoder state for one stream, released on every way out.
struct Decoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    bool synthesising = false;

    Decoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~Decoder() {
        if (synthesising) {
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
};

// Appends the decoded frames as interleaved 16-bit samples, rounded and clipped as
// libvorbis's own 16-bit output does.
void takePcm(Decoder& decoder, std::vector<std::int16_t>& samples) {
    float** pcm = nullptr;
    const int channels = decoder.info.channels;
    for (int got; (got = vorbis_synthesis_pcmout(&decoder.dsp, &pcm)) > 0;) {
        const std::size_t at = samples.size();
        samples.resize(at + static_cast<std::size_t>(got) * static_cast<std::size_t>(channels));
        std::int16_t* to = samples.data() + at;
        for (int i = 0; i < got; ++i)
            for (int c = 0; c < channels; ++c)
                *to++ = static_cast<std::int16_t>(std::clamp(std::lrint(pcm[c][i] * 32768.0f), -32768l, 32767l));
        vorbis_synthesis_read(&decoder.dsp, got);
    }
}

// Decodes the checked pages; false (with `error`) for a stream that is not one we play.
bool decodePages(const std::vector<ogg_page>& pages, Decoder& decoder, std::vector<std::int16_t>& samples,
                 std::string& error) {
    ogg_stream_state stream;
    ogg_stream_init(&stream, ogg_page_serialno(&pages.front()));
    int headers = 0;
    bool fine = true;
    for (std::size_t p = 0; fine && p < pages.size(); ++p) {
        ogg_page page = pages[p];
        ogg_stream_pagein(&stream, &page);
        ogg_packet packet;
        for (int result; fine && (result = ogg_stream_packetout(&stream, &packet)) != 0;) {
            if (result < 0) {
                error = "the stream is damaged";
                fine = false;
            } else if (headers < 3) {
                if (vorbis_synthesis_headerin(&decoder.info, &decoder.comment, &packet) != 0) {
                    error = "not an Ogg Vorbis stream";
                    fine = false;
                } else if (++headers == 3) {
                    if (decoder.info.channels != 1 && decoder.info.channels != 2) {
                        error = "only mono and stereo sounds are played";
                        fine = false;
                    } else if (decoder.info.rate < 1 || decoder.info.rate > MAX_RATE) {
                        error = "unsupported sample rate " + std::to_string(decoder.info.rate);
                        fine = false;
                    } else {
                        vorbis_synthesis_init(&decoder.dsp, &decoder.info);
                        vorbis_block_init(&decoder.dsp, &decoder.block);
                        decoder.synthesising = true;
                        // The last page's position is the length: one allocation for the samples.
                        const ogg_int64_t length = std::min<ogg_int64_t>(ogg_page_granulepos(&pages.back()),
                                                                         MAX_SECONDS * decoder.info.rate);
                        if (length > 0) samples.reserve(static_cast<std::size_t>(length) * static_cast<std::size_t>(decoder.info.channels));
                    }
                }
            } else if (vorbis_synthesis(&decoder.block, &packet) == 0) {
                // A packet that is not audio is skipped, as players do.
                vorbis_synthesis_blockin(&decoder.dsp, &decoder.block);
                takePcm(decoder, samples);
                if (samples.size() > static_cast<std::size_t>(MAX_SECONDS * decoder.info.rate * decoder.info.channels)) {
                    error = "the stream is longer than " + std::to_string(MAX_SECONDS) + " seconds";
                    fine = false;
                }
            }
        }
    }
    ogg_stream_clear(&stream);
    if (fine && headers < 3) {
        error = "not an Ogg Vorbis stream";
        fine = false;
    }
    return fine;
}

// Appends every page the stream has ready (all of them when `flush`).
void drainPages(ogg_stream_state& stream, std::string& out, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        out.append(reinterpret_cast<const char*>(page.header), static_cast<std::size_t>(page.header_len));
        out.append(reinterpret_cast<const char*>(page.body), static_cast<std::size_t>(page.body_len));
    }
}

// Moves every finished block through the encoder into pages.
void drainBlocks(vorbis_dsp_state& dsp, vorbis_block& block, ogg_stream_state& stream, std::string& out) {
    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
            ogg_stream_packetin(&stream, &packet);
            drainPages(stream, out, false);
        }
    }
}

}  // namespace

std::shared_ptr<const SoundBuffer> VorbisCodec::decode(std::string_view oggVorbis, std::string& error) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    std::vector<ogg_page> pages;
    std::vector<std::int16_t> samples;
    Decoder decoder;
    bool decoded = false;
    if (!wholeOggStream(sync, oggVorbis, pages)) {
        error = "not a complete Ogg stream";
    } else {
        decoded = decodePages(pages, decoder, samples, error);
    }
    ogg_sync_clear(&sync);
    if (!decoded) return nullptr;
    return SoundBuffer::fromPcm16(std::move(samples), decoder.info.channels, static_cast<int>(decoder.info.rate));
}

std::string VorbisCodec::encode(const std::vector<float>& samples, int channels, int sampleRate, float quality) {
    if ((channels != 1 && channels != 2) || sampleRate <= 0) return {};
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, sampleRate, std::clamp(quality, -0.1f, 1.0f)) != 0) {
        vorbis_info_clear(&info);
        return {};
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, STREAM_SERIAL);

    std::string out;
    ogg_packet header;
    ogg_packet commentHeader;
    ogg_packet codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    drainPages(stream, out, true);  // the audio starts on a fresh page

    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    for (std::size_t done = 0; done < frames;) {
        const std::size_t count = std::min<std::size_t>(BLOCK, frames - done);
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
        for (std::size_t i = 0; i < count; ++i)
            for (int c = 0; c < channels; ++c)
                buffer[c][i] = samples[(done + i) * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
        vorbis_analysis_wrote(&dsp, static_cast<int>(count));
        drainBlocks(dsp, block, stream, out);
        done += count;
    }
    vorbis_analysis_wrote(&dsp, 0);
    drainBlocks(dsp, block, stream, out);
    drainPages(stream, out, true);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

}  // namespace audio
