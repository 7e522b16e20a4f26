#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "framework/Core/BaseActorComponent.h"
#include "framework/Core/TransformComponent.h"
#include "framework/RPG/Movements/MovementType.h"
#include "framework/RPG/RPGAttributeEntity.h"
#include "framework/RPG/RPGAttributesComponent.h"
#include "framework/RPG/RPGTagsComponent.h"

namespace Korrin::RPG::Movements {

// Moves and turns the actor's transform straight towards a point, a followed transform or a
// direction, at the speeds its attributes give; an immobilising tag stops both.
class MovementComponent : public Core::BaseActorComponent {
public:
    // Closer than this counts as arrived (and as not moved).
    static constexpr float Epsilon = 0.00001f;

    MovementComponent();

    Engine::Transform& CachedTransform() const;
    Movements::MovementType MovementType() const { return _movementType; }
    void SetMovementType(Movements::MovementType type);
    float SneakingSpeed() const { return SpeedOf(_sneakingSpeed.get()); }
    float WalkingSpeed() const { return SpeedOf(_walkingSpeed.get()); }
    float RunningSpeed() const { return SpeedOf(_runningSpeed.get()); }
    float RotationSpeed() const { return SpeedOf(_rotationSpeed.get()); }
    bool InMovement() const { return _inMovement; }
    void SetInMovement(bool value);
    // The targets are held through their objects, so a destroyed target reads as none.
    Engine::Transform* FollowTarget() const;
    Engine::Transform* LookTarget() const;
    const Engine::Vector3& MoveToPosition() const { return _moveToPosition; }
    const Engine::Vector3& LookToPosition() const { return _lookToPosition; }

    void Initialize() override;
    void InitializeDependencies() override;

    virtual bool CanUpdatePosition() const { return CanMove(); }
    virtual bool CanUpdateRotation() const { return CanRotate(); }
    virtual void UpdateMovement(float deltaTime);
    virtual void UpdateFollowTargetPosition();
    virtual void UpdateLookTargetPosition();
    virtual void UpdatePosition(float deltaTime);
    virtual void UpdateRotation(float deltaTime);
    virtual bool CanMove() const;
    virtual bool CanRotate() const;
    virtual void MoveToDirection(Engine::Vector3 direction, float deltaTime);
    virtual void MoveTo(Engine::Vector3 position);
    virtual void Stay();
    virtual void Follow(Engine::Transform* target, bool move, bool look);
    virtual void LookForward();
    virtual void LookDirection(Engine::Vector3 direction, bool instant);
    virtual void LookTo(Engine::Vector3 position, bool instant);
    virtual void TeleportTo(Engine::Vector3 position);
    virtual void ActualizeCurrentSpeed();

    Engine::Event<bool> OnInMovementChanged;
    Engine::Event<Engine::Vector3> Teleported;
    float CurrentSpeed = 0;

    // Set by the scene builder.
    Engine::Ref<Core::TransformComponent> _transformModule;
    Engine::Ref<RPGAttributesComponent> _attributesModule;
    Engine::Ref<RPGTagsComponent> _tagsModule;
    std::shared_ptr<RPGAttributeEntity> _sneakingSpeed;
    std::shared_ptr<RPGAttributeEntity> _walkingSpeed;
    std::shared_ptr<RPGAttributeEntity> _runningSpeed;
    std::shared_ptr<RPGAttributeEntity> _rotationSpeed;
    RPGTagsComponent::TagList _immobilizationTags;
    Movements::MovementType _movementType = Movements::MovementType::Walking;

protected:
    void OnUpdate() override;
    // The facing that looks at position from the actor's own height, about the world up.
    Engine::Quaternion FlatLookRotation(Engine::Vector3 position, bool& valid) const;
    // InMovement from this frame's displacement, then the frame's position is remembered.
    void RecordDisplacement(bool deriveInMovement);

    bool _inMovement = true;
    Engine::Vector3 _moveToPosition;
    Engine::Vector3 _lookToPosition;
    Engine::Vector3 _lastPosition;
    Engine::Ref<Engine::GameObject> _followTarget;
    Engine::Ref<Engine::GameObject> _lookTarget;

private:
    float SpeedOf(const RPGAttributeEntity* attribute) const;
};

} // namespace Korrin::RPG::Movements
