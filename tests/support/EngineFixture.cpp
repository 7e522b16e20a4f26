/*
 * Sets up an engine with its own log capture and data folder for each test, and takes them down in
 * a set order.
 */
#include "tests/support/EngineFixture.h"

#include <atomic>
#include <unistd.h>

namespace Testing {

namespace {
std::filesystem::path MakeTempDir()
{
    static std::atomic<int> counter{0};
    // The process id keeps test programs running side by side apart, and the counter does so for
    // fixtures within one program.
    auto dir = std::filesystem::temp_directory_path() /
               ("zorvane-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids get reused, so a folder left by an earlier run may have this name.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
} // namespace

EngineFixture::EngineFixture()
    : _logs(std::make_unique<Engine::LogCapture>()), _runtime(std::make_unique<Engine::Runtime>()),
      _driver(std::make_unique<Engine::TestDriver>(*_runtime)), _dataDir(MakeTempDir())
{
    _runtime->PersistentDataPath = _dataDir.string();
}

EngineFixture::~EngineFixture()
{
    // The driver was built on the runtime, so it goes first. The log capture goes last and still
    // covers the runtime's shutdown.
    _driver.reset();
    _runtime.reset();
    std::error_code ec;
    // With an error code, a failed removal doesn't throw out of the destructor.
    std::filesystem::remove_all(_dataDir, ec);
    _logs.reset();
}

Engine::SceneInstance* EngineFixture::LoadScene(const std::string& name, Engine::SceneBuilder builder)
{
    _runtime->RegisterScene(name, std::move(builder));
    return _runtime->LoadScene(name);
}

} // namespace Testing
