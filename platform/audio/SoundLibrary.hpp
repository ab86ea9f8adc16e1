#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/SoundBuffer.hpp"
#include "platform/loop/WorkerPool.hpp"

namespace audio {

// The sound library file: named sounds, each stored as one Ogg Vorbis stream.
//
//   offset  size  field
//   0       4     magic "HSLB"
//   4       4     format version, uint32 little endian (1)
//   8       4     entry count N, uint32 LE
//   12      ...   N index entries:
//                   uint16 LE name length L (1..255), L bytes of name (UTF-8, unique),
//                   uint64 LE data offset (from the start of the file), uint64 LE data size
//   ...           the data: each entry's Ogg Vorbis stream, at its offset
//
// Every length and offset is checked against the file's size before it is used; a
// library that is truncated, malformed, or holds a stream that does not decode is
// refused as a whole, with a reason, so nothing half-read is ever played.
class SoundLibrary {
public:
    struct Entry {
        std::string name;
        std::string oggVorbis;  // the encoded stream
    };

    // Reads the index and decodes every sound, the sounds in parallel on `workers`; it
    // returns once all are decoded. Nothing (and `error` says why) for a bad file.
    static std::optional<std::map<std::string, std::shared_ptr<const SoundBuffer>>> read(std::string_view bytes,
                                                                                         platform::WorkerPool& workers,
                                                                                         std::string& error);
    // Writes a library of already-encoded entries (names must be unique and 1..255 bytes).
    static std::string write(const std::vector<Entry>& entries);
};

// Ogg Vorbis through libvorbis: decoding at load time (to 16-bit samples, the stream's
// own channels), encoding for the asset generator and the tests.
class VorbisCodec {
public:
    // Nothing for bytes that are not a complete Ogg Vorbis stream of 1 or 2 channels.
    static std::shared_ptr<const SoundBuffer> decode(std::string_view oggVorbis, std::string& error);
    // Interleaved samples in -1..1; `quality` as libvorbis's VBR quality (-0.1..1). The
    // stream serial number is fixed, so the same samples give the same bytes.
    static std::string encode(const std::vector<float>& samples, int channels, int sampleRate, float quality = 0.4f);
};

}  // namespace audio
