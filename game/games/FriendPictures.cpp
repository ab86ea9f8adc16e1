/*
 * Loads friends' pictures, scales each to the size of its place and keeps the texture by user id
 * for later calls. A cached picture is shown at once; a new one is scaled, stored and shown from
 * the load callback. That callback holds the cache and the target container weakly, so an answer
 * after the cache has gone does nothing, while one whose container has gone still fills the cache.
 */
#include "game/games/FriendPictures.hpp"

#include <algorithm>
#include <cmath>

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "platform/images/Bitmap.hpp"
#include "platform/loop/Runtime.hpp"
#include "platform/pyrel/DisplayObject.hpp"
#include "platform/pyrel/Image.hpp"
#include "platform/pyrel/Texture.hpp"

namespace game {

namespace {

int sideOf(double size) {
    // NaN, infinity and sizes under 1 become 1, which keeps the cast in range and the bitmap from
    // being empty. Others round to the nearest pixel, 12.5 to 13, up to MAX_SIDE.
    if (!std::isfinite(size) || size < 1) return 1;
    return static_cast<int>(std::min<double>(FriendPictures::MAX_SIDE, std::floor(size + 0.5)));
}

// Bilinear resampling, weighted by alpha so transparent pixels do not darken the edges.
platform::Bitmap scaled(const platform::Bitmap& source, int width, int height) {
    platform::Bitmap out{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 0)};
    auto pixel = [&](int x, int y) {
        // Sampling can reach just outside the picture, where the edge pixel is repeated. The
        // source needs at least one pixel, which initImage checks before scaling.
        x = std::clamp(x, 0, source.width - 1);
        y = std::clamp(y, 0, source.height - 1);
        return &source.rgba[(static_cast<std::size_t>(y) * source.width + x) * 4];
    };
    for (int y = 0; y < height; ++y) {
        // Pixel centres are matched, hence the halves: shrinking 4 rows to 2 puts row 0 at 0.5, an
        // even mix of source rows 0 and 1. Enlarging 2 rows to 4 puts it at -0.25, so the next
        // line needs floor, as a plain cast would round towards zero.
        const double sy = (y + 0.5) * source.height / height - 0.5;
        const int y0 = static_cast<int>(std::floor(sy));
        const double fy = sy - y0;
        for (int x = 0; x < width; ++x) {
            const double sx = (x + 0.5) * source.width / width - 0.5;
            const int x0 = static_cast<int>(std::floor(sx));
            const double fx = sx - x0;
            const std::uint8_t* corners[4] = {pixel(x0, y0), pixel(x0 + 1, y0), pixel(x0, y0 + 1), pixel(x0 + 1, y0 + 1)};
            const double weights[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
            double colour[3] = {0, 0, 0};
            double alpha = 0;
            for (int i = 0; i < 4; ++i) {
                const double a = weights[i] * corners[i][3];
                alpha += a;
                for (int c = 0; c < 3; ++c) colour[c] += a * corners[i][c];
            }
            std::uint8_t* target = &out.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            // Dividing by the summed alpha undoes the weighting; where only transparent pixels
            // contribute there is nothing to divide by, and the colour is 0.
            for (int c = 0; c < 3; ++c) target[c] = alpha > 0 ? static_cast<std::uint8_t>(std::floor(colour[c] / alpha + 0.5)) : 0;
            target[3] = static_cast<std::uint8_t>(std::floor(alpha + 0.5));
        }
    }
    return out;
}

}  // namespace

void FriendPictures::initImage(const std::string& userId, const std::string& address, const Place& place,
                               const std::weak_ptr<pyrel::DisplayObjectContainer>& target) {
    // The id alone is the key, so a cached texture keeps the resolution of the place it was loaded
    // for and is stretched to fit others.
    if (auto texture = cached(userId)) {
        show(texture, place, target);
        return;
    }
    std::weak_ptr<std::map<std::string, std::shared_ptr<pyrel::Texture>>> cache = _textures;
    ambrix::AmbrixGameFrameworkAddons::instance().asyncLoadImage(
        address, [cache, userId, place, target](std::shared_ptr<platform::Bitmap> picture) {
            auto textures = cache.lock();
            // A failed or empty picture is not cached, so a later call for the same user loads it
            // again.
            if (!textures || !picture || picture->width <= 0 || picture->height <= 0) return;
            auto texture = pyrel::Texture::fromBitmap(scaled(*picture, sideOf(place.width), sideOf(place.height)));
            if (!texture) {
                platform::Runtime::instance().trace().write("FriendPictures: the picture of " + userId + " can't be drawn");
                return;
            }
            (*textures)[userId] = texture;
            show(texture, place, target);
        });
}

std::shared_ptr<pyrel::Texture> FriendPictures::cached(const std::string& userId) const {
    auto found = _textures->find(userId);
    return found == _textures->end() ? nullptr : found->second;
}

void FriendPictures::show(const std::shared_ptr<pyrel::Texture>& texture, const Place& place,
                          const std::weak_ptr<pyrel::DisplayObjectContainer>& target) {
    auto container = target.lock();
    if (!container || container->disposed()) return;
    auto image = std::make_shared<pyrel::Image>(texture);
    image->setX(place.x);
    image->setY(place.y);
    image->setWidth(place.width);
    image->setHeight(place.height);
    container->addChild(image);
}

}  // namespace game
