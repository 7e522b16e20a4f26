#include "game/UI/PartThumbnailPresenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Core/SpriteAssetCache.h"

namespace DragRacing::UI {

void PartThumbnailPresenter::Initialize()
{
    PresenterOf::Initialize();
    _shopService = Korrin::Architecture::AppServiceLocator::Instance().Get<Cars::CarsShopService>(
        Korrin::Architecture::ServiceLocatorScope::Application);
    if (_shopService)
        _purchased = _shopService->OnPurchased.SubscribeScoped([this](Cars::CarsShopService::PackPtr pack) {
            if (_data && pack && pack == _data->Pack) UpdateLockedShowState();
        });
}

void PartThumbnailPresenter::Deinitialize()
{
    _purchased.Reset();
    PresenterOf::Deinitialize();
}

IPartThumbnailView* PartThumbnailPresenter::ThumbnailView()
{
    if (!View()) GetView();
    return View();
}

void PartThumbnailPresenter::SetData(std::shared_ptr<Cars::CarDesignPartData> partData)
{
    _data = std::move(partData);
    LoadGraphics();
    UpdateLockedShowState();
}

void PartThumbnailPresenter::UpdateLockedShowState()
{
    if (!_data) return;
    if (IPartThumbnailView* view = ThumbnailView())
        view->SetLockShowState(_shopService && _shopService->IsLocked(_data->Pack.get()));
}

void PartThumbnailPresenter::OnEnable()
{
    if (_loadOnEnable) LoadGraphics();
}

void PartThumbnailPresenter::OnDisable()
{
    // Loads in flight become stale and give back what they take when it arrives.
    ++_generation;
    ReleaseSprites();
}

void PartThumbnailPresenter::ReleaseSprites()
{
    for (auto& reference : _acquired) AssetUtils::SpriteAssetCache::Release(&reference);
    _acquired.clear();
    _loadedSprites.clear();
}

void PartThumbnailPresenter::LoadGraphics()
{
    ++_generation;
    ReleaseSprites();
    IPartThumbnailView* view = ThumbnailView();
    if (view) {
        view->SetGraphics(nullptr, 0);
        view->SetGraphics(nullptr, 1);
    }
    if (!_data) return;
    Cars::CarColor colour;
    if (_data->IsColor && _colorPalette) _colorPalette->TryGet(_data->ColorPaletteID, colour);
    if (_data->IsNeonColor && _neonColorPalette) _neonColorPalette->TryGet(_data->ColorPaletteID, colour);
    if (view) view->SetColor(Engine::Color(colour.r, colour.g, colour.b, colour.a), _data->IsColor || _data->IsNeonColor);
    if (!GetGameObject()->ActiveInHierarchy() || !Enabled()) {
        _loadOnEnable = true;
        return;
    }
    if (!_data->Thumbnail.empty()) {
        StartRoutine(LoadSprite(_data->Thumbnail, 0, _generation));
        return;
    }
    for (std::size_t i = 0; i < _data->Sprites.size(); ++i)
        StartRoutine(LoadSprite(_data->Sprites[i], static_cast<int>(i), _generation));
}

namespace {

// An acquisition whose routine is dropped before it settles (the widget was disabled) is given
// back, so stopping loads never keeps a sprite alive in the cache.
struct PendingAcquisition {
    AssetUtils::AssetReference reference;
    bool settled = false;
    ~PendingAcquisition()
    {
        if (!settled && Engine::Runtime::TryCurrent()) AssetUtils::SpriteAssetCache::Release(&reference);
    }
};

} // namespace

Engine::Routine PartThumbnailPresenter::LoadSprite(std::string key, int index, std::uint32_t generation)
{
    if (key.empty()) {
        Engine::Log::Warning("SpriteRef is null");
        co_return;
    }
    PendingAcquisition pending{AssetUtils::AssetReference(key)};
    auto result = std::make_shared<std::shared_ptr<Engine::Sprite>>();
    auto settled = std::make_shared<bool>(false);
    const std::string owner = GetGameObject()->Path();
    AssetUtils::SpriteAssetCache::LoadedCallback onLoaded = [result, settled](std::shared_ptr<Engine::Sprite> sprite) {
        *result = std::move(sprite);
        *settled = true;
    };
    AssetUtils::SpriteAssetCache::ErrorCallback onError = [owner](const std::exception& error) { Engine::Log::Exception(error, owner); };
    Engine::Routine acquire = AssetUtils::SpriteAssetCache::Acquire(&pending.reference, std::move(onLoaded), std::move(onError));
    co_await std::move(acquire);
    pending.settled = true;
    if (!*result) co_return;
    // A load of an older part, or one that outlived a disable: given back at once.
    if (generation != _generation) {
        AssetUtils::SpriteAssetCache::Release(&pending.reference);
        co_return;
    }
    _acquired.push_back(pending.reference);
    _loadedSprites.push_back(*result);
    if (IPartThumbnailView* view = ThumbnailView()) view->SetGraphics(*result, index == 0 ? 0 : 1);
}

Engine::Component* PartThumbnailPresenter::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<PartThumbnailPresenter>();
    CopyPresenterTo(*copy);
    copy->_colorPalette = _colorPalette;
    copy->_neonColorPalette = _neonColorPalette;
    return copy;
}

} // namespace DragRacing::UI
