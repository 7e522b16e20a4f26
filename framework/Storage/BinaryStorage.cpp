/*
 * Maps file names to paths under one folder and turns exceptions from the engine's file calls into
 * return values. Save, ReadInto and Copy log the error, while TryRead, SetAside and CopyAside hand
 * it back as a reason. Save, Serialize, ReadInto and TryRead share _cachedRawData; each puts a new
 * immutable buffer there, so a pointer handed out earlier keeps its own bytes.
 */
#include "framework/Storage/BinaryStorage.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/FileStorage.h"

namespace Korrin::Storage {

std::filesystem::path BinaryStorage::PathOf(const std::string& fileName) const
{
    return std::filesystem::path(StoragePath) / fileName; // an absolute name stays as it is
}

void BinaryStorage::LogFailure(const std::string& operation, const std::string& fileName, const std::exception& error)
{
    Engine::Log::Error("[BinaryStorage] Can't " + operation + " " + fileName + ": " + error.what());
}

bool BinaryStorage::Exists(const std::string& fileName) const
{
    // True for anything but Missing, so it doesn't promise that the entry can be read.
    return Engine::FileStorage::Probe(PathOf(fileName)).kind != Engine::FileStorage::Kind::Missing;
}

bool BinaryStorage::Save(const std::string& fileName, const std::optional<Bytes>& bytes)
{
    if (!bytes) return true;
    // Cached before the write: after a failed save the cache holds the new bytes while the file
    // keeps the old ones.
    _cachedRawData = std::make_shared<const Bytes>(*bytes);
    try {
        Engine::FileStorage::WriteIfChanged(PathOf(fileName), *_cachedRawData);
        return true;
    } catch (const std::exception& error) {
        LogFailure("save", fileName, error);
        return false;
    }
}

bool BinaryStorage::Save(const std::string& fileName, const IBinaryData& data)
{
    // The record is serialised before anything else is touched, so one that throws leaves both the
    // file and the cache as they were.
    std::optional<Bytes> bytes;
    try {
        bytes = data.Serialize();
    } catch (const std::exception& error) {
        LogFailure("save", fileName, error);
        return false;
    } catch (...) {
        LogFailure("save", fileName, UnknownFailure());
        return false;
    }
    return Save(fileName, bytes);
}

std::shared_ptr<const BinaryStorage::Bytes> BinaryStorage::Serialize(const std::string& fileName, const IBinaryData& data)
{
    try {
        // Nothing is written here; fileName only serves the log. A throw comes before the
        // assignment, so the earlier cache stays.
        _cachedRawData = std::make_shared<const Bytes>(data.Serialize());
        return _cachedRawData;
    } catch (const std::exception& error) {
        LogFailure("save", fileName, error);
    } catch (...) {
        LogFailure("save", fileName, UnknownFailure());
    }
    return nullptr;
}

bool BinaryStorage::ReadInto(const std::string& fileName)
{
    try {
        // A failed read leaves the cache unchanged, which is why TryLoad empties it before calling
        // this.
        _cachedRawData = std::make_shared<const Bytes>(Engine::FileStorage::ReadAll(PathOf(fileName), MaxFileSize));
        return true;
    } catch (const std::exception& error) {
        LogFailure("read", fileName, error);
        return false;
    }
}

void BinaryStorage::Delete(const std::string& fileName)
{
    std::error_code ec;
    std::filesystem::path path = PathOf(fileName);
    if (!Exists(fileName)) return; // a link to nowhere is removed too
    // remove answers false without an error code when the entry vanished after the check above;
    // only a set code is a failure worth logging.
    if (!std::filesystem::remove(path, ec) && ec)
        LogFailure("delete", fileName, std::system_error(ec));
}

// Works on a local buffer, so CachedRawData is not changed by a copy. A missing source leaves an
// existing copy in place.
void BinaryStorage::Copy(const std::string& sourceFileName, const std::string& copyFileName)
{
    if (!Exists(sourceFileName)) return;
    try {
        // Through the atomic write, so a copy that fails half way never damages the old copy.
        auto bytes = Engine::FileStorage::ReadAll(PathOf(sourceFileName), MaxFileSize);
        Engine::FileStorage::WriteIfChanged(PathOf(copyFileName), bytes);
    } catch (const std::exception& error) {
        // The source goes into the operation text, so the line reads like "Can't copy a.dat to
        // b.dat: ...".
        LogFailure("copy " + sourceFileName + " to", copyFileName, error);
    }
}

namespace {

// The what() of a filesystem error usually carries paths as well; the code's message gives the
// cause alone.
std::string ReasonOf(const std::exception& error)
{
    if (auto* system = dynamic_cast<const std::system_error*>(&error)) return system->code().message();
    return error.what();
}

} // namespace

bool BinaryStorage::TryRead(const std::string& fileName, std::shared_ptr<const Bytes>& data, std::string& reason)
{
    // Cleared first, because a false answer with an empty reason means a missing file; a reason
    // left from an earlier call would read as a failure.
    data.reset();
    reason.clear();
    if (!Exists(fileName)) return false;
    try {
        _cachedRawData = std::make_shared<const Bytes>(Engine::FileStorage::ReadAll(PathOf(fileName), MaxFileSize));
        data = _cachedRawData;
        return true;
    } catch (const std::exception& error) {
        reason = ReasonOf(error);
        return false;
    }
}

std::optional<std::string> BinaryStorage::SetAside(const std::string& fileName, const std::string& tag, std::string& reason)
{
    try {
        return Engine::FileStorage::SetAside(PathOf(fileName), tag).filename().string();
    } catch (const std::exception& error) {
        reason = ReasonOf(error);
        return std::nullopt;
    }
}

std::optional<std::string> BinaryStorage::CopyAside(const std::string& fileName, const std::string& tag, std::string& reason)
{
    try {
        // The size limit applies here since the bytes are copied; the rename in SetAside takes
        // none.
        return Engine::FileStorage::CopyAside(PathOf(fileName), tag, MaxFileSize).filename().string();
    } catch (const std::exception& error) {
        reason = ReasonOf(error);
        return std::nullopt;
    }
}

} // namespace Korrin::Storage
