/*
 * Loads a tile's sprites, crops them to what is drawn and passes them to the view. SetData leads
 * to LoadGraphics, which clears the old state and starts one routine per sprite; each arrival goes
 * through ShowFramed, which widens the shared frame and shows the images again. The generation
 * number ties a load to the state it was started for, so it has to be raised before sprites are
 * released or new loads begin. A purchase only updates the lock.
 */
#include "game/UI/PartThumbnailPresenter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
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
            // The pack is held weakly and locks to null once it has expired; the test of pack
            // before the comparison keeps two nulls from matching.
            if (_data && pack && pack == _data->Pack.lock()) UpdateLockedShowState();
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
    // Without a shop service no tile shows a lock.
    if (IPartThumbnailView* view = ThumbnailView())
        view->SetLockShowState(_shopService && _shopService->IsLocked(_data->Pack.lock().get()));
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
    // Each load that was kept left one entry here and is given back once; clearing the list stops
    // a second call from releasing it again.
    for (auto& reference : _acquired) AssetUtils::SpriteAssetCache::Release(&reference);
    _acquired.clear();
    _loadedSprites.clear();
    _shown[0].reset();
    _shown[1].reset();
    // An empty frame makes the next sprite start a new union, so the old part's bounds don't widen
    // it.
    _frame = {};
}

Engine::Rect PartThumbnailPresenter::DrawnBounds(const Engine::Sprite& sprite)
{
    const Engine::Texture* texture = sprite.Source.get();
    if (!texture || sprite.Region.width <= 0 || sprite.Region.height <= 0) return {};
    // Low edges are cut down and high edges rounded up, so partly covered pixels count: a region
    // from x 10.5 to 20.2 scans pixels 10 to 20. The clamps keep reads inside the texture.
    const int x0 = std::max(0, static_cast<int>(sprite.Region.xMin()));
    const int y0 = std::max(0, static_cast<int>(sprite.Region.yMin()));
    const int x1 = std::min(texture->Width(), static_cast<int>(std::ceil(sprite.Region.xMax())));
    const int y1 = std::min(texture->Height(), static_cast<int>(std::ceil(sprite.Region.yMax())));
    const auto& pixels = texture->Pixels();
    // The limits start crossed over, so the first drawn pixel sets all four. In a region on the
    // texture with nothing drawn, maxX stays below minX.
    int minX = x1, minY = y1, maxX = x0 - 1, maxY = y0 - 1;
    for (int y = y0; y < y1; ++y) {
        // Pixels are read as four bytes each in rows without padding; the fourth byte decides
        // whether one counts as drawn.
        const std::uint8_t* row = pixels.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(texture->Width())) * 4;
        for (int x = x0; x < x1; ++x) {
            if (row[x * 4 + 3] == 0) continue;
            minX = std::min(minX, x), maxX = std::max(maxX, x);
            minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    }
    if (maxX < minX) return {};
    const float w = sprite.Region.width, h = sprite.Region.height;
    // Adding 1 turns the last drawn pixel into an outer edge: in a region at x 10 of width 20,
    // pixels 15 to 19 give 0.25 to 0.5.
    return Engine::Rect::MinMax((static_cast<float>(minX) - sprite.Region.xMin()) / w, (static_cast<float>(minY) - sprite.Region.yMin()) / h,
                                (static_cast<float>(maxX + 1) - sprite.Region.xMin()) / w, (static_cast<float>(maxY + 1) - sprite.Region.yMin()) / h);
}

std::shared_ptr<Engine::Sprite> PartThumbnailPresenter::Framed(const std::shared_ptr<Engine::Sprite>& sprite, const Engine::Rect& frame)
{
    if (!sprite || frame.width <= 0 || frame.height <= 0) return sprite;
    // The cut is made on a copy because ShowFramed cuts the same source again when the frame
    // widens; a changed source region would be cut twice.
    auto framed = std::make_shared<Engine::Sprite>(*sprite);
    const Engine::Rect& region = sprite->Region;
    // A region at x 100 of width 200 with a frame at 0.25 of width 0.5 becomes x 150, width 100.
    framed->Region = Engine::Rect(region.xMin() + frame.xMin() * region.width, region.yMin() + frame.yMin() * region.height,
                                  frame.width * region.width, frame.height * region.height);
    framed->Border = {};
    return framed;
}

void PartThumbnailPresenter::ShowFramed(std::shared_ptr<Engine::Sprite> sprite, int slot)
{
    const Engine::Rect bounds = DrawnBounds(*sprite);
    if (bounds.width > 0 && bounds.height > 0)
        _frame = _frame.width > 0 ? Engine::Rect::MinMax(std::min(_frame.xMin(), bounds.xMin()), std::min(_frame.yMin(), bounds.yMin()),
                                                         std::max(_frame.xMax(), bounds.xMax()), std::max(_frame.yMax(), bounds.yMax()))
                                  : bounds;
    _shown[slot] = std::move(sprite);
    IPartThumbnailView* view = ThumbnailView();
    if (!view) return;
    // A later sprite can widen the frame: both images are framed again, alike.
    for (int i = 0; i < 2; ++i)
        if (_shown[i]) view->SetGraphics(Framed(_shown[i], _frame), i);
}

void PartThumbnailPresenter::LoadGraphics()
{
    ++_generation;
    ReleaseSprites();
    IPartThumbnailView* view = ThumbnailView();
    if (view) {
        // Images are cleared before SetColor: slot 0 is also the swatch in PartThumbnailView, and
        // clearing it afterwards would switch the colour off.
        view->SetGraphics(nullptr, 0);
        view->SetGraphics(nullptr, 1);
    }
    if (!_data) return;
    Cars::CarColor colour;
    if (_data->IsColor && _colorPalette) _colorPalette->TryGet(_data->ColorPaletteID, colour);
    // The neon look-up runs second, so a colour found there wins if both flags are set.
    if (_data->IsNeonColor && _neonColorPalette) _neonColorPalette->TryGet(_data->ColorPaletteID, colour);
    if (view) view->SetColor(Engine::Color(colour.r, colour.g, colour.b, colour.a), _data->IsColor || _data->IsNeonColor);
    if (!GetGameObject()->ActiveInHierarchy() || !Enabled()) {
        // The swatch is already set at this point; only the sprite loads wait, and OnEnable runs
        // the whole method again.
        _loadOnEnable = true;
        return;
    }
    // A thumbnail takes the place of the separate sprites and fills slot 0 alone.
    if (!_data->Thumbnail.empty()) {
        StartRoutine(LoadSprite(_data->Thumbnail, 0, _generation));
        return;
    }
    for (std::size_t i = 0; i < _data->Sprites.size(); ++i)
        StartRoutine(LoadSprite(_data->Sprites[i], static_cast<int>(i), _generation));
}

// The key is taken by value so that the coroutine's frame owns it and doesn't depend on _data
// staying the same.
Engine::Routine PartThumbnailPresenter::LoadSprite(std::string key, int index, std::uint32_t generation)
{
    if (key.empty()) {
        Engine::Log::Warning("SpriteRef is null");
        co_return;
    }
    co_await AssetUtils::SpriteAssetCache::AcquireHeld(
        std::move(key), GetGameObject()->Path(),
        [this, index, generation](std::shared_ptr<Engine::Sprite> sprite, const AssetUtils::AssetReference& reference) {
            // A load of an older part, or one that outlived a disable: given back at once.
            if (generation != _generation) {
                AssetUtils::SpriteAssetCache::Release(&reference);
                return;
            }
            _acquired.push_back(reference);
            _loadedSprites.push_back(sprite);
            // Every index above 0 shares slot 1, where the last sprite to arrive stays.
            ShowFramed(std::move(sprite), index == 0 ? 0 : 1);
        });
}

Engine::Component* PartThumbnailPresenter::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<PartThumbnailPresenter>();
    // The part and its acquired sprites aren't copied here, so the clone has no references of the
    // original's to release.
    CopyPresenterTo(*copy);
    copy->_colorPalette = _colorPalette;
    copy->_neonColorPalette = _neonColorPalette;
    return copy;
}

} // namespace DragRacing::UI
