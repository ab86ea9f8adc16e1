/*
 * Walks the chunk list of a PNG held in memory without decompressing anything, and gives a verdict
 * together with the picture's size and the position of its text chunks. The walk starts after the
 * signature and must meet IHDR first, at least one IDAT, and an empty IEND, where it stops. The
 * size caps are applied only once the list has proved sound. The recorded spans then let
 * withoutTextChunks() copy the file without them.
 */
#include "platform/images/PngStructure.hpp"

#include <cstring>

namespace platform {

namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kChunkFrame = 12;  // length, type and CRC around the data
constexpr std::uint32_t kHeaderLength = 13;
constexpr std::uint32_t kLargestLength = 0x7FFFFFFF;  // PNG lengths are 31-bit

// The caller makes sure that four bytes exist at this position. The bytes 00 00 01 02 give 258.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

}  // namespace

PngStructure PngStructure::inspect(std::string_view bytes) {
    PngStructure found;
    if (bytes.size() < sizeof kSignature || std::memcmp(bytes.data(), kSignature, sizeof kSignature) != 0)
        return found;
    // Every early return below reports this verdict, possibly with the size and some text spans
    // already filled in.
    found.verdict = Verdict::BrokenChunks;
    bool idat = false;
    for (std::size_t at = sizeof kSignature;;) {
        // The position never passes the end, because each chunk was checked to fit before stepping
        // over it, so this unsigned subtraction cannot wrap.
        if (bytes.size() - at < kChunkFrame) return found;
        const std::uint32_t length = bigEndian(bytes, at);
        const std::string_view type = bytes.substr(at + 4, 4);
        // Every claimed length is held against what the file really has left.
        if (length > kLargestLength || bytes.size() - at - kChunkFrame < length) return found;
        const bool first = at == sizeof kSignature;
        // This refuses both a first chunk that is not IHDR and a second IHDR later on.
        if (first != (type == "IHDR")) return found;
        if (first) {
            if (length != kHeaderLength) return found;
            found.width = bigEndian(bytes, at + 8);
            found.height = bigEndian(bytes, at + 12);
            if (found.width == 0 || found.height == 0 || found.width > kLargestLength || found.height > kLargestLength)
                return found;
        }
        idat = idat || type == "IDAT";
        // The span covers the whole chunk, frame included: 5 bytes of text make a span of 17.
        if (type == "tEXt" || type == "zTXt" || type == "iTXt") found.textChunks.push_back({at, kChunkFrame + length});
        if (type == "IEND") {
            if (length != 0 || !idat) return found;
            break;
        }
        at += kChunkFrame + length;
    }
    // The product is widened first, since 65536 x 65536 would wrap to 0 in 32 bits.
    const bool tooLarge = found.width > kMaxSide || found.height > kMaxSide ||
                          static_cast<std::uint64_t>(found.width) * found.height > kMaxPixels;
    found.verdict = tooLarge ? Verdict::TooLarge : Verdict::Fine;
    return found;
}

// Needs the same bytes that inspect() was given. The spans are in file order and do not overlap,
// so copying the gaps between them is enough: a span at 33 of size 17 keeps bytes 0 to 32 and
// resumes at 50.
std::string PngStructure::withoutTextChunks(std::string_view bytes) const {
    std::string kept;
    std::size_t textSize = 0;
    for (const Span& text : textChunks) textSize += text.size;
    kept.reserve(bytes.size() - textSize);
    std::size_t from = 0;
    for (const Span& text : textChunks) {
        kept.append(bytes.substr(from, text.at - from));
        from = text.at + text.size;
    }
    kept.append(bytes.substr(from));
    return kept;
}

}  // namespace platform
