#pragma once

#include <vector>

#include "framework/Architecture/SingletonComponent.h"
#include "framework/Saves/ISaveable.h"

namespace Korrin::Saves {

// The one global save request. Everything that persists registers here; code that changed
// persistent state calls Save and every registered saveable writes itself. The static
// operations do nothing while no SaveSystem object exists.
class SaveSystem final : public Architecture::SingletonComponent<SaveSystem> {
public:
    static void Register(ISaveable* saveable);
    static void Unregister(ISaveable* saveable);
    static void UnregisterAll();
    // True when every saveable wrote everything. While Disabled nothing is written (true).
    static bool Save(bool invokeCloudSave);
    // Blocks until every saveable's queued writes are on the disk; true when all got there.
    static bool WaitForWrites();

    // Process-wide; survives restarts of the start-up scene.
    static bool Disabled();
    static void SetDisabled(bool disabled);

    // The adopted save system, or nothing; never creates one.
    static SaveSystem* Existing();
    const std::vector<ISaveable*>& Items() const { return _items; }

    // Set by the scene builder.
    bool SaveOnAppLostFocus = true;

protected:
    // Losing focus saves and waits for the disk; pausing and quitting wait for what is queued.
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    std::vector<ISaveable*> _items;
};

} // namespace Korrin::Saves
