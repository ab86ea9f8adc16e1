/*
 * Loads one sound library and then answers look-ups from it. The constructor starts the load:
 * bytes handed in are read at once, no source at all completes at once, and an address ends in a
 * later callback. Success and failure both finish in complete(), but only success fills the map
 * that getMedia() searches before it turns to the built-in sounds.
 */
#include "framework/depositary/AmbrixGameFrameworkAbstractMediaDepositary.hpp"

#include "framework/core/AmbrixGameFrameworkAddons.hpp"
#include "framework/core/AmbrixTraceModule.hpp"
#include "platform/audio/SoundLibrary.hpp"
#include "platform/classes/Classes.hpp"
#include "platform/files/InstallPaths.hpp"
#include "platform/loop/Runtime.hpp"

namespace ambrix {
namespace {

void logSystem(const std::string& line) { AmbrixTraceModule::instance().log(AmbrixTraceModule::SYSTEM, line); }

}  // namespace

AmbrixGameFrameworkAbstractMediaDepositary::AmbrixGameFrameworkAbstractMediaDepositary(std::string name,
                                                                                       std::optional<std::string> libraryBytes,
                                                                                       std::string libraryAddress)
    : _name(std::move(name)), _libraryBytes(std::move(libraryBytes)), _libraryAddress(std::move(libraryAddress)) {
    ini();
}

void AmbrixGameFrameworkAbstractMediaDepositary::ini() {
    // One load per store: "complete" is sent once.
    if (_started) return;
    _started = true;
    // Embedded bytes win over an address. They are read inside the constructor, so "complete" goes
    // out before anyone can listen; an owner has to ask completed() first.
    if (_libraryBytes) {
        takeLibrary(*_libraryBytes);
        return;
    }
    if (_libraryAddress.empty()) {
        complete();
        return;
    }
    // The callbacks below hold a raw this, so they test this weak handle first; it expires when
    // the store is destroyed.
    std::weak_ptr<bool> alive = _alive;
    if (platform::isRemoteAddress(_libraryAddress)) {
        // Sound libraries ship with the application; a web address fails as a missing file
        // would, on a later turn.
        platform::Runtime::instance().tasks().post([this, alive] {
            if (!alive.expired()) failLoading("a web address is not loaded: " + _libraryAddress);
        });
        return;
    }
    AmbrixGameFrameworkAddons::instance().asyncLoadBytes(_libraryAddress, [this, alive](std::optional<std::string> bytes) {
        if (alive.expired()) return;
        if (bytes) {
            takeLibrary(*bytes);
        } else {
            failLoading("cannot read " + _libraryAddress);
        }
    });
}

void AmbrixGameFrameworkAbstractMediaDepositary::takeLibrary(const std::string& bytes) {
    std::string error;
    auto sounds = audio::SoundLibrary::read(bytes, platform::Runtime::instance().workers(), error);
    if (!sounds) {
        failLoading(error);
        return;
    }
    // The map is in place before "complete" goes out, so a listener can call getMedia() straight
    // away.
    _library = std::move(*sounds);
    _libraryLoaded = true;
    complete();
}

void AmbrixGameFrameworkAbstractMediaDepositary::failLoading(const std::string& reason) {
    AmbrixTraceModule::instance().log(AmbrixTraceModule::SYSTEM, _name, "Error Loading Depositary", reason);
    // _libraryLoaded stays false, so later look-ups go directly to the built-in sounds.
    complete();
}

void AmbrixGameFrameworkAbstractMediaDepositary::complete() {
    // Set before the event, so a listener that asks completed() gets true.
    _completed = true;
    dispatchEventWith(COMPLETE);
}

// A miss in a loaded library logs one line and still tries the built-in sounds; a miss there logs
// another and gives null. A library hit shares the decoded buffer and copies no samples.
MediaSoundPtr AmbrixGameFrameworkAbstractMediaDepositary::getMedia(const std::string& className) const {
    if (_libraryLoaded) {
        auto found = _library.find(className);
        if (found != _library.end()) return std::make_shared<const MediaSound>(MediaSound{className, found->second});
        logSystem("Error: Sound '" + className + "' class is not exist in loaded depositary. Check Linkage Name In Library");
    }
    if (auto buffer = platform::Classes<const audio::SoundBuffer>::instance().create(className))
        return std::make_shared<const MediaSound>(MediaSound{className, std::move(buffer)});
    logSystem("Error: Sound '" + className + "' class is not exist in embeded depositray. Check Linkage Name In Library");
    return nullptr;
}

}  // namespace ambrix
