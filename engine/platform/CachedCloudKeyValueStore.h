#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/ICloudKeyValueStore.h"

namespace Engine {

// The cache and exchange both local stores share: the game reads and writes the cache; a
// synchronisation sends the keys written or removed since the last one to the cloud side and
// takes every other key the cloud holds differently, reporting those as changed by the server.
class CachedCloudKeyValueStore : public ICloudKeyValueStore {
public:
    struct Value {
        bool IsText = false;
        std::vector<std::uint8_t> Data;
        bool operator==(const Value&) const = default;
    };
    using Values = std::map<std::string, Value>;

    void SetString(const std::string& key, const std::string& value) override;
    std::optional<std::string> GetString(const std::string& key) const override;
    void SetBytes(const std::string& key, const std::vector<std::uint8_t>& value) override;
    std::optional<std::vector<std::uint8_t>> GetBytes(const std::string& key) const override;
    std::optional<std::vector<std::uint8_t>> GetCloudBytes(const std::string& key) const override;
    void Remove(const std::string& key) override;

protected:
    // Writes are kept only while something can be sent.
    virtual bool AcceptsWrites() const { return true; }
    // Reads the whole cloud side; false when it can't be reached.
    virtual bool ReadRemote(Values& values) = 0;
    virtual bool WriteRemote(const Values& values) = 0;

    // One exchange with the cloud side; the keys it changed locally.
    bool Exchange(std::vector<std::string>& changed);
    // Raises the notifications and calls `reported` on the main loop.
    void Report(bool success, std::vector<std::string> changed, std::function<void(bool)> reported);

private:
    Values _local;
    Values _cloud;
    std::set<std::string> _written;
    std::set<std::string> _removed;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace Engine
