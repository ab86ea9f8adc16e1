#include "tools/assetgen/ScreenSymbols.hpp"

#include <cmath>
#include <map>

#include <nlohmann/json.hpp>

namespace assetgen {
namespace {

using Json = nlohmann::json;

constexpr int KIND_BUTTON = 1;
constexpr int KIND_TEXT = 2;

int numberAt(const Json& record, const char* key, int fallback = 0) {
    auto found = record.find(key);
    if (found == record.end() || !found->is_number()) return fallback;
    const double value = found->get<double>();
    return value == std::floor(value) ? static_cast<int>(value) : -1;
}

std::string textAt(const Json& record, const char* key) {
    auto found = record.find(key);
    return found != record.end() && found->is_string() ? found->get<std::string>() : std::string();
}

class Collector {
public:
    bool visit(const Json& record, bool isRoot, std::string& error) {
        if (!record.is_object()) {
            error = "a layout record is not an object";
            return false;
        }
        const int type = numberAt(record, "t");
        const std::string className = textAt(record, "cl");
        if (type == KIND_TEXT) return true;
        if (!isRoot && className != ScreenSymbols::MARKER_CLASS && !add(record, type, className, error)) return false;
        auto children = record.find("ch");
        if (children == record.end() || !children->is_array()) return true;
        for (const Json& child : *children)
            if (!visit(child, false, error)) return false;
        return true;
    }

    std::vector<ScreenSymbol> symbols;

private:
    bool add(const Json& record, int type, const std::string& name, std::string& error) {
        const int frames = numberAt(record, "nf", 1);
        ScreenSymbol symbol{name,
                            type == KIND_BUTTON ? ScreenSymbol::Kind::Button
                            : frames > 1        ? ScreenSymbol::Kind::Clip
                                                : ScreenSymbol::Kind::Image,
                            numberAt(record, "w"), numberAt(record, "h"), type == KIND_BUTTON ? 2 : frames};
        if (name.empty() || symbol.width <= 0 || symbol.height <= 0 || symbol.frames <= 0) {
            error = "the record " + textAt(record, "n") + " of " + (name.empty() ? "no class" : name) +
                    " needs a whole positive size and frame count";
            return false;
        }
        auto [seen, added] = _index.try_emplace(name, symbols.size());
        if (added) {
            symbols.push_back(symbol);
            return true;
        }
        if (symbols[seen->second] == symbol) return true;
        error = "the records of " + name + " disagree on kind, size or frames";
        return false;
    }

    std::map<std::string, std::size_t> _index;
};

}  // namespace

std::optional<std::vector<ScreenSymbol>> ScreenSymbols::read(std::string_view layoutJson, std::string& error) {
    const Json document = Json::parse(layoutJson, nullptr, false);
    if (!document.is_object()) {
        error = "the screen layouts are not a JSON object";
        return std::nullopt;
    }
    Collector collector;
    for (const auto& [asset, root] : document.items())
        if (!collector.visit(root, true, error)) return std::nullopt;
    return std::move(collector.symbols);
}

}  // namespace assetgen
