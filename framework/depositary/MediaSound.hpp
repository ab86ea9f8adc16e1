#pragma once
#include <memory>
#include <string>

#include "platform/audio/SoundBuffer.hpp"

namespace ambrix {

// A sound as the stores hand it out: the class name it was looked up by (the players
// key tracks and effects by it) and its decoded samples, shared by every instance of the
// same class.
struct MediaSound {
    std::string className;
    std::shared_ptr<const audio::SoundBuffer> buffer;
};

using MediaSoundPtr = std::shared_ptr<const MediaSound>;

}  // namespace ambrix
