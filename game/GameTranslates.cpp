/*
 * Parses the embedded translations document and hands its words to the framework's dictionary. The
 * constructor looks up the embedded file and passes its text to addWords, which checks the
 * document, then turns each word into a record with readWord and adds it at once. A file that is
 * not found, does not parse or lacks the root ends in one log line through logFailure, before the
 * dictionary is touched.
 */
#include "game/GameTranslates.hpp"

#include <pugixml.hpp>

#include "framework/core/AmbrixGameFrameworkLocalisation.hpp"
#include "framework/core/AmbrixGameFrameworkMultilanguageWord.hpp"
#include "framework/core/AmbrixTraceModule.hpp"
#include "platform/files/EmbeddedFiles.hpp"
#include "platform/files/EmbeddedXml.hpp"
#include "platform/loop/Runtime.hpp"

namespace game {
namespace {

constexpr const char* ROOT = "translates";
constexpr const char* WORD = "word";
constexpr const char* ID = "id";
constexpr const char* TRANSLATE = "translate";

// The line names the embedded file whatever text addWords was given, so a caller passing other
// text sees that name too.
void logFailure(const std::string& why) {
    ambrix::AmbrixTraceModule::instance().log(ambrix::AmbrixTraceModule::SYSTEM, "Error embedded data",
                                              GameTranslates::TRANSLATES_FILE, why);
}

// A word's texts come from its first `translate`; a language it lacks is the empty text.
// A word without one gets no texts, and a diagnostic line for each language.
ambrix::AmbrixGameFrameworkMultilanguageWord readWord(pugi::xml_node word) {
    // pugixml gives empty text for an absent child, so a word without an id becomes a record with
    // the empty id instead of being skipped.
    ambrix::AmbrixGameFrameworkMultilanguageWord record(word.child(ID).text().get());
    pugi::xml_node translate = word.child(TRANSLATE);
    for (const char* code : GameTranslates::LANGUAGES) {
        if (!translate) {
            platform::Runtime::instance().trace().write(std::string(GameTranslates::ERROR_ADD_WORDS) + " " + record.id() +
                                                        " " + code);
            continue;
        }
        record.set(code, translate.child(code).text().get());
    }
    return record;
}

}  // namespace

GameTranslates::GameTranslates(Token) {
    auto file = platform::EmbeddedFiles::find(TRANSLATES_FILE);
    if (!file) {
        logFailure("missing");
        return;
    }
    addWords(*file);
}

void GameTranslates::addWords(std::string_view fileText) {
    pugi::xml_document document;
    // Texts are taken without the white space around them.
    pugi::xml_parse_result parsed =
        document.load_buffer(fileText.data(), fileText.size(), pugi::parse_default | pugi::parse_trim_pcdata);
    if (!parsed) {
        logFailure(platform::describeXmlFailure(parsed, fileText));
        return;
    }
    pugi::xml_node root = document.child(ROOT);
    if (!root) {
        logFailure("no translates root");
        return;
    }
    auto& dictionary = ambrix::AmbrixGameFrameworkLocalisation::instance();
    // Only direct children of the root are read; a word nested deeper is passed over.
    for (pugi::xml_node word : root.children(WORD)) dictionary.addWord(readWord(word));
}

}  // namespace game
