/*
 * Couples a character to its pool by a link that the pool's side sets through SetObjectPool and
 * ReturnToObjectPool later follows.
 */
#pragma once

#include <memory>

#include "framework/Architecture/IPoolableObjectOf.h"
#include "framework/Architecture/VantorObjectPool.h"
#include "framework/Core/Character.h"

namespace Korrin::RPG::Characters {

// A pooled RPG object; it returns itself to the pool it came from.
class RPGCharacter : public Core::Character, public Architecture::IPoolableObjectOf<RPGCharacter> {
public:
    void ReturnToObjectPool() override;
    std::weak_ptr<Architecture::VantorObjectPool<RPGCharacter>> ObjectPool() const override { return _objectPool; }
    void SetObjectPool(std::weak_ptr<Architecture::VantorObjectPool<RPGCharacter>> pool) override { _objectPool = std::move(pool); }

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;

private:
    // Weak, so a character doesn't keep its pool alive; the pointer must be locked before each use
    // and may come back null.
    std::weak_ptr<Architecture::VantorObjectPool<RPGCharacter>> _objectPool;
};

} // namespace Korrin::RPG::Characters
