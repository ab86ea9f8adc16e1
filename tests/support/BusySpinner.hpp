#pragma once
#include <memory>
#include <vector>

#include "framework/view/AmbrixBusySprite.hpp"
#include "platform/native/NativeMovieClip.hpp"
#include "platform/native/Symbols.hpp"

namespace test {

// The busy overlay's spinner symbol, one blank picture of the given size, so that a hub
// without the game's art can show the overlay.
inline void registerBusySpinner(int width = 8, int height = 8) {
    native::Symbols::instance().registerSymbol(ambrix::AmbrixBusySprite::SPINNER_SYMBOL, [width, height] {
        return std::make_shared<native::NativeMovieClip>(
            std::vector<std::shared_ptr<native::BitmapData>>{std::make_shared<native::BitmapData>(width, height)});
    });
}

}  // namespace test
