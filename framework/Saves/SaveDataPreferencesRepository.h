#pragma once

#include <exception>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/Storage/PreferencesStorage.h"
#include "framework/Saves/ISaveDataRepository.h"

namespace Korrin::Saves {

// Records of type T as JSON texts in the preferences store, under "SLOT_{0}" and
// "SLOT_{0}_backup".
template <class T>
class SaveDataPreferencesRepository : public ISaveDataRepository<T> {
public:
    using typename ISaveDataRepository<T>::SavedCallback;
    using typename ISaveDataRepository<T>::LoadedCallback;
    using typename ISaveDataRepository<T>::DoneCallback;

    static std::string SlotID(int slot) { return Engine::Format("SLOT_{0}", slot); }
    static std::string BackupSlotID(int slot) { return Engine::Format("SLOT_{0}_backup", slot); }

    void Save(int slot, std::shared_ptr<T> data, SavedCallback callback) override
    {
        if (data) Storage::PreferencesStorage::SaveToJson(SlotID(slot), *data);
        if (callback) callback(true);
    }
    // A text that is not a record of T reads as nothing (with a warning), so damaged settings
    // fall back to the defaults instead of stopping the load of everything after them.
    void Load(int slot, LoadedCallback callback) override
    {
        auto record = Read(SlotID(slot));
        if (callback) callback(record);
    }
    void Delete(int slot, DoneCallback callback) override
    {
        Storage::PreferencesStorage::Clear(SlotID(slot));
        if (callback) callback();
    }
    void CreateBackup(int slot, DoneCallback callback) override
    {
        if (auto record = Read(SlotID(slot))) Storage::PreferencesStorage::SaveToJson(BackupSlotID(slot), *record);
        if (callback) callback();
    }
    void DeleteBackup(int slot, DoneCallback callback) override
    {
        Storage::PreferencesStorage::Clear(BackupSlotID(slot));
        if (callback) callback();
    }

private:
    static std::shared_ptr<T> Read(const std::string& key)
    {
        if (!Storage::PreferencesStorage::HasKey(key)) return nullptr;
        try {
            auto record = Storage::PreferencesStorage::template LoadFromJson<T>(key);
            return record ? std::make_shared<T>(std::move(*record)) : nullptr;
        } catch (const std::exception& error) {
            Engine::Log::Warning("The record under \"" + key + "\" can't be read and is ignored: " + error.what());
            return nullptr;
        }
    }
};

} // namespace Korrin::Saves
