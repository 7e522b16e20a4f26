/*
 * Draws a quest row from the values its presenter pushes in and turns button clicks into the two
 * claim events. Setters check their widget references first, so a row built without some parts
 * still works. Cloning takes two steps: CloneTo copies the references, then RemapAfterClone points
 * them at the clone's own objects.
 */
#include "game/UI/Season/SeasonQuestView.h"

#include "engine/assets/Assets.h"
#include "engine/ui/RectTransform.h"

namespace DragRacing::UI {

// With "current" set to "3", "Win {current} races" becomes "Win 3 races". A placeholder with no
// matching variable stays in the text.
std::string SeasonQuestView::Fill(std::string text, const Korrin::RPG::Quests::QuestFormatVariables& variables)
{
    for (const auto& [name, value] : variables) {
        const std::string key = "{" + name + "}";
        // The search resumes after the inserted value, so a value that contains its own key cannot
        // loop forever. For a key found at 4 and the value "3", it resumes at 5.
        for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size())) text.replace(at, key.size(), value);
    }
    return text;
}

void SeasonQuestView::SetQuestTitle(const std::string& text)
{
    if (auto* label = title.Get()) label->Text = text;
}

void SeasonQuestView::SetQuestIcon(const std::string& artKey)
{
    auto* image = icon.Get();
    if (!image) return;
    const auto* rect = image->GetGameObject()->GetComponent<Engine::RectTransform>();
    // The sprite is requested at the height of the image's rect, with the fraction dropped: 64.5
    // gives 64. Without a rect the size is 0.
    const int size = rect ? static_cast<int>(rect->SizeDelta.y) : 0;
    image->Sprite = artKey.empty() ? nullptr : Engine::Assets::Current().LoadSprite(artKey, size);
    // An empty key or a sprite that fails to load disables the image, so no blank picture is
    // drawn.
    image->SetEnabled(image->Sprite != nullptr);
}

void SeasonQuestView::SetProgress(float value, const std::string& text, const Korrin::RPG::Quests::QuestFormatVariables& variables)
{
    if (auto* bar = progress.Get()) bar->SetValue(value);
    if (auto* label = description.Get()) label->Text = Fill(text, variables);
}

void SeasonQuestView::SetEnd(Engine::DateTime end)
{
    if (auto* timer = countdown.Get()) timer->SetDateTime(end);
}

void SeasonQuestView::SetFreeRewards(const RewardSystems::RewardSlotData* slot)
{
    for (auto& widget : freeRewards)
        if (auto* presenter = widget.Get()) presenter->SetData(slot);
}

void SeasonQuestView::SetBonusRewards(const RewardSystems::RewardSlotData* slot)
{
    if (auto* presenter = bonusRewards.Get()) presenter->SetData(slot);
}

void SeasonQuestView::SetRewardsShowState(std::int32_t index)
{
    // Index 2 activates the third object and deactivates the others; an index outside the list
    // deactivates them all.
    for (size_t i = 0; i < rewardsShowStates.size(); ++i)
        if (auto* object = rewardsShowStates[i].Get()) object->SetActive(static_cast<std::int32_t>(i) == index);
}

void SeasonQuestView::SetClaimAvailable(bool available)
{
    for (auto& button : claimButtons)
        if (auto* object = button.Get()) object->SetActive(available);
}

void SeasonQuestView::Initialize()
{
    View::Initialize();
    // The presenter listens to the view's events, so it does not need to know the buttons.
    if (auto* button = freeClaimButton.Get()) _clicks += button->OnClick.SubscribeScoped([this] { _claimFree.Raise(); });
    if (auto* button = bonusClaimButton.Get()) _clicks += button->OnClick.SubscribeScoped([this] { _claimBonus.Raise(); });
}

void SeasonQuestView::Deinitialize()
{
    _clicks.Clear();
    View::Deinitialize();
}

Engine::Component* SeasonQuestView::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<SeasonQuestView>();
    CopyViewTo(*copy);
    // These references still point at the source row's objects until RemapAfterClone runs.
    copy->title = title;
    copy->icon = icon;
    copy->description = description;
    copy->progress = progress;
    copy->countdown = countdown;
    copy->freeRewards = freeRewards;
    copy->bonusRewards = bonusRewards;
    copy->rewardsShowStates = rewardsShowStates;
    copy->claimButtons = claimButtons;
    copy->freeClaimButton = freeClaimButton;
    copy->bonusClaimButton = bonusClaimButton;
    return copy;
}

// A new widget field needs a line both here and in CloneTo; without this one the clone would keep
// the source's reference.
void SeasonQuestView::RemapAfterClone(const Engine::CloneMap& map)
{
    View::RemapAfterClone(map);
    title = map.Map(title);
    icon = map.Map(icon);
    description = map.Map(description);
    progress = map.Map(progress);
    countdown = map.Map(countdown);
    for (auto& widget : freeRewards) widget = map.Map(widget);
    bonusRewards = map.Map(bonusRewards);
    for (auto& object : rewardsShowStates) object = map.Map(object);
    for (auto& object : claimButtons) object = map.Map(object);
    freeClaimButton = map.Map(freeClaimButton);
    bonusClaimButton = map.Map(bonusClaimButton);
}

} // namespace DragRacing::UI
