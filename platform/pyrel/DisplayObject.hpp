#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.hpp"

namespace pyrel {

class Stage;

// A node of the GPU display list. Its parent owns it; the node keeps only a plain
// back pointer, cleared when it is removed.
class DisplayObject : public platform::EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";

    ~DisplayObject() override = default;

    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }
    class DisplayObjectContainer* parent() const { return _parent; }
    Stage* stage() const { return _stage; }

    virtual void broadcastEnterFrame();

protected:
    friend class DisplayObjectContainer;
    virtual void joinStage(Stage* stage);
    virtual void leaveStage();

private:
    std::string _name;
    DisplayObjectContainer* _parent = nullptr;
    Stage* _stage = nullptr;
};

class DisplayObjectContainer : public DisplayObject {
public:
    void addChild(std::shared_ptr<DisplayObject> child);
    void removeChild(const std::shared_ptr<DisplayObject>& child);
    std::size_t numChildren() const { return _children.size(); }
    std::shared_ptr<DisplayObject> childAt(std::size_t index) const;
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return _children; }

    void broadcastEnterFrame() override;

protected:
    void joinStage(Stage* stage) override;
    void leaveStage() override;

private:
    std::vector<std::shared_ptr<DisplayObject>> _children;
};

using Sprite = DisplayObjectContainer;

// The root of the GPU display list.
class Stage : public DisplayObjectContainer {
public:
    Stage();
};

}  // namespace pyrel
