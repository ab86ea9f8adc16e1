#pragma once
#include <any>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace platform {

// The keyed data record an event carries ({progress}, {form, gate}, {steps, timer}...).
// Values are of any type; readers ask for the type they expect and get nothing otherwise.
class EventData {
public:
    EventData() = default;
    EventData(std::initializer_list<std::pair<const std::string, std::any>> fields) : _fields(fields) {}

    void set(const std::string& key, std::any value) { _fields[key] = std::move(value); }
    bool has(const std::string& key) const { return _fields.count(key) != 0; }

    template <class T>
    std::optional<T> get(const std::string& key) const {
        auto found = _fields.find(key);
        if (found == _fields.end()) return std::nullopt;
        if (const T* value = std::any_cast<T>(&found->second)) return *value;
        return std::nullopt;
    }

    // The stored value in place, or nothing; valid while the record lives unchanged.
    template <class T>
    const T* find(const std::string& key) const {
        auto found = _fields.find(key);
        return found == _fields.end() ? nullptr : std::any_cast<T>(&found->second);
    }

    // Numbers may have been stored as any arithmetic type.
    std::optional<double> number(const std::string& key) const;

private:
    std::map<std::string, std::any> _fields;
};

}  // namespace platform
