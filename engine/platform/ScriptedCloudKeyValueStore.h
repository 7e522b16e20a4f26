#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/CachedCloudKeyValueStore.h"

namespace Engine {

// A cloud store for tests, two-sided: this device's cache, and a cloud side that several stores
// (devices) may share and a test may write directly. A synchronisation waits until the test
// finishes it (or finishes at once with AutoSync); reports still arrive on the main loop.
class ScriptedCloudKeyValueStore final : public CachedCloudKeyValueStore {
public:
    struct Remote {
        Values values;
        bool reachable = true;
    };

    explicit ScriptedCloudKeyValueStore(std::shared_ptr<Remote> remote = std::make_shared<Remote>()) : _remote(std::move(remote)) {}

    bool IsAvailable() const override { return Available; }
    std::string ActiveUserId() const override { return UserId; }
    bool ActiveUserAccountAvailable() const override { return AccountAvailable; }
    void Synchronize(std::function<void(bool)> reported) override;

    // Finishes the oldest waiting synchronisation; false when none waits.
    bool FinishSync(bool success = true);
    int WaitingSyncs() const { return static_cast<int>(_waiting.size()); }
    int SyncRequests() const { return _requests; }
    // A notification as the platform would send it, on the main loop.
    void NotifySavedDataChanged(CloudDataChangeReason reason, std::vector<std::string> keys);
    void NotifyUserChanged();
    const std::shared_ptr<Remote>& RemoteSide() const { return _remote; }

    bool Available = true;
    bool AccountAvailable = true;
    std::string UserId = "player";
    bool AutoSync = false;

protected:
    bool ReadRemote(Values& values) override;
    bool WriteRemote(const Values& values) override;

private:
    std::shared_ptr<Remote> _remote;
    std::deque<std::function<void(bool)>> _waiting;
    int _requests = 0;
};

} // namespace Engine
