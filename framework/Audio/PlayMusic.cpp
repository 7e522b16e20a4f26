/*
 * Picks a random track, loads its clip and passes the clip with its load handle to the music
 * player, which then owns the handle. If the load fails or the player has gone by then, the handle
 * is released here. The task reports done either way.
 */
#include "framework/Audio/PlayMusic.h"

#include <random>

#include "engine/assets/Assets.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Audio/MusicPlayer.h"

namespace Korrin::Audio {

Engine::Routine PlayMusic::IE_ActivationAsync()
{
    auto player = Architecture::AppServiceLocator::Instance().Get<MusicPlayer>(Architecture::ServiceLocatorScope::Application);
    if (!player || _clips.empty()) {
        Done(true);
        co_return;
    }
    // Unseeded, apart from the race's shared stream.
    static thread_local std::mt19937 generator{std::random_device{}()};
    const auto& chosen = _clips[std::uniform_int_distribution<size_t>(0, _clips.size() - 1)(generator)];
    MusicPlayer::ClipHandle handle;
    if (chosen.RuntimeKey) handle = Engine::Assets::Current().LoadAudioClipAsync(*chosen.RuntimeKey);
    // The lambda keeps its own copy of the handle; a track without a key leaves it invalid, which
    // ends the wait.
    Engine::WaitUntil loaded{[handle] { return !handle.Valid() || handle.Done(); }};
    co_await loaded;
    // The player may have gone while the clip loaded: look again.
    player = Architecture::AppServiceLocator::Instance().Get<MusicPlayer>(Architecture::ServiceLocatorScope::Application);
    if (player && handle.Status() == Engine::AssetStatus::Succeeded && handle.Result()) player->Play(handle.Result(), handle);
    else if (handle.Valid()) handle.Release();
    Done(true);
}

} // namespace Korrin::Audio
