/*
 * Runs the flow shared by shop sections: when the view reports Showed, UpdateOffers asks the
 * derived class for offers, wraps them in a new model and hands that to the view. A selection
 * comes back through the model's event, opens the detail window and is undone straight away, so
 * the same card can be selected again. Derived classes supply GetOffers and may use _shopService
 * once this Initialize has run, but must allow for it being null.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/ScopedSubscription.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Architecture/MVP/PresenterOf.h"
#include "framework/Architecture/MVP/ShowState.h"
#include "framework/UI/ListDataModel.h"
#include "framework/UI/WindowManager.h"
#include "game/Cars/CarsShopService.h"
#include "game/Cars/SimpleCaptureService.h"
#include "game/UI/CarDesignPresenter.h"
#include "game/UI/Shop/CarPackDetailPresenter.h"
#include "game/UI/Shop/ICarShopSectionView.h"

namespace DragRacing::UI::Shop {

// The base of every shop section: lists GetOffers as cards, rebuilt (never edited) each time
// the section is shown; a tapped card opens the pack's detail window and the list keeps no
// selection.
template <class TView>
class CarShopSectionPresenter : public Korrin::Architecture::MVP::PresenterOf<TView> {
    using Base = Korrin::Architecture::MVP::PresenterOf<TView>;

public:
    using OfferList = std::vector<Services::CarShopOffer>;
    using OfferModel = Korrin::UI::ListDataModel<Services::CarShopOffer>;

    // Called on every UpdateOffers, so the result should reflect the moment of the call; an empty
    // list is fine and gives an empty section.
    virtual OfferList GetOffers() = 0;
    virtual void UpdateOffers()
    {
        OfferList offers = GetOffers();
        // The old model's subscription is dropped before the model is replaced, so only the
        // current list can open windows.
        _offerSelected.Reset();
        _offerListDataModel = std::make_shared<OfferModel>(std::move(offers), OfferList{});
        // Captured weakly because the handler is stored in the model's own event: a shared pointer
        // there would make the model keep itself alive for as long as the subscription lasts.
        std::weak_ptr<OfferModel> model = _offerListDataModel;
        _offerSelected = _offerListDataModel->OnItemSelectedStateChanged.SubscribeScoped(
            [this, model](std::int32_t index, const Services::CarShopOffer& offer, bool selected) {
                // OfferSelected clears the selection itself; the event for that arrives with
                // selected false and stops here.
                if (selected) OfferSelected(model, index, offer);
            });
        // Captures queued for the old cards never land on the new ones; other screens keep theirs.
        if (auto* captures = Cars::SimpleCaptureService::Instance())
            captures->CancelAllAndClearQueue(CarDesignPresenter::CaptureOwner(*this->GetGameObject()));
        if (auto* view = this->View()) view->SetOffers(_offerListDataModel);
    }
    const std::shared_ptr<OfferModel>& OfferListDataModel() const { return _offerListDataModel; }

protected:
    void Initialize() override
    {
        Base::Initialize();
        auto& locator = Korrin::Architecture::AppServiceLocator::Instance();
        _windowManager = Korrin::UI::WindowManager::Existing();
        _shopService = locator.Get<Cars::CarsShopService>(Korrin::Architecture::ServiceLocatorScope::Application);
        // No offers are fetched during initialization; the first list is built when the view
        // reaches Showed.
        if (auto* view = this->View())
            _viewState = view->OnStateChanged().SubscribeScoped([this](Korrin::Architecture::MVP::ShowState state) {
                if (state == Korrin::Architecture::MVP::ShowState::Showed) UpdateOffers();
            });
    }
    void Deinitialize() override
    {
        // Dropping both subscriptions first means that neither a selection nor a show event can
        // call in while the service is released. The last model stays readable through
        // OfferListDataModel.
        _offerSelected.Reset();
        _viewState.Reset();
        _shopService.reset();
        Base::Deinitialize();
    }

    Engine::Ref<Korrin::UI::WindowManager> _windowManager;
    std::shared_ptr<Cars::CarsShopService> _shopService;
    std::shared_ptr<OfferModel> _offerListDataModel;

private:
    void OfferSelected(const std::weak_ptr<OfferModel>& model, std::int32_t index, const Services::CarShopOffer& offer)
    {
        // The offer is only a reference, so the pack pointer is copied to keep the pack alive
        // whatever opening the window does to the list.
        const auto pack = offer.Pack;
        // With no window manager nothing opens, but the selection is still cleared below.
        if (auto* manager = _windowManager.Get())
            if (auto* detail = manager->template Open<CarPackDetailPresenter>(true)) detail->SetPack(pack);
        // If the list was rebuilt in the meantime and the old model is gone, lock gives null and
        // there is nothing left to deselect.
        if (auto current = model.lock()) current->SetSelectedState(index, false);
    }

    Engine::ScopedSubscription _offerSelected;
    Engine::ScopedSubscription _viewState;
};

} // namespace DragRacing::UI::Shop
