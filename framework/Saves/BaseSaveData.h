#pragma once

#include <cstdint>

namespace Korrin::Saves {

// The root of every persistent record: the version it was written with (or will be).
class BaseSaveData {
public:
    virtual ~BaseSaveData() = default;

    std::int32_t Version = 0;
};

} // namespace Korrin::Saves
