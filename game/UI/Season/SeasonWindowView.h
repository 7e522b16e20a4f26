#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/Season/ISeasonWindowView.h"

namespace DragRacing::UI {

// The season window; its season parts show only while a season runs.
class SeasonWindowView : public Korrin::Architecture::MVP::View, public ISeasonWindowView {
public:
    void SetSeasonShowState(bool show) override
    {
        for (auto& part : seasonParts)
            if (auto* object = part.Get()) object->SetActive(show);
        for (auto& part : noSeasonParts)
            if (auto* object = part.Get()) object->SetActive(!show);
    }

    // Set by the scene builder; the second list is shown only while no season runs.
    std::vector<Engine::Ref<Engine::GameObject>> seasonParts;
    std::vector<Engine::Ref<Engine::GameObject>> noSeasonParts;
};

} // namespace DragRacing::UI
