/*
 * Fills one localized text from a modifier row. The description becomes the text's key, while the
 * attribute title and the value go into named variables of the same string, which Variable finds
 * or adds on first use. Without a text or a string the setters do nothing.
 */
#include "framework/RPG/UI/RPGEffectAttributeModifierView.h"

#include <memory>

#include "engine/ui/LocalizedString.h"
#include "engine/ui/LocalizedVariable.h"

namespace Korrin::RPG::UI {

void RPGEffectAttributeModifierView::SetDescription(const std::string& description)
{
    Engine::LocalizedText* text = _text.Get();
    if (auto string = text ? text->StringReference() : nullptr) string->SetKey(description);
}

void RPGEffectAttributeModifierView::SetAttribute(const std::shared_ptr<RPGAttributeEntity>& attribute)
{
    // This variable is itself a localized string, so it takes the attribute's title as a key and
    // not as finished text.
    if (auto* title = Variable<Engine::LocalizedString>(ATTRIBUTE_VARIABLE)) title->SetKey(attribute ? attribute->Title : std::string());
}

void RPGEffectAttributeModifierView::SetValue(float value)
{
    if (auto* number = Variable<Engine::FloatVariable>(VALUE_VARIABLE)) number->SetValue(value);
}

// A row cloned from its template starts with a string without variables: the variable is added
// then. One of another kind under the name is left alone.
template <class T>
T* RPGEffectAttributeModifierView::Variable(const char* name) const
{
    Engine::LocalizedText* text = _text.Get();
    auto string = text ? text->StringReference() : nullptr;
    if (!string) return nullptr;
    Engine::LocalizedVariable* variable = string->Find(name);
    if (!variable) {
        auto created = std::make_shared<T>();
        string->Add(name, created);
        // The caller only borrows this pointer. The local share ends here, so the string's own
        // share has to keep the variable alive.
        return created.get();
    }
    // The cast gives null for a variable of another kind, so callers have to test the result
    // before using it.
    return dynamic_cast<T*>(variable);
}

Engine::Component* RPGEffectAttributeModifierView::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<RPGEffectAttributeModifierView>();
    CopyViewTo(*copy);
    copy->_text = _text;
    return copy;
}

void RPGEffectAttributeModifierView::RemapAfterClone(const Engine::CloneMap& map)
{
    View::RemapAfterClone(map);
    // Without this mapping the clone would go on writing its row into the source's text.
    _text = map.Map(_text);
}

} // namespace Korrin::RPG::UI
