#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/render/Sprite.h"

namespace Engine {

class Runtime;

// Loads assets by key from the content folder, per runtime: a key is a path below it without
// the extension ("art/cars/placeholder_car"); ".svg" drawings are rasterised with librsvg at
// the size asked, ".png" images come through SDL_image. Loads finish on the main loop at the
// start of a frame; tests add a delay in frames or make keys fail. Results are cached while held.
class Assets final {
public:
    static Assets& Current();

    // Where the content lives; DefaultContentRoot() unless a test sets it.
    std::string ContentRoot;
    // Where the game's content is: $ZORVANE_CONTENT_DIR, else "content" beside the executable, else
    // the installed "../share/zorvane/content", else the source tree's.
    static std::string DefaultContentRoot();
    // Test hooks: frames every load waits before it finishes, and keys that fail.
    int FakeDelayFrames = 0;
    std::set<std::string> FailingKeys;

    Assets();
    // heightPixels: the height an SVG is drawn at (0: its own size).
    AssetHandle<Sprite> LoadSpriteAsync(const std::string& key, int heightPixels = 0, float pixelsPerUnit = 100);
    // The same load, finished at once (scene builders); none, logged, on failure.
    std::shared_ptr<Sprite> LoadSprite(const std::string& key, int heightPixels = 0, float pixelsPerUnit = 100);
    // A sound: "<key>.wav" or "<key>.ogg" decoded through libsndfile. A missing or unreadable
    // file fails the handle and logs one warning per key.
    AssetHandle<AudioClip> LoadAudioClipAsync(const std::string& key);
    // The same, at once (a car decoding its engine when it initialises).
    std::shared_ptr<AudioClip> LoadAudioClip(const std::string& key);
    size_t PendingCount() const { return _pending.size() + _pendingClips.size(); }

private:
    struct Pending {
        std::shared_ptr<AssetHandle<Sprite>::State> state;
        int heightPixels;
        float pixelsPerUnit;
        int framesLeft;
    };
    void Tick();
    void Finish(Pending& pending);
    std::shared_ptr<Sprite> Read(const std::string& key, int heightPixels, float pixelsPerUnit, std::string& error);

    struct PendingClip {
        std::shared_ptr<AssetHandle<AudioClip>::State> state;
        int framesLeft;
    };
    std::shared_ptr<AudioClip> ReadClip(const std::string& key, std::string& error);
    void TickClips();
    void WarnClip(const std::string& key, const std::string& error);
    void EnsureTick();

    std::vector<Pending> _pending;
    std::vector<PendingClip> _pendingClips;
    std::map<std::string, std::weak_ptr<AudioClip>> _clipCache;
    std::set<std::string> _warnedClips;
    std::map<std::string, std::weak_ptr<Sprite>> _cache;
    ScopedSubscription _onFrame;
    bool _subscribed = false;
};

} // namespace Engine
