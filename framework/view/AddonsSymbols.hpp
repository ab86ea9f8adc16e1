#pragma once
#include <memory>
#include <string>

#include "platform/native/NativeDisplayObject.hpp"
#include "platform/pyrel/Texture.hpp"

namespace ambrix {

// The more-games views' road into the hub's own asset store: fresh symbols and their
// pictures by class name. Before the hub has made its store, and for a name the
// application carries no symbol for, each gives nothing (the store logs the miss).
namespace AddonsSymbols {

std::shared_ptr<native::NativeDisplayObject> create(const std::string& className);
// The symbol's first picture: a button's up state, a clip's first frame.
std::shared_ptr<pyrel::Texture> firstTexture(const std::string& className);
// The node drawn into a texture of its own size.
std::shared_ptr<pyrel::Texture> capture(native::NativeDisplayObject& node);

}  // namespace AddonsSymbols

}  // namespace ambrix
