/*
 * Holds the state of one avatar edit: the ids the profile started with, the ids now chosen, and
 * the list models and preview shown for them. ShowView refreshes this state, selection changes
 * move the pending ids and the preview together, and ViewHidden compares pending with initial to
 * decide what to save. The catalogs must be set before the first ShowView for the lists to have
 * entries.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/ScopedSubscription.h"
#include "framework/RPG/RPGTagsComponent.h"
#include "framework/UI/WindowPresenter.h"
#include "game/UI/IEditUserAvatarView.h"
#include "game/UI/UserAvatarAnimationCatalogAsset.h"
#include "game/UI/UserAvatarBorderCatalogAsset.h"
#include "game/Users/IUsersService.h"

namespace DragRacing::UI {

// The avatar window: lists the faces and borders (those of unowned packs locked), previews
// any choice, and when it has hidden saves the owned parts of the choice that changed.
class EditUserAvatarPresenter : public Korrin::UI::WindowPresenter<IEditUserAvatarView> {
public:
    using FaceModel = Korrin::UI::ListDataModel<UserAvatarFaceOption>;
    using BorderModel = Korrin::UI::ListDataModel<UserAvatarBorderOption>;
    using RequiredPacks = std::map<std::int32_t, std::shared_ptr<Cars::CarPackData>>;

    void ShowView(Korrin::Architecture::MVP::ViewCallback callback = {}) override;

    // This and the next two are null until the first ShowView, which replaces them each time it
    // runs.
    const std::shared_ptr<FaceModel>& FacesDataModel() const { return _facesDataModel; }
    const std::shared_ptr<BorderModel>& BordersDataModel() const { return _bordersDataModel; }
    const std::shared_ptr<Users::UserAvatar>& PreviewAvatar() const { return _previewAvatar; }

    // Set by the scene builder.
    std::shared_ptr<UserAvatarAnimationCatalogAsset> _faceCatalog;
    std::shared_ptr<UserAvatarBorderCatalogAsset> _borderCatalog;

protected:
    void Initialize() override;
    void Deinitialize() override;
    void ViewHidden() override;

private:
    void BuildFaceList();
    void BuildBorderList();
    void SetUpAvatar();
    void TrySaveAvatar();
    bool IsLocked(const std::shared_ptr<Cars::CarPackData>& pack) const;
    bool IsOwned(std::int32_t id, const RequiredPacks& packs) const;

    std::shared_ptr<Users::IUsersService> _usersService;
    Engine::Ref<Korrin::RPG::RPGTagsComponent> _tags;
    std::shared_ptr<FaceModel> _facesDataModel;
    std::shared_ptr<BorderModel> _bordersDataModel;
    // Option id to the pack it needs, null when it needs none; refilled together with its list.
    RequiredPacks _faceRequiredPacks;
    RequiredPacks _borderRequiredPacks;
    std::shared_ptr<Users::UserAvatar> _previewAvatar;
    // The initial ids are both the measure of change and the fallback for a part that is not
    // owned.
    std::int32_t _initialFaceId = 0;
    std::int32_t _initialBorderId = 0;
    std::int32_t _pendingFaceId = 0;
    std::int32_t _pendingBorderId = 0;
    bool _saveTriggered = false;
    Engine::ScopedSubscription _faceSelection;
    Engine::ScopedSubscription _borderSelection;
};

} // namespace DragRacing::UI
