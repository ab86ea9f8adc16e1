#pragma once
#include <memory>

#include "platform/pyrel/DisplayObject.hpp"

namespace ambrix {

// The root object of the GPU display list: the form layer, and above it the gate layer,
// so transitions always draw over screens. Announces both on the core's bus when made.
class AmbrixGameFrameworkContainer : public pyrel::DisplayObjectContainer {
public:
    static std::shared_ptr<AmbrixGameFrameworkContainer> create();

    std::shared_ptr<pyrel::DisplayObjectContainer> formLayer() const { return _form; }
    std::shared_ptr<pyrel::DisplayObjectContainer> gateLayer() const { return _gate; }

private:
    AmbrixGameFrameworkContainer() = default;
    std::shared_ptr<pyrel::DisplayObjectContainer> _form;
    std::shared_ptr<pyrel::DisplayObjectContainer> _gate;
};

}  // namespace ambrix
