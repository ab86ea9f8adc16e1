/*
 * Builds the root with its two layers and announces them once both are attached.
 */
#include "framework/forms/AmbrixGameFrameworkContainer.hpp"

#include "framework/core/AmbrixGameFramework.hpp"
#include "framework/core/AmbrixGameFrameworkEvent.hpp"

namespace ambrix {

std::shared_ptr<AmbrixGameFrameworkContainer> AmbrixGameFrameworkContainer::create() {
    // The constructor is private, so std::make_shared could not reach it.
    std::shared_ptr<AmbrixGameFrameworkContainer> root(new AmbrixGameFrameworkContainer());
    auto& core = AmbrixGameFramework::instance();
    core.log(core.debug());
    root->_form = std::make_shared<pyrel::DisplayObjectContainer>();
    root->_gate = std::make_shared<pyrel::DisplayObjectContainer>();
    root->addChild(root->_form);
    root->addChild(root->_gate);
    // Sent last, with both layers in place; the caller receives the root itself only after this
    // call returns.
    core.dispatchEventWith(FrameworkEvents::PYREL_CONTAINERS_READY, false,
                           platform::EventData{{"form", root->_form}, {"gate", root->_gate}});
    return root;
}

}  // namespace ambrix
