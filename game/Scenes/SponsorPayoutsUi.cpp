#include "game/Scenes/SponsorPayoutsUi.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLabel.h"
#include "framework/RPG/UI/ItemEntityPresenter.h"
#include "framework/RPG/UI/ItemEntityView.h"
#include "framework/RPG/UI/ItemPresenter.h"
#include "framework/RPG/UI/ItemView.h"
#include "game/UI/SponsorPayoutsView.h"

namespace DragRacing::Scenes {

namespace {

using Engine::GameObject;

GameObject* Child(const char* name, GameObject* parent, Engine::Vector2 position, Engine::Vector2 size)
{
    auto* object = GameObject::Create(name, parent);
    auto* rect = object->AddComponent<Engine::RectTransform>();
    rect->AnchoredPosition = position;
    rect->SizeDelta = size;
    return object;
}

} // namespace

UI::SponsorPayoutsPresenter* BuildSponsorPayoutsPanel(GameObject& parent)
{
    auto* panel = Child("SponsorPayouts", &parent, {0, -40}, {520, 240});
    panel->AddComponent<Engine::Image>()->Color = Engine::Color(0.1f, 0.2f, 0.16f, 1);
    Child("Title", panel, {0, 90}, {480, 40})->AddComponent<Engine::TextLabel>("Sponsor payout");
    auto* view = panel->AddComponent<UI::SponsorPayoutsView>();
    view->_counters = Child("Counters", panel, {190, 90}, {120, 40})->AddComponent<Engine::TextLabel>("");

    // The payout: the coin's icon and title, its rarity as the tint and the amount.
    auto* reward = Child("Reward", panel, {-90, 0}, {260, 100});
    auto* itemView = reward->AddComponent<Korrin::RPG::UI::ItemView>();
    itemView->_rarity = reward->AddComponent<Engine::Image>();
    itemView->_amount = Child("Amount", reward, {60, -20}, {140, 40})->AddComponent<Engine::TextLabel>("");
    auto* entity = Child("Entity", reward, {-70, 0}, {100, 100});
    auto* entityView = entity->AddComponent<Korrin::RPG::UI::ItemEntityView>();
    entityView->_image = Child("Icon", entity, {0, 10}, {64, 64})->AddComponent<Engine::Image>();
    auto* title = Child("Title", entity, {0, -40}, {100, 24});
    title->AddComponent<Engine::TextLabel>("");
    entityView->_title = title->AddComponent<Engine::LocalizedText>();
    auto* entityPresenter = entity->AddComponent<Korrin::RPG::UI::ItemEntityPresenter>();
    itemView->_itemEntityPresenter = entityPresenter;
    auto* itemPresenter = reward->AddComponent<Korrin::RPG::UI::ItemPresenter>();
    view->_reward = itemPresenter;

    auto* ads = Child("Ads", panel, {200, -20}, {48, 48});
    ads->AddComponent<Engine::Image>()->Color = Engine::Color(1, 0.85f, 0.2f, 1);
    view->_ads = ads;

    auto* button = Child("ClaimButton", panel, {130, -80}, {200, 60});
    button->AddComponent<Engine::Image>()->Color = Engine::Color(0.95f, 0.62f, 0.1f, 1);
    Child("Label", button, {0, 0}, {200, 60})->AddComponent<Engine::TextLabel>("Claim");
    auto* presenter = panel->AddComponent<UI::SponsorPayoutsPresenter>();
    Engine::Ref<UI::SponsorPayoutsPresenter> bound(presenter);
    button->AddComponent<Engine::Button>()->OnClick.Subscribe([bound] {
        if (auto* p = bound.Get()) p->TryClaim();
    });
    presenter->_nestedPresenters = {Engine::Ref<Korrin::Architecture::MVP::Presenter>(entityPresenter),
                                    Engine::Ref<Korrin::Architecture::MVP::Presenter>(itemPresenter)};
    return presenter;
}

} // namespace DragRacing::Scenes
