#pragma once

#include <memory>

#include "framework/RPG/Items/BasePickUpValidtor.h"
#include "framework/RPG/RPGAttributeEntity.h"

namespace Korrin::RPG::Items {

// Accepts when the collector's attribute A compares to its attribute B as asked; an attribute
// the collector lacks reads 0.
class CompareAttributeCurrentValueValidator : public BasePickUpValidtor {
public:
    enum class Operation { LessThan = 0, Equals = 1, GreaterThan = 2 };

    bool CanPickUp(Item* item, Core::Actor* instigator) const override;

    std::shared_ptr<RPGAttributeEntity> _attributeA;
    Operation _operation = Operation::LessThan;
    std::shared_ptr<RPGAttributeEntity> _attributeB;
};

} // namespace Korrin::RPG::Items
