#pragma once
#include <string>
#include <vector>

#include "platform/net/UrlOpener.hpp"

namespace test {

// Keeps every address it is asked to open and opens none; accepts them all.
class RecordingUrlOpener final : public platform::UrlOpener {
public:
    bool open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

// Installs a recording opener into the runtime and hands it back.
RecordingUrlOpener& installRecordingUrlOpener();

}  // namespace test
