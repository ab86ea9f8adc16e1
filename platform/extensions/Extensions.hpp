#pragma once
#include <map>
#include <memory>
#include <string>

#include "platform/core/Singletons.hpp"

namespace platform {

// Base of every outside service (ads, billing, social network, game services, page bridge,
// portal API...). Each module defines the interface it expects as a subclass.
class Extension {
public:
    virtual ~Extension() = default;
};

// Outside services by name. The desktop build registers none; tests register scripted
// stand-ins. A module that finds nothing (or the wrong kind) stays unsupported.
class Extensions : public Singleton<Extensions> {
public:
    explicit Extensions(Token) {}

    void add(const std::string& name, std::shared_ptr<Extension> extension) { _byName[name] = std::move(extension); }
    void remove(const std::string& name) { _byName.erase(name); }

    template <class T>
    std::shared_ptr<T> find(const std::string& name) const {
        auto found = _byName.find(name);
        if (found == _byName.end()) return nullptr;
        return std::dynamic_pointer_cast<T>(found->second);
    }

private:
    std::map<std::string, std::shared_ptr<Extension>> _byName;
};

}  // namespace platform
