#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/LocalizedText.h"
#include "framework/Architecture/MVP/View.h"
#include "framework/RPG/UI/IRPGEffectAttributeModifierView.h"

namespace Korrin::RPG::UI {

// A modifier row's text: the description's entry, with the attribute's title under "attribute"
// and the value under "value" ("+{value:0}% {attribute}").
class RPGEffectAttributeModifierView : public Architecture::MVP::View, public IRPGEffectAttributeModifierView {
public:
    static constexpr const char* ATTRIBUTE_VARIABLE = "attribute";
    static constexpr const char* VALUE_VARIABLE = "value";

    void SetDescription(const std::string& description) override;
    void SetAttribute(const std::shared_ptr<RPGAttributeEntity>& attribute) override;
    void SetValue(float value) override;

    // Set by the scene builder; may be empty.
    Engine::Ref<Engine::LocalizedText> _text;

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;

private:
    template <class T>
    T* Variable(const char* name) const;
};

} // namespace Korrin::RPG::UI
