/*
 * Keeps a label's text in step with a localised string by listening to both the string and the
 * current string table, and rendering on each notice. The subscriptions last from enable to
 * disable. A string assigned while the component is inactive is only stored; OnEnable then
 * subscribes and renders it.
 */
#include "engine/ui/LocalizedText.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/StringTable.h"

namespace Engine {

void LocalizedText::SetStringReference(std::shared_ptr<LocalizedString> string)
{
    _string = std::move(string);
    if (IsActiveAndEnabled()) {
        Subscribe();
        RefreshString();
    }
}

void LocalizedText::RefreshString()
{
    TextLabel* label = Target.Get();
    if (!label) label = GetGameObject()->GetComponent<TextLabel>();
    // Without a string the label keeps the text it has.
    if (label && _string) label->Text = _string->GetLocalizedString();
}

void LocalizedText::Subscribe()
{
    // Assigning over the old subscription ends it, so a replaced string no longer refreshes the
    // label.
    _stringChanged = _string ? _string->OnValueChanged.SubscribeScoped([this] { RefreshString(); }) : ScopedSubscription();
    _tableChanged = StringTable::Current().OnChanged.SubscribeScoped([this] { RefreshString(); });
}

void LocalizedText::OnEnable()
{
    Subscribe();
    RefreshString();
}

void LocalizedText::OnDisable()
{
    _stringChanged.Reset();
    _tableChanged.Reset();
}

Component* LocalizedText::CloneTo(GameObject& clone) const
{
    auto* copy = clone.AddComponent<LocalizedText>();
    // Still refers to the original's label at this point; RemapAfterClone passes it through the
    // clone map.
    copy->Target = Target;
    // Each clone gets its own string (same key, no variables): variables are set per row.
    if (_string) copy->_string = std::make_shared<LocalizedString>(_string->Key());
    return copy;
}

void LocalizedText::RemapAfterClone(const CloneMap& map) { Target = map.Map(Target); }

} // namespace Engine
