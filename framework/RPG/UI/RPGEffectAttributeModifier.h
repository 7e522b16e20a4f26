#pragma once

#include <memory>
#include <string>

#include "framework/RPG/RPGAttributeEntity.h"

namespace Korrin::RPG::UI {

// One row of an effect list: what an effect does to one attribute, in words.
struct RPGEffectAttributeModifier {
    std::shared_ptr<RPGAttributeEntity> Attribute; // may be none
    float Value = 0;
    std::string Description; // a string table key

    bool operator==(const RPGEffectAttributeModifier&) const = default;
};

} // namespace Korrin::RPG::UI
