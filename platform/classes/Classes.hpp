#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/core/Singletons.hpp"

namespace platform {

// Factories by name, in place of the runtime's reflection: the main class "Hulvenor",
// screens by class path, gates and stores by name. One registry per base type.
template <class Base>
class Classes : public Singleton<Classes<Base>> {
public:
    using Factory = std::function<std::shared_ptr<Base>()>;
    explicit Classes(typename Singleton<Classes<Base>>::Token) {}

    void add(const std::string& name, Factory factory) { _factories[name] = std::move(factory); }
    bool has(const std::string& name) const { return _factories.count(name) != 0; }
    std::shared_ptr<Base> create(const std::string& name) const {
        auto found = _factories.find(name);
        return found == _factories.end() ? nullptr : found->second();
    }

private:
    std::map<std::string, Factory> _factories;
};

}  // namespace platform
