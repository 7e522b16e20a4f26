#pragma once

namespace Engine {
class GameObject;
}

namespace Korrin::RPG {

// A content entity whose scene objects are pooled: the template they are cloned from.
class IPoolableEntity {
public:
    virtual ~IPoolableEntity() = default;
    virtual Engine::GameObject* PoolableObjectTemplate() const = 0;
};

} // namespace Korrin::RPG
