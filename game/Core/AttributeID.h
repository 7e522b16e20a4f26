/*
 * Gives code compile-time names for the attribute numbers of the RPG content. The numbers rise but
 * have gaps, so they serve as lookup keys and not as positions in an array or as a range to loop
 * over.
 */
#pragma once

#include <cstdint>

// Generated from the RPG content: each constant is the ID of the record it is named after.
// Saves refer to these ids; never renumber them.

namespace Korrin::RPG::Generated {

	struct AttributeID final {
		static constexpr std::int32_t Fuel = 1;
		static constexpr std::int32_t FuelMax = 2;
		// Record 4 bears the name Zero; the id itself isn't 0.
		static constexpr std::int32_t Zero = 4;
		static constexpr std::int32_t CounterTournamentD = 76;
		static constexpr std::int32_t CounterCampaignD = 77;
		static constexpr std::int32_t CounterDuelD = 78;
		static constexpr std::int32_t Day = 104;
		// The C counters follow the order of the D ones, each 47 higher: 76 and 123, 77 and 124,
		// 78 and 125.
		static constexpr std::int32_t CounterTournamentC = 123;
		static constexpr std::int32_t CounterCampaignC = 124;
		static constexpr std::int32_t CounterDuelC = 125;
		static constexpr std::int32_t CounterAdFuelRefill = 140;
		static constexpr std::int32_t CounterTournamentAxel = 147;
		static constexpr std::int32_t CounterTournamentFoxy = 148;
		static constexpr std::int32_t CounterTournamentYoshi = 149;
		static constexpr std::int32_t CounterTournamentTomo = 150;
		static constexpr std::int32_t CounterTournamentFerry = 151;
		static constexpr std::int32_t CounterTournamentClaus = 152;
		static constexpr std::int32_t CounterTournamentTango = 153;
		static constexpr std::int32_t CounterTournamentHanzo = 154;
		static constexpr std::int32_t CounterAdOnlineTicketRefill = 155;
		static constexpr std::int32_t CounterOnlineTicketWins = 156;
		static constexpr std::int32_t CounterSponsorPayoutsClaims = 171;
		// This group continues here, away from 147 to 154, so a range test over those ids misses
		// 225 and 226.
		static constexpr std::int32_t CounterTournamentKaito = 225;
		static constexpr std::int32_t CounterTournamentDuke = 226;
		static constexpr std::int32_t CounterAdSeasonBoosterRefill = 227;
	};

} // namespace Korrin::RPG::Generated
