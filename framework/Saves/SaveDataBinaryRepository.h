#pragma once

#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/io/BackgroundFileWriter.h"
#include "framework/Storage/BinaryStorage.h"
#include "framework/Saves/ISaveDataRepository.h"

namespace Korrin::Saves {

// Records of type T as binary files in one folder: "Shared.data", "Settings.data",
// "SLOT_{0}.data", each with its "_backup" twin.
//
// A load never costs a good copy. A main file that can't be used (damaged, not a regular file,
// over the size cap, a version no build wrote, a newer version, one too old to keep) is set
// aside under a name saying why, and the backup is tried; a missing main file falls back to
// the backup too. A record followed by extra bytes is used, and a copy of the file is kept. A
// record that read past damage inside it (a part the game would drop or start afresh) counts
// as repaired: a copy is kept, the game goes on from the backup when that one reads whole, and
// such a file never becomes the backup. Each outcome is one log line naming the files and the
// reason, never their bytes. A main file that could be neither used nor set aside is not
// written over for the rest of the run.
template <class T>
class SaveDataBinaryRepository : public ISaveDataRepository<T> {
public:
    using typename ISaveDataRepository<T>::SavedCallback;
    using typename ISaveDataRepository<T>::LoadedCallback;
    using typename ISaveDataRepository<T>::DoneCallback;

    // Versions this far above the newest are taken as damage, not as a newer build's save.
    static constexpr std::int32_t PlausibleVersionsAhead = 100;

    explicit SaveDataBinaryRepository(std::string folder) : _storage(std::move(folder)) {}

    // Records below this version are too old to keep: set aside, and the backup tried.
    std::int32_t MinimumVersion = 0;

    // Whether the last load of the slot took its record from the main file, read whole with
    // nothing after it: only such a file may become the backup.
    bool LoadedCleanFromMain(int slot) const { return _cleanMain.contains(slot); }
    // The main file of the slot is kept as it is for the run (it could not be set aside).
    bool MainFileKept(int slot) const { return _keptMain.contains(slot); }

    virtual std::string GetFileName(int slot, bool backup) const
    {
        if (slot == SAVE_SLOT_SHARED) return backup ? "Shared_backup.data" : "Shared.data";
        if (slot == SAVE_SLOT_SETTINGS) return backup ? "Settings_backup.data" : "Settings.data";
        return Engine::Format(backup ? "SLOT_{0}_backup.data" : "SLOT_{0}.data", slot);
    }

    // With a writer, records are serialised here and staged for its thread (the owner commits
    // them): Save then answers whether the bytes were staged, and every other operation first
    // waits for the writer, so the files are touched in the order asked.
    void WriteThrough(std::shared_ptr<Engine::BackgroundFileWriter> writer) { _writer = std::move(writer); }
    const std::shared_ptr<Engine::BackgroundFileWriter>& Writer() const { return _writer; }
    // True when everything queued has reached the disk (at once without a writer).
    bool WaitForWrites() { return !_writer || _writer->Wait(); }

    // A kept main file is skipped (the load logged why); a file holding these bytes already is
    // not rewritten.
    void Save(int slot, std::shared_ptr<T> data, SavedCallback callback) override
    {
        bool saved = true;
        if (data && !MainFileKept(slot)) {
            auto name = GetFileName(slot, false);
            if (!_writer) {
                saved = _storage.Save(name, *data);
            } else if (auto bytes = _storage.Serialize(name, *data)) {
                _writer->Write(_storage.PathOf(name), std::move(bytes));
            } else {
                saved = false;
            }
        }
        if (callback) callback(saved);
    }
    // The bytes as they are (cloud data stored locally). Not stored while the main file is kept:
    // the caller must not take them for saved.
    void Save(int slot, const std::optional<std::vector<std::uint8_t>>& bytes, SavedCallback callback)
    {
        WaitForWrites();
        bool saved = !MainFileKept(slot) && _storage.Save(GetFileName(slot, false), bytes);
        if (callback) callback(saved);
    }
    void Load(int slot, LoadedCallback callback) override
    {
        WaitForWrites();
        auto record = LoadWithRecovery(slot);
        if (callback) callback(std::move(record));
    }
    void Delete(int slot, DoneCallback callback) override
    {
        WaitForWrites();
        _storage.Delete(GetFileName(slot, false));
        if (callback) callback();
    }
    // Skipped while the main file is kept as it is: it is not a good copy.
    void CreateBackup(int slot, DoneCallback callback) override
    {
        WaitForWrites();
        if (!MainFileKept(slot)) _storage.Copy(GetFileName(slot, false), GetFileName(slot, true));
        if (callback) callback();
    }
    void DeleteBackup(int slot, DoneCallback callback) override
    {
        WaitForWrites();
        _storage.Delete(GetFileName(slot, true));
        if (callback) callback();
    }

    // The bytes this repository last wrote or read, or nothing.
    const std::shared_ptr<const std::vector<std::uint8_t>>& CachedRawData() const { return _storage.CachedRawData(); }
    Storage::BinaryStorage& Storage() { return _storage; }

private:
    enum class Verdict { Missing, Good, Extra, Repaired, Damaged, Newer, Old };
    struct Look {
        Verdict verdict = Verdict::Missing;
        std::shared_ptr<T> record;
        std::string reason;
        std::int32_t version = 0;
    };

    Look Examine(const std::string& fileName)
    {
        Look look;
        std::shared_ptr<const std::vector<std::uint8_t>> bytes;
        if (!_storage.TryRead(fileName, bytes, look.reason)) {
            if (!look.reason.empty()) look.verdict = Verdict::Damaged;
            return look;
        }
        look.verdict = Verdict::Damaged;
        if (bytes->size() < sizeof(std::int32_t)) {
            look.reason = bytes->empty() ? "the file is empty" : "too short to hold a version";
            return look;
        }
        std::uint32_t raw = 0;
        for (int i = 3; i >= 0; --i) raw = (raw << 8) | (*bytes)[static_cast<std::size_t>(i)];
        std::int32_t version;
        std::memcpy(&version, &raw, sizeof version);
        look.version = version;
        auto newest = T().SerializeVersion();
        if (version < 0 || version > newest + PlausibleVersionsAhead) {
            look.reason = "version " + std::to_string(version) + ", which no build wrote";
            return look;
        }
        if (version > newest) {
            look.verdict = Verdict::Newer;
            return look;
        }
        if (version < MinimumVersion) {
            look.verdict = Verdict::Old;
            return look;
        }
        try {
            auto record = std::make_shared<T>();
            record->Load(*bytes);
            look.verdict = record->UnreadBytes() > 0 ? Verdict::Extra : Verdict::Good;
            if (look.verdict == Verdict::Extra)
                look.reason = std::to_string(record->UnreadBytes()) + " bytes after the record";
            if (auto damage = record->DamageReadPast(); !damage.empty()) {
                look.verdict = Verdict::Repaired;
                look.reason = std::move(damage);
            }
            look.record = std::move(record);
        } catch (const std::exception& error) {
            look.reason = error.what();
        } catch (...) {
            look.reason = "an unknown failure";
        }
        while (!look.reason.empty() && look.reason.back() == '.') look.reason.pop_back();
        return look;
    }

    static std::string Describe(const Look& look)
    {
        switch (look.verdict) {
        case Verdict::Newer:
            return "was written by a newer version of the game (save version " + std::to_string(look.version) + ")";
        case Verdict::Old:
            return "is too old to keep (save version " + std::to_string(look.version) + ")";
        case Verdict::Extra:
            return "holds " + look.reason;
        case Verdict::Repaired:
            return "is damaged inside a record (" + look.reason + ")";
        default:
            return "is damaged (" + look.reason + ")";
        }
    }
    static std::string TagOf(const Look& look)
    {
        if (look.verdict == Verdict::Newer) return "newer_v" + std::to_string(look.version);
        if (look.verdict == Verdict::Old) return "old_v" + std::to_string(look.version);
        return "damaged";
    }

    // Moves an unusable file aside; the part of the log line that says where it went.
    std::string PutAside(const std::string& fileName, const Look& look, bool& moved)
    {
        std::string failure;
        auto aside = _storage.SetAside(fileName, TagOf(look), failure);
        moved = aside.has_value();
        if (moved) return "\"" + fileName + "\" " + Describe(look) + " and is kept as \"" + *aside + "\"";
        return "\"" + fileName + "\" " + Describe(look) + " and can't be moved aside (" + failure +
               "), so this run won't write over it";
    }

    // A copy of a file that stays in use; the part of the log line that says so.
    std::string KeepCopy(const std::string& fileName)
    {
        std::string failure;
        auto copy = _storage.CopyAside(fileName, "damaged", failure);
        return copy ? "a copy is kept as \"" + *copy + "\"" : "no copy could be kept (" + failure + ")";
    }

    // The main file read past damage inside it: the backup when it reads whole, else the main
    // file's readable part. Neither way does the main file become the backup.
    std::shared_ptr<T> LoadRepaired(int slot, const Look& main)
    {
        const std::string mainName = GetFileName(slot, false);
        const std::string backupName = GetFileName(slot, true);
        const std::string told = "\"" + mainName + "\" " + Describe(main) + "; " + KeepCopy(mainName);
        Look backup = Examine(backupName);
        if (backup.verdict == Verdict::Good) {
            Engine::Log::Warning(told + " and the progress of \"" + backupName + "\" is restored.");
            return backup.record;
        }
        // Read again, so the bytes cached are the ones in use.
        Look again = Examine(mainName);
        Engine::Log::Warning(told + "; \"" + backupName + "\" is " +
                             (backup.verdict == Verdict::Missing ? "missing" : "not whole either") +
                             ", so the readable progress is used and the backup is left as it is.");
        return again.record ? again.record : main.record;
    }

    std::shared_ptr<T> LoadWithRecovery(int slot)
    {
        _cleanMain.erase(slot);
        _keptMain.erase(slot);
        const std::string mainName = GetFileName(slot, false);
        const std::string backupName = GetFileName(slot, true);

        Look main = Examine(mainName);
        if (main.verdict == Verdict::Good) {
            _cleanMain.insert(slot);
            return main.record;
        }
        if (main.verdict == Verdict::Extra) {
            std::string failure;
            auto copy = _storage.CopyAside(mainName, "extra", failure);
            Engine::Log::Warning("\"" + mainName + "\" " + Describe(main) + "; its record is used, " +
                                 (copy ? "a copy is kept as \"" + *copy + "\"" : "but no copy could be kept (" + failure + ")") +
                                 " and the backup is left as it is.");
            return main.record;
        }

        if (main.verdict == Verdict::Repaired) return LoadRepaired(slot, main);

        std::string told = "\"" + mainName + "\" is missing";
        bool badMain = main.verdict != Verdict::Missing;
        if (badMain) {
            bool moved = false;
            told = PutAside(mainName, main, moved);
            if (!moved) _keptMain.insert(slot);
        }

        Look backup = Examine(backupName);
        if (backup.verdict == Verdict::Good || backup.verdict == Verdict::Extra) {
            Engine::Log::Warning(told + "; the progress of \"" + backupName + "\" is restored.");
            return backup.record;
        }
        if (backup.verdict == Verdict::Repaired) {
            Engine::Log::Warning(told + "; \"" + backupName + "\" " + Describe(backup) + ", " +
                                 KeepCopy(backupName) + " and its readable progress is restored.");
            return backup.record;
        }
        if (backup.verdict == Verdict::Missing) {
            if (!badMain) return nullptr; // a first run
            auto line = told + "; there is no backup, so the game starts without this save.";
            if (main.verdict == Verdict::Damaged)
                Engine::Log::Error(line);
            else
                Engine::Log::Warning(line);
            return nullptr;
        }
        bool moved = false;
        Engine::Log::Error(told + "; " + PutAside(backupName, backup, moved) + "; the game starts without this save.");
        return nullptr;
    }

    Storage::BinaryStorage _storage;
    std::shared_ptr<Engine::BackgroundFileWriter> _writer;
    std::set<int> _cleanMain;
    std::set<int> _keptMain;
};

} // namespace Korrin::Saves
