// What the page may read of the running game, for its own display and for tests driving
// it: the values a session script can print ("screen", "coins", "best:1:easy", ...) and,
// as "centre:SCREEN/ELEMENT", where a tap on an element of the topmost screen lands, in
// design coordinates ("X,Y"). It only reads; a name it does not know reads as a sentence
// saying why.
#include <emscripten.h>

#include <string>
#include <variant>
#include <vector>

#include "app/ElementCentre.hpp"
#include "app/GameVocabulary.hpp"
#include "app/ScriptValues.hpp"
#include "app/SessionScript.hpp"
#include "framework/core/LogText.hpp"

EM_JS(void, hulvenor_inspection_answer, (const char* text), { Module.hulvenorAnswer = UTF8ToString(text); });

namespace {

constexpr std::string_view CENTRE = "centre:";

std::string answer(const std::string& query) {
    const bool centre = query.rfind(CENTRE, 0) == 0;
    const std::string line = centre ? "1 tap " + query.substr(CENTRE.size()) : "1 print " + query;
    auto parsed = app::parseScript(line, app::gameVocabulary());
    if (const auto* error = std::get_if<app::ScriptError>(&parsed)) return error->reason;
    const auto& action = std::get<std::vector<app::ScriptCommand>>(parsed).front().action;
    if (const auto* print = std::get_if<app::PrintValue>(&action)) return app::currentValue(print->value);
    const auto* target = std::get_if<app::TapOn>(&action);
    if (target == nullptr) return "not a value or an element: " + query;
    auto place = app::elementCentre(*target);
    if (const auto* reason = std::get_if<std::string>(&place)) return *reason;
    const auto& point = std::get<app::TapAt>(place);
    return ambrix::logText(point.x) + "," + ambrix::logText(point.y);
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void hulvenor_query(const char* query) {
    hulvenor_inspection_answer(answer(query != nullptr ? query : "").c_str());
}
