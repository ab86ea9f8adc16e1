#pragma once
#include <functional>
#include <memory>
#include <string>

namespace ambrix {

class AmbrixGameFrameworkAbstractForm;

// A screen "class": the class path the forms document names, and how to make one.
struct FormClass {
    std::string classPath;
    std::function<std::shared_ptr<AmbrixGameFrameworkAbstractForm>()> create;

    template <class Form>
    static FormClass of(std::string classPath) {
        return {std::move(classPath), [] { return std::make_shared<Form>(); }};
    }
};

}  // namespace ambrix
