#pragma once

#include "engine/core/CloneMap.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/Torvik/IControlSkinDataSource.h"

namespace DragRacing {

// The nitro bottle of a control skin: its fill is the nitro left; once spent it hides for the
// rest of the race.
class SimpleNitroDecorator final : public Engine::Component, public IControlSkinDataConsumer {
public:
    void Bind(IControlSkinDataSource* source) override { _source = source; }
    void SetProgress(float p);

    Engine::Ref<Engine::Image> _progress;

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;
    void OnEnable() override { Refresh(); }
    void OnUpdate() override { Refresh(); }

private:
    void Refresh();

    IControlSkinDataSource* _source = nullptr;
    bool _hadNitro = false;
};

} // namespace DragRacing
