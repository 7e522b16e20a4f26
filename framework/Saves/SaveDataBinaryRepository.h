#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "framework/Storage/BinaryStorage.h"
#include "framework/Saves/ISaveDataRepository.h"

namespace Korrin::Saves {

// Records of type T as binary files in one folder: "Shared.data", "Settings.data",
// "SLOT_{0}.data", each with its "_backup" twin.
template <class T>
class SaveDataBinaryRepository : public ISaveDataRepository<T> {
public:
    using typename ISaveDataRepository<T>::SavedCallback;
    using typename ISaveDataRepository<T>::LoadedCallback;
    using typename ISaveDataRepository<T>::DoneCallback;

    explicit SaveDataBinaryRepository(std::string folder) : _storage(std::move(folder)) {}

    virtual std::string GetFileName(int slot, bool backup) const
    {
        if (slot == SAVE_SLOT_SHARED) return backup ? "Shared_backup.data" : "Shared.data";
        if (slot == SAVE_SLOT_SETTINGS) return backup ? "Settings_backup.data" : "Settings.data";
        return Engine::Format(backup ? "SLOT_{0}_backup.data" : "SLOT_{0}.data", slot);
    }

    void Save(int slot, std::shared_ptr<T> data, SavedCallback callback) override
    {
        bool saved = data ? _storage.Save(GetFileName(slot, false), *data) : true;
        if (callback) callback(saved);
    }
    // The bytes as they are (cloud data stored locally).
    void Save(int slot, const std::optional<std::vector<std::uint8_t>>& bytes, SavedCallback callback)
    {
        bool saved = _storage.Save(GetFileName(slot, false), bytes);
        if (callback) callback(saved);
    }
    void Load(int slot, LoadedCallback callback) override
    {
        std::unique_ptr<T> record;
        std::shared_ptr<const std::vector<std::uint8_t>> bytes;
        if (!_storage.template TryLoad<T>(GetFileName(slot, false), record, bytes)) record.reset();
        if (callback) callback(std::shared_ptr<T>(std::move(record)));
    }
    void Delete(int slot, DoneCallback callback) override
    {
        _storage.Delete(GetFileName(slot, false));
        if (callback) callback();
    }
    void CreateBackup(int slot, DoneCallback callback) override
    {
        _storage.Copy(GetFileName(slot, false), GetFileName(slot, true));
        if (callback) callback();
    }
    void DeleteBackup(int slot, DoneCallback callback) override
    {
        _storage.Delete(GetFileName(slot, true));
        if (callback) callback();
    }

    // The bytes this repository last wrote or read, or nothing.
    const std::shared_ptr<const std::vector<std::uint8_t>>& CachedRawData() const { return _storage.CachedRawData(); }
    Storage::BinaryStorage& Storage() { return _storage; }

private:
    Storage::BinaryStorage _storage;
};

} // namespace Korrin::Saves
