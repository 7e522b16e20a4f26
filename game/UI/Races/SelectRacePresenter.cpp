/*
 * Gathers race sections from the providers into one list model and opens the matching window when
 * a card is selected. Initialize fetches the services and starts listening to account attributes;
 * each ShowView then builds a new list from the current car, campaign counter and trophy tier.
 * Attribute changes between shows refresh the races of the existing sections but don't add or
 * remove any. Selection works as a tap: the handler opens the window and clears the selection
 * again.
 */
#include "game/UI/Races/SelectRacePresenter.h"

#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/RPGAttribute.h"
#include "game/UI/Races/OnlineWindowPresenter.h"
#include "game/UI/Races/RaceCategoryPresenter.h"

namespace DragRacing::UI {

namespace {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

} // namespace

void SelectRacePresenter::Initialize()
{
    WindowPresenter::Initialize();
    auto& locator = AppServiceLocator::Instance();
    // The window manager belongs to the scene; the other services here come from the application
    // scope.
    _windowManager = locator.Get<Korrin::UI::WindowManager>(ServiceLocatorScope::Scene).get();
    if (auto account = locator.Get<Korrin::RPG::AccountActor>(ServiceLocatorScope::Application))
        _accountAttributes = account->GetComponentFromLocator<Korrin::RPG::RPGAttributesComponent>();
    // Without an account there is no subscription, and BuildSections then leaves out the duel
    // section.
    if (auto* attributes = _accountAttributes.Get())
        _attributesChanged = attributes->OnAttributeCurrentValueChanged.SubscribeScoped([this](const Korrin::RPG::RPGAttributeChangeData& change) {
            // Attributes can change before the first show, when no sections have been built yet.
            if (!_sections || !change.Attribute) return;
            for (const auto& section : *_sections->Values())
                if (section) section->RefreshRace(change.Attribute->AttributeEntity().get());
        });
    _garageService = locator.Get<Services::GarageService>(ServiceLocatorScope::Application);
    _trophyRoad = locator.Get<RewardSystems::TrophyRoad>(ServiceLocatorScope::Application);
}

void SelectRacePresenter::Deinitialize()
{
    WindowPresenter::Deinitialize();
    // Both handlers capture this, so neither may stay subscribed after the window is taken down.
    _attributesChanged.Reset();
    _sectionsSelection.Reset();
}

void SelectRacePresenter::ShowView(Korrin::Architecture::MVP::ViewCallback callback)
{
    WindowPresenter::ShowView(std::move(callback));
    // Built at each show, because the selected car, the counter and the tier may have changed
    // since the last one.
    BuildSections();
}

void SelectRacePresenter::BuildSections()
{
    std::vector<std::shared_ptr<RaceSection>> list;
    // Stays null without a garage service, and the providers are then asked with a null car.
    const Cars::CarData* car = _garageService ? _garageService->SelectedCar().get() : nullptr;
    auto* attributes = _accountAttributes.Get();
    // Appends a provider's sections in the order it returns them and skips null collections; a
    // provider that isn't wired adds nothing. The order of the calls below is therefore the order
    // of the cards.
    auto add = [&](const Engine::Ref<BaseRaceProvider>& provider) {
        if (auto* p = provider.Get())
            for (const auto& collection : p->GetRacesSections(car))
                if (collection) list.push_back(std::make_shared<RaceSection>(collection, attributes));
    };
    add(_campaignRaceProvider);
    add(_tournamentRaceProvider);
    // A counter of 0 keeps duels closed and 1 opens them.
    if (attributes && attributes->GetCurrentValue(CampaignCounterID) >= 1.0f) add(_duelRaceProvider);
    auto* tier = _trophyRoad ? _trophyRoad->TierInProgress() : nullptr;
    // The limit itself is not enough: with OnlineTrophyTier at 5, tier 5 stays closed and tier 6
    // opens. No tier in progress also means no online section.
    if (tier && tier->TierNumber() > OnlineTrophyTier) add(_onlineRaceProvider);
    add(_carTournamentRaceProvider);

    // The old list's handler is dropped before the list is replaced, so only the current list can
    // open windows.
    _sectionsSelection.Reset();
    _sections = std::make_shared<RaceSectionList>(std::move(list));
    _sectionsSelection = _sections->OnItemSelectedStateChanged.SubscribeScoped(
        [this](std::int32_t index, const std::shared_ptr<RaceSection>& section, bool selected) {
            Sections_OnItemSelectedStateChanged(index, section, selected);
        });
    // Handed over last, when the list is complete and its handler is in place.
    if (auto* view = View()) view->SetSections(_sections);
}

// Opens the window for the section's type and then deselects the card, even if the type has no
// window or the section has no collection. The deselection goes through a local copy of the list
// pointer, which keeps the list alive for that call should _sections be replaced meanwhile.
void SelectRacePresenter::Sections_OnItemSelectedStateChanged(std::int32_t index, const std::shared_ptr<RaceSection>& section, bool selected)
{
    // Lets the deselection at the end of this method pass without opening anything.
    if (!selected) return;
    if (section && section->RaceCollectionData) {
        switch (section->RaceCollectionData->Section) {
        case Races::RaceSectionType::Duel: OpenDuel(section); break;
        case Races::RaceSectionType::Tournament: OpenTournament(section); break;
        case Races::RaceSectionType::Campaign: OpenCampaign(section); break;
        case Races::RaceSectionType::Online: OpenOnline(section); break;
        default: break;
        }
    }
    // So the same card can be tapped again.
    if (auto sections = _sections) sections->SetSelectedState(index, false);
}

// Opens the window of type T and gives it the section. The data can only follow the opening, since
// Open returns the window to fill; without a manager or a window nothing happens.
template <class T>
void SelectRacePresenter::OpenSection(const std::shared_ptr<RaceSection>& section)
{
    auto* manager = _windowManager.Get();
    if (!manager) return;
    if (auto* window = manager->Open<T>(true)) window->SetData(section);
}

// These four only choose the window type. They are public and don't touch the selection, so a
// section can also be opened without a tap on its card.
void SelectRacePresenter::OpenDuel(const std::shared_ptr<RaceSection>& section) { OpenSection<DuelWindowPresenter>(section); }
void SelectRacePresenter::OpenTournament(const std::shared_ptr<RaceSection>& section) { OpenSection<TournamentPresenter>(section); }
void SelectRacePresenter::OpenCampaign(const std::shared_ptr<RaceSection>& section) { OpenSection<CampaignPresenter>(section); }
void SelectRacePresenter::OpenOnline(const std::shared_ptr<RaceSection>& section) { OpenSection<OnlineWindowPresenter>(section); }

} // namespace DragRacing::UI
