#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace Korrin::Core {

// Copies another object's world position and rotation onto its own object.
class BaseFollowTransform : public Engine::Component {
public:
    bool Position() const { return _position; }
    void SetPosition(bool value) { _position = value; }
    bool Rotation() const { return _rotation; }
    void SetRotation(bool value) { _rotation = value; }

    // Set by the scene builder.
    Engine::Ref<Engine::GameObject> FollowedTransform; // the object whose transform is followed
    bool _position = true;
    bool _rotation = true;

protected:
    void OnWake() override { _cachedTransform = &Transform(); }
    void Follow();

private:
    Engine::Transform* _cachedTransform = nullptr;
};

} // namespace Korrin::Core
