#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

#include "engine/platform/IBrowser.h"

namespace Engine {

// Opens web addresses with xdg-open, started with an argument list (never through a shell),
// so nothing in an address is ever run as a command. Only http and https addresses without
// control characters are passed on.
class XdgOpenBrowser final : public IBrowser {
public:
    explicit XdgOpenBrowser(std::string program = "xdg-open");
    ~XdgOpenBrowser() override;

    bool OpenURL(const std::string& url) override;
    static bool IsWebAddress(const std::string& url);

private:
    void Reap();

    std::string _program;
    std::vector<pid_t> _children;
};

} // namespace Engine
