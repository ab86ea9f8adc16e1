#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Singletons.hpp"
#include "platform/native/NativeDisplayObject.hpp"

namespace native {

// The library of native symbols: C++ factories under the names the game's art used
// ("AssetFirstPreroll", "AssetError"). Each create() builds a fresh tree.
class Symbols : public platform::Singleton<Symbols> {
public:
    using Factory = std::function<std::shared_ptr<NativeDisplayObject>()>;
    explicit Symbols(Token) {}

    // A second registration under a name replaces the first.
    void registerSymbol(const std::string& name, Factory factory);
    bool has(const std::string& name) const;
    // A new instance, or nothing (and one log line) for a name nobody registered.
    std::shared_ptr<NativeDisplayObject> create(const std::string& name) const;

private:
    std::map<std::string, Factory> _factories;
};

}  // namespace native
