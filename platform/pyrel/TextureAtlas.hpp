#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/pyrel/Texture.hpp"

namespace pyrel {

// Named regions of one atlas page, read from
//   <TextureAtlas><SubTexture name x y width height [frameX frameY frameWidth frameHeight]/>...
// Region coordinates are page pixels. Prefix look-ups give the regions in ascending name
// order, which is the frame order of an animation.
class TextureAtlas {
public:
    // Nothing is kept from a description that does not parse; entries without a name,
    // with an empty region or one outside the page, or marked rotated are skipped (and
    // logged); of two entries with one name the first stays.
    TextureAtlas(std::shared_ptr<Texture> page, const std::string& xml);

    std::shared_ptr<Texture> getTexture(const std::string& name) const;  // nothing when missing
    std::vector<std::shared_ptr<Texture>> getTextures(const std::string& prefix = "") const;
    std::vector<std::string> getNames(const std::string& prefix = "") const;
    std::size_t size() const { return _textures.size(); }
    const std::shared_ptr<Texture>& page() const { return _page; }

private:
    std::shared_ptr<Texture> _page;
    std::map<std::string, std::shared_ptr<Texture>> _textures;  // ordered by name
};

}  // namespace pyrel
