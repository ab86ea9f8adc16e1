/*
 * Escapes text byte by byte for addresses and forms; formBody() builds on percentEncode(), so a
 * separator inside a name or value cannot split a field.
 */
#include "platform/net/UrlEncoding.hpp"

namespace platform {

namespace {
bool keptAsIs(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '~';
}
}  // namespace

std::string percentEncode(std::string_view text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(text.size());
    for (char c : text) {
        // Unsigned, so bytes from 0x80 up give table indices of 0 to 15: 0xC3 becomes "%C3". A
        // space becomes "%20", not '+'.
        auto byte = static_cast<unsigned char>(c);
        if (keptAsIs(byte)) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += HEX[byte >> 4];
            encoded += HEX[byte & 0x0F];
        }
    }
    return encoded;
}

std::string formBody(const FormFields& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        // Empty only before the first field, since each entry adds at least its '='.
        if (!body.empty()) body += '&';
        body += percentEncode(name) + '=' + percentEncode(value);
    }
    return body;
}

}  // namespace platform
