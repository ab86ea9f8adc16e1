/*
 * Parses an atlas description once, in the constructor, into a sorted map from name to texture
 * that the look-ups then only read. Each entry passes a chain of checks, and one that fails is
 * logged and left out without stopping the rest. A failure of the page or of the description as a
 * whole leaves a usable atlas with no textures. Prefix look-ups share one ordered walk over the
 * map, so textures and names asked for with the same prefix match index by index.
 */
#include "platform/pyrel/TextureAtlas.hpp"

#include <cmath>
#include <pugixml.hpp>

#include "platform/loop/Runtime.hpp"

namespace pyrel {
namespace {

void warn(const std::string& line) { platform::Runtime::instance().trace().write("TextureAtlas: " + line); }

// Needed before range checks: comparisons with NaN are false, so a NaN coordinate could pass or
// fail a bounds test depending on how that test is phrased.
bool finite(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

// The frame of an entry trimmed of its transparent edges, when it names a usable one.
std::optional<Rect> frameOf(const pugi::xml_node& entry) {
    // Both sizes are required, while a missing frameX or frameY reads as 0.
    if (!entry.attribute("frameWidth") || !entry.attribute("frameHeight")) return std::nullopt;
    Rect frame{entry.attribute("frameX").as_double(), entry.attribute("frameY").as_double(),
               entry.attribute("frameWidth").as_double(), entry.attribute("frameHeight").as_double()};
    // A bad frame costs only the trimming information: the entry itself is kept and drawn at its
    // region's size.
    if (!finite(frame) || frame.empty()) return std::nullopt;
    return frame;
}

// Visits the entries of `map` whose names start with `prefix`, in name order.
template <typename Visit>
void forEachWithPrefix(const std::map<std::string, std::shared_ptr<Texture>>& map, const std::string& prefix,
                       Visit visit) {
    // Names sharing a prefix are neighbours in a sorted map, so the walk starts at the first
    // candidate and stops at the first mismatch. Order is by character, not by number: "run10"
    // comes before "run2", so frame numbers need equal digit counts, as in "run02".
    for (auto it = map.lower_bound(prefix); it != map.end() && it->first.starts_with(prefix); ++it) visit(*it);
}

}  // namespace

TextureAtlas::TextureAtlas(std::shared_ptr<Texture> page, const std::string& xml) : _page(std::move(page)) {
    if (!_page) {
        warn("no page texture");
        return;
    }
    pugi::xml_document doc;
    pugi::xml_parse_result parsed = doc.load_string(xml.c_str());
    if (!parsed) {
        warn(std::string("description does not parse: ") + parsed.description());
        return;
    }
    pugi::xml_node root = doc.child("TextureAtlas");
    if (!root) {
        warn("description has no TextureAtlas element");
        return;
    }
    // Entries are relative to the page's own region, which may be part of a larger image, so the
    // area starts at 0, 0 and not at the region's position.
    const Rect pageArea{0, 0, _page->region().width, _page->region().height};
    for (pugi::xml_node entry : root.children("SubTexture")) {
        std::string name = entry.attribute("name").as_string();
        Rect region{entry.attribute("x").as_double(), entry.attribute("y").as_double(),
                    entry.attribute("width").as_double(), entry.attribute("height").as_double()};
        if (name.empty()) {
            warn("skipped an entry without a name");
            continue;
        }
        // Textures have no rotation; a packer must be told not to rotate.
        if (entry.attribute("rotated").as_bool()) {
            warn("skipped rotated entry " + name);
            continue;
        }
        if (!finite(region) || region.empty() || !pageArea.contains(region.x, region.y) ||
            !pageArea.contains(region.right(), region.bottom())) {
            warn("skipped entry " + name + " outside the page");
            continue;
        }
        // Tested before emplace, which would also keep the first entry but say nothing of the
        // second.
        if (_textures.contains(name)) {
            warn("kept the first of two entries named " + name);
            continue;
        }
        _textures.emplace(name, Texture::fromTexture(_page, region, frameOf(entry)));
    }
}

std::shared_ptr<Texture> TextureAtlas::getTexture(const std::string& name) const {
    auto found = _textures.find(name);
    return found == _textures.end() ? nullptr : found->second;
}

std::vector<std::shared_ptr<Texture>> TextureAtlas::getTextures(const std::string& prefix) const {
    std::vector<std::shared_ptr<Texture>> textures;
    forEachWithPrefix(_textures, prefix, [&](const auto& entry) { textures.push_back(entry.second); });
    return textures;
}

std::vector<std::string> TextureAtlas::getNames(const std::string& prefix) const {
    std::vector<std::string> names;
    forEachWithPrefix(_textures, prefix, [&](const auto& entry) { names.push_back(entry.first); });
    return names;
}

}  // namespace pyrel
