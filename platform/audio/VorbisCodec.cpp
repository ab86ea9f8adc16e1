#include "platform/audio/SoundLibrary.hpp"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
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

// The bytes vorbisfile reads from: a view and a read position.
struct Cursor {
    std::string_view bytes;
    std::size_t position = 0;
};

std::size_t readCursor(void* into, std::size_t size, std::size_t count, void* source) {
    auto& cursor = *static_cast<Cursor*>(source);
    if (size == 0) return 0;
    const std::size_t items = std::min(count, (cursor.bytes.size() - cursor.position) / size);
    std::memcpy(into, cursor.bytes.data() + cursor.position, items * size);
    cursor.position += items * size;
    return items;
}

int seekCursor(void* source, ogg_int64_t offset, int whence) {
    auto& cursor = *static_cast<Cursor*>(source);
    const auto size = static_cast<ogg_int64_t>(cursor.bytes.size());
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(cursor.position);
    if (whence == SEEK_END) base = size;
    // Both are within 0..size, so the sum cannot overflow for any offset that lands inside.
    if (offset < -base || offset > size - base) return -1;
    cursor.position = static_cast<std::size_t>(base + offset);
    return 0;
}

long tellCursor(void* source) { return static_cast<long>(static_cast<Cursor*>(source)->position); }

// Whether the bytes are whole Ogg pages of one logical stream, numbered without a gap, the
// last of which ends the stream: vorbisfile quietly stops at a cut and takes a missing
// first audio page for a stream joined late, so a damaged file would otherwise pass.
bool wholeOggStream(std::string_view bytes) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    char* buffer = ogg_sync_buffer(&sync, static_cast<long>(bytes.size()));
    bool whole = buffer != nullptr;
    if (whole) {
        std::memcpy(buffer, bytes.data(), bytes.size());
        ogg_sync_wrote(&sync, static_cast<long>(bytes.size()));
    }
    bool ended = false;
    long pages = 0;
    int serial = 0;
    ogg_page page{};
    while (whole) {
        const int result = ogg_sync_pageout(&sync, &page);
        if (result == 0) break;  // nothing left, or a partial page
        const bool first = pages == 0;
        // A negative result (bytes skipped) leaves `page` unset: it is not read then.
        whole = result > 0 && !ended && ogg_page_pageno(&page) == pages && (ogg_page_bos(&page) != 0) == first &&
                (first || ogg_page_serialno(&page) == serial);
        if (whole) {
            serial = ogg_page_serialno(&page);
            ended = ogg_page_eos(&page) != 0;
            ++pages;
        }
    }
    // Bytes still held by the sync layer are an unfinished page.
    const bool consumed = sync.fill == sync.returned;
    ogg_sync_clear(&sync);
    return whole && ended && consumed;
}

// Decodes an opened file to interleaved floats; false (with `error`) for a broken stream.
bool readAll(OggVorbis_File& file, int channels, std::int64_t maxFrames, std::vector<float>& samples, std::string& error) {
    std::int64_t frames = 0;
    int link = 0;
    for (;;) {
        float** pcm = nullptr;
        const long got = ov_read_float(&file, &pcm, BLOCK, &link);
        if (got == 0) break;
        if (got < 0) {
            error = "the stream is damaged";
            return false;
        }
        frames += got;
        if (frames > maxFrames) {
            error = "the stream is longer than " + std::to_string(MAX_SECONDS) + " seconds";
            return false;
        }
        for (long i = 0; i < got; ++i)
            for (int c = 0; c < channels; ++c) samples.push_back(pcm[c][i]);
    }
    return true;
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
    if (!wholeOggStream(oggVorbis)) {
        error = "not a complete Ogg stream";
        return nullptr;
    }
    Cursor cursor{oggVorbis};
    const ov_callbacks callbacks{readCursor, seekCursor, nullptr, tellCursor};
    OggVorbis_File file;
    if (ov_open_callbacks(&cursor, &file, nullptr, 0, callbacks) != 0) {
        error = "not an Ogg Vorbis stream";
        return nullptr;
    }
    const vorbis_info* info = ov_info(&file, -1);
    std::vector<float> samples;
    bool decoded = false;
    if (info == nullptr || (info->channels != 1 && info->channels != 2)) {
        error = "only mono and stereo sounds are played";
    } else if (info->rate < 1 || info->rate > MAX_RATE) {
        error = "unsupported sample rate " + std::to_string(info->rate);
    } else {
        decoded = readAll(file, info->channels, MAX_SECONDS * info->rate, samples, error);
    }
    const int channels = info != nullptr ? info->channels : 0;
    const int rate = info != nullptr ? static_cast<int>(info->rate) : 0;
    ov_clear(&file);
    if (!decoded) return nullptr;
    return SoundBuffer::fromSamples(samples, channels, rate);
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
