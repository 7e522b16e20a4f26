#pragma once

#include <exception>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/Storage/PreferencesStorage.h"
#include "framework/Saves/ISaveDataRepository.h"

namespace Korrin::Saves {

// Records of type T as JSON texts in the preferences store, under "SLOT_{0}" and
// "SLOT_{0}_backup". A text that can't be a record of T (not JSON, the wrong shape, a version
// no build wrote, a newer version) is moved to a key of its own saying why, and the backup
// key is tried; one log line tells what happened, without the text itself.
template <class T>
class SaveDataPreferencesRepository : public ISaveDataRepository<T> {
public:
    using typename ISaveDataRepository<T>::SavedCallback;
    using typename ISaveDataRepository<T>::LoadedCallback;
    using typename ISaveDataRepository<T>::DoneCallback;

    // Versions this far above the newest are taken as damage, not as a newer build's record.
    static constexpr std::int32_t PlausibleVersionsAhead = 100;
    // The newest version of the record this build writes.
    std::int32_t NewestVersion = 0;

    static std::string SlotID(int slot) { return Engine::Format("SLOT_{0}", slot); }
    static std::string BackupSlotID(int slot) { return Engine::Format("SLOT_{0}_backup", slot); }

    void Save(int slot, std::shared_ptr<T> data, SavedCallback callback) override
    {
        if (data) Storage::PreferencesStorage::SaveToJson(SlotID(slot), *data);
        if (callback) callback(true);
    }
    // A text that is not a record of T reads as nothing, so damaged settings fall back to the
    // defaults (or the backup) instead of stopping the load of everything after them.
    void Load(int slot, LoadedCallback callback) override
    {
        auto record = LoadWithRecovery(slot);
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
    enum class Verdict { Missing, Good, Damaged, Newer };
    struct Look {
        Verdict verdict = Verdict::Missing;
        std::shared_ptr<T> record;
        std::string reason;
        std::int64_t version = 0;
    };

    Look Examine(const std::string& key) const
    {
        Look look;
        if (!Storage::PreferencesStorage::HasKey(key)) return look;
        look.verdict = Verdict::Damaged;
        auto text = Storage::PreferencesStorage::LoadFromString(key);
        if (!text) {
            look.reason = "not a text";
            return look;
        }
        try {
            auto json = nlohmann::ordered_json::parse(*text);
            if (!json.is_object()) {
                look.reason = "not a JSON object";
                return look;
            }
            if (auto it = json.find("Version"); it != json.end() && it->is_number_integer()) {
                look.version = it->template get<std::int64_t>();
                if (look.version < 0 || look.version > NewestVersion + PlausibleVersionsAhead) {
                    look.reason = "version " + std::to_string(look.version) + ", which no build wrote";
                    return look;
                }
                if (look.version > NewestVersion) {
                    look.verdict = Verdict::Newer;
                    return look;
                }
            }
            look.record = std::make_shared<T>(json.template get<T>());
            look.verdict = Verdict::Good;
        } catch (const nlohmann::json::parse_error& error) {
            // The reader's own message quotes the text around the fault; only say where it is.
            look.reason = "not valid JSON: syntax error at byte " + std::to_string(error.byte);
        } catch (const std::exception& error) {
            look.reason = error.what();
        }
        return look;
    }

    static std::string Describe(const Look& look)
    {
        if (look.verdict == Verdict::Newer)
            return "was written by a newer version of the game (version " + std::to_string(look.version) + ")";
        return "is damaged (" + look.reason + ")";
    }

    // Moves the text to "<key>_<tag>_<UTC time>[_n]", never over an existing key.
    static std::string PutAside(const std::string& key, const Look& look)
    {
        std::string tag = look.verdict == Verdict::Newer ? "newer_v" + std::to_string(look.version) : "damaged";
        std::string stem = key + "_" + tag + "_" + Engine::Time::UtcNow().ToString("yyyyMMdd_HHmmss");
        std::string aside = stem;
        for (int n = 2; Storage::PreferencesStorage::HasKey(aside); ++n) aside = stem + "_" + std::to_string(n);
        auto text = Storage::PreferencesStorage::LoadFromString(key);
        if (!text) {
            // Not a text at all: nothing of a record to keep.
            Storage::PreferencesStorage::Clear(key);
            return "The record under \"" + key + "\" " + Describe(look) + " and is removed";
        }
        Storage::PreferencesStorage::SavetoString(aside, *text);
        Storage::PreferencesStorage::Clear(key);
        return "The record under \"" + key + "\" " + Describe(look) + " and is kept under \"" + aside + "\"";
    }

    std::shared_ptr<T> LoadWithRecovery(int slot) const
    {
        const std::string key = SlotID(slot);
        const std::string backupKey = BackupSlotID(slot);
        Look main = Examine(key);
        if (main.verdict == Verdict::Good) return main.record;
        if (main.verdict == Verdict::Missing) {
            // No record yet (a first run) unless a backup holds one.
            Look backup = Examine(backupKey);
            if (backup.verdict != Verdict::Good) return nullptr;
            Engine::Log::Warning("The record under \"" + key + "\" is missing; the one under \"" + backupKey +
                                 "\" is used.");
            return backup.record;
        }
        std::string told = PutAside(key, main);
        Look backup = Examine(backupKey);
        if (backup.verdict == Verdict::Good) {
            Engine::Log::Warning(told + "; the one under \"" + backupKey + "\" is used.");
            return backup.record;
        }
        Engine::Log::Warning(told + "; the defaults apply.");
        return nullptr;
    }

    std::shared_ptr<T> Read(const std::string& key) const
    {
        Look look = Examine(key);
        return look.verdict == Verdict::Good ? look.record : nullptr;
    }
};

} // namespace Korrin::Saves
