#pragma once

#include <memory>
#include <string>

#include "engine/core/ScopedSubscription.h"
#include "framework/UI/ListDataModel.h"
#include "framework/UI/WindowManager.h"
#include "framework/UI/WindowPresenter.h"
#include "game/Cars/CarsShopService.h"
#include "game/UI/Shop/ICarPackDetailView.h"

namespace DragRacing::UI::Shop {

// The pack detail window: the pack card, its parts or its car's parameters, where it is
// obtained, and the buy block from which the pack is bought for in-game currency.
class CarPackDetailPresenter : public Korrin::UI::WindowPresenter<ICarPackDetailView> {
public:
    static constexpr const char* SeasonText = "Available in Season";
    static constexpr const char* TrophyRoadText = "Available in Trophy Road";
    static constexpr const char* DailyLoginText = "Available in Daily Rewards";
    static constexpr const char* IapText = "Available in Shop (Best section)";

    void SetPack(std::shared_ptr<Cars::CarPackData> pack);
    void Refresh();
    // The Buy button. Pays once: a press while this window's purchase is under way does nothing.
    void Buy();
    const std::shared_ptr<Cars::CarPackData>& Pack() const { return _pack; }
    bool IsBuying() const { return _buying; }

    std::string GetInfoText() const;

protected:
    void Initialize() override;
    void Deinitialize() override;

private:
    bool IsOwned() const;

    std::shared_ptr<Korrin::UI::ListDataModel<ICarPackDetailView::PartPtr>> _partsDataModel;
    std::shared_ptr<Cars::CarsShopService> _carShopService;
    std::shared_ptr<Cars::CarPackData> _pack;
    Engine::Ref<Korrin::UI::WindowManager> _windowManager;
    bool _buying = false;
    Engine::ScopedSubscription _purchased;
    Engine::ScopedSubscription _buyClicked;
};

} // namespace DragRacing::UI::Shop
