/*
 * Binds a pack to a card view and keeps the card current. SetData stores the pack and pushes its
 * fields to the view; if it comes before Initialize, Initialize applies the pack again. The owned
 * mark is also recomputed when a tag that concerns the pack changes. The background is loaded by a
 * routine, put off until OnEnable if the card is not active, and its sprites are held until the
 * next load or OnDisable.
 */
#include "game/UI/Shop/CarPackPresenter.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/Core/SpriteAssetCache.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/UI/WindowManager.h"
#include "game/Cars/CarEntity.h"
#include "game/UI/Shop/CarPackDetailPresenter.h"

namespace DragRacing::UI::Shop {

using Korrin::Architecture::ServiceLocatorScope;

std::string CarPackPresenter::PartsText(std::size_t count)
{
    return Engine::Format("Contains {0} {1}", static_cast<long long>(count), count > 1 ? "parts" : "part");
}

void CarPackPresenter::Initialize()
{
    PresenterOf::Initialize();
    _carShopService = Korrin::Architecture::AppServiceLocator::Instance().Get<Cars::CarsShopService>(ServiceLocatorScope::Application);
    if (auto* tags = _carShopService ? _carShopService->AccountTags() : nullptr)
        _tagChanged = tags->OnTagStateChanged.SubscribeScoped([this](const Korrin::RPG::RPGTagState& change) {
            if (!_data || !change.Tag) return;
            // The pack's ID is itself compared as a tag, so a change to it or to a required tag
            // refreshes the mark.
            const bool ours = change.Tag == _data->ID ||
                              std::find(_data->RequiredTags.begin(), _data->RequiredTags.end(), change.Tag) != _data->RequiredTags.end();
            if (ours) ShowOwned();
        });
    if (_data) SetData(_data); // bound before the shop service was known
}

void CarPackPresenter::Deinitialize()
{
    // The subscription goes before the service, since a tag change handled without the service
    // would mark the pack as not owned.
    _tagChanged.Reset();
    _carShopService.reset();
    PresenterOf::Deinitialize();
}

void CarPackPresenter::SetData(std::shared_ptr<Cars::CarPackData> pack)
{
    _data = std::move(pack);
    auto* view = View();
    // The pack is already stored, so a missing view just delays the drawing until Initialize.
    if (!view || !_data) return;
    view->SetTitle(_data->Title);
    view->SetCarTier(_data->CarTier);
    // A power index of 0 means there is none to show.
    view->SetPowerIndexShowState(_data->PowerIndex != 0);
    if (_data->PowerIndex != 0) view->SetPowerIndex(_data->PowerIndex, false);
    view->SetLogo(_data->Logo);
    view->SetGlowShowState(!_data->GlowMaterial.empty());
    if (!_data->GlowMaterial.empty()) view->SetGlow(_data->GlowMaterial);
    ShowOwned();
    // The pack holds its car weakly; when there is no live car, the car picture is hidden.
    auto car = _data->CarEntity.lock();
    view->SetCarShowState(car != nullptr);
    if (car) view->SetCarDesign(car->CarDesignData, _data->CarDesign);
    // Parts need both a layout name and at least one part; the count text is set either way.
    const bool parts = !_data->ContentLayout.empty() && !_data->Parts.empty();
    view->SetPartsShowState(parts);
    view->SetPartsCount(_data->Parts.size());
    if (parts) view->SetParts(_data->ContentLayout, _data->Parts);
    LoadBackground();
}

void CarPackPresenter::ShowOwned()
{
    auto* view = View();
    // Without the shop service the pack shows as not owned.
    if (view && _data) view->SetOwnedState(_carShopService && _carShopService->GetPackState(_data.get()) == Cars::CarPackState::Unlocked);
}

void CarPackPresenter::LoadBackground()
{
    if (!_data) return;
    // An inactive or disabled card just notes that a load is due, and OnEnable starts it.
    if (!GetGameObject()->ActiveInHierarchy() || !Enabled()) {
        _loadOnEnable = true;
        return;
    }
    _loadOnEnable = false;
    // The earlier routine is stopped before its sprites are released, so that it does not go on to
    // add the previous pack's background.
    StopAllRoutines();
    ReleaseSprites();
    StartRoutine(LoadBackgroundSprite(_data->BackgroundSprite));
}

void CarPackPresenter::OnEnable()
{
    PresenterOf::OnEnable();
    if (_loadOnEnable) LoadBackground();
}

void CarPackPresenter::OnDisable()
{
    StopAllRoutines();
    ReleaseSprites();
    PresenterOf::OnDisable();
}

void CarPackPresenter::ReleaseSprites()
{
    for (auto& reference : _acquired) AssetUtils::SpriteAssetCache::Release(&reference);
    _acquired.clear();
    _loadedSprites.clear();
}

Engine::Routine CarPackPresenter::LoadBackgroundSprite(std::string key)
{
    // No key clears the background, so a reused card does not keep the last pack's picture.
    if (key.empty()) {
        Engine::Log::Info("SpriteRef is null");
        if (auto* view = View()) view->SetBackground(nullptr);
        co_return;
    }
    // A failure leaves the background as it was.
    co_await AssetUtils::SpriteAssetCache::AcquireHeld(
        std::move(key), GetGameObject()->Path(), [this](std::shared_ptr<Engine::Sprite> sprite, const AssetUtils::AssetReference& reference) {
            // Recorded before the sprite is shown, so that ReleaseSprites can give this
            // acquisition back.
            _acquired.push_back(reference);
            _loadedSprites.push_back(sprite);
            if (auto* view = View()) view->SetBackground(std::move(sprite));
        });
}

void CarPackPresenter::OpenDetail()
{
    auto* manager = Korrin::UI::WindowManager::Existing();
    if (!manager || !_data) return;
    if (auto* detail = manager->Open<CarPackDetailPresenter>(true)) detail->SetPack(_data);
}

Engine::Component* CarPackPresenter::CloneTo(Engine::GameObject& clone) const
{
    // No pack, sprite or subscription is copied here. Sharing the acquired references would
    // release them twice.
    auto* copy = clone.AddComponent<CarPackPresenter>();
    CopyPresenterTo(*copy);
    return copy;
}

} // namespace DragRacing::UI::Shop
