/*
 * Plays the part of an asset loader whose work advances once per frame. InitializeAsync and
 * LoadAsync return handles on shared states, and Tick later fills in those same states, which is
 * how a caller polling its handle sees the outcome.
 */
#include "framework/Core/AnimationSetAssets.h"

#include <stdexcept>

#include "engine/core/Runtime.h"

namespace AssetUtils {

AnimationSetAssets& AnimationSetAssets::Current() { return Engine::Runtime::Current().Global<AnimationSetAssets>(); }

AnimationSetAssets::AnimationSetAssets()
{
    // Without a current runtime nothing is subscribed, so Tick never runs and loads stay pending.
    if (auto* runtime = Engine::Runtime::TryCurrent()) _onFrame = runtime->OnFrameBegin.SubscribeScoped([this] { Tick(); });
}

Engine::AssetHandle<bool> AnimationSetAssets::InitializeAsync()
{
    if (InitializationThrows) throw std::runtime_error("the asset catalogue could not be read");
    // Made once: later calls share the first state, even a failed one. With no frames to wait it
    // is finished before the handle is returned.
    if (!_initialization) {
        _initialization = std::make_shared<Engine::AssetHandle<bool>::State>();
        _initialization->Key = "initialization";
        _initializationFramesLeft = FakeInitializationFrames;
        if (_initializationFramesLeft <= 0) FinishInitialization();
    }
    return Engine::AssetHandle<bool>(_initialization);
}

Engine::AssetHandle<AnimationOverrideSet> AnimationSetAssets::LoadAsync(const std::string& key)
{
    if (ThrowingKeys.contains(key)) throw std::runtime_error("no provider for " + key);
    auto state = std::make_shared<Engine::AssetHandle<AnimationOverrideSet>::State>();
    state->Key = key;
    // Even with a delay of 0 the load finishes in a later Tick, not inside this call.
    _pending.push_back({state, FakeDelayFrames});
    return Engine::AssetHandle<AnimationOverrideSet>(state);
}

void AnimationSetAssets::FinishInitialization()
{
    _initialization->Status = InitializationFails ? Engine::AssetStatus::Failed : Engine::AssetStatus::Succeeded;
    _initialization->Result = std::make_shared<bool>(!InitializationFails);
}

void AnimationSetAssets::Tick()
{
    if (_initialization && _initializationFramesLeft > 0 && --_initializationFramesLeft == 0) FinishInitialization();
    // Moved out first, because unfinished loads are pushed back onto _pending during the loop.
    auto pending = std::move(_pending);
    _pending.clear();
    for (auto& p : pending) {
        // The test comes before the decrement: a delay of 2 is seen as 2, 1, 0 and finishes on the
        // third Tick, while an initialisation of 2 frames finishes on the second.
        if (p.framesLeft-- > 0) {
            _pending.push_back(p);
            continue;
        }
        auto it = _sets.find(p.state->Key);
        if (it == _sets.end() || FailingKeys.contains(p.state->Key)) {
            p.state->Status = Engine::AssetStatus::Failed;
            p.state->Error = "failed to load " + p.state->Key;
        } else {
            p.state->Result = it->second;
            p.state->Status = Engine::AssetStatus::Succeeded;
        }
    }
}

} // namespace AssetUtils
