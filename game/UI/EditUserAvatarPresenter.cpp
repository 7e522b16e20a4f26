/*
 * Builds selectable lists from the two catalogs, tracks the player's choice as a pending face and
 * border id, and writes the choice back through the users service after the window has hidden.
 * Each ShowView rebuilds the lists, reads the profile's avatar as the starting point and makes a
 * fresh preview that the selection handlers update. Locked options can be previewed like the
 * others; ownership is tested only on saving, against the pack maps filled with the lists.
 */
#include "game/UI/EditUserAvatarPresenter.h"

#include "engine/core/Log.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/AccountActor.h"
#include "game/Services/Online/AsyncTaskExtensions.h"
#include "game/Users/UserProfile.h"

namespace DragRacing::UI {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

namespace {

// The option at a position of the model, or none: an id from the backend may lie beyond the list.
template <class T>
const T* OptionAt(const std::shared_ptr<Korrin::UI::ListDataModel<T>>& model, std::int32_t position)
{
    if (!model || position < 0 || static_cast<size_t>(position) >= model->Items.size()) return nullptr;
    return &model->Items[static_cast<size_t>(position)]->Data;
}

} // namespace

void EditUserAvatarPresenter::Initialize()
{
    WindowPresenter::Initialize();
    auto& locator = AppServiceLocator::Instance();
    _usersService = locator.Get<Users::IUsersService>(ServiceLocatorScope::Application);
    auto account = locator.Get<Korrin::RPG::AccountActor>(ServiceLocatorScope::Application);
    // Without an account the tags stay empty, and IsLocked then treats options that need an
    // identified pack as locked.
    _tags = account ? account->GetComponentFromLocator<Korrin::RPG::RPGTagsComponent>() : nullptr;
}

void EditUserAvatarPresenter::Deinitialize()
{
    // The handlers capture this presenter, so they are dropped before the base tears down.
    _faceSelection.Reset();
    _borderSelection.Reset();
    WindowPresenter::Deinitialize();
}

void EditUserAvatarPresenter::ShowView(Korrin::Architecture::MVP::ViewCallback callback)
{
    WindowPresenter::ShowView(std::move(callback));
    // The lists come first because SetUpAvatar selects in their models. _saveTriggered is cleared
    // last, arming one save for this showing.
    BuildFaceList();
    BuildBorderList();
    SetUpAvatar();
    _saveTriggered = false;
}

void EditUserAvatarPresenter::BuildFaceList()
{
    _faceRequiredPacks.clear();
    std::vector<UserAvatarFaceOption> options;
    for (const auto& entry : _faceCatalog ? _faceCatalog->GetFaceEntries() : std::vector<UserAvatarAnimationCatalogAsset::FaceEntry>{}) {
        // Kept apart from the options so that saving can look up the pack by id alone.
        _faceRequiredPacks[entry.FaceId] = entry.RequiredPack;
        options.push_back({entry.FaceId, entry.Definition, entry.RequiredPack, IsLocked(entry.RequiredPack)});
    }
    _faceSelection.Reset();
    std::vector<UserAvatarFaceOption> selected;
    for (const auto& option : options)
        if (option.FaceId == _pendingFaceId) {
            selected.push_back(option);
            break;
        }
    if (selected.empty() && !options.empty()) {
        selected.push_back(options.front());
        // Only a provisional choice, so that the new model has a selection; SetUpAvatar replaces
        // it with the profile's id later in the same ShowView.
        _pendingFaceId = options.front().FaceId;
    }
    _facesDataModel = std::make_shared<FaceModel>(std::move(options), selected);
    _faceSelection = _facesDataModel->OnItemSelectedStateChanged.SubscribeScoped(
        [this](std::int32_t, const UserAvatarFaceOption& option, bool isSelected) {
            // A change of choice also reports the option being left, which is ignored here. On the
            // first showing there is no preview yet, so selections made during set-up return here
            // too.
            if (!isSelected || !_previewAvatar) return;
            _pendingFaceId = option.FaceId;
            _previewAvatar->SetFaceId(option.FaceId);
        });
    if (auto* view = View()) view->SetFaces(_facesDataModel);
}

void EditUserAvatarPresenter::BuildBorderList()
{
    _borderRequiredPacks.clear();
    std::vector<UserAvatarBorderOption> options;
    if (_borderCatalog) {
        const auto& borders = _borderCatalog->Borders();
        for (size_t i = 0; i < borders.size(); ++i) {
            const auto& definition = borders[i];
            // A border's id is its index in the catalog, so reordering the catalog changes what a
            // stored id means. An empty entry still takes its place: with the second of three
            // missing, the third keeps id 2. Such an entry has no sprite and no pack, and so
            // counts as unlocked.
            const auto id = static_cast<std::int32_t>(i);
            auto pack = definition ? definition->RequiredPack : nullptr;
            _borderRequiredPacks[id] = pack;
            options.push_back({id, definition ? definition->BorderSprite : nullptr, pack, IsLocked(pack)});
        }
    }
    _borderSelection.Reset();
    std::vector<UserAvatarBorderOption> selected;
    for (const auto& option : options)
        if (option.BorderId == _pendingBorderId) {
            selected.push_back(option);
            break;
        }
    if (selected.empty() && !options.empty()) {
        selected.push_back(options.front());
        _pendingBorderId = options.front().BorderId;
    }
    _bordersDataModel = std::make_shared<BorderModel>(std::move(options), selected);
    _borderSelection = _bordersDataModel->OnItemSelectedStateChanged.SubscribeScoped(
        [this](std::int32_t, const UserAvatarBorderOption& option, bool isSelected) {
            if (!isSelected || !_previewAvatar) return;
            _pendingBorderId = option.BorderId;
            _previewAvatar->SetBorderId(option.BorderId);
        });
    if (auto* view = View()) view->SetBorders(_bordersDataModel);
}

void EditUserAvatarPresenter::SetUpAvatar()
{
    auto profile = _usersService ? _usersService->LocalProfile() : nullptr;
    // A player without a profile or avatar starts from face 0 and border 0.
    auto avatar = profile && profile->Avatar() ? profile->Avatar() : std::make_shared<Users::UserAvatar>(0, 0);
    _initialFaceId = _pendingFaceId = avatar->FaceId();
    _initialBorderId = _pendingBorderId = avatar->BorderId();

    // The ids serve as list positions here and in OptionAt. For borders they are equal by
    // construction; for faces the catalog's FaceId values must follow the order of its entries.
    _facesDataModel->DeselectFirstSelectedItem();
    _facesDataModel->SetSelectedState(_pendingFaceId, true); // an id beyond the list selects nothing
    _bordersDataModel->DeselectFirstSelectedItem();
    _bordersDataModel->SetSelectedState(_pendingBorderId, true);

    // Made after the selections above, which on a later showing still write to the previous
    // preview.
    _previewAvatar = std::make_shared<Users::UserAvatar>(_pendingFaceId, _pendingBorderId);
    IEditUserAvatarView* view = View();
    if (!view) return;
    view->SetPreviewAvatar(_previewAvatar);
    if (const auto* face = OptionAt(_facesDataModel, _pendingFaceId)) view->ScrollToFace(*face);
    if (const auto* border = OptionAt(_bordersDataModel, _pendingBorderId)) view->ScrollToBorder(*border);
}

void EditUserAvatarPresenter::ViewHidden()
{
    WindowPresenter::ViewHidden();
    TrySaveAvatar();
}

void EditUserAvatarPresenter::TrySaveAvatar()
{
    // One save attempt per showing; ShowView arms it again.
    if (_saveTriggered) return;
    _saveTriggered = true;
    // Each part falls back on its own. Starting from face 2 and border 1, an owned face 5 with a
    // locked border 3 saves (5, 1); the locked border alone gives (2, 1), equal to the start, and
    // nothing is sent.
    const std::int32_t face = IsOwned(_pendingFaceId, _faceRequiredPacks) ? _pendingFaceId : _initialFaceId;
    const std::int32_t border = IsOwned(_pendingBorderId, _borderRequiredPacks) ? _pendingBorderId : _initialBorderId;
    if (face == _initialFaceId && border == _initialBorderId) return;
    if (!_usersService) return;
    // The window is already hidden, so the call gets an empty stop token that never cancels it,
    // and the error handler captures nothing that could be gone by then.
    Services::Online::AsyncTaskExtensions::AwaitAndCallback<bool>(
        _usersService->TrySetAvatarAsync(std::make_shared<Users::UserAvatar>(face, border), std::stop_token()), nullptr,
        [](std::exception_ptr error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Engine::Log::Warning(std::string("[EditUserAvatar] Failed to update avatar. error=") + e.what());
            } catch (...) {
                Engine::Log::Warning("[EditUserAvatar] Failed to update avatar. error=");
            }
        });
}

// An option without a pack, or whose pack has no ID, is free to use. Otherwise the account must
// carry the pack's tag.
bool EditUserAvatarPresenter::IsLocked(const std::shared_ptr<Cars::CarPackData>& pack) const
{
    if (!pack || !pack->ID) return false;
    const auto* tags = _tags.Get();
    return !tags || !tags->HasTag(pack->ID.get());
}

bool EditUserAvatarPresenter::IsOwned(std::int32_t id, const RequiredPacks& packs) const
{
    auto it = packs.find(id);
    // An id that no catalog entry has is not owned, so saving keeps the profile's value for it.
    return it != packs.end() && !IsLocked(it->second);
}

} // namespace DragRacing::UI
