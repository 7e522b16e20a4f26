#pragma once

#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Storage/IBinaryData.h"

namespace Korrin::Storage {

// Files in one folder. No file-system failure escapes: each is logged as an error with its
// own text and reported as false. Saves replace a file atomically, so a failed save leaves the
// previous file as it was.
class BinaryStorage final {
public:
    using Bytes = std::vector<std::uint8_t>;

    // Far above any real save; a larger file counts as damaged and is never read whole.
    static constexpr std::uintmax_t DefaultMaxFileSize = 16u << 20;

    explicit BinaryStorage(std::string storagePath) : StoragePath(std::move(storagePath)) {}

    const std::string StoragePath;
    std::uintmax_t MaxFileSize = DefaultMaxFileSize;
    // The bytes of the last file written or read through this object.
    const std::shared_ptr<const Bytes>& CachedRawData() const { return _cachedRawData; }

    // Any entry under the name, a FIFO or a dangling link included.
    bool Exists(const std::string& fileName) const;
    // Absent bytes write nothing and answer true. A file that already holds exactly the bytes
    // is not rewritten.
    bool Save(const std::string& fileName, const std::optional<Bytes>& bytes);
    bool Save(const std::string& fileName, const IBinaryData& data);
    // The record's bytes, cached as if written, for a writer on another thread to store;
    // nothing (logged) when the record can't be serialised.
    std::shared_ptr<const Bytes> Serialize(const std::string& fileName, const IBinaryData& data);
    // Reads the file into a new T; false (output and data empty) when it is missing or
    // can't be read, and then the file is left as it is.
    template <class T>
    bool TryLoad(const std::string& fileName, std::unique_ptr<T>& output, std::shared_ptr<const Bytes>& data);
    void Delete(const std::string& fileName);
    // Skipped when the copy already holds the source's bytes.
    void Copy(const std::string& sourceFileName, const std::string& copyFileName);

    // For a caller that decides itself what a bad file means; these log nothing. TryRead
    // answers false with an empty reason when the file is missing, and with the reason (never
    // the bytes) when it can't be used; read bytes become CachedRawData.
    bool TryRead(const std::string& fileName, std::shared_ptr<const Bytes>& data, std::string& reason);
    // The file renamed, or copied, to "<stem>_<tag>_<time>[_n]<ext>" without replacing
    // anything; the new name, or nothing with the reason.
    std::optional<std::string> SetAside(const std::string& fileName, const std::string& tag, std::string& reason);
    std::optional<std::string> CopyAside(const std::string& fileName, const std::string& tag, std::string& reason);

    std::filesystem::path PathOf(const std::string& fileName) const;

private:
    // Reads the whole file into CachedRawData; false and logged on failure.
    bool ReadInto(const std::string& fileName);
    static void LogFailure(const std::string& operation, const std::string& fileName, const std::exception& error);
    // For a record that throws something other than an exception object.
    static std::runtime_error UnknownFailure() { return std::runtime_error("an unknown failure"); }

    std::shared_ptr<const Bytes> _cachedRawData;
};

template <class T>
bool BinaryStorage::TryLoad(const std::string& fileName, std::unique_ptr<T>& output, std::shared_ptr<const Bytes>& data)
{
    _cachedRawData.reset();
    output.reset();
    data.reset();
    if (!Exists(fileName)) return false;
    if (!ReadInto(fileName)) return false;
    try {
        auto record = std::make_unique<T>();
        record->Load(*_cachedRawData);
        output = std::move(record);
        data = _cachedRawData;
        return true;
    } catch (const std::exception& error) {
        // The bytes read stay cached so the caller can keep the damaged copy aside.
        LogFailure("load", fileName, error);
        return false;
    } catch (...) {
        LogFailure("load", fileName, UnknownFailure());
        return false;
    }
}

} // namespace Korrin::Storage
