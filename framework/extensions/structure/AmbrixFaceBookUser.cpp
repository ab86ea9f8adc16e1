/*
 * Turns a JSON object or a JSON text into a user record and answers field, picture-address and
 * score lookups on it. Both factories pass their input through objectOrEmpty, so the field lookup
 * can rely on having an object. Scores live in a map of their own that the JSON never fills.
 */
#include "framework/extensions/structure/AmbrixFaceBookUser.hpp"

#include "framework/core/LogText.hpp"
#include "platform/core/JsonText.hpp"
#include "platform/loop/Runtime.hpp"

namespace ambrix {

namespace {

// Percent-encodes everything but the unreserved characters of an address.
std::string escapedPathPart(const std::string& text) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string escaped;
    // Unsigned on purpose: bytes of UTF-8 sequences lie above 127, and a negative value would
    // index outside HEX below.
    for (unsigned char c : text) {
        bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
                          c == '.' || c == '_' || c == '~';
        if (unreserved) {
            escaped += static_cast<char>(c);
        } else {
            // A slash, byte 0x2F, becomes %2F: the high four bits pick the first digit, the low
            // four the second.
            escaped += '%';
            escaped += HEX[c >> 4];
            escaped += HEX[c & 0x0F];
        }
    }
    return escaped;
}

nlohmann::json objectOrEmpty(const nlohmann::json& value) {
    return value.is_object() ? value : nlohmann::json::object();
}

}  // namespace

AmbrixFaceBookUser::AmbrixFaceBookUser(nlohmann::json object, std::optional<std::string> text)
    : _json(std::move(object)), _jsonData(std::move(text)) {}

std::shared_ptr<AmbrixFaceBookUser> AmbrixFaceBookUser::fromObject(const nlohmann::json& object) {
    // The constructor is private, so make_shared cannot reach it.
    return std::shared_ptr<AmbrixFaceBookUser>(new AmbrixFaceBookUser(objectOrEmpty(object), std::nullopt));
}

std::shared_ptr<AmbrixFaceBookUser> AmbrixFaceBookUser::fromText(const std::string& text) {
    // Parsing without exceptions yields a discarded value on bad input, so broken JSON and valid
    // non-objects such as [1] take the same path: logged, then read as empty.
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_object()) platform::Runtime::instance().trace().write(PARSE_ERROR);
    return std::shared_ptr<AmbrixFaceBookUser>(new AmbrixFaceBookUser(objectOrEmpty(parsed), text));
}

std::optional<std::string> AmbrixFaceBookUser::field(const char* key) const {
    auto found = _json.find(key);
    if (found == _json.end()) return std::nullopt;
    if (found->is_string()) return found->get<std::string>();
    if (found->is_number()) return platform::jsonText(*found);
    return std::nullopt;
}

std::string AmbrixFaceBookUser::getPicture(double width, double height) const {
    return std::string(GRAPH_URL) + "/" + escapedPathPart(id().value_or("")) + "/picture?height=" + logText(height) +
           "&width=" + logText(width);
}

double AmbrixFaceBookUser::getScore(const std::string& packId, const std::string& levelId) const {
    auto pack = _scores.find(packId);
    // Uses find, not the index operator, so asking for an unknown score adds no entry.
    if (pack == _scores.end()) return 0;
    auto level = pack->second.find(levelId);
    return level == pack->second.end() ? 0 : level->second;
}

void AmbrixFaceBookUser::setScore(const std::string& packId, const std::string& levelId, double score) {
    _scores[packId][levelId] = score;
}

}  // namespace ambrix
