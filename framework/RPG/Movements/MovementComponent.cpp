/*
 * Each frame the instance with state authority refreshes its goals from any followed objects,
 * re-reads its speed, then steps the transform towards _moveToPosition and turns it towards
 * _lookToPosition. Most commands only set those two points or the target references, and the next
 * update acts on them. After the step, the displacement since the last recorded position decides
 * InMovement. InitializeDependencies must have seeded the points before updates run, which the
 * Initialized check guards.
 */
#include "framework/RPG/Movements/MovementComponent.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"

namespace Korrin::RPG::Movements {

MovementComponent::MovementComponent() = default;

Engine::Transform& MovementComponent::CachedTransform() const
{
    return _transformModule ? _transformModule->CachedTransform() : Transform();
}

float MovementComponent::SpeedOf(const RPGAttributeEntity* attribute) const
{
    // A missing attributes module or attribute reads as speed 0, so an unconfigured actor stands
    // still.
    auto* attributes = _attributesModule.Get();
    return attributes && attribute ? attributes->GetCurrentValue(attribute) : 0.0f;
}

Engine::Transform* MovementComponent::FollowTarget() const { return _followTarget ? &_followTarget->Transform() : nullptr; }
Engine::Transform* MovementComponent::LookTarget() const { return _lookTarget ? &_lookTarget->Transform() : nullptr; }

void MovementComponent::SetMovementType(Movements::MovementType type)
{
    _movementType = type;
    ActualizeCurrentSpeed();
}

void MovementComponent::SetInMovement(bool value)
{
    // Listeners hear only real changes. The flag starts out true, so the SetInMovement(false) in
    // the first Initialize does raise the event.
    if (_inMovement == value) return;
    _inMovement = value;
    OnInMovementChanged.Raise(value);
}

void MovementComponent::Initialize()
{
    BaseActorComponent::Initialize();
    _followTarget = nullptr;
    _lookTarget = nullptr;
    SetInMovement(false);
    ActualizeCurrentSpeed();
}

void MovementComponent::InitializeDependencies()
{
    BaseActorComponent::InitializeDependencies();
    const Engine::Transform& transform = CachedTransform();
    // Both goals start from the current pose, with the look point one unit ahead, so the actor
    // neither walks nor turns until it is told to.
    _moveToPosition = transform.Position();
    _lastPosition = transform.Position();
    _lookToPosition = transform.Position() + transform.Forward();
}

void MovementComponent::OnUpdate()
{
    if (!Initialized()) return;
    // Without authority the component switches itself off, leaving the transform to whoever holds
    // the authority.
    if (!HasStateAuthority()) {
        SetEnabled(false);
        return;
    }
    // Targets are read before the step so that it aims at where they are now, not at last frame's
    // position.
    UpdateFollowTargetPosition();
    UpdateLookTargetPosition();
    UpdateMovement(static_cast<float>(Engine::Time::DeltaTime()));
}

void MovementComponent::UpdateFollowTargetPosition()
{
    if (auto* target = FollowTarget()) _moveToPosition = target->Position();
}

void MovementComponent::UpdateLookTargetPosition()
{
    if (auto* target = LookTarget()) _lookToPosition = target->Position();
}

void MovementComponent::RecordDisplacement(bool deriveInMovement)
{
    const Engine::Vector3 position = CachedTransform().Position();
    // 1e-10 is Epsilon squared (0.00001 * 0.00001), which lets the squared length be compared
    // without a square root.
    if (deriveInMovement) SetInMovement((position - _lastPosition).SqrMagnitude() >= 1e-10f);
    _lastPosition = position;
}

void MovementComponent::UpdateMovement(float deltaTime)
{
    ActualizeCurrentSpeed();
    if (CanUpdatePosition()) UpdatePosition(deltaTime);
    if (CanUpdateRotation()) UpdateRotation(deltaTime);
    RecordDisplacement(true);
}

void MovementComponent::UpdatePosition(float deltaTime)
{
    Engine::Transform& transform = CachedTransform();
    const Engine::Vector3 position = transform.Position();
    const Engine::Vector3 offset = _moveToPosition - position;
    const float distance = offset.Magnitude();
    // This also keeps the division by distance below away from zero.
    if (distance < Epsilon) return;
    const float step = CurrentSpeed * deltaTime;
    // The step is capped at the goal so it can't overshoot. At speed 5 and 0.1 s the step is 0.5:
    // with 2 units to go the actor covers a quarter of the offset, with 0.3 to go it lands exactly
    // on the goal.
    transform.SetPosition(step >= distance ? _moveToPosition : position + offset * (step / distance));
}

Engine::Quaternion MovementComponent::FlatLookRotation(Engine::Vector3 position, bool& valid) const
{
    const Engine::Vector3 origin = CachedTransform().Position();
    Engine::Vector3 direction = position - origin;
    // Dropping the height keeps the actor upright. What remains can be zero, which has no heading,
    // so callers must check valid before using the result.
    direction.y = 0;
    valid = direction.SqrMagnitude() > 0.0f;
    return valid ? Engine::Quaternion::LookRotation(direction, Engine::Vector3::Up()) : Engine::Quaternion::Identity();
}

void MovementComponent::UpdateRotation(float deltaTime)
{
    Engine::Transform& transform = CachedTransform();
    if ((_lookToPosition - transform.Position()).Magnitude() < Epsilon) return;
    bool valid = false;
    const Engine::Quaternion target = FlatLookRotation(_lookToPosition, valid);
    if (!valid) return; // straight above or below: no heading to turn to
    // The dot of two unit quaternions is the cosine of half the angle between them, so this snaps
    // to the target once it is within about 0.16 degrees.
    if (Engine::Quaternion::Dot(transform.Rotation(), target) > 0.999999f) {
        transform.SetRotation(target);
        return;
    }
    transform.SetRotation(Engine::Quaternion::RotateTowards(transform.Rotation(), target, RotationSpeed() * deltaTime));
}

bool MovementComponent::CanMove() const
{
    // An actor without a tags module can't be immobilised.
    auto* tags = _tagsModule.Get();
    return !(tags && tags->HasAnyOfTags(&_immobilizationTags));
}

bool MovementComponent::CanRotate() const { return CanMove(); }

void MovementComponent::MoveToDirection(Engine::Vector3 direction, float deltaTime)
{
    // The goal is one step ahead of the actor, so the call has to be repeated every frame to keep
    // it going. A follow target stays set and replaces this goal at the next update.
    _moveToPosition = CachedTransform().Position() + direction * CurrentSpeed * deltaTime;
}

void MovementComponent::MoveTo(Engine::Vector3 position)
{
    _followTarget = nullptr;
    _moveToPosition = position;
}

void MovementComponent::Stay()
{
    _followTarget = nullptr;
    _moveToPosition = CachedTransform().Position();
}

void MovementComponent::Follow(Engine::Transform* target, bool move, bool look)
{
    LogInfo(Engine::Format("Follow transform:{0} movement:{1} look:{2}", target ? target->Owner().Name() : std::string(), move, look));
    // A null target with move set ends the following but keeps the last goal, whereas Stay makes
    // the current position the goal.
    if (move) _followTarget = target ? &target->Owner() : nullptr;
    else Stay();
    if (look) _lookTarget = target ? &target->Owner() : nullptr;
    else LookForward();
}

void MovementComponent::LookForward() { LookDirection(CachedTransform().Forward(), false); }

void MovementComponent::LookDirection(Engine::Vector3 direction, bool instant)
{
    // The look point is fixed in the world, so it is put far away to hold the heading while the
    // actor moves: a sidestep of 1 unit shifts it by only about 0.6 degrees.
    LookTo(CachedTransform().Position() + direction * 100.0f, instant);
}

void MovementComponent::LookTo(Engine::Vector3 position, bool instant)
{
    LogInfo(Engine::Format("LookTo instant:{0}", instant));
    // A look target left in place would overwrite the point at the next update.
    _lookTarget = nullptr;
    _lookToPosition = position;
    // If rotation is barred now, the point is still kept and the actor turns to it gradually once
    // it may.
    if (instant && CanUpdateRotation()) {
        bool valid = false;
        const Engine::Quaternion target = FlatLookRotation(position, valid);
        if (valid) CachedTransform().SetRotation(target);
    }
}

void MovementComponent::TeleportTo(Engine::Vector3 position)
{
    // Moving the remembered position along keeps the jump from counting as movement, and moving
    // the goal keeps the actor from walking back. The event comes last, so listeners find the
    // transform already in place.
    _lastPosition = position;
    _moveToPosition = position;
    CachedTransform().SetPosition(position);
    Teleported.Raise(position);
}

void MovementComponent::ActualizeCurrentSpeed()
{
    // This runs every frame as well as on a type change, so a changed speed attribute takes effect
    // at the next update.
    switch (_movementType) {
    case Movements::MovementType::Running: CurrentSpeed = RunningSpeed(); break;
    case Movements::MovementType::Walking: CurrentSpeed = WalkingSpeed(); break;
    case Movements::MovementType::Sneaking: CurrentSpeed = SneakingSpeed(); break;
    case Movements::MovementType::None: CurrentSpeed = 0; break;
    }
}

} // namespace Korrin::RPG::Movements
