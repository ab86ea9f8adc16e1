/*
 * Tests the configured packs against the rules of the play field and gathers the problems as texts
 * instead of stopping at the first. A PackCheck per pack appends to one shared list, going through
 * columns, modes, tile kinds, key lists and authored rows, and through textures when an atlas
 * lookup is given. A pass across all packs then compares sequence names, and the finished list is
 * logged and returned. JSON values are type-tested before use, so a wrong type becomes a problem
 * or a default rather than an exception.
 */
#include "game/games/structure/ConfigurationCheck.hpp"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>

#include "framework/core/AmbrixTraceModule.hpp"
#include "platform/core/JsonText.hpp"
#include "platform/core/NumberText.hpp"
#include "platform/tween/EasingTable.hpp"

namespace game {

namespace {

constexpr double BOMB = 3;
constexpr double MAX_CLOCK_SECONDS = 3599;
// Design size of the play field, and the row height of one column.
constexpr double FIELD_HEIGHT = 1364;
constexpr double ROW_HEIGHT_PER_COLUMN = 1024;

std::string shown(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

std::string inQuotes(const std::string& text) { return "\"" + text + "\""; }

// A JSON value as the key it stands for: its text when it is a string, else its JSON form.
std::string keyText(const nlohmann::json& value) { return platform::plainText(value); }

// A kind that is no object, or whose bonus is missing or not a number, counts as code 0, which
// never equals BOMB.
double bonusCode(const nlohmann::json& kind) {
    if (!kind.is_object()) return 0;
    auto code = kind.find("bonus");
    return code != kind.end() && code->is_number() ? code->get<double>() : 0;
}

std::string memberText(const nlohmann::json& kind, const char* member) {
    if (!kind.is_object()) return {};
    auto value = kind.find(member);
    return value != kind.end() && value->is_string() ? value->get<std::string>() : std::string();
}

// Rows on the field when a round starts: as many as cover its height, plus the one above.
double rowsLaidOutAtStart(double columns) {
    // With 4 columns a row is 1024 / 4 = 256 high; 1364 / 256 is about 5.33, rounded up to 6, and
    // the row above makes 7. Fewer columns mean higher rows and so fewer of them.
    return std::ceil(FIELD_HEIGHT / (ROW_HEIGHT_PER_COLUMN / columns)) + 1;
}

// Null, the number 0 and the empty string all mark a cell without a tile; the text "0" does not
// and is looked up as a key.
bool isEmptyCell(const nlohmann::json& cell) {
    return cell.is_null() || (cell.is_number() && cell.get<double>() == 0) || (cell.is_string() && cell.get<std::string>().empty());
}

bool rowNumber(const std::string& key, double& number) {
    auto value = platform::wholeNumber<unsigned long long>(key);
    if (value) number = static_cast<double>(*value);
    return value.has_value();
}

// The checks of one pack; problems are prefixed with the pack's id.
class PackCheck {
public:
    // tilesSet() parses its text at each call, so the kinds are parsed once here and shared by the
    // checks of this pack.
    PackCheck(const PackStructure& pack, std::vector<std::string>& problems)
        : _pack(pack), _problems(problems), _prefix("pack " + pack.id() + ": "), _kinds(pack.tilesSet()) {}

    void run(const ConfigurationCheck::AtlasNames& atlasHas) {
        checkColumns();
        for (const char* mode : {ModeStructure::EASY, ModeStructure::MEDIUM, ModeStructure::HARD}) {
            if (_pack.classic()) checkClock(mode);
            else checkSchedule(mode);
        }
        checkKinds();
        checkKeyList("tiles", _pack.tiles());
        checkKeyList("bonuses", _pack.bonuses());
        checkInjection();
        if (atlasHas) checkTextures(atlasHas);
    }

private:
    void report(const std::string& problem) { _problems.push_back(_prefix + problem); }

    bool hasKind(const std::string& key) const { return _kinds.is_object() && _kinds.contains(key); }

    void checkColumns() {
        // Written as a negated comparison because NaN, which a non-numeric dx yields, fails every
        // comparison and has to be reported too.
        if (!(_pack.amontColons() >= 1)) report("dx " + shown(_pack.amontColons()) + " is below 1 column");
    }

    void checkClock(const char* mode) {
        double time = _pack.getMode(mode).time();
        // NaN ends up here as well. An absent clock reads as 0 and is reported, while 1 and 3599
        // themselves pass.
        if (!(time >= 1 && time <= MAX_CLOCK_SECONDS))
            report(std::string("mode ") + mode + " clock " + shown(time) + " s is outside 1 to " + shown(MAX_CLOCK_SECONDS));
    }

    void checkSchedule(const char* mode) {
        // Kept in a local, since items() below only refers to the object it walks.
        auto speeds = _pack.getMode(mode).speed().speeds();
        std::string where = std::string("mode ") + mode + " speed schedule";
        if (!speeds.is_object()) return report(where + " is not a JSON object");
        if (!speeds.contains("0")) report(where + " has no key \"0\"");
        for (const auto& [tick, entry] : speeds.items()) {
            auto easing = memberText(entry, "transition");
            if (!entry.is_object() || !entry.contains("speed") || !entry.at("speed").is_number())
                report(where + " key " + inQuotes(tick) + " has no speed");
            else if (tween::EasingTable::find(easing) == nullptr)
                report(where + " key " + inQuotes(tick) + " eases by unknown " + inQuotes(easing));
        }
    }

    void checkKinds() {
        if (!_kinds.is_object()) return report("tilesSet is not a JSON object");
        for (const auto& [key, kind] : _kinds.items()) {
            for (const char* member : {"skin", "die"})
                if (memberText(kind, member).empty()) report("tile kind " + inQuotes(key) + " has no " + member);
            if (_pack.classic() && bonusCode(kind) == BOMB) report("tile kind " + inQuotes(key) + " is a bomb in a classic pack");
        }
    }

    void checkKeyList(const char* name, const nlohmann::json& keys) {
        if (!keys.is_array()) return report(std::string(name) + " is not a JSON array");
        // When tilesSet is no object, hasKind is false for any key, so each listed key is reported
        // on top of tilesSet itself.
        for (const auto& key : keys)
            if (!key.is_string() || !hasKind(key.get<std::string>()))
                report(std::string(name) + " names " + inQuotes(keyText(key)) + ", which tilesSet lacks");
    }

    void checkInjection() {
        auto injection = _pack.injection();
        // In the array form the position is the row number, in the object form the key is: [null,
        // ["a"]] and {"1": ["a"]} both describe row 1.
        if (injection.is_array()) {
            for (std::size_t index = 0; index < injection.size(); ++index)
                checkRow(std::to_string(index), static_cast<double>(index), injection[index]);
        } else if (injection.is_object()) {
            for (const auto& [key, row] : injection.items()) {
                double number = 0;
                if (rowNumber(key, number)) checkRow(key, number, row);
                else report("injection key " + inQuotes(key) + " is not a row number");
            }
        } else {
            report("injection is neither a JSON object nor an array");
        }
    }

    void checkRow(const std::string& key, double number, const nlohmann::json& row) {
        if (row.is_null()) return;
        std::string where = "injection row " + key;
        if (!row.is_array()) return report(where + " is not an array");
        // Row numbers start at 0, so with 4 columns rows 0 to 6 are on the field at the start and
        // row 7 is the first that may hold a bomb.
        bool onScreenAtStart = number < rowsLaidOutAtStart(_pack.amontColons());
        for (const auto& cell : row) {
            if (isEmptyCell(cell)) continue;
            // This test has to come before the bomb test, because _kinds.at() throws for a key
            // that is absent. A cell that is a number other than 0 is reported even if its digits
            // match a key.
            if (!cell.is_string() || !hasKind(cell.get<std::string>())) {
                report(where + " names " + inQuotes(keyText(cell)) + ", which tilesSet lacks");
            } else if (onScreenAtStart && bonusCode(_kinds.at(cell.get<std::string>())) == BOMB) {
                report(where + " puts the bomb " + inQuotes(cell.get<std::string>()) + " on the field at the start");
            }
        }
    }

    void checkTextures(const ConfigurationCheck::AtlasNames& atlasHas) {
        // An empty name is passed over here; for skin and die checkKinds has already reported it.
        auto needs = [&](const std::string& what, const std::string& name) {
            if (!name.empty() && !atlasHas(name)) report(what + " " + inQuotes(name) + " is not in the atlas");
        };
        needs("bg", _pack.backgroundAsset());
        needs("bgElemements", _pack.bgElemements());
        needs("tileNo", _pack.tileNo());
        if (!_kinds.is_object()) return;
        for (const auto& [key, kind] : _kinds.items())
            for (const char* member : {"skin", "die"}) needs(member + (" of " + inQuotes(key)), memberText(kind, member));
    }

    const PackStructure& _pack;
    std::vector<std::string>& _problems;
    std::string _prefix;
    nlohmann::json _kinds;
};

// Sequences are found by prefix, so one name that begins another would take its frames.
void checkSequencePrefixes(const GameStructure& structure, std::vector<std::string>& problems) {
    // Sorted order puts the names that begin with a given name directly after it, so the inner
    // loop can stop at the first that does not. For a, ab, abc and b it reports a with ab, a with
    // abc, and ab with abc. The set also merges a name used by several kinds or packs, so plain
    // reuse is no clash.
    std::set<std::string> names;
    for (const auto& [id, pack] : structure.packs()) {
        names.insert(pack->backgroundAsset());
        names.insert(pack->bgElemements());
        auto kinds = pack->tilesSet();
        if (!kinds.is_object()) continue;
        for (const auto& kind : kinds) {
            names.insert(memberText(kind, "skin"));
            names.insert(memberText(kind, "die"));
        }
    }
    // The empty name begins every other one and would be reported against all of them.
    names.erase("");
    for (auto name = names.begin(); name != names.end(); ++name)
        for (auto longer = std::next(name); longer != names.end() && longer->starts_with(*name); ++longer)
            problems.push_back("texture sequence " + inQuotes(*name) + " is a prefix of " + inQuotes(*longer));
}

}  // namespace

std::vector<std::string> ConfigurationCheck::run(const GameStructure& structure, const AtlasNames& atlasHas) {
    std::vector<std::string> problems;
    for (const auto& [id, pack] : structure.packs()) PackCheck(*pack, problems).run(atlasHas);
    checkSequencePrefixes(structure, problems);
    for (const auto& problem : problems)
        ambrix::AmbrixTraceModule::instance().log(ambrix::AmbrixTraceModule::SYSTEM, "Error game configuration", problem);
    return problems;
}

}  // namespace game
