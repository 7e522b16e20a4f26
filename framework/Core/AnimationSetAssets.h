#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/core/ScopedSubscription.h"
#include "framework/Core/AnimationOverrideSet.h"

namespace AssetUtils {

// The asset system's side for animation override sets, per runtime: an initialisation to wait
// for, locations by key, and loads by key that finish on the main loop at the start of a
// frame. Sets are registered by key (content or tests); tests add delays and failures.
class AnimationSetAssets final {
public:
    static AnimationSetAssets& Current();

    AnimationSetAssets();

    void Register(const std::string& key, std::shared_ptr<AnimationOverrideSet> set) { _sets[key] = std::move(set); }
    // Throws std::runtime_error when InitializationThrows is set.
    Engine::AssetHandle<bool> InitializeAsync();
    // Whether some locator knows the key.
    bool HasLocation(const std::string& key) const { return _sets.contains(key); }
    // Throws std::runtime_error for a key in ThrowingKeys.
    Engine::AssetHandle<AnimationOverrideSet> LoadAsync(const std::string& key);

    // Test hooks.
    int FakeDelayFrames = 0;
    std::set<std::string> FailingKeys;
    std::set<std::string> ThrowingKeys;
    bool InitializationThrows = false;
    bool InitializationFails = false;
    int FakeInitializationFrames = 0; // frames the first initialisation stays in progress

private:
    void Tick();
    void FinishInitialization();

    struct Pending {
        std::shared_ptr<Engine::AssetHandle<AnimationOverrideSet>::State> state;
        int framesLeft;
    };
    std::map<std::string, std::shared_ptr<AnimationOverrideSet>> _sets;
    std::vector<Pending> _pending;
    std::shared_ptr<Engine::AssetHandle<bool>::State> _initialization;
    int _initializationFramesLeft = 0;
    Engine::ScopedSubscription _onFrame;
};

} // namespace AssetUtils
