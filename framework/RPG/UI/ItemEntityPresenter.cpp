/*
 * Shows an item definition's texts and icon and passes the definition on to nested tag presenters.
 * Texts are set at once, while the icon is loaded by a routine through the shared sprite cache.
 * _loadingRef marks a request in progress and _loadedRef the sprite in use, so each can be
 * released when it is replaced or the presenter is destroyed. Icon loads start only while the game
 * object is active.
 */
#include "framework/RPG/UI/ItemEntityPresenter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "framework/Core/SpriteAssetCache.h"

namespace Korrin::RPG::UI {

using AssetUtils::AssetReference;
using AssetUtils::SpriteAssetCache;

void ItemEntityPresenter::SetItemEntity(const std::shared_ptr<Items::ItemEntity>& itemEntity)
{
    if (IItemEntityView* view = View()) {
        // A null definition clears both texts and, through IconOf, the image too.
        view->SetTitle(itemEntity ? itemEntity->Title : std::string());
        view->SetDescription(itemEntity ? itemEntity->Description : std::string());
    }
    SetImage(IconOf(itemEntity.get()));
    for (auto& tag : _itemTagPresenters)
        if (auto* presenter = tag.Get()) presenter->SetItemEntity(itemEntity);
}

std::optional<AssetReference> ItemEntityPresenter::IconOf(const Items::ItemEntity* itemEntity) const
{
    const Items::ItemInfoMetaData* info = itemEntity ? itemEntity->InfoMetaData.get() : nullptr;
    if (!info) return std::nullopt;
    const std::string* key = &info->Thumbnail;
    // Only a kind with flat styles follows the icon type.
    if (info->ThumbnailFlatKey()) {
        // A kind without a flat key keeps its ordinary thumbnail even if _iconType asks for Flat
        // or FlatColor.
        if (_iconType == IconType::Flat) key = info->ThumbnailFlatKey();
        if (_iconType == IconType::FlatColor) key = info->ThumbnailFlatColorKey();
    }
    // Reached with null when the kind has a flat key but no flat colour key and FlatColor is
    // selected.
    if (!key) return std::nullopt;
    return AssetReference(*key);
}

void ItemEntityPresenter::SetImage(std::optional<AssetReference> reference)
{
    _icon = std::move(reference);
    // While inactive, the reference is only remembered; OnEnable starts the load for a stored
    // icon.
    if (GetGameObject()->ActiveInHierarchy()) LoadImage();
}

void ItemEntityPresenter::LoadImage()
{
    // An earlier load must end first, or its late result could replace the newer icon.
    StopLoad();
    _loadImageRoutine = StartRoutine(LoadImageRoutine(_icon));
    _hasLoadHandle = true;
}

// Takes the reference by value, so a later change of _icon can't alter a load that is waiting.
Engine::Routine ItemEntityPresenter::LoadImageRoutine(std::optional<AssetReference> reference)
{
    ReleaseLoaded();
    // No reference and an empty GUID both clear the image without asking the cache.
    if (!reference || reference->AssetGUID.empty()) {
        if (IItemEntityView* view = View()) view->SetImage(nullptr);
        co_return;
    }
    std::shared_ptr<Engine::Sprite> sprite;
    bool failed = false;
    // Recorded before the wait, so StopLoad knows what to release if it interrupts the request.
    _loadingRef = reference;
    const std::string context = GetGameObject()->Path();
    co_await SpriteAssetCache::Acquire(
        &*reference, [&sprite](std::shared_ptr<Engine::Sprite> loaded) { sprite = std::move(loaded); },
        [&failed, &context](const std::exception& e) {
            failed = true;
            Engine::Log::Exception(e, context);
        });
    _loadingRef.reset();
    if (failed) co_return; // the image shown before stays
    // From here the reference counts as loaded, and ReleaseLoaded gives it back later.
    if (sprite) _loadedRef = reference;
    if (IItemEntityView* view = View()) view->SetImage(sprite);
}

void ItemEntityPresenter::StopLoad()
{
    StopRoutine(_loadImageRoutine);
    // A stopped routine never reaches its own reset, so the pending request is released here.
    // After a finished load _loadingRef is empty and this does nothing.
    if (_loadingRef) {
        SpriteAssetCache::Release(&*_loadingRef);
        _loadingRef.reset();
    }
}

void ItemEntityPresenter::ReleaseLoaded()
{
    if (_loadedRef) SpriteAssetCache::Release(&*_loadedRef);
    _loadedRef.reset();
}

void ItemEntityPresenter::OnEnable()
{
    PresenterOf::OnEnable();
    if (_icon) LoadImage();
}

void ItemEntityPresenter::OnDisable()
{
    PresenterOf::OnDisable();
    if (_hasLoadHandle) {
        // _icon is kept, so OnEnable can load the same image again.
        StopLoad();
        _hasLoadHandle = false;
    } else {
        _icon.reset();
    }
}

void ItemEntityPresenter::OnDestroy()
{
    // Covers both states: a request still pending and a sprite already loaded.
    StopLoad();
    ReleaseLoaded();
    PresenterOf::OnDestroy();
}

Engine::Component* ItemEntityPresenter::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<ItemEntityPresenter>();
    CopyPresenterTo(*copy);
    copy->_itemTagPresenters = _itemTagPresenters;
    copy->_iconType = _iconType;
    return copy;
}

void ItemEntityPresenter::RemapAfterClone(const Engine::CloneMap& map)
{
    PresenterOf::RemapAfterClone(map);
    // The copied list still points at the source's tag presenters until each is mapped to the
    // clone's.
    for (auto& tag : _itemTagPresenters) tag = map.Map(tag);
}

} // namespace Korrin::RPG::UI
