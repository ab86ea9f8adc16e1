/*
 * Builds the sound library by turning every sound into a job that synthesises and encodes it,
 * running the jobs in parallel and writing the entries out. Each job yields a name with its Ogg
 * Vorbis bytes, and empty bytes mark a failure.
 */
#include "tools/assetgen/MediaLibrary.hpp"

#include <functional>

#include "platform/audio/SoundLibrary.hpp"
#include "tools/assetgen/Effects.hpp"
#include "tools/assetgen/LayeredSound.hpp"
#include "tools/assetgen/MenuMusic.hpp"
#include "tools/assetgen/NoteNames.hpp"
#include "tools/assetgen/ParallelJobs.hpp"
#include "tools/assetgen/PianoNote.hpp"

namespace assetgen {
namespace {

using Job = std::function<audio::SoundLibrary::Entry()>;

Job encoded(std::string name, std::function<std::vector<float>()> synthesise, int channels) {
    // Nothing is synthesised until the job runs. The captures are owned copies, so the job can
    // outlive the caller's locals.
    return [name = std::move(name), synthesise = std::move(synthesise), channels] {
        return audio::SoundLibrary::Entry{name, audio::VorbisCodec::encode(synthesise(), channels, LayeredSound::RATE,
                                                                           MediaLibrary::QUALITY)};
    };
}

// Stereo like the menu music it takes the place of.
std::vector<float> silence() {
    // The 2 is for the interleaved channels: one second is 88200 zeros.
    return std::vector<float>(2 * static_cast<std::size_t>(MediaLibrary::SILENCE_SECONDS * LayeredSound::RATE), 0.0f);
}

std::vector<Job> jobs() {
    std::vector<Job> jobs;
    // The music is the longest job: first, so it does not finish last on its own.
    jobs.push_back(encoded(MediaLibrary::MUSIC, &MenuMusic::synthesise, 2));
    jobs.push_back(encoded(MediaLibrary::SILENCE, &silence, 2));
    for (int midi = NoteNames::LOWEST; midi <= NoteNames::HIGHEST; ++midi)
        jobs.push_back(encoded(*NoteNames::name(midi), [midi] { return PianoNote::synthesise(midi); }, 1));
    for (EffectRecipe& recipe : Effects::recipes()) {
        // Copied first, because the call below moves the recipe and the order in which its
        // arguments are evaluated is not fixed.
        std::string name = recipe.name;
        jobs.push_back(encoded(std::move(name), [recipe = std::move(recipe)] { return Effects::render(recipe); }, 1));
    }
    return jobs;
}

}  // namespace

std::optional<std::string> MediaLibrary::build(std::string& error) {
    const std::vector<audio::SoundLibrary::Entry> entries = ParallelJobs::run(jobs());
    for (const audio::SoundLibrary::Entry& entry : entries) {
        // One failure gives up the whole library, and the error names the first failed entry in
        // list order.
        if (entry.oggVorbis.empty()) {
            error = "cannot encode the sound " + entry.name;
            return std::nullopt;
        }
    }
    return audio::SoundLibrary::write(entries);
}

}  // namespace assetgen
