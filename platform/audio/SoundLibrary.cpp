/*
 * Reads and writes a container of named Ogg Vorbis streams. Reading has two stages: readIndex()
 * walks the header and the index with a Reader and checks each entry's range against the file,
 * then read() cuts the streams out by those ranges, decodes them on the worker pool and gathers
 * the results in index order. A fault found at either stage fills `error` and yields no map.
 * write() works out the length of the index first, since the offsets stored in it count from
 * behind it.
 */
#include "platform/audio/SoundLibrary.hpp"

#include <algorithm>
#include <future>
#include <set>

namespace audio {
namespace {

constexpr std::string_view MAGIC = "HSLB";
constexpr std::uint32_t VERSION = 1;
constexpr std::size_t HEADER_SIZE = 12;
constexpr std::uint32_t MAX_ENTRIES = 100000;
constexpr std::size_t MAX_NAME = 255;
// An index entry without its name: the name length, the offset and the size.
constexpr std::size_t ENTRY_FIXED_SIZE = 2 + 8 + 8;

// Reads little-endian numbers from the file, never past its end.
class Reader {
public:
    explicit Reader(std::string_view bytes, std::size_t position) : _bytes(bytes), _position(position) {}

    // Subtracting, rather than adding to the position, cannot overflow while the position stays
    // within the bytes. number() and text() do not check this themselves and rely on the caller.
    bool has(std::size_t count) const { return count <= _bytes.size() - _position; }
    std::size_t position() const { return _position; }

    // The caller has checked has(sizeof(T)).
    template <class T>
    T number() {
        T value = 0;
        // The lowest byte comes first: bytes 01 02 read as a uint16 give 0x0201, or 513. Going
        // through unsigned char keeps bytes from 0x80 up from sign-extending over the higher ones.
        for (std::size_t i = 0; i < sizeof(T); ++i)
            value |= static_cast<T>(static_cast<T>(static_cast<unsigned char>(_bytes[_position + i])) << (8 * i));
        _position += sizeof(T);
        return value;
    }
    std::string text(std::size_t count) {
        std::string value(_bytes.substr(_position, count));
        _position += count;
        return value;
    }

private:
    std::string_view _bytes;
    std::size_t _position;
};

template <class T>
void putNumber(std::string& out, T value) {
    for (std::size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

struct IndexEntry {
    std::string name;
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
};

// The index, checked against the file; nothing (with `error`) when it does not hold.
std::optional<std::vector<IndexEntry>> readIndex(std::string_view bytes, std::string& error) {
    if (bytes.size() < HEADER_SIZE) {
        error = "truncated header";
        return std::nullopt;
    }
    if (bytes.substr(0, MAGIC.size()) != MAGIC) {
        error = "not a sound library";
        return std::nullopt;
    }
    // The size check above covers the version and the count, so both are read without has().
    Reader reader(bytes, MAGIC.size());
    const auto version = reader.number<std::uint32_t>();
    if (version != VERSION) {
        error = "unsupported version " + std::to_string(version);
        return std::nullopt;
    }
    const auto count = reader.number<std::uint32_t>();
    // The limit comes before the count is multiplied or reserved: the product below is at most
    // 100000 * 19 = 1900000, which cannot overflow.
    if (count > MAX_ENTRIES) {
        error = "too many entries (" + std::to_string(count) + ")";
        return std::nullopt;
    }
    // Every entry takes at least its fixed part and one byte of name.
    if (!reader.has(static_cast<std::size_t>(count) * (ENTRY_FIXED_SIZE + 1))) {
        error = "truncated index";
        return std::nullopt;
    }
    std::vector<IndexEntry> entries;
    entries.reserve(count);
    std::set<std::string> names;
    for (std::uint32_t i = 0; i < count; ++i) {
        // The check above allowed for one-byte names only. Longer names can still run past the
        // end, so each entry is checked again as it is read.
        if (!reader.has(2)) {
            error = "truncated index";
            return std::nullopt;
        }
        const auto length = reader.number<std::uint16_t>();
        if (length == 0 || length > MAX_NAME) {
            error = "entry " + std::to_string(i) + " has a name of " + std::to_string(length) + " bytes";
            return std::nullopt;
        }
        // The name plus the two 8-byte numbers behind it.
        if (!reader.has(length + 16u)) {
            error = "truncated index";
            return std::nullopt;
        }
        IndexEntry entry;
        entry.name = reader.text(length);
        entry.offset = reader.number<std::uint64_t>();
        entry.size = reader.number<std::uint64_t>();
        // Without this, the map built in read() would silently keep just the first of two sounds
        // with the same name.
        if (!names.insert(entry.name).second) {
            error = "duplicate entry '" + entry.name + "'";
            return std::nullopt;
        }
        entries.push_back(std::move(entry));
    }
    // The data follows the index; comparing against what is left avoids any overflow.
    const std::uint64_t dataStart = reader.position();
    const std::uint64_t fileSize = bytes.size();
    for (const IndexEntry& entry : entries) {
        // The offset is compared first so that the subtraction cannot wrap. In a file of 100
        // bytes, offset 90 with size 20 fails because 20 > 10, while offset 100 with size 0
        // passes.
        if (entry.offset < dataStart || entry.offset > fileSize || entry.size > fileSize - entry.offset) {
            error = "entry '" + entry.name + "' outside the file";
            return std::nullopt;
        }
    }
    return entries;
}

}  // namespace

std::optional<std::map<std::string, std::shared_ptr<const SoundBuffer>>> SoundLibrary::read(std::string_view bytes,
                                                                                            platform::WorkerPool& workers,
                                                                                            std::string& error) {
    auto index = readIndex(bytes, error);
    if (!index) return std::nullopt;
    struct Decoded {
        std::shared_ptr<const SoundBuffer> sound;
        std::string why;
    };
    // Every entry decodes on its own worker, the longest first so none is left to finish
    // alone. The jobs read `bytes`, so all of them are waited for before this returns.
    std::vector<std::size_t> order(index->size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Sizes 10, 30 and 20 give the order 1, 2, 0; equal sizes keep their index order.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return (*index)[a].size > (*index)[b].size; });
    std::vector<std::future<Decoded>> decoding(index->size());
    for (std::size_t i : order) {
        const std::string_view stream = bytes.substr((*index)[i].offset, (*index)[i].size);
        // The slot is the entry's place in the index, not in the submission order, so the results
        // line up with the index again. The job captures a view, not a copy of the stream.
        decoding[i] = workers.submit([stream] {
            Decoded result;
            result.sound = VorbisCodec::decode(stream, result.why);
            return result;
        });
    }
    std::vector<Decoded> results;
    results.reserve(decoding.size());
    for (auto& job : decoding) results.push_back(job.get());
    // The first entry of the index that fails names the fault, as when read one by one.
    std::map<std::string, std::shared_ptr<const SoundBuffer>> sounds;
    for (std::size_t i = 0; i < results.size(); ++i) {
        const IndexEntry& entry = (*index)[i];
        if (!results[i].sound) {
            error = "entry '" + entry.name + "' does not decode (" + results[i].why + ")";
            return std::nullopt;
        }
        sounds.emplace(entry.name, std::move(results[i].sound));
    }
    return sounds;
}

std::string SoundLibrary::write(const std::vector<Entry>& entries) {
    // The data starts behind the whole index: entries named "a" and "bc" give 12 + 19 + 20 = 51.
    // With a first stream of 100 bytes, the second is recorded at 151.
    std::uint64_t offset = HEADER_SIZE;
    for (const Entry& entry : entries) offset += ENTRY_FIXED_SIZE + entry.name.size();
    std::string out(MAGIC);
    putNumber(out, VERSION);
    putNumber(out, static_cast<std::uint32_t>(entries.size()));
    for (const Entry& entry : entries) {
        putNumber(out, static_cast<std::uint16_t>(entry.name.size()));
        out += entry.name;
        putNumber(out, offset);
        // The type is spelled out because std::size_t can be 4 bytes wide, while the field takes
        // 8.
        putNumber<std::uint64_t>(out, entry.oggVorbis.size());
        offset += entry.oggVorbis.size();
    }
    // The streams must follow in the order in which the offsets were counted, with no gaps.
    for (const Entry& entry : entries) out += entry.oggVorbis;
    return out;
}

}  // namespace audio
