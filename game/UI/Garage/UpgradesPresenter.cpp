/*
 * Drives the upgrades window from the selected car. A change of car rebuilds the section list,
 * picks a starting section and recomputes the parameters; a pick in the list updates the detail
 * and the parameters. UpdateParams compares the car as it is with a copy whose chosen category is
 * one level higher. The list model holds the selection, so it has to exist before UpdateParams can
 * preview a step.
 */
#include "game/UI/Garage/UpgradesPresenter.h"

#include "framework/Architecture/AppServiceLocator.h"
#include "game/Cars/CarDerivedBuilder.h"
#include "game/Cars/CarEntity.h"
#include "game/Cars/CarUpgradesData.h"
#include "game/Races/Onboarding.h"

namespace DragRacing::UI {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

void UpgradesPresenter::Initialize()
{
    WindowPresenter::Initialize();
    auto& locator = AppServiceLocator::Instance();
    _carsService = locator.Get<Cars::CarsService>(ServiceLocatorScope::Application);
    _garageService = locator.Get<Services::GarageService>(ServiceLocatorScope::Application);
    if (!_garageService) return;
    _garage += _garageService->OnSelectedCarChanged.SubscribeScoped([this](const Services::GarageService::CarPtr&) { Refresh(); });
    // The list is not rebuilt after an upgrade, which keeps the player's chosen section. The level
    // marks follow through UpgradeSectionInfoPresenter, which listens to the same event.
    _garage += _garageService->OnSelectedCarUpgraded.SubscribeScoped([this](Cars::UpgradeCategory) { UpdateParams(); });
    Refresh();
}

void UpgradesPresenter::Deinitialize()
{
    _garage.Clear();
    _selection.Reset();
    WindowPresenter::Deinitialize();
}

std::optional<Cars::UpgradeCategory> UpgradesPresenter::SelectedCategory() const
{
    // No value before the first build or when nothing is selected; UpdateParams then previews no
    // step.
    if (!_sectionsDataModel || _sectionsDataModel->SelectedItems.empty()) return std::nullopt;
    return _sectionsDataModel->SelectedItems.front().Category;
}

void UpgradesPresenter::Refresh()
{
    if (!_garageService || !_garageService->SelectedCar()) return;
    BuildSections();
    UpdateParams();
}

void UpgradesPresenter::BuildSections()
{
    // Not checked for null here: Refresh, the only caller, has already done so.
    auto car = _garageService->SelectedCar();
    const auto* table = car->CarEntity ? car->CarEntity->CarUpgradesData.get() : nullptr;
    std::vector<Cars::CategoryUpgrades> sections;
    for (const auto& info : Cars::UpgradeCategories) {
        Cars::CategoryUpgrades section;
        if (table) section = table->GetCategory(info.Category);
        // Set after the table's entry is copied in, so the section has its category even when the
        // car has no table.
        section.Category = info.Category;
        sections.push_back(std::move(section));
    }
    _selection.Reset();
    // Kept alive because a rebuild may start from inside the old model's own selection event.
    _previousModel = std::move(_sectionsDataModel);
    auto* onboarding = Onboarding::Instance();
    const auto first = onboarding && onboarding->FirstCarWithoutNitro() ? Cars::UpgradeCategory::Nitro : Cars::UpgradeCategory::Engine;
    // Uses the category's value as an index, which needs UpgradeCategories to list the categories
    // in enum order. The copy is taken before sections is moved into the model.
    const Cars::CategoryUpgrades selected = sections[static_cast<std::size_t>(first)];
    _sectionsDataModel = std::make_shared<SectionList>(std::move(sections), std::vector<Cars::CategoryUpgrades>{selected});
    _selection = _sectionsDataModel->OnItemSelectedStateChanged.SubscribeScoped(
        [this](std::int32_t, const Cars::CategoryUpgrades& section, bool isSelected) {
            if (!isSelected) return;
            if (IUpgradesView* view = View()) view->SetDetail(section);
            UpdateParams();
        });
    IUpgradesView* view = View();
    if (!view) return;
    view->SetSection(_sectionsDataModel);
    // The starting selection was given to the model's constructor, before the handler was
    // subscribed, so the detail has to be set by hand.
    view->SetDetail(selected);
}

void UpgradesPresenter::UpdateParams()
{
    auto car = _garageService ? _garageService->SelectedCar() : nullptr;
    if (!car || !car->CarEntity || !car->CarEntity->CarSpecAsset || !car->Upgrades) return;
    const auto& entity = *car->CarEntity;
    // Raising a level on the car's own data would grant the upgrade, so the preview works on a
    // copy.
    auto preview = CarUpgradeLevels::Copy(*car->Upgrades);
    if (const auto category = SelectedCategory()) {
        auto& level = preview->Get(*category);
        // Level 4 previews 5; at 5 the copy stays equal to the car's current levels.
        if (level.Level <= 4) level.Level += 1;
    }
    auto params = Simulation::CarDerivedBuilder::BuildCarParams(*entity.CarSpecAsset, entity.CarUpgradesData.get(), car->Upgrades.get(),
                                                                preview.get());
    IUpgradesView* view = View();
    if (!view) return;
    view->SetParams(std::make_shared<Korrin::UI::ListDataModel<Cars::CarParameter>>(std::move(params)));
    // The gain is a difference of two results: if the raised copy gives 412 and the current car
    // 400, the view receives 12.
    if (_carsService) view->SetPowerIndexIncrement(_carsService->ComputePowerIndex(*car, preview.get()) - _carsService->ComputePowerIndex(*car, nullptr));
}

} // namespace DragRacing::UI
