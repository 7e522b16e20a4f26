#include <csignal>
#include <cstdio>
#include <iostream>

#include "app/DataFolder.h"
#include "app/Options.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Runtime.h"
#include "game/Scenes/GameScenes.h"
#include "game/Scenes/SceneNames.h"

namespace {
volatile std::sig_atomic_t g_interrupted = 0;
void OnSignal(int) { g_interrupted = 1; }
} // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = App::ParseOptions(args, error);
    if (!options) {
        std::cerr << "zorvane: " << error << "\n" << App::UsageText();
        return 2;
    }
    if (options->help) {
        std::cout << App::UsageText();
        return 0;
    }
    if (options->version) {
        std::cout << "zorvane " << ZORVANE_VERSION << "\n";
        return 0;
    }

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    std::string dataDir = App::ResolveDataDir(*options);
    if (auto problem = App::PrepareDataFolder(dataDir)) {
        std::cerr << "zorvane: " << *problem << "\n";
        return 1;
    }

    Engine::Runtime runtime;
    runtime.PersistentDataPath = dataDir;
    runtime.OnFrameBegin.Subscribe([&runtime] {
        if (g_interrupted) runtime.RequestQuit();
    });
    DragRacing::Scenes::RegisterGameScenes(runtime, options->server);

    // There is no window backend yet, so the game always runs headless.
    bool headless = true;
    if (!options->headless) Engine::Log::Info("No window backend is available; running headless.");

    runtime.LoadScene(DragRacing::Scenes::LoaderScene);
    Engine::MainLoop::Run(runtime, {headless, options->frames});
    Engine::MainLoop::Shutdown(runtime);
    return 0;
}
