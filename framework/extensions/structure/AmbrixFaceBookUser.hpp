#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace ambrix {

// One Facebook user, the player or a friend, as Graph or the host page delivers it. The
// data is outside input: `json` is always an object (anything else reads as an empty
// one), and the picture address escapes the id, so a crafted id cannot leave the Graph
// host's picture path. Scores are filled by the game only and never persisted.
class AmbrixFaceBookUser {
public:
    // Graph's host over a secure connection, without a path.
    static constexpr const char* GRAPH_URL = "https://graph.facebook.com";
    static constexpr const char* PARSE_ERROR = "Can't parse JSON user data from facebook";

    // A record over a data object, taken unchanged.
    static std::shared_ptr<AmbrixFaceBookUser> fromObject(const nlohmann::json& object);
    // A record over a JSON text; a text that is no JSON object gives a record with no fields.
    static std::shared_ptr<AmbrixFaceBookUser> fromText(const std::string& text);

    const nlohmann::json& json() const { return _json; }
    // The text the record was built from, when it was built from one.
    const std::optional<std::string>& jsonData() const { return _jsonData; }

    std::optional<std::string> id() const { return field("id"); }
    std::optional<std::string> name() const { return field("name"); }
    std::optional<std::string> email() const { return field("email"); }
    std::optional<std::string> link() const { return field("link"); }

    // The profile picture's address; the height comes first in it, as Graph reads it.
    std::string getPicture(double width = 100, double height = 100) const;

    double getScore(const std::string& packId, const std::string& levelId) const;
    // Replaces any earlier score of the pack and level, higher or lower.
    void setScore(const std::string& packId, const std::string& levelId, double score);
    const std::map<std::string, std::map<std::string, double>>& scores() const { return _scores; }

private:
    AmbrixFaceBookUser(nlohmann::json object, std::optional<std::string> text);
    // Text values as they are, numbers in their shortest form; any other kind reads as none.
    std::optional<std::string> field(const char* key) const;

    nlohmann::json _json;
    std::optional<std::string> _jsonData;
    std::map<std::string, std::map<std::string, double>> _scores;
};

}  // namespace ambrix
