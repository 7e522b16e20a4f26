#pragma once

#include <memory>

#include "framework/Architecture/IPoolableObjectOf.h"
#include "framework/Architecture/VantorObjectPool.h"
#include "framework/Core/Pawn.h"

namespace Korrin::RPG::AOE {

// A pooled RPG object; it returns itself to the pool it came from.
class RPGAreaOfEffect : public Core::Pawn, public Architecture::IPoolableObjectOf<RPGAreaOfEffect> {
public:
    void ReturnToObjectPool() override;
    std::weak_ptr<Architecture::VantorObjectPool<RPGAreaOfEffect>> ObjectPool() const override { return _objectPool; }
    void SetObjectPool(std::weak_ptr<Architecture::VantorObjectPool<RPGAreaOfEffect>> pool) override { _objectPool = std::move(pool); }

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;

private:
    std::weak_ptr<Architecture::VantorObjectPool<RPGAreaOfEffect>> _objectPool;
};

} // namespace Korrin::RPG::AOE
