#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/TestDriver.h"

namespace Testing {

// A fresh engine per test: a runtime, a driver that steps frames and moves the clocks by hand,
// a capture of the log, and a temporary data folder removed afterwards.
class EngineFixture : public ::testing::Test {
protected:
    EngineFixture();
    ~EngineFixture() override;

    Engine::Runtime& Runtime() { return *_runtime; }
    Engine::TestDriver& Driver() { return *_driver; }
    Engine::LogCapture& Logs() { return *_logs; }
    const std::filesystem::path& DataDir() const { return _dataDir; }

    void Step(int frames = 1) { _driver->Step(frames); }
    // Registers a scene made by the builder and loads it at once.
    Engine::SceneInstance* LoadScene(const std::string& name, Engine::SceneBuilder builder);

private:
    std::unique_ptr<Engine::LogCapture> _logs;
    std::unique_ptr<Engine::Runtime> _runtime;
    std::unique_ptr<Engine::TestDriver> _driver;
    std::filesystem::path _dataDir;
};

} // namespace Testing
