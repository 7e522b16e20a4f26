#include "game/UI/Races/RaceCollectionPresenter.h"

#include "engine/assets/Assets.h"

namespace DragRacing::UI {

namespace {

// An empty key is no sprite; a key without art logs its error and gives none.
std::shared_ptr<Engine::Sprite> Load(const std::string& key)
{
    return key.empty() ? nullptr : Engine::Assets::Current().LoadSprite(key);
}

} // namespace

void RaceCollectionPresenter::SetData(const std::shared_ptr<Races::RaceCollectionData>& collection)
{
    auto* view = View();
    if (!view || !collection) return;
    view->SetTitle(collection->Title);
    view->SetTypeIcon(Load(collection->TypeIcon));
    view->SetBackground(Load(collection->Background));
    view->SetColor(collection->Color);
}

Engine::Component* RaceCollectionPresenter::CloneTo(Engine::GameObject& clone) const
{
    auto* copy = clone.AddComponent<RaceCollectionPresenter>();
    CopyPresenterTo(*copy);
    return copy;
}

} // namespace DragRacing::UI
