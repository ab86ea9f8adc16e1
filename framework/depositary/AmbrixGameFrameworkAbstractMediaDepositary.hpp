#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/depositary/AmbrixGameFrameworkDepositary.hpp"
#include "framework/depositary/MediaSound.hpp"

namespace ambrix {

// A named store of sounds from one sound library file (our own format, see
// platform/audio/SoundLibrary.hpp), looked up by class name; sounds built into the
// application (factories in platform::Classes<const audio::SoundBuffer>) serve when the
// library lacks one.
// Every sound is decoded once, when the library arrives; look-ups never decode.
// "complete" is sent once: at once when there is no library, as soon as it has loaded,
// and also when it cannot be loaded (with a log line and an empty library).
class AmbrixGameFrameworkAbstractMediaDepositary : public AmbrixGameFrameworkDepositary {
public:
    // `libraryBytes`: the embedded library (the "library class"); `libraryAddress`: a
    // path inside the installation folder, used when there are no embedded bytes.
    AmbrixGameFrameworkAbstractMediaDepositary(std::string name, std::optional<std::string> libraryBytes = std::nullopt,
                                               std::string libraryAddress = "");

    Kind kind() const override { return Kind::Media; }
    const std::string& name() const override { return _name; }
    bool completed() const override { return _completed; }
    const std::string& libraryAddress() const { return _libraryAddress; }

    void ini();
    // A new instance of the sound of that class, or nothing (with the log lines).
    MediaSoundPtr getMedia(const std::string& className) const;

private:
    void takeLibrary(const std::string& bytes);
    // Logs why the library is missing; the store completes without one.
    void failLoading(const std::string& reason);
    void complete();

    std::string _name;
    std::optional<std::string> _libraryBytes;
    std::string _libraryAddress;
    bool _libraryLoaded = false;
    std::map<std::string, std::shared_ptr<const audio::SoundBuffer>> _library;
    bool _started = false;
    bool _completed = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace ambrix
