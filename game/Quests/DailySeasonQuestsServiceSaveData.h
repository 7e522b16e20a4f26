/*
 * Gives the daily section its own type and a Load that fills it through the base's protected
 * LoadInternal; it adds no fields, so the shared layout applies.
 */
#pragma once

#include "game/Quests/PeriodicQuestsServiceSaveData.h"

namespace DragRacing::Quests {

// The daily season quests' section.
class DailySeasonQuestsServiceSaveData : public PeriodicQuestsServiceSaveData {
public:
    static DailySeasonQuestsServiceSaveData Load(Engine::BinaryReader& reader)
    {
        DailySeasonQuestsServiceSaveData data;
        data.LoadInternal(reader);
        return data;
    }
};

} // namespace DragRacing::Quests
