#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Korrin::Storage {

// A record with its own binary form. Made empty by its default constructor, filled by Load;
// Load throws on damaged bytes and the storage that owns the file decides what that means.
class IBinaryData {
public:
    virtual ~IBinaryData() = default;
    virtual std::int32_t SerializeVersion() const = 0;
    virtual std::vector<std::uint8_t> Serialize() const = 0;
    virtual void Load(const std::vector<std::uint8_t>& bytes) = 0;
    // Bytes the last Load left after the record's end: a file of this build's version (or an
    // older one) that holds more has been added to since it was written.
    virtual std::size_t UnreadBytes() const { return 0; }
    // What the last Load read past as damaged, a part that the game drops or starts afresh
    // when it uses the record; empty when the record read whole.
    virtual std::string DamageReadPast() const { return {}; }
};

} // namespace Korrin::Storage
