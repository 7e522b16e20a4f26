#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "engine/ui/LocalizedString.h"
#include "engine/ui/TextLabel.h"

namespace Engine {

// Binds a localised string to a text label: the label shows the string while the component
// is enabled and follows every change of its variables or of the string table.
class LocalizedText final : public Component {
public:
    Ref<TextLabel> Target;  // none: the label on the same object

    std::shared_ptr<LocalizedString> StringReference() const { return _string; }
    void SetStringReference(std::shared_ptr<LocalizedString> string);
    void RefreshString();

protected:
    void OnEnable() override;
    void OnDisable() override;
    Component* CloneTo(GameObject& clone) const override;
    void RemapAfterClone(const CloneMap& map) override;

private:
    void Subscribe();

    std::shared_ptr<LocalizedString> _string;
    ScopedSubscription _stringChanged;
    ScopedSubscription _tableChanged;
};

} // namespace Engine
