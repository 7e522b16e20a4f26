#pragma once

#include <string>

namespace Engine {

// The system browser.
class IBrowser {
public:
    virtual ~IBrowser() = default;
    // False when the address was refused or the browser could not be started.
    virtual bool OpenURL(const std::string& url) = 0;
};

} // namespace Engine
