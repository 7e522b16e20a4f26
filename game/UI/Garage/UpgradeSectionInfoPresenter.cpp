/*
 * Shows one upgrade category in the list and keeps its level current. SetCategoryUpgrades fills
 * the fixed parts once, while Refresh reads the level from the garage service, both then and
 * whenever the selected car is upgraded in the same category. The object can be cloned, after
 * which its references are remapped to the clone's own children.
 */
#include "game/UI/Garage/UpgradeSectionInfoPresenter.h"

#include "engine/core/GameObject.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "game/UI/Garage/CategoryUpgradeDetailPresenter.h"

namespace DragRacing::UI {

namespace {

// Compared for equality: a table with six steps shows the extra mark, one with five or seven does
// not.
constexpr std::size_t StepsWithExtraLevel = 6;

} // namespace

void UpgradeSectionInfoPresenter::Initialize()
{
    PresenterOf::Initialize();
    using Korrin::Architecture::ServiceLocatorScope;
    _garageService = Korrin::Architecture::AppServiceLocator::Instance().Get<Services::GarageService>(ServiceLocatorScope::Application);
    if (_garageService)
        _upgraded = _garageService->OnSelectedCarUpgraded.SubscribeScoped([this](Cars::UpgradeCategory category) {
            // Every section hears every upgrade, so the category test keeps the others from
            // redrawing. It also covers a section that has not been given its category yet.
            if (_categoryUpgrades && _categoryUpgrades->Category == category) Refresh();
        });
}

void UpgradeSectionInfoPresenter::Deinitialize()
{
    _upgraded.Reset();
    PresenterOf::Deinitialize();
}

void UpgradeSectionInfoPresenter::SetCategoryUpgrades(const Cars::CategoryUpgrades& section)
{
    // Stored before Refresh runs, since Refresh takes the category from here.
    _categoryUpgrades = section;
    if (IUpgradeSectionInfoView* view = View()) {
        const auto index = static_cast<std::size_t>(section.Category);
        // A category without an icon in the list gets null, which UpgradeSectionInfoView answers
        // by disabling the image.
        view->SetIcon(index < _icons.size() ? _icons[index] : nullptr);
        view->SetTitle(CategoryUpgradeDetailPresenter::GetTitle(section.Category));
        view->SetExtraLevelShowState(section.Upgrades.size() == StepsWithExtraLevel);
    }
    Refresh();
    if (auto* badge = _badge.Get()) badge->SetCategory(section.Category);
}

void UpgradeSectionInfoPresenter::Refresh()
{
    if (!_categoryUpgrades) return;
    if (IUpgradeSectionInfoView* view = View())
        view->SetCurrentLevel(_garageService ? _garageService->GetUpgradeLevelData(_categoryUpgrades->Category).Level : 0);
}

Engine::Component* UpgradeSectionInfoPresenter::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<UpgradeSectionInfoPresenter>();
    CopyPresenterTo(*copy);
    // Only scene set-up is copied here. The category is not, so a clone needs its own
    // SetCategoryUpgrades call.
    copy->_icons = _icons;
    copy->_badge = _badge;
    return copy;
}

void UpgradeSectionInfoPresenter::RemapAfterClone(const Engine::CloneMap& map)
{
    PresenterOf::RemapAfterClone(map);
    // Until this runs the copied reference still names the source's badge, and SetCategory would
    // change the wrong one.
    _badge = map.Map(_badge);
}

} // namespace DragRacing::UI
