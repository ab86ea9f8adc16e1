/*
 * Keeps a table from names to factories and runs the matching factory on each create().
 */
#include "platform/native/Symbols.hpp"

#include "platform/loop/Runtime.hpp"

namespace native {

void Symbols::registerSymbol(const std::string& name, Factory factory) {
    // An empty function would throw when create() calls it, so it is not stored; an earlier
    // factory under the name stays.
    if (!factory) return;
    _factories[name] = std::move(factory);
}

bool Symbols::has(const std::string& name) const { return _factories.count(name) != 0; }

std::shared_ptr<NativeDisplayObject> Symbols::create(const std::string& name) const {
    auto found = _factories.find(name);
    if (found == _factories.end()) {
        platform::Runtime::instance().trace().write("Symbols: no native symbol named " + name);
        return nullptr;
    }
    auto node = found->second();
    // A factory may return null, which is passed on; otherwise the name is set on the finished
    // root node.
    if (node) node->setSymbolName(name);
    return node;
}

}  // namespace native
