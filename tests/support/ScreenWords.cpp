#include "tests/support/ScreenWords.hpp"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>

#include "framework/depositary/VirtualDisplayObject.hpp"
#include "framework/forms/FormStructure.hpp"
#include "framework/forms/FormsDocument.hpp"
#include "framework/forms/FormValues.hpp"
#include "game/GameData.hpp"
#include "game/depositary/ScreenLayouts.hpp"

namespace test {
namespace {

using ambrix::VirtualDisplayObject;

// Sample texts of the layouts that no screen looks up: the screens overwrite them (the
// version line, the mode title, a friend's name) or show them as written (the credits).
const std::set<std::string>& shownAsWritten() {
    static const std::set<std::string> samples{
        "ver", "30 seconds", "Alex Morgan",
        "Producers:\nMira Vantolo\nJonas Peltri\n\nProgrammer:\nTeo Brask\n\nGraphics:\nLuna Okafor\n\n"
        "Sound & Music:\nRen Halvik"};
    return samples;
}

// Whether a text has a letter outside its "{value}" placeholders: "{value}" alone shows
// the value the screen sets, in every language.
bool hasWord(std::string text) {
    constexpr std::string_view placeholder = "{value}";
    for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder)) {
        text.erase(at, placeholder.size());
    }
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
}

void addWord(std::set<std::string>& words, const std::string& text) {
    std::string id = wordIdOf(text);
    if (hasWord(id) && !shownAsWritten().count(id)) words.insert(std::move(id));
}

// The captions the forms give, by asset and element name.
std::map<std::pair<std::string, std::string>, std::string> captions(std::set<std::string>& words) {
    std::map<std::pair<std::string, std::string>, std::string> byElement;
    const auto forms = game::GameData::forms();
    if (!forms) return byElement;
    for (pugi::xml_node form : ambrix::FormsDocument::forms(*forms)) {
        ambrix::FormStructure structure(ambrix::FormValues::text(form.child(ambrix::FormsDocument::NAME)), forms);
        for (const ambrix::FormItem& item : structure.structure()) {
            if (item.caption().empty()) continue;
            byElement[{structure.asset(), item.name()}] = item.caption();
            addWord(words, item.caption());
        }
    }
    return byElement;
}

}  // namespace

std::string wordIdOf(std::string text) {
    while (!text.empty() && text.back() == '\r') text.pop_back();
    return text;
}

std::set<std::string> screenWordIds() {
    std::set<std::string> words;
    const auto byElement = captions(words);
    const auto layouts = game::ScreenLayouts::embedded();
    if (!layouts) return words;
    const auto document = std::make_shared<const nlohmann::json>(*layouts);
    for (const auto& [asset, record] : document->items()) {
        auto root = VirtualDisplayObject::cloneByObject(document, &record);
        auto elements = root->getChildrenByName("form") ? root->getChildrenByName("form") : root;
        for (const auto& element : elements->childrens()) {
            if (element->type() != VirtualDisplayObject::KIND_TEXT) continue;
            const auto caption = byElement.find({asset, element->name()});
            addWord(words, caption != byElement.end() ? caption->second : element->text());
        }
    }
    return words;
}

}  // namespace test
