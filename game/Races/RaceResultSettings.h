#pragma once

#include <cstdint>
#include <memory>

namespace DragRacing::Races {

// The value the race-result digest mixes in, shared with the backend. It is a setting rather
// than a constant so a backend can rotate it without a new build; the default is the one this
// client has always used. It is never logged. The digest only shows that a record was not
// changed by accident on the way: anyone holding a client can compute it, so the backend must
// not treat it as proof of a real run.
class RaceResultSettings {
public:
    static constexpr std::int32_t DefaultIntegrityConstant = 0x2D5A7C31;

    std::int32_t IntegrityConstant = DefaultIntegrityConstant;

    // The settings registered in the Application scope, or the defaults when none are.
    static std::shared_ptr<RaceResultSettings> Current();
};

} // namespace DragRacing::Races
