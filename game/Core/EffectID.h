#pragma once

#include <cstdint>

// Generated from the RPG content: each constant is the ID of the record it is named after.
// Saves refer to these ids; never renumber them.

namespace Korrin::RPG::Generated {

	struct EffectID final {
		static constexpr std::int32_t Initialize_Account = 5;
	};

} // namespace Korrin::RPG::Generated
