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
    std::error_code ec;
    return std::filesystem::is_regular_file(PathOf(fileName), ec);
}

bool BinaryStorage::Save(const std::string& fileName, const std::optional<Bytes>& bytes)
{
    if (!bytes) return true;
    _cachedRawData = std::make_shared<const Bytes>(*bytes);
    try {
        Engine::FileStorage::WriteAtomic(PathOf(fileName), *_cachedRawData);
        return true;
    } catch (const std::exception& error) {
        LogFailure("save", fileName, error);
        return false;
    }
}

bool BinaryStorage::Save(const std::string& fileName, const IBinaryData& data)
{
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

bool BinaryStorage::ReadInto(const std::string& fileName)
{
    try {
        _cachedRawData = std::make_shared<const Bytes>(Engine::FileStorage::ReadAll(PathOf(fileName)));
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
    if (!std::filesystem::exists(path, ec)) return;
    if (!std::filesystem::remove(path, ec) && ec)
        LogFailure("delete", fileName, std::system_error(ec));
}

void BinaryStorage::Copy(const std::string& sourceFileName, const std::string& copyFileName)
{
    if (!Exists(sourceFileName)) return;
    try {
        // Through the atomic write, so a copy that fails half way never damages the old copy.
        auto bytes = Engine::FileStorage::ReadAll(PathOf(sourceFileName));
        Engine::FileStorage::WriteAtomic(PathOf(copyFileName), bytes);
    } catch (const std::exception& error) {
        LogFailure("copy " + sourceFileName + " to", copyFileName, error);
    }
}

} // namespace Korrin::Storage
