/*
 * Shows one part on a tile, either as a tinted swatch or as a sprite loaded by a routine through
 * the sprite cache. SetData and OnEnable both lead to LoadGraphics, which drops the earlier load
 * and its sprites before choosing what to show. Every reference acquired is recorded in _acquired
 * and given back by ReleaseSprites.
 */
#include "game/UI/Shop/CarPartPresenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/Core/SpriteAssetCache.h"

namespace DragRacing::UI::Shop {

ICarPartView* CarPartPresenter::PartView()
{
    // Data can arrive while View() is still null, so GetView is called first to try to find it.
    if (!View()) GetView();
    return View();
}

void CarPartPresenter::SetData(std::shared_ptr<Cars::CarDesignPartData> part)
{
    _data = std::move(part);
    LoadGraphics();
}

void CarPartPresenter::OnEnable()
{
    PresenterOf::OnEnable();
    if (_loadOnEnable) LoadGraphics();
}

void CarPartPresenter::OnDisable()
{
    // Stopped before the release, because the routine's callback appends to the lists being
    // cleared.
    StopAllRoutines();
    ReleaseSprites();
    PresenterOf::OnDisable();
}

void CarPartPresenter::ReleaseSprites()
{
    for (auto& reference : _acquired) AssetUtils::SpriteAssetCache::Release(&reference);
    _acquired.clear();
    _loadedSprites.clear();
}

void CarPartPresenter::LoadGraphics()
{
    StopAllRoutines();
    _loadOnEnable = false;
    // Read before ReleaseSprites, which empties the list it is taken from.
    const bool showedLoaded = !_loadedSprites.empty();
    ReleaseSprites();
    ICarPartView* view = PartView();
    if (!_data) {
        if (view) view->SetSprite(nullptr);
        return;
    }
    if (_data->IsColor || _data->IsNeonColor) {
        // The tile's own swatch, tinted; opaque white for an index outside the palette.
        Cars::CarColor colour;
        if (const auto& palette = _data->IsColor ? _colorPalette : _neonColorPalette) palette->TryGet(_data->ColorPaletteID, colour);
        if (view) {
            if (showedLoaded) view->SetSprite(nullptr); // not the picture of the part shown before
            view->SetColor(Engine::Color(colour.r, colour.g, colour.b, colour.a));
        }
        return;
    }
    if (view) {
        view->SetSprite(nullptr);
        view->SetColor(Engine::Color(1, 1, 1, 1));
    }
    if (_data->Sprites.empty()) return;
    // An inactive or disabled tile only notes that a load is due; OnEnable then calls LoadGraphics
    // again, which clears the flag.
    if (!GetGameObject()->ActiveInHierarchy() || !Enabled()) {
        _loadOnEnable = true;
        return;
    }
    StartRoutine(LoadSprite(_data->Sprites.front()));
}

Engine::Routine CarPartPresenter::LoadSprite(std::string key)
{
    if (key.empty()) {
        Engine::Log::Info("SpriteRef is null");
        if (ICarPartView* view = PartView()) view->SetSprite(nullptr);
        co_return;
    }
    // A failure leaves the picture shown as it was.
    co_await AssetUtils::SpriteAssetCache::AcquireHeld(
        std::move(key), GetGameObject()->Path(), [this](std::shared_ptr<Engine::Sprite> sprite, const AssetUtils::AssetReference& reference) {
            // The reference is kept for the later Release, the sprite to tell the next
            // LoadGraphics that a picture was shown.
            _acquired.push_back(reference);
            _loadedSprites.push_back(sprite);
            if (ICarPartView* view = PartView()) view->SetSprite(std::move(sprite));
        });
}

Engine::Component* CarPartPresenter::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<CarPartPresenter>();
    CopyPresenterTo(*copy);
    // The part and the acquired references are not copied: the clone waits for its own SetData and
    // has nothing to release.
    copy->_colorPalette = _colorPalette;
    copy->_neonColorPalette = _neonColorPalette;
    return copy;
}

} // namespace DragRacing::UI::Shop
