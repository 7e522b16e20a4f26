#pragma once

#include <functional>
#include <memory>

namespace Korrin::Saves {

// Slot numbers: -2 the settings, -1 the shared record, 0 and up the numbered slots.
inline constexpr int SAVE_SLOT_SETTINGS = -2;
inline constexpr int SAVE_SLOT_SHARED = -1;

// Where records of one type live. Every operation calls back inside the call, when a callback
// is given. Save answers whether the record really reached storage.
template <class T>
class ISaveDataRepository {
public:
    using SavedCallback = std::function<void(bool)>;
    using LoadedCallback = std::function<void(std::shared_ptr<T>)>;
    using DoneCallback = std::function<void()>;

    virtual ~ISaveDataRepository() = default;

    virtual void Save(int slot, std::shared_ptr<T> data, SavedCallback callback) = 0;
    virtual void Load(int slot, LoadedCallback callback) = 0;
    virtual void Delete(int slot, DoneCallback callback) = 0;
    virtual void CreateBackup(int slot, DoneCallback callback) = 0;
    virtual void DeleteBackup(int slot, DoneCallback callback) = 0;
};

} // namespace Korrin::Saves
