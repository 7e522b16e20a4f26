/*
 * Keeps an index into the catalog and pushes the skin at that index to the view. Opening the view
 * restores the saved choice, and the buttons step around the catalog; both paths end in Set, which
 * decides the lock, saves an unlocked choice under the key ControlSkinManager reads, and announces
 * the index.
 */
#include "game/ControlSkin/ControlSkinSelectorPresenter.h"

#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Architecture/MVP/View.h"
#include "framework/RPG/AccountActor.h"
#include "framework/Storage/PreferencesStorage.h"
#include "game/Cars/CarPackData.h"
#include "game/ControlSkin/ControlSkinManager.h"

namespace DragRacing::ControlSkin {

using Korrin::Storage::PreferencesStorage;

void ControlSkinSelectorPresenter::Initialize()
{
    PresenterOf::Initialize();
    using Korrin::Architecture::ServiceLocatorScope;
    auto account = Korrin::Architecture::AppServiceLocator::Instance().Get<Korrin::RPG::AccountActor>(ServiceLocatorScope::Application);
    _tags = account ? account->GetComponentFromLocator<Korrin::RPG::RPGTagsComponent>() : nullptr;
    // The selector interface has no show events, so the view is cast across to IView. A view that
    // is not one gets no refresh on opening.
    if (auto* view = dynamic_cast<Korrin::Architecture::MVP::IView*>(View()))
        _viewState = view->OnStateChanged().SubscribeScoped([this](Korrin::Architecture::MVP::ShowState state) {
            if (state != Korrin::Architecture::MVP::ShowState::Showing) return;
            // Reading the saved id again drops a locked skin left from earlier browsing and
            // returns to the last unlocked one.
            if (PreferencesStorage::HasKey(ControlSkinManager::PreferenceKey))
                _selectedIndex = PreferencesStorage::LoadFromInt(ControlSkinManager::PreferenceKey);
            Set(_selectedIndex);
        });
}

void ControlSkinSelectorPresenter::Deinitialize()
{
    PresenterOf::Deinitialize();
    // The handler captures this, so the subscription must not outlive the presenter's active time.
    _viewState.Reset();
}

void ControlSkinSelectorPresenter::Next()
{
    const int count = Count();
    if (count == 0) return;
    // Wraps past the end: with 3 skins, index 2 goes to 0.
    _selectedIndex = _selectedIndex + 1 >= count ? 0 : _selectedIndex + 1;
    Set(_selectedIndex);
}

void ControlSkinSelectorPresenter::Previous()
{
    const int count = Count();
    if (count == 0) return;
    // Wraps before the start: with 3 skins, index 0 goes to 2.
    _selectedIndex = _selectedIndex - 1 < 0 ? count - 1 : _selectedIndex - 1;
    Set(_selectedIndex);
}

void ControlSkinSelectorPresenter::Set(int index)
{
    // A stored id outside the catalog shows nothing and changes nothing.
    if (index < 0 || index >= Count()) return;
    const ControlSkinDefinition& skin = skinsCatalog->Skins[static_cast<std::size_t>(index)];
    const auto& tag = skin.RequiredPack ? skin.RequiredPack->ID : nullptr;
    // A skin without a pack, or whose pack has no tag, is open to everyone. Otherwise the account
    // must hold the tag, and a missing account counts as not holding it.
    const bool locked = tag && (!_tags || !_tags->HasTag(tag.get()));
    if (!locked) PreferencesStorage::SaveToInt(ControlSkinManager::PreferenceKey, index);
    if (IControlSkinSelectorView* view = View()) {
        view->SetThumbnail(skin.Thumbnail);
        view->SetRequiredPack(skin.RequiredPack);
        view->SetLocked(locked);
    }
    OnSkinChanged.Raise(index);
}

} // namespace DragRacing::ControlSkin
