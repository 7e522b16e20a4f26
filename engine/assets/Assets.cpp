/*
 * Finds sprites and sounds by key below a content folder and hands them out, either at once or
 * through handles that complete on a later frame. Both ways end in the same two readers, which
 * check the key, try a cache of weak references and only then go to the disk. An async request
 * queues a state shared with its handle, and the first request subscribes a frame callback that
 * counts the queued loads down and reads those that are due. A failed read leaves a null result
 * and is logged.
 */
#include "engine/assets/Assets.h"

#include <cstdlib>
#include <filesystem>

#include "engine/assets/SvgImage.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/ImageFile.h"

namespace Engine {

Assets& Assets::Current() { return Runtime::Current().Global<Assets>(); }

Assets::Assets() : ContentRoot(DefaultContentRoot()) {}

// A non-empty environment variable wins, without a check that the folder exists. Then a program at
// /opt/x/bin/game tries /opt/x/bin/content and /opt/x/share/zorvane/content, and the source tree's
// folder is the last resort.
std::string Assets::DefaultContentRoot()
{
    if (const char* configured = std::getenv("ZORVANE_CONTENT_DIR"); configured && *configured) return configured;
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        for (const auto& candidate : {exe.parent_path() / "content", exe.parent_path().parent_path() / "share" / "zorvane" / "content"})
            if (std::filesystem::is_directory(candidate, ec)) return candidate.string();
    }
    return ZORVANE_SOURCE_DIR "/content";
}

std::shared_ptr<Sprite> Assets::Read(const std::string& key, int heightPixels, float pixelsPerUnit, std::string& error)
{
    // Tested before the cache, so a key listed here fails even while its sprite is still in use
    // elsewhere.
    if (FailingKeys.count(key)) {
        error = "failed on purpose";
        return nullptr;
    }
    // Keys name files below the content folder only.
    if (key.empty() || key.find("..") != std::string::npos || key.front() == '/') {
        error = "not a content key";
        return nullptr;
    }
    // Size and scale are part of the key, as in "icon@64/100.000000", so one asset asked for at
    // two heights gives two sprites.
    const std::string cacheKey = key + "@" + std::to_string(heightPixels) + "/" + std::to_string(pixelsPerUnit);
    // The cache doesn't keep a sprite alive: once its last owner lets go, the lock yields null and
    // the next request reads the file again.
    if (auto cached = _cache[cacheKey].lock()) return cached;

    const std::filesystem::path base = std::filesystem::path(ContentRoot) / key;
    std::error_code ec;
    std::shared_ptr<Texture> texture;
    // An SVG is preferred over a PNG of the same name, and the requested height reaches only the
    // SVG; a PNG is loaded without it.
    if (std::filesystem::exists(base.string() + ".svg", ec)) texture = SvgImage::Rasterize(base.string() + ".svg", 0, heightPixels);
    else if (std::filesystem::exists(base.string() + ".png", ec)) texture = ImageFile::Load(base.string() + ".png");
    else error = "no such asset";
    if (!texture) {
        if (error.empty()) error = "unreadable";
        return nullptr;
    }
    auto sprite = Sprite::FromTexture(texture, key, pixelsPerUnit);
    _cache[cacheKey] = sprite;
    return sprite;
}

void Assets::EnsureTick()
{
    // One subscription serves both queues, so a second one would count every frame twice and
    // finish delayed loads early.
    if (_subscribed) return;
    _onFrame = Runtime::Current().OnFrameBegin.SubscribeScoped([this] {
        Tick();
        TickClips();
    });
    _subscribed = true;
}

AssetHandle<Sprite> Assets::LoadSpriteAsync(const std::string& key, int heightPixels, float pixelsPerUnit)
{
    EnsureTick();
    auto state = std::make_shared<AssetHandle<Sprite>::State>();
    state->Key = key;
    // The queue and the returned handle share this state, so a caller that drops the handle before
    // the load is due cancels it without a read or a warning.
    _pending.push_back({state, heightPixels, pixelsPerUnit, FakeDelayFrames});
    return AssetHandle<Sprite>(state);
}

std::shared_ptr<Sprite> Assets::LoadSprite(const std::string& key, int heightPixels, float pixelsPerUnit)
{
    std::string error;
    auto sprite = Read(key, heightPixels, pixelsPerUnit, error);
    if (!sprite) Log::Warning("Can't load the asset '" + key + "': " + error);
    return sprite;
}

void Assets::Finish(Pending& pending)
{
    auto& state = *pending.state;
    std::string error;
    state.Result = Read(state.Key, pending.heightPixels, pending.pixelsPerUnit, error);
    state.Status = state.Result ? AssetStatus::Succeeded : AssetStatus::Failed;
    state.Error = error;
    if (!state.Result) Log::Warning("Can't load the asset '" + state.Key + "': " + error);
}

namespace {

// Waits out each pending load's frames, then finishes it; a load whose every handle was
// released is dropped, since nobody waits for it.
template <class PendingLoad, class Finish>
void TickPending(std::vector<PendingLoad>& pending, Finish finish)
{
    for (size_t i = 0; i < pending.size();) {
        PendingLoad& load = pending[i];
        // A count of one means that only the queue's own reference is left. Erasing moves the next
        // load into this slot, so the index stays put.
        if (load.state.use_count() == 1) {
            pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // Tested before the decrement: a delay of 0 finishes on the first tick, a delay of 2 on
        // the third.
        if (load.framesLeft-- > 0) {
            ++i;
            continue;
        }
        finish(load);
        pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

} // namespace

void Assets::Tick()
{
    TickPending(_pending, [this](Pending& pending) { Finish(pending); });
}

AssetHandle<AudioClip> Assets::LoadAudioClipAsync(const std::string& key)
{
    EnsureTick();
    auto state = std::make_shared<AssetHandle<AudioClip>::State>();
    state->Key = key;
    _pendingClips.push_back({state, FakeDelayFrames});
    return AssetHandle<AudioClip>(state);
}

std::shared_ptr<AudioClip> Assets::LoadAudioClip(const std::string& key)
{
    std::string error;
    auto clip = ReadClip(key, error);
    if (!clip) WarnClip(key, error);
    return clip;
}

void Assets::WarnClip(const std::string& key, const std::string& error)
{
    // A sound that can't be read stays silent; saying so once is enough.
    if (_warnedClips.insert(key).second) Log::Warning("Can't load the sound '" + key + "': " + error);
}

std::shared_ptr<AudioClip> Assets::ReadClip(const std::string& key, std::string& error)
{
    if (FailingKeys.count(key)) {
        error = "failed on purpose";
        return nullptr;
    }
    if (key.empty() || key.find("..") != std::string::npos || key.front() == '/') {
        error = "not a content key";
        return nullptr;
    }
    // Sounds have no size or scale, so the key alone identifies them.
    if (auto cached = _clipCache[key].lock()) return cached;
    const std::filesystem::path base = std::filesystem::path(ContentRoot) / key;
    std::error_code ec;
    std::shared_ptr<AudioClip> clip;
    if (std::filesystem::exists(base.string() + ".wav", ec)) clip = AudioClip::Decode(base.string() + ".wav", error);
    else if (std::filesystem::exists(base.string() + ".ogg", ec)) clip = AudioClip::Decode(base.string() + ".ogg", error);
    else error = "no such sound";
    if (clip) _clipCache[key] = clip;
    return clip;
}

void Assets::TickClips()
{
    TickPending(_pendingClips, [this](PendingClip& pending) {
        auto& state = *pending.state;
        std::string error;
        state.Result = ReadClip(state.Key, error);
        state.Status = state.Result ? AssetStatus::Succeeded : AssetStatus::Failed;
        state.Error = error;
        if (!state.Result) WarnClip(state.Key, error);
    });
}

} // namespace Engine
