/*
 * Describes one attribute modifier through three separate calls, so an implementation can't rely
 * on description, attribute and value arriving together.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/Architecture/MVP/IView.h"
#include "framework/RPG/RPGAttributeEntity.h"

namespace Korrin::RPG::UI {

class IRPGEffectAttributeModifierView : public virtual Architecture::MVP::IView {
public:
    virtual void SetDescription(const std::string& description) = 0; // a string table key
    virtual void SetAttribute(const std::shared_ptr<RPGAttributeEntity>& attribute) = 0;
    virtual void SetValue(float value) = 0;
};

} // namespace Korrin::RPG::UI
