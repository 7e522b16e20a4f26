/*
 * Keeps a copy of one upgrade section and pushes its icon, title, level and next-step prices into
 * the view. SetCategoryUpgrades fills it, and an upgrade of the same category reported by the
 * garage redraws it through Refresh. BuyUpgrade just passes the request on; the new level appears
 * when that event comes back.
 */
#include "game/UI/Garage/CategoryUpgradeDetailPresenter.h"

#include "framework/Architecture/AppServiceLocator.h"

namespace DragRacing::UI {

void CategoryUpgradeDetailPresenter::Initialize()
{
    PresenterOf::Initialize();
    using Korrin::Architecture::ServiceLocatorScope;
    _garageService = Korrin::Architecture::AppServiceLocator::Instance().Get<Services::GarageService>(ServiceLocatorScope::Application);
    if (_garageService)
        _upgraded = _garageService->OnSelectedCarUpgraded.SubscribeScoped([this](Cars::UpgradeCategory category) {
            if (_categoryUpgrades && _categoryUpgrades->Category == category) Refresh();
        });
}

void CategoryUpgradeDetailPresenter::Deinitialize()
{
    _upgraded.Reset();
    PresenterOf::Deinitialize();
}

std::string CategoryUpgradeDetailPresenter::GetTitle(Cars::UpgradeCategory category)
{
    return std::string(Cars::UpgradeCategoryName(category));
}

void CategoryUpgradeDetailPresenter::SetCategoryUpgrades(const Cars::CategoryUpgrades& section)
{
    _categoryUpgrades = section;
    if (ICategoryUpgradeDetailView* view = View()) {
        const auto index = static_cast<std::size_t>(section.Category);
        // A category without a sprite in the table gets a null icon. A negative value becomes a
        // huge index after the cast, so it fails the same test.
        view->SetIcon(index < _icons.size() ? _icons[index] : nullptr);
        view->SetTitle(GetTitle(section.Category));
    }
    Refresh();
}

void CategoryUpgradeDetailPresenter::Refresh()
{
    if (!_categoryUpgrades) return;
    ICategoryUpgradeDetailView* view = View();
    if (!view) return;
    const std::int32_t level = _garageService ? _garageService->GetUpgradeLevelData(_categoryUpgrades->Category).Level : 0;
    view->SetCurrentLevel(level);
    const auto steps = static_cast<std::int32_t>(_categoryUpgrades->Upgrades.size());
    // The garage sells no step past its top level, whatever the table lists.
    if (level >= steps || level >= Services::GarageService::MaxLevel || level < 0) {
        view->SetPrices(std::nullopt);
        return;
    }
    // The level is also the index of the next step: at level 2 of 5 listed steps, Upgrades[2] is
    // on offer.
    view->SetPrices(_categoryUpgrades->Upgrades[static_cast<std::size_t>(level)].PaymentData.Prices);
}

void CategoryUpgradeDetailPresenter::BuyUpgrade(std::int32_t priceIndex)
{
    if (_garageService && _categoryUpgrades) _garageService->TryUpgrade(_categoryUpgrades->Category, priceIndex);
}

} // namespace DragRacing::UI
