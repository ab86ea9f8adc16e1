/*
 * Turns the embedded JSON into a MelodyTable in three layers: embedded finds the bytes, read turns
 * a failure into a log line and an empty table, and parse checks the shape and reports the reason
 * without logging. Callers of embedded therefore need no error path of their own.
 */
#include "game/games/midi/MelodyData.hpp"

#include <nlohmann/json.hpp>

#include "framework/core/AmbrixTraceModule.hpp"
#include "platform/files/EmbeddedFiles.hpp"

namespace game {
namespace {

void logFailure(const std::string& reason) {
    ambrix::AmbrixTraceModule::instance().log(ambrix::AmbrixTraceModule::SYSTEM, "Error embedded data", MelodyData::FILE,
                                              reason);
}

}  // namespace

std::optional<MelodyTable> MelodyData::parse(std::string_view text, std::string& error) {
    // The false argument turns parse exceptions off; bad text gives a discarded value instead,
    // which has to be tested before the document is used.
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    if (!document.is_object()) {
        error = "not an object of melodies";
        return std::nullopt;
    }
    // Filled locally and returned only at the end, so a fault in the last note also drops the
    // melodies read before it.
    MelodyTable table;
    for (const auto& [id, steps] : document.items()) {
        if (!steps.is_array()) {
            error = "melody " + id + " is not a list of steps";
            return std::nullopt;
        }
        Melody& melody = table[id];
        melody.reserve(steps.size());
        // Empty lists pass the checks: a step [] is kept, and in play it uses up one call without
        // a sound.
        for (const auto& step : steps) {
            if (!step.is_array()) {
                error = "a step of melody " + id + " is not a list of notes";
                return std::nullopt;
            }
            MelodyStep& notes = melody.emplace_back();
            for (const auto& note : step) {
                if (!note.is_string()) {
                    error = "a note of melody " + id + " is not a text";
                    return std::nullopt;
                }
                notes.push_back(note.get_ref<const std::string&>());
            }
        }
    }
    return table;
}

MelodyTable MelodyData::read(std::string_view text) {
    std::string error;
    auto table = parse(text, error);
    if (!table) {
        logFailure(error);
        return {};
    }
    return std::move(*table);
}

MelodyTable MelodyData::embedded() {
    const auto bytes = platform::EmbeddedFiles::find(FILE);
    if (!bytes) {
        logFailure("missing");
        return {};
    }
    return read(*bytes);
}

}  // namespace game
