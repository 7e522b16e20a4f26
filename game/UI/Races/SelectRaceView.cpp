#include "game/UI/Races/SelectRaceView.h"

#include "engine/ui/Button.h"
#include "framework/Architecture/AppServiceLocator.h"

namespace DragRacing::UI {

void SelectRaceView::SetSections(const std::shared_ptr<RaceSectionList>& sections)
{
    if (!sections) return;
    _clicks.clear();
    for (auto& card : _cards)
        if (auto* presenter = card.Get()) Engine::Object::DestroyImmediate(presenter->GetGameObject());
    _cards.clear();
    auto* parent = _sections.Get();
    if (!parent || !_makeCard) return;
    std::weak_ptr<RaceSectionList> model = sections;
    for (const auto& item : sections->Items) {
        RaceSectionPresenter* card = _makeCard(*parent);
        if (!card) continue;
        auto* locator = ServiceLocator();
        card->InvokeInitialization(locator ? *locator : Korrin::Architecture::AppServiceLocator::Instance());
        card->SetData(item->Data);
        _cards.emplace_back(card);
        const std::int32_t index = item->Index;
        if (auto* button = card->GetGameObject()->GetComponent<Engine::Button>())
            _clicks.push_back(button->OnClick.SubscribeScoped([model, index] {
                if (auto list = model.lock()) list->SetSelectedState(index, true);
            }));
    }
}

} // namespace DragRacing::UI
