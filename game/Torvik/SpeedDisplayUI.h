#pragma once

#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/TextLabel.h"
#include "game/Torvik/IControlSkinDataSource.h"

namespace DragRacing {

// Speed in the player's unit with the gear beside it.
class SpeedDisplayUI final : public Engine::Component, public IControlSkinDataConsumer {
public:
    void Bind(IControlSkinDataSource* source) override { _source = source; }

    // Set by the scene builder; useMph follows the settings once the display starts.
    bool useMph = false;
    Engine::Ref<Engine::TextLabel> label;
    Engine::Ref<Engine::TextLabel> units;
    Engine::Ref<Engine::TextLabel> gear;
    int decimals = 0;

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;
    void OnStart() override;
    void OnUpdate() override;

private:
    IControlSkinDataSource* _source = nullptr;
};

} // namespace DragRacing
