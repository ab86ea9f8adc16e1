#pragma once
#include <deque>
#include <initializer_list>

#include "platform/core/Random.hpp"

namespace test {

// Random numbers handed out in the order the test queued them; the fallback (0.5 unless
// set) once the queue is empty.
class QueuedRandom final : public platform::Random {
public:
    double next() override {
        if (_values.empty()) return _fallback;
        const double value = _values.front();
        _values.pop_front();
        return value;
    }
    void push(std::initializer_list<double> values) { _values.insert(_values.end(), values); }
    void clear() { _values.clear(); }
    void setFallback(double value) { _fallback = value; }

private:
    std::deque<double> _values;
    double _fallback = 0.5;
};

}  // namespace test
