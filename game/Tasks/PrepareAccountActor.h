#pragma once

#include <memory>
#include <vector>

#include "framework/RPG/PrepareAccountActor.h"
#include "framework/RPG/RPGTagEntity.h"

namespace DragRacing::Actors {

// Fills the new account actor from the loaded shared save (wallet, progress flags, counters),
// or gives a first run its starting grant; then adds every default tag the account lacks.
// Saved entries the content no longer knows are handed back to the save manager, which writes
// them again unchanged.
class PrepareAccountActor final : public Korrin::RPG::PrepareAccountActor {
public:
    // The first-run grant: item 7 of rarity 4, level 0, amount 5.
    static constexpr std::int32_t FirstRunItemID = 7;
    static constexpr std::int32_t FirstRunRarityID = 4;
    static constexpr float FirstRunAmount = 5.0f;

    // Set by the scene builder: tags every account must have.
    std::vector<std::shared_ptr<Korrin::RPG::RPGTagEntity>> _defaultTags;

protected:
    Engine::Routine IE_TryApplySavedData(Korrin::RPG::AccountActor* accountActor) override;
};

} // namespace DragRacing::Actors
