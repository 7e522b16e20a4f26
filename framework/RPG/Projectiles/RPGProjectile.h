#pragma once

#include <memory>

#include "framework/Architecture/IPoolableObjectOf.h"
#include "framework/Architecture/VantorObjectPool.h"
#include "framework/Core/Pawn.h"

namespace Korrin::RPG::Projectiles {

// A pooled RPG object; it returns itself to the pool it came from.
class RPGProjectile : public Core::Pawn, public Architecture::IPoolableObjectOf<RPGProjectile> {
public:
    void ReturnToObjectPool() override;
    std::weak_ptr<Architecture::VantorObjectPool<RPGProjectile>> ObjectPool() const override { return _objectPool; }
    void SetObjectPool(std::weak_ptr<Architecture::VantorObjectPool<RPGProjectile>> pool) override { _objectPool = std::move(pool); }

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;

private:
    std::weak_ptr<Architecture::VantorObjectPool<RPGProjectile>> _objectPool;
};

} // namespace Korrin::RPG::Projectiles
