/*
 * Shows a plain pack card by forwarding the pack to a nested pack presenter and switching that
 * presenter's object on or off. Cloning takes two steps: CloneTo copies the reference as it is,
 * then RemapAfterClone points it at the counterpart inside the clone.
 */
#pragma once

#include "engine/core/Ref.h"
#include "game/UI/Shop/CarPackPresenter.h"
#include "game/UI/Shop/IPackShopOfferView.h"
#include "game/UI/Shop/ShopOfferView.h"

namespace DragRacing::UI::Shop {

// The plain pack card's look: a pack card.
class PackShopOfferView final : public ShopOfferView, public IPackShopOfferView {
public:
    void SetPack(const std::shared_ptr<Cars::CarPackData>& pack) override
    {
        auto* card = _packPresenter.Get();
        if (!card) return;
        card->GetGameObject()->SetActive(pack != nullptr);
        if (pack) card->SetData(pack);
    }

    // Set by the scene builder.
    Engine::Ref<CarPackPresenter> _packPresenter;

protected:
    Engine::Component* CloneTo(Engine::GameObject& clone) const override
    {
        auto* copy = clone.AddComponent<PackShopOfferView>();
        CopyViewTo(*copy);
        copy->_packPresenter = _packPresenter;
        return copy;
    }
    void RemapAfterClone(const Engine::CloneMap& map) override
    {
        ShopOfferView::RemapAfterClone(map);
        // Without this, SetPack on the clone would drive the source's card.
        _packPresenter = map.Map(_packPresenter);
    }
};

} // namespace DragRacing::UI::Shop
