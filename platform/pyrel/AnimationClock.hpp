#pragma once
#include <memory>
#include <vector>

namespace pyrel {

// Something the animation clock advances by time.
class Animatable {
public:
    virtual ~Animatable() = default;
    virtual void advanceTime(double seconds) = 0;
};

// The display list's animation clock: advances what was added to it by a frame's time
// on each GPU frame. It holds its members weakly, so a clip that goes away leaves it
// by itself; one added during an advance is first advanced by the next.
class AnimationClock {
public:
    void add(const std::shared_ptr<Animatable>& member);
    void remove(const Animatable* member);
    bool contains(const Animatable* member) const;
    void advanceTime(double seconds);
    void clear();
    std::size_t size() const;

private:
    void sweep();

    std::vector<std::weak_ptr<Animatable>> _members;
    int _advancing = 0;  // nesting depth of advanceTime
};

}  // namespace pyrel
