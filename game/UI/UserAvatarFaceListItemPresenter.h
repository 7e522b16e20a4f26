#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/UI/ListItemPresenterOf.h"
#include "game/UI/UserAvatarFaceOption.h"
#include "game/UI/UserAvatarPresenter.h"

namespace DragRacing::UI {

// A row of the avatar window's face list: the face on its own avatar widget, and a lock
// marker while its pack is not owned.
class UserAvatarFaceListItemPresenter : public Korrin::UI::ListItemPresenterOf<UserAvatarFaceOption> {
public:
    const UserAvatarFaceOption& Option() const { return _faceOption; }

    // Set by the scene builder; each may be empty.
    Engine::Ref<UserAvatarPresenter> _avatarPresenter;
    Engine::Ref<Engine::GameObject> _lock;

protected:
    void ApplyDataModel(Korrin::UI::ListItemDataModel<UserAvatarFaceOption>* dataModel) override;
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;

private:
    UserAvatarFaceOption _faceOption;
};

} // namespace DragRacing::UI
