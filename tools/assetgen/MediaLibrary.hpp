#pragma once
#include <optional>
#include <string>

namespace assetgen {

// The game's sound library "dep/snd/media" in our library format: one piano sample per
// note name (e0 .. b5), every effect, the menu music "AssetMainMenu" and the round's
// silent track "AssetSilence" (its music: playing it fades the menu music out, so the
// melody plays alone), each encoded as Ogg Vorbis. The sounds are made and encoded in
// parallel; the entries keep a fixed order (music, notes, effects) so the library always
// has the same bytes.
class MediaLibrary {
public:
    static constexpr const char* PATH = "dep/snd/media";
    static constexpr const char* MUSIC = "AssetMainMenu";
    static constexpr const char* SILENCE = "AssetSilence";
    static constexpr double SILENCE_SECONDS = 1;
    static constexpr float QUALITY = 0.4f;

    // The library's bytes; nothing (and `error` says why) when a sound does not encode.
    static std::optional<std::string> build(std::string& error);
};

}  // namespace assetgen
