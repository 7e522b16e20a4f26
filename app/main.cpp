#include <csignal>
#include <cstdlib>
#include <cstdio>
#include <iostream>

#include "app/DataFolder.h"
#include "app/DataFolderLock.h"
#include "app/DeepLinkChannel.h"
#include "app/FirstFrameLog.h"
#include "app/Options.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Runtime.h"
#include "engine/platform/PlatformServices.h"
#include "engine/input/Clipboard.h"
#include "engine/input/SdlInput.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/SdlWindow.h"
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

    // A copy already running takes the link; this one has nothing more to do.
    if (App::HandLinkToRunningGame(options->link)) return 0;

    std::string dataDir = App::ResolveDataDir(*options);
    // Taken before anything is written: a second copy leaves the folder as it found it.
    App::DataFolderLock folderLock;
    std::string lockProblem;
    switch (folderLock.Acquire(dataDir, lockProblem)) {
    case App::DataFolderLock::Outcome::Held:
        break;
    case App::DataFolderLock::Outcome::HeldElsewhere:
        // A link was already offered to the running copy above; it did not answer.
        std::cerr << "zorvane: already running on that folder (" << dataDir << ")\n";
        return 1;
    case App::DataFolderLock::Outcome::Failed:
        std::cerr << "zorvane: " << lockProblem << "\n";
        return 1;
    }
    if (auto problem = App::PrepareDataFolder(dataDir)) {
        std::cerr << "zorvane: " << *problem << "\n";
        return 1;
    }

    Engine::Runtime runtime;
    runtime.PersistentDataPath = dataDir;
    runtime.OnFrameBegin.Subscribe([&runtime] {
        if (g_interrupted) runtime.RequestQuit();
    });
    Engine::PlatformServices::Of(runtime).RemoteConfigFile =
        App::RemoteConfigFile(options->remoteConfig, dataDir, Engine::Assets::DefaultContentRoot());
    Engine::PlatformServices::Of(runtime).CloudDir = options->cloudDir;
    DragRacing::Scenes::RegisterGameScenes(runtime, options->server);
    App::DeepLinkChannel links(runtime, options->link);

    Engine::FrameRenderer renderer(runtime);
    App::FirstFrameLog startTime(runtime, DragRacing::Scenes::MenuScene, App::FirstFrameLog::ProcessStart());
    std::unique_ptr<Engine::SdlWindow> window;
    std::unique_ptr<Engine::SdlInput> input;
    const bool display = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!options->headless && display) window = Engine::SdlWindow::Open("Zorvane");
    // A player hears the game; headless runs mix on the virtual clock into nothing.
    if (window) Engine::AudioDevice::PreferOutputDevice();
    if (window) {
        input = std::make_unique<Engine::SdlInput>(runtime);
        input->ToScreen = [&window](float x, float y) { return window->ToScreen(x, y); };
        input->TouchToScreen = [&window](float x, float y) { return window->TouchToScreen(x, y); };
        input->OnEvent = [&window](const SDL_Event& event) { window->HandleEvent(event); };
        renderer.Present = [&window](const Engine::DrawList& list) { window->Present(list); };
        Engine::Clipboard::Set(std::make_shared<Engine::SdlClipboard>());
    } else {
        Engine::Log::Info(options->headless ? "Running headless." : "No display available: running headless.");
    }

    // A player in front of the window is asked for consent at the first start; a headless run has
    // nobody to answer.
    Engine::PlatformServices::Of(runtime).AskForConsent = window != nullptr;
    runtime.LoadScene(DragRacing::Scenes::LoaderScene);
    Engine::MainLoop::Run(runtime, {!window, options->frames});
    // Closing the window, Ctrl+C and SIGTERM all end here: focus loss and pause save the game.
    Engine::MainLoop::Shutdown(runtime);
    int status = 0;
    if (!options->screenshot.empty() && !renderer.SaveScreenshot(options->screenshot)) status = 1;
    renderer.Present = nullptr;
    input.reset();
    window.reset();
    return status;
}
