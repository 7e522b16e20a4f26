/*
 * Plays the cloud side of a synchronisation under a test's control. Synchronize queues the report
 * callback, and FinishSync takes the oldest one, exchanges data with the shared Remote through
 * ReadRemote and WriteRemote, and reports the outcome. Change notifications are posted to the
 * runtime, so handlers run after the notifying call.
 */
#include "engine/platform/ScriptedCloudKeyValueStore.h"

#include "engine/core/Runtime.h"

namespace Engine {

void ScriptedCloudKeyValueStore::Synchronize(std::function<void(bool)> reported)
{
    ++_requests;
    _waiting.push_back(std::move(reported));
    if (AutoSync) FinishSync(true);
}

bool ScriptedCloudKeyValueStore::FinishSync(bool success)
{
    if (_waiting.empty()) return false;
    auto reported = std::move(_waiting.front());
    _waiting.pop_front();
    std::vector<std::string> changed;
    // A scripted failure skips Exchange, so neither this cache nor the remote changes; an
    // unreachable remote can still turn a requested success into a failure.
    success = success && Exchange(changed);
    Report(success, std::move(changed), std::move(reported));
    return true;
}

void ScriptedCloudKeyValueStore::NotifySavedDataChanged(CloudDataChangeReason reason, std::vector<std::string> keys)
{
    Runtime::Current().Post([this, reason, keys = std::move(keys)] { SavedDataChanged.Raise(reason, keys); });
}

void ScriptedCloudKeyValueStore::NotifyUserChanged()
{
    Runtime::Current().Post([this] { UserChanged.Raise(); });
}

bool ScriptedCloudKeyValueStore::ReadRemote(Values& values)
{
    if (!_remote->reachable) return false;
    values = _remote->values;
    return true;
}

bool ScriptedCloudKeyValueStore::WriteRemote(const Values& values)
{
    if (!_remote->reachable) return false;
    _remote->values = values;
    return true;
}

} // namespace Engine
