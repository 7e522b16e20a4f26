// Runs the loopback fake backend by hand: zorvane --server <printed address> talks to it.
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include <unistd.h>

#include "tools/fake-backend/FakeBackend.h"

namespace {
// The handler does nothing but set this flag, because a signal handler may safely write little
// beyond a volatile sig_atomic_t. The stopping itself runs in main, once the wait loop sees the
// flag.
volatile std::sig_atomic_t g_stop = 0;
void OnSignal(int) { g_stop = 1; }
} // namespace

int main(int argc, char** argv)
{
    int port = 0;
    std::optional<std::uint32_t> chaos;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--port" && i + 1 < argc) {
            port = std::atoi(argv[++i]);
        } else if (arg == "--chaos" && i + 1 < argc) {
            chaos = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        } else {
            std::cerr << "Usage: fake-backend [--port N] [--chaos SEED]\n";
            // A flag that comes last without its value lands here too, so "--port" alone prints
            // the usage and exits with 2.
            return arg == "--help" ? 0 : 2;
        }
    }
    Tools::FakeBackend backend;
    if (!backend.Start(port)) {
        std::cerr << "fake-backend: can't listen on 127.0.0.1:" << port << "\n";
        return 1;
    }
    if (chaos) backend.SetChaos(*chaos);
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    // Printed only after Start, since port 0 leaves the choice of port to it; endl flushes, so a
    // script reading through a pipe gets the address at once.
    std::cout << backend.ServerUrl() << std::endl;
    while (!g_stop) ::pause();
    backend.Stop();
    return 0;
}
