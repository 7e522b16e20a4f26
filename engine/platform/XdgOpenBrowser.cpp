/*
 * Checks an address, starts the opener program with it and returns without waiting. Started
 * process ids stay in _children until Reap finds them finished, which it tries on each open and on
 * destruction.
 */
#include "engine/platform/XdgOpenBrowser.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include <spawn.h>
#include <sys/wait.h>

#include "engine/core/Log.h"

extern char** environ;

namespace Engine {

XdgOpenBrowser::XdgOpenBrowser(std::string program) : _program(std::move(program)) {}

XdgOpenBrowser::~XdgOpenBrowser() { Reap(); }

bool XdgOpenBrowser::IsWebAddress(const std::string& url)
{
    auto starts = [&](const char* prefix) {
        const size_t n = std::strlen(prefix);
        if (url.size() <= n) return false;
        for (size_t i = 0; i < n; ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    if (!starts("https://") && !starts("http://")) return false;
    return std::none_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
}

bool XdgOpenBrowser::OpenURL(const std::string& url)
{
    Reap();
    if (!IsWebAddress(url)) {
        Log::Warning("[Browser] Refused to open an address that is not a web address.");
        return false;
    }
    std::vector<char*> argv{const_cast<char*>(_program.c_str()), const_cast<char*>(url.c_str()), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself instead of setting errno. Success means only
    // that the program started, not that a page opened.
    const int error = posix_spawnp(&pid, _program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        Log::Warning("[Browser] Could not start " + _program + ": " + std::strerror(error));
        return false;
    }
    _children.push_back(pid);
    return true;
}

// xdg-open hands the address over and exits; collect it so no zombie is left.
void XdgOpenBrowser::Reap()
{
    std::erase_if(_children, [](pid_t pid) {
        int status = 0;
        const pid_t result = waitpid(pid, &status, WNOHANG);
        // WNOHANG makes waitpid return 0 for a child still running, which stays listed; ECHILD
        // means there is nothing left to collect.
        return result == pid || (result < 0 && errno == ECHILD);
    });
}

} // namespace Engine
