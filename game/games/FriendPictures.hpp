#pragma once
#include <map>
#include <memory>
#include <string>

namespace pyrel {
class DisplayObjectContainer;
class Texture;
}  // namespace pyrel

namespace game {

// The Facebook users' profile pictures, each loaded once and kept for the whole run as a
// texture of the size it was first shown at. A picture is outside input: it is fetched
// only from a web address, decoded by the capped image decoder and drawn at most at
// MAX_SIDE pixels a side. The target is held weakly, so a picture that arrives after its
// screen closed is dropped (and still cached). A failed load caches nothing; the next
// call loads again.
class FriendPictures {
public:
    static constexpr int MAX_SIDE = 512;

    struct Place {
        double x = 0;
        double y = 0;
        double width = 0;
        double height = 0;
    };

    // Shows the user's picture in `target` at `place`, from the cache or once loaded from
    // `address` (asked at twice the size, drawn down with smoothing).
    void initImage(const std::string& userId, const std::string& address, const Place& place,
                   const std::weak_ptr<pyrel::DisplayObjectContainer>& target);
    std::shared_ptr<pyrel::Texture> cached(const std::string& userId) const;

private:
    static void show(const std::shared_ptr<pyrel::Texture>& texture, const Place& place,
                     const std::weak_ptr<pyrel::DisplayObjectContainer>& target);

    // Shared with the loads in flight, which hold it weakly.
    std::shared_ptr<std::map<std::string, std::shared_ptr<pyrel::Texture>>> _textures =
        std::make_shared<std::map<std::string, std::shared_ptr<pyrel::Texture>>>();
};

}  // namespace game
