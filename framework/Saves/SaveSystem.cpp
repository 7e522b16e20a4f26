/*
 * Passes one save or flush request to the registered saveables and combines their answers. The
 * list operations and both requests go through Existing, so without a runtime or a created
 * instance the list calls do nothing and the requests answer true. The disabled flag lives in the
 * runtime's globals, apart from the component that holds the list.
 */
#include "framework/Saves/SaveSystem.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace Korrin::Saves {

namespace {
struct SaveSystemState {
    bool disabled = false;
};
} // namespace

SaveSystem* SaveSystem::Existing()
{
    if (!Engine::Runtime::TryCurrent() || !IsCreated()) return nullptr;
    return Instance();
}

void SaveSystem::Register(ISaveable* saveable)
{
    if (auto* system = Existing()) system->_items.push_back(saveable);
}

void SaveSystem::Unregister(ISaveable* saveable)
{
    auto* system = Existing();
    if (!system) return;
    auto it = std::find(system->_items.begin(), system->_items.end(), saveable);
    // Takes out one entry: a saveable registered twice stays in the list once.
    if (it != system->_items.end()) system->_items.erase(it);
}

void SaveSystem::UnregisterAll()
{
    if (auto* system = Existing()) system->_items.clear();
}

bool SaveSystem::Save(bool invokeCloudSave)
{
    auto* system = Existing();
    if (!system || Disabled()) return true;
    bool saved = true;
    // A copy: a saveable may unregister itself while saving.
    auto items = system->_items;
    // The call stands left of && so that it runs even after an earlier failure: answers of true,
    // false, true still reach all three items and give false.
    for (auto* item : items) saved = item->Save(invokeCloudSave) && saved;
    return saved;
}

bool SaveSystem::WaitForWrites()
{
    auto* system = Existing();
    if (!system) return true;
    bool written = true;
    auto items = system->_items;
    for (auto* item : items) written = item->WaitForWrites() && written;
    return written;
}

bool SaveSystem::Disabled()
{
    auto* runtime = Engine::Runtime::TryCurrent();
    return runtime && runtime->Global<SaveSystemState>().disabled;
}

void SaveSystem::SetDisabled(bool disabled)
{
    if (auto* runtime = Engine::Runtime::TryCurrent()) runtime->Global<SaveSystemState>().disabled = disabled;
}

void SaveSystem::OnApplicationFocus(bool focused)
{
    if (focused || Existing() != this) return;
    if (SaveOnAppLostFocus) Save(true);
    // Comes after the save so that it covers writes the save has just queued. With
    // SaveOnAppLostFocus off it still waits for earlier ones.
    WaitForWrites();
}

void SaveSystem::OnApplicationPause(bool paused)
{
    if (paused && Existing() == this) WaitForWrites();
}

void SaveSystem::OnApplicationQuit()
{
    if (Existing() == this) WaitForWrites();
    SingletonComponent::OnApplicationQuit();
}

} // namespace Korrin::Saves
