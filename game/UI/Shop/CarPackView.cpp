/*
 * Applies the presenter's values to the card's labels, images and child objects. Logo and glow are
 * loaded here by key, while the background arrives as a sprite the presenter holds. SetParts
 * copies a layout template under the parts parent, and _layout remembers that copy so it can be
 * destroyed when the parts change. Cloning takes two steps: CloneTo copies the references and
 * RemapAfterClone redirects them.
 */
#include "game/UI/Shop/CarPackView.h"

#include "engine/assets/Assets.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "game/Cars/CarDesignPartData.h"
#include "game/UI/CarDataView.h"
#include "game/UI/Shop/CarPackPresenter.h"

namespace DragRacing::UI::Shop {

namespace {

void SetShown(Engine::GameObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}

} // namespace

void CarPackView::Load(Engine::Image* image, const std::string& key)
{
    if (!image || key.empty()) return;
    const auto* rect = image->GetGameObject()->GetComponent<Engine::RectTransform>();
    // The sprite is requested at the image's own height, cut to a whole number: 96.5 gives 96.
    // With no rect or a height of 0 or less, 128 is used.
    const int height = rect ? static_cast<int>(rect->SizeDelta.y > 0 ? rect->SizeDelta.y : 128) : 128;
    if (auto sprite = Engine::Assets::Current().LoadSprite(key, height)) image->Sprite = sprite;
}

void CarPackView::SetTitle(const std::string& title)
{
    if (auto* label = _title.Get()) label->Text = title;
}

void CarPackView::SetCarTier(Cars::CarTier tier)
{
    if (auto* badge = _tierPresenter.Get()) badge->SetCarTier(tier);
    if (auto* letter = _tierLetter.Get()) letter->Text = CarDataView::TierName(tier);
}

void CarPackView::SetPowerIndex(std::int32_t value, bool bonus)
{
    // A value of 25 reads "+25" as a bonus and "25" otherwise.
    if (auto* label = _powerIndex.Get()) label->Text = Engine::Format(bonus ? "+{0}" : "{0}", value);
}

void CarPackView::SetPowerIndexShowState(bool shown) { SetShown(_powerIndexParent.Get(), shown); }

void CarPackView::SetCarDesign(std::shared_ptr<Cars::CarDesignData> designData, std::shared_ptr<Cars::CarDesign> design)
{
    if (auto* picture = _designPresenter.Get()) picture->SetData(std::move(designData), std::move(design));
}

void CarPackView::SetCarShowState(bool shown)
{
    if (auto* picture = _designPresenter.Get()) SetShown(picture->GetGameObject(), shown);
    // The tier is the car's: a pack of parts has none to show.
    if (auto* badge = _tierPresenter.Get()) SetShown(badge->GetGameObject(), shown);
    if (auto* letter = _tierLetter.Get()) SetShown(letter->GetGameObject(), shown);
}

void CarPackView::SetLogo(const std::string& sprite) { Load(_logo.Get(), sprite); }
void CarPackView::SetBackground(std::shared_ptr<Engine::Sprite> sprite)
{
    auto* background = _background.Get();
    if (!background) return;
    // No background: the card shows what lies under it, not a blank image.
    background->SetEnabled(sprite != nullptr);
    background->Sprite = std::move(sprite);
}
// The material key is loaded as a sprite, the same way as the logo.
void CarPackView::SetGlow(const std::string& material) { Load(_glow.Get(), material); }
void CarPackView::SetGlowShowState(bool shown)
{
    if (auto* glow = _glow.Get()) SetShown(glow->GetGameObject(), shown);
}

void CarPackView::ClearParts()
{
    if (auto* layout = _layout.Get()) Engine::Object::DestroyImmediate(layout);
    _layout = nullptr;
}

void CarPackView::SetParts(const std::string& layout, const std::vector<std::shared_ptr<Cars::CarDesignPartData>>& parts)
{
    // The old layout goes before the checks below, so a missing parent or an unknown name leaves
    // no parts rather than the previous pack's.
    ClearParts();
    auto* parent = _partsParent.Get();
    if (!parent) return;
    const CarPackLayoutPresenter* original = nullptr;
    // The search does not stop at a match, so of two templates with the same name the later one is
    // used.
    for (const auto& candidate : _layoutTemplates)
        if (auto* presenter = candidate.Get(); presenter && presenter->GetGameObject()->Name() == layout) original = presenter;
    if (!original) {
        Engine::Log::Warning("[CarPackView] Missing parts layout '" + layout + "'.");
        return;
    }
    auto* instance = Engine::GameObject::Instantiate(original->GetGameObject(), parent);
    auto* presenter = instance ? instance->GetComponent<CarPackLayoutPresenter>() : nullptr;
    if (!presenter) return;
    // Remembered before it is set up, so the next SetParts or ClearParts can destroy it.
    _layout = instance;
    // Templates are kept inactive, so the copy has to be switched on.
    instance->SetActive(true);
    auto* locator = ServiceLocator();
    // The card may have no locator of its own yet, as when a pack is bound before initialization;
    // the application's locator is used then. Parts are set once the layout is initialized.
    presenter->InvokeInitialization(locator ? *locator : Korrin::Architecture::AppServiceLocator::Instance());
    presenter->SetParts(parts);
}

// SetParts puts the layout under this same object, so hiding it hides the layout without
// destroying it.
void CarPackView::SetPartsShowState(bool shown) { SetShown(_partsParent.Get(), shown); }

void CarPackView::SetPartsCount(std::size_t count)
{
    // The wording comes from the presenter's PartsText, so 3 reads "Contains 3 parts".
    if (auto* label = _description.Get()) label->Text = CarPackPresenter::PartsText(count);
}

void CarPackView::SetOwnedState(bool owned) { SetShown(_ownedParent.Get(), owned); }

Engine::Component* CarPackView::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<CarPackView>();
    CopyViewTo(*copy);
    // These references still point into the source card until RemapAfterClone redirects them, so a
    // reference added here needs a matching line there.
    copy->_tierPresenter = _tierPresenter;
    copy->_tierLetter = _tierLetter;
    copy->_designPresenter = _designPresenter;
    copy->_powerIndexParent = _powerIndexParent;
    copy->_powerIndex = _powerIndex;
    copy->_logo = _logo;
    copy->_background = _background;
    copy->_glow = _glow;
    copy->_title = _title;
    copy->_description = _description;
    copy->_partsParent = _partsParent;
    copy->_ownedParent = _ownedParent;
    copy->_layoutTemplates = _layoutTemplates;
    return copy;
}

void CarPackView::RemapAfterClone(const Engine::CloneMap& map)
{
    View::RemapAfterClone(map);
    _tierPresenter = map.Map(_tierPresenter);
    _tierLetter = map.Map(_tierLetter);
    _designPresenter = map.Map(_designPresenter);
    _powerIndexParent = map.Map(_powerIndexParent);
    _powerIndex = map.Map(_powerIndex);
    _logo = map.Map(_logo);
    _background = map.Map(_background);
    _glow = map.Map(_glow);
    _title = map.Map(_title);
    _description = map.Map(_description);
    _partsParent = map.Map(_partsParent);
    _ownedParent = map.Map(_ownedParent);
    // Templates are remapped one by one, so the clone looks up layouts through its own list.
    for (auto& layout : _layoutTemplates) layout = map.Map(layout);
    _layout = map.Map(_layout);
}

} // namespace DragRacing::UI::Shop
