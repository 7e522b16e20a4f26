/*
 * Loads, saves, clears and deletes the three records, passing over one whose repository is null.
 * Loading is a chain of callbacks, settings, then shared, then slot, because the shared record
 * decides CurrentSlot. Saving takes records built by a derived class, writes them in that same
 * order and publishes each one stored. The record members are set by loads and clears; a save
 * doesn't assign them itself. The load callbacks hold a plain pointer to the manager, so it must
 * outlive them.
 */
#pragma once

#include <functional>
#include <memory>

#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Saves/BaseAppSettingsSaveData.h"
#include "framework/Saves/IAppSettingsSaveProvider.h"
#include "framework/Saves/ISaveDataRepository.h"
#include "framework/Saves/ISaveable.h"

namespace Korrin::Saves {

// Keeps three kinds of records, each behind its own repository: the application settings,
// one shared record and numbered slot records. Loaded and saved records are published in the
// Application scope, where the services that own their content read them.
template <class TSettings, class TShared, class TSlot>
class BaseSaveDataManager : public ISaveable, public IAppSettingsSaveProvider {
public:
    using Callback = std::function<void()>;

    std::int32_t CurrentSlot = 0;
    std::shared_ptr<TSettings> SettingsSaveData;
    std::shared_ptr<TShared> SlotSharedSaveData;
    std::shared_ptr<TSlot> SlotSaveData;

    bool Save(bool invokeCloudSave) override { return SaveRecords(invokeCloudSave); }
    // Null until a settings load has delivered a record, and again after ClearSettingsSaveData.
    std::shared_ptr<BaseAppSettingsSaveData> GetAppSettingsSaveData() override { return SettingsSaveData; }

    // These build the records to write. SaveRecords calls one only when its repository is set, so
    // building may have side effects only on a real write.
    virtual std::shared_ptr<TSettings> GetSettingsSaveData() = 0;
    virtual std::shared_ptr<TShared> GetSlotSharedSaveData() = 0;
    virtual std::shared_ptr<TSlot> GetSlotSaveData() = 0;
    virtual int SettingsSaveSlot() const { return SAVE_SLOT_SETTINGS; }
    virtual int SlotSharedSaveSlot() const { return SAVE_SLOT_SHARED; }
    // Slots run from 0 to SlotsCount() - 1. At the default 0, DeleteAllSlotsSaveData deletes
    // nothing and just calls back.
    virtual int SlotsCount() const { return 0; }

    // Without loadSlotData the chain ends after the shared record, and SlotSaveData keeps whatever
    // it held before.
    virtual void Load(Callback callback, bool loadSlotData)
    {
        LoadSettingsData([this, callback, loadSlotData] {
            LoadSlotSharedData([this, callback, loadSlotData] {
                if (loadSlotData)
                    LoadSlotData(callback);
                else if (callback)
                    callback();
            });
        });
    }

    // The delete methods touch storage only: the record in memory and the published one stay until
    // the matching Clear method runs.
    virtual void DeleteSettingsSaveData(bool includeBackup, Callback callback)
    {
        DeleteFrom(_settingsRepository.get(), SettingsSaveSlot(), includeBackup, callback);
    }
    virtual void DeleteSharedSaveData(bool includeBackup, Callback callback)
    {
        DeleteFrom(_slotSharedRepository.get(), SlotSharedSaveSlot(), includeBackup, callback);
    }
    virtual void DeleteSlotSaveData(int slot, bool includeBackup, Callback callback)
    {
        DeleteFrom(_slotRepository.get(), slot, includeBackup, callback);
    }
    void DeleteAllSlotsSaveData(bool includeBackup, Callback callback) { DeleteSlotsFrom(0, includeBackup, callback); }

    virtual void LoadSettingsData(Callback callback)
    {
        // A missing repository counts as done, and the callback must still run, or the chain in
        // Load would stop here.
        if (!_settingsRepository) return Call(callback);
        _settingsRepository->Load(SettingsSaveSlot(), [this, callback](std::shared_ptr<TSettings> record) {
            SettingsSaveData = record;
            Publish(record);
            Call(callback);
        });
    }
    virtual void LoadSlotSharedData(Callback callback)
    {
        if (!_slotSharedRepository) return Call(callback);
        _slotSharedRepository->Load(SlotSharedSaveSlot(), [this, callback](std::shared_ptr<TShared> record) {
            SetLoadedShared(record);
            Call(callback);
        });
    }
    virtual void LoadSlotData(Callback callback)
    {
        if (!_slotRepository) return Call(callback);
        // CurrentSlot is read at this moment, so the shared record has to be loaded, or the slot
        // chosen, beforehand.
        _slotRepository->Load(CurrentSlot, [this, callback](std::shared_ptr<TSlot> record) {
            SlotSaveData = record;
            Publish(record);
            Call(callback);
        });
    }

    virtual void ClearSettingsSaveData()
    {
        SettingsSaveData = nullptr;
        Publish(SettingsSaveData);
    }
    virtual void ClearSlotSharedData()
    {
        SlotSharedSaveData = nullptr;
        // The slot number came from the shared record, so it falls back to 0 together with it.
        CurrentSlot = 0;
        Publish(SlotSharedSaveData);
    }
    virtual void ClearSlotData()
    {
        SlotSaveData = nullptr;
        Publish(SlotSaveData);
    }

protected:
    // Builds and writes each record in turn. A record is published as the saved one only when
    // it reached storage; a failed write is reported by the answer (and logged by the storage).
    bool SaveRecords(bool /*invokeCloudSave*/)
    {
        bool saved = true;
        // SaveTo stands left of && so that it runs even after an earlier failure; the other way
        // round, one failed record would keep the later ones from being written.
        if (_settingsRepository) saved = SaveTo(*_settingsRepository, SettingsSaveSlot(), GetSettingsSaveData()) && saved;
        // Asked before the shared record is built; a refused write is skipped and doesn't make the
        // answer false.
        if (_slotSharedRepository && SharedWritesAllowed())
            saved = SaveTo(*_slotSharedRepository, SlotSharedSaveSlot(), GetSlotSharedSaveData()) && saved;
        if (_slotRepository) saved = SaveTo(*_slotRepository, CurrentSlot, GetSlotSaveData()) && saved;
        return saved;
    }

    // False while the shared file on disk must not be replaced (see the game's manager).
    virtual bool SharedWritesAllowed() const { return true; }

    void SetLoadedShared(std::shared_ptr<TShared> record)
    {
        SlotSharedSaveData = record;
        // A shared record naming slot 2 makes the following LoadSlotData read slot 2; with no
        // record, slot 0 is used.
        CurrentSlot = record ? record->CurrentSlot : 0;
        Publish(record);
    }

    template <class T>
    static void Publish(std::shared_ptr<T> record)
    {
        // Registered under the record's own type T, so a service has to ask for that type and not
        // for a base class.
        Architecture::AppServiceLocator::Instance().Register<T>(record, Architecture::ServiceLocatorScope::Application);
    }

    std::shared_ptr<ISaveDataRepository<TSettings>> _settingsRepository;
    std::shared_ptr<ISaveDataRepository<TShared>> _slotSharedRepository;
    std::shared_ptr<ISaveDataRepository<TSlot>> _slotRepository;

private:
    template <class T>
    static bool SaveTo(ISaveDataRepository<T>& repository, int slot, std::shared_ptr<T> record)
    {
        bool saved = false;
        // The lambda writes to a local by reference, which relies on the repository calling back
        // before Save returns. If it never calls back, the record counts as not saved.
        repository.Save(slot, record, [&saved](bool ok) { saved = ok; });
        if (saved) Publish(record);
        return saved;
    }
    static void Call(const Callback& callback)
    {
        if (callback) callback();
    }
    template <class T>
    static void DeleteFrom(ISaveDataRepository<T>* repository, int slot, bool includeBackup, Callback callback)
    {
        if (!repository) return;
        // The backup goes only after the main file's deletion has called back, and the caller
        // hears once, at the end. The raw pointer is valid as long as the manager keeps its
        // repository.
        repository->Delete(slot, [repository, slot, includeBackup, callback] {
            if (includeBackup)
                repository->DeleteBackup(slot, callback);
            else
                Call(callback);
        });
    }
    void DeleteSlotsFrom(int slot, bool includeBackup, Callback callback)
    {
        if (slot >= SlotsCount() || !_slotRepository) return Call(callback);
        // Each slot's deletion starts the next: with SlotsCount() at 3, slots 0, 1 and 2 go in
        // turn, then slot 3 ends the chain and calls back. An override of DeleteSlotSaveData must
        // therefore run its callback.
        DeleteSlotSaveData(slot, includeBackup,
                           [this, slot, includeBackup, callback] { DeleteSlotsFrom(slot + 1, includeBackup, callback); });
    }
};

} // namespace Korrin::Saves
