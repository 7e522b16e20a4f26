#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Curve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector2.h"
#include "game/Cars/CarPackData.h"

namespace DragRacing::UI::Claim {

// What an opened pack held, flown in from the spawn point: the car of a car pack, else one part
// per target point. Its waits run on real time, so a paused game (time scale 0) never holds a
// claim the player is confirming.
class ClaimPackContentAnimation final : public Engine::Component {
public:
    using Completed = std::function<void()>;
    static constexpr const char* DECAL_NAME = "Shared_16_";

    void Play(std::shared_ptr<Cars::CarPackData> pack, Completed onCompleted);
    // Destroys every spawned item at once, last first.
    void Clear();

    // Set by the scene builder.
    Engine::Ref<Engine::GameObject> _spawnPoint;
    std::vector<Engine::Vector2> _targetPoints; // positions under the spawn point's parent
    float _spawnInterval = 0.15f;
    Engine::Ref<Engine::GameObject> _carPartTemplate;
    Engine::Ref<Engine::GameObject> _colorPartTemplate;
    Engine::Ref<Engine::GameObject> _decalPartTemplate;
    Engine::Ref<Engine::GameObject> _carDesignTemplate;
    Engine::Curve _translationCurve = Engine::Curve::EaseInOut(0, 0, 1, 1);
    float _translationDuration = 0.4f;

private:
    static Engine::Routine PlayRoutine(Engine::Ref<ClaimPackContentAnimation> self, std::shared_ptr<Cars::CarPackData> pack);
    static Engine::Routine Fly(Engine::Ref<Engine::GameObject> item, Engine::Vector2 from, Engine::Vector2 to, Engine::Curve curve,
                               float duration);
    Engine::GameObject* Spawn(const Engine::GameObject* original);
    const Engine::GameObject* PartTemplate(const Cars::CarDesignPartData& part) const;

    Completed _callback;
    std::shared_ptr<Cars::CarPackData> _packData;
    Engine::RoutineHandle _routine;
};

} // namespace DragRacing::UI::Claim
