/*
 * Builds the sponsor payout panel and returns its presenter for the parent window to use. The code
 * first creates the widgets and stores them in two views, one for the panel and one for the reward
 * item, then adds the presenters that drive them. The reward is nested: an item object holds the
 * amount and rarity, and its child entity object holds the icon and title. The panel's presenter
 * lists both item presenters as nested, and the claim button calls it directly.
 */
#include "game/Scenes/SponsorPayoutsUi.h"

#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/TextLabel.h"
#include "framework/RPG/UI/ItemEntityPresenter.h"
#include "framework/RPG/UI/ItemEntityView.h"
#include "framework/RPG/UI/ItemPresenter.h"
#include "framework/RPG/UI/ItemView.h"
#include "game/Scenes/LayoutKit.h"
#include "game/UI/SponsorPayoutsView.h"

namespace DragRacing::Scenes {

using Engine::GameObject;
using Layout::Box;

UI::SponsorPayoutsPresenter* BuildSponsorPayoutsPanel(GameObject& parent)
{
    auto* panel = Layout::Panel("SponsorPayouts", &parent, 0, -40, 520, 240, Style::Raised);
    Layout::Title(panel, -40, 90, 400, 40, "Sponsor payout", Style::HeadingSize)->Style.Alignment = Engine::TextAlignment::Left;
    auto* view = panel->AddComponent<UI::SponsorPayoutsView>();
    view->_counters = Layout::Number("Counters", panel, 190, 90, 120, 40, "", Style::SmallSize, Style::DimText);

    // The payout: the coin's icon and title, its rarity as the tint and the amount.
    auto* reward = Box("Reward", panel, -90, 0, 260, 100);
    auto* itemView = reward->AddComponent<Korrin::RPG::UI::ItemView>();
    itemView->_rarity = Layout::Rounded(reward, Style::Sunken);
    itemView->_amount = Layout::Number("Amount", reward, 60, -20, 140, 40, "", Style::HeadingSize, Style::Currency);
    auto* entity = Box("Entity", reward, -70, 0, 100, 100);
    auto* entityView = entity->AddComponent<Korrin::RPG::UI::ItemEntityView>();
    entityView->_image = Box("Icon", entity, 0, 10, 64, 64)->AddComponent<Engine::Image>();
    auto* title = Layout::Label("Title", entity, 0, -40, 100, 24, "", Style::SmallSize);
    // The localised text goes on the label's own object, and the view keeps this component rather
    // than the label, so a title is set through localisation.
    entityView->_title = title->GetGameObject()->AddComponent<Engine::LocalizedText>();
    auto* entityPresenter = entity->AddComponent<Korrin::RPG::UI::ItemEntityPresenter>();
    itemView->_itemEntityPresenter = entityPresenter;
    auto* itemPresenter = reward->AddComponent<Korrin::RPG::UI::ItemPresenter>();
    view->_reward = itemPresenter;

    // Marks a payout that plays an advertisement first.
    auto* ads = Layout::Panel("Ads", panel, 200, -20, 48, 48, Style::Currency);
    // Three quarters of the small size, 24 * 0.75 = 18 units, so the two letters fit the 48-unit
    // square.
    Layout::Number("Label", ads, 0, 0, 48, 48, "AD", Style::SmallSize * 0.75f, Style::FieldText);
    view->_ads = ads;

    auto* presenter = panel->AddComponent<UI::SponsorPayoutsPresenter>();
    // The click is bound to a member function of this presenter, so the presenter has to exist
    // before the button is wired.
    Layout::OnClick(Layout::Button("ClaimButton", panel, 130, -80, 200, 60, "Claim", Layout::ButtonKind::Claim), presenter,
                    &UI::SponsorPayoutsPresenter::TryClaim);
    // The item view's reference to the entity presenter is a separate link from this list, which
    // therefore names both presenters.
    presenter->_nestedPresenters = {Engine::Ref<Korrin::Architecture::MVP::Presenter>(entityPresenter),
                                    Engine::Ref<Korrin::Architecture::MVP::Presenter>(itemPresenter)};
    return presenter;
}

} // namespace DragRacing::Scenes
