#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/Architecture/MVP/PresenterOf.h"
#include "framework/RPG/RPGEffectEntity.h"
#include "framework/RPG/RPGEffectSpecs.h"
#include "framework/RPG/UI/RPGEffectAttributeModifier.h"
#include "framework/UI/ListDataModel.h"

namespace Korrin::RPG::UI {

using RPGEffectList = std::vector<std::shared_ptr<RPGEffectEntity>>;
using RPGEffectAttributeModifierDataModel = Korrin::UI::ListDataModel<RPGEffectAttributeModifier>;

// What a list of effects does, as rows for a modifier list: an effect without modifiers shows
// its own description, an effect with modifiers one row per described modifier, valued at the
// given level. The model is made anew on every refresh and handed to the view.
template <class TView>
class RPGEffectModifiersPresenterOf : public Architecture::MVP::PresenterOf<TView> {
public:
    const std::shared_ptr<RPGEffectAttributeModifierDataModel>& ModifiersDataModel() const { return _modifiersDataModel; }

protected:
    virtual void ActualizeModifiers(const RPGEffectList& effects, std::int32_t level)
    {
        std::vector<RPGEffectAttributeModifier> rows;
        TryGetModifiers(effects, level, rows);
        _modifiersDataModel = std::make_shared<RPGEffectAttributeModifierDataModel>(std::move(rows));
        if (TView* view = this->View()) view->SetModifiers(_modifiersDataModel);
    }
    // Each reports whether it added a row.
    virtual bool TryGetModifiers(const RPGEffectList& effects, std::int32_t level, std::vector<RPGEffectAttributeModifier>& rows)
    {
        bool found = false;
        for (const auto& effect : effects) found = TryGetModifiers(effect, level, rows) || found;
        return found;
    }
    virtual bool TryGetModifiers(const std::shared_ptr<RPGEffectEntity>& effect, std::int32_t level,
                                 std::vector<RPGEffectAttributeModifier>& rows)
    {
        if (!effect) return false;
        if (effect->Modifiers.empty()) {
            if (effect->Description.empty()) return false;
            rows.push_back({nullptr, 0, effect->Description});
            return true;
        }
        const RPGEffectSpecs specs(effect, level, nullptr, nullptr);
        bool found = false;
        for (const auto& modifier : effect->Modifiers) {
            if (modifier.Description.empty()) continue;
            rows.push_back({modifier.Attribute, modifier.ModifierMagnitude.Evaluate(specs), modifier.Description});
            found = true;
        }
        return found;
    }

    std::shared_ptr<RPGEffectAttributeModifierDataModel> _modifiersDataModel;
};

} // namespace Korrin::RPG::UI
