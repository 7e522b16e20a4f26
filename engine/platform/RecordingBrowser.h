#pragma once

#include <string>
#include <vector>

#include "engine/platform/IBrowser.h"

namespace Engine {

// Remembers the addresses it was asked to open, for tests.
class RecordingBrowser final : public IBrowser {
public:
    bool OpenURL(const std::string& url) override
    {
        _opened.push_back(url);
        return true;
    }
    const std::vector<std::string>& Opened() const { return _opened; }

private:
    std::vector<std::string> _opened;
};

} // namespace Engine
