#pragma once
#include <functional>
#include <vector>

namespace platform {

// Registry of every process-wide singleton. Each one registers its destroyer when it is
// created; resetAll() destroys them newest first, so a test never sees another's state.
class Singletons {
public:
    static void registerDestroyer(std::function<void()> destroyer);
    static void resetAll();
    static std::size_t count();
};

// CRTP helper: T::instance() creates T on first use and registers it. The pointer is set
// before T::onCreated() runs, so members built there may call instance() again.
template <class T>
class Singleton {
protected:
    struct Token {
        explicit Token() = default;
    };

public:
    static T& instance() {
        if (_instance == nullptr) {
            _instance = new T(Token{});
            Singletons::registerDestroyer([] {
                T* doomed = _instance;
                _instance = nullptr;
                delete doomed;
            });
            if constexpr (requires(T& t) { t.onCreated(); }) {
                _instance->onCreated();
            }
        }
        return *_instance;
    }
    static bool exists() { return _instance != nullptr; }

private:
    static inline T* _instance = nullptr;
};

}  // namespace platform
