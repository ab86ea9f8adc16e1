#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/forms/AmbrixGameFrameworkAbstractForm.hpp"
#include "framework/forms/FormClass.hpp"
#include "framework/gate/AmbrixGameFrameworkGatesManager.hpp"

namespace test {

// A screen that remembers what it saw while it opened, and how often its hooks ran.
class ProbeForm : public ambrix::AmbrixGameFrameworkAbstractForm {
public:
    static constexpr const char* CLASS_PATH = "test.ProbeForm";
    std::uint32_t popupsAtOpen = 0;
    bool listedAtOpen = false;
    int openedCalls = 0;
    int closedCalls = 0;
    // The name of the record formClosed found; none when it found none.
    std::optional<std::string> recordAtClose;

protected:
    void formOpened() override;
    void formClosed() override;
};

// A screen that closes itself as soon as it has opened.
class SelfClosingForm : public ProbeForm {
public:
    static constexpr const char* CLASS_PATH = "test.SelfClosingForm";

protected:
    void formOpened() override;
};

// Frames a popup's closing animation takes, and a pass for the release.
inline constexpr std::uint32_t POPUP_CLOSE_RUN_FRAMES = ambrix::AmbrixGameFrameworkAbstractForm::POPUP_GROW_FRAMES + 1;

// The form and gate layers on the root of a started portrait hub, with the form manager
// on `formsXml` and `classes` and the gates manager on `gates`, and the system log on.
struct ScreenLayers {
    std::shared_ptr<pyrel::DisplayObjectContainer> form;
    std::shared_ptr<pyrel::DisplayObjectContainer> gate;
};
ScreenLayers startScreenLayers(const char* formsXml, const std::vector<ambrix::FormClass>& classes,
                               const std::vector<ambrix::GateClass>& gates);

// The open screen of that name the manager lists last, or none.
std::shared_ptr<ambrix::AmbrixGameFrameworkAbstractForm> openForm(const std::string& name);

}  // namespace test
