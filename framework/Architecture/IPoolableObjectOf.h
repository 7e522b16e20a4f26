#pragma once

#include <memory>

#include "framework/Architecture/IPoolableObject.h"

namespace Korrin::Architecture {

template <class T>
class VantorObjectPool;

// The typed form: the pool the object belongs to (held weakly; the pool's owner keeps it).
template <class T>
class IPoolableObjectOf : public IPoolableObject {
public:
    virtual std::weak_ptr<VantorObjectPool<T>> ObjectPool() const = 0;
    virtual void SetObjectPool(std::weak_ptr<VantorObjectPool<T>> pool) = 0;
};

} // namespace Korrin::Architecture
