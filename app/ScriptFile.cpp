#include "app/ScriptFile.hpp"

#include <fstream>
#include <iterator>

#include "app/GameVocabulary.hpp"

namespace app {

ParsedScript loadScriptFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return ScriptError{0, "cannot read the script"};
    std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) return ScriptError{0, "cannot read the script"};
    return parseScript(text, gameVocabulary());
}

}  // namespace app
