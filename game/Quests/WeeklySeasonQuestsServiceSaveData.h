/*
 * Loads the weekly section through the shared periodic base; the type adds no fields, only a Load
 * that returns the weekly type.
 */
#pragma once

#include "game/Quests/PeriodicQuestsServiceSaveData.h"

namespace DragRacing::Quests {

// The weekly season quests' section.
class WeeklySeasonQuestsServiceSaveData : public PeriodicQuestsServiceSaveData {
public:
    static WeeklySeasonQuestsServiceSaveData Load(Engine::BinaryReader& reader)
    {
        WeeklySeasonQuestsServiceSaveData data;
        data.LoadInternal(reader);
        return data;
    }
};

} // namespace DragRacing::Quests
