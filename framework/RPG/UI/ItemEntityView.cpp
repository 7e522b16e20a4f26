/*
 * Writes an item definition's title, description and icon into engine widgets. Both texts go
 * through SetText, which gives the label a string table key, not finished text. Any widget
 * reference may be empty, and that part of the definition is then skipped.
 */
#include "framework/RPG/UI/ItemEntityView.h"

#include "engine/ui/LocalizedString.h"

namespace Korrin::RPG::UI {

void ItemEntityView::SetTitle(const std::string& title) { SetText(_title.Get(), title); }

void ItemEntityView::SetDescription(const std::string& description) { SetText(_description.Get(), description); }

void ItemEntityView::SetText(Engine::LocalizedText* label, const std::string& key) const
{
    if (!label) return;
    const std::string& shown = key.empty() ? _missingText : key;
    // A label that already has a string keeps that object and only its key changes; a new string
    // is made just for a label without one.
    if (auto string = label->StringReference())
        string->SetKey(shown);
    else
        label->SetStringReference(std::make_shared<Engine::LocalizedString>(shown));
}

void ItemEntityView::SetImage(std::shared_ptr<Engine::Sprite> sprite)
{
    Engine::Image* image = _image.Get();
    if (!image) return;
    // The null test has to come before the move below, which leaves sprite empty.
    image->SetEnabled(sprite != nullptr);
    image->Sprite = std::move(sprite);
}

Engine::Component* ItemEntityView::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<ItemEntityView>();
    CopyViewTo(*copy);
    copy->_missingText = _missingText;
    copy->_title = _title;
    copy->_description = _description;
    copy->_image = _image;
    return copy;
}

void ItemEntityView::RemapAfterClone(const Engine::CloneMap& map)
{
    View::RemapAfterClone(map);
    // CloneTo copied these references as they were, so until this mapping they name the source's
    // widgets and not the clone's.
    _title = map.Map(_title);
    _description = map.Map(_description);
    _image = map.Map(_image);
}

} // namespace Korrin::RPG::UI
