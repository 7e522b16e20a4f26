#include "game/UI/Shop/CarPackPresenter.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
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
            const bool ours = change.Tag == _data->ID ||
                              std::find(_data->RequiredTags.begin(), _data->RequiredTags.end(), change.Tag) != _data->RequiredTags.end();
            if (ours) ShowOwned();
        });
    if (_data) SetData(_data); // bound before the shop service was known
}

void CarPackPresenter::Deinitialize()
{
    _tagChanged.Reset();
    _carShopService.reset();
    PresenterOf::Deinitialize();
}

void CarPackPresenter::SetData(std::shared_ptr<Cars::CarPackData> pack)
{
    _data = std::move(pack);
    auto* view = View();
    if (!view || !_data) return;
    view->SetTitle(_data->Title);
    view->SetCarTier(_data->CarTier);
    view->SetPowerIndexShowState(_data->PowerIndex != 0);
    if (_data->PowerIndex != 0) view->SetPowerIndex(_data->PowerIndex, false);
    view->SetLogo(_data->Logo);
    view->SetGlowShowState(!_data->GlowMaterial.empty());
    if (!_data->GlowMaterial.empty()) view->SetGlow(_data->GlowMaterial);
    ShowOwned();
    auto car = _data->CarEntity.lock();
    view->SetCarShowState(car != nullptr);
    if (car) view->SetCarDesign(car->CarDesignData, _data->CarDesign);
    const bool parts = !_data->ContentLayout.empty() && !_data->Parts.empty();
    view->SetPartsShowState(parts);
    view->SetPartsCount(_data->Parts.size());
    if (parts) view->SetParts(_data->ContentLayout, _data->Parts);
    LoadBackground();
}

void CarPackPresenter::ShowOwned()
{
    auto* view = View();
    if (view && _data) view->SetOwnedState(_carShopService && _carShopService->GetPackState(_data.get()) == Cars::CarPackState::Unlocked);
}

void CarPackPresenter::LoadBackground()
{
    if (!_data) return;
    if (!GetGameObject()->ActiveInHierarchy() || !Enabled()) {
        _loadOnEnable = true;
        return;
    }
    _loadOnEnable = false;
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

namespace {

// An acquisition whose load is stopped before it settles is given back.
struct PendingAcquisition {
    AssetUtils::AssetReference reference;
    bool settled = false;
    ~PendingAcquisition()
    {
        if (!settled && Engine::Runtime::TryCurrent()) AssetUtils::SpriteAssetCache::Release(&reference);
    }
};

} // namespace

Engine::Routine CarPackPresenter::LoadBackgroundSprite(std::string key)
{
    if (key.empty()) {
        Engine::Log::Info("SpriteRef is null");
        if (auto* view = View()) view->SetBackground(nullptr);
        co_return;
    }
    PendingAcquisition pending{AssetUtils::AssetReference(key)};
    auto result = std::make_shared<std::shared_ptr<Engine::Sprite>>();
    const std::string owner = GetGameObject()->Path();
    AssetUtils::SpriteAssetCache::LoadedCallback onLoaded = [result](std::shared_ptr<Engine::Sprite> sprite) { *result = std::move(sprite); };
    AssetUtils::SpriteAssetCache::ErrorCallback onError = [owner](const std::exception& error) { Engine::Log::Exception(error, owner); };
    Engine::Routine acquire = AssetUtils::SpriteAssetCache::Acquire(&pending.reference, std::move(onLoaded), std::move(onError));
    co_await std::move(acquire);
    pending.settled = true;   // a failed load gave its reference back itself
    if (!*result) co_return;  // the background stays as it was
    _acquired.push_back(pending.reference);
    _loadedSprites.push_back(*result);
    if (auto* view = View()) view->SetBackground(*result);
}

void CarPackPresenter::OpenDetail()
{
    auto* manager = Korrin::UI::WindowManager::Existing();
    if (!manager || !_data) return;
    if (auto* detail = manager->Open<CarPackDetailPresenter>(true)) detail->SetPack(_data);
}

Engine::Component* CarPackPresenter::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<CarPackPresenter>();
    CopyPresenterTo(*copy);
    return copy;
}

} // namespace DragRacing::UI::Shop
