#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "framework/UI/ListItemPresenterOf.h"
#include "game/UI/UserAvatarBorderOption.h"
#include "game/UI/UserAvatarPresenter.h"

namespace DragRacing::UI {

// A row of the avatar window's border list: the border on its own avatar widget, and a lock
// marker while its pack is not owned.
class UserAvatarBorderListItemPresenter : public Korrin::UI::ListItemPresenterOf<UserAvatarBorderOption> {
public:
    const UserAvatarBorderOption& Option() const { return _borderOption; }

    // Set by the scene builder; each may be empty.
    Engine::Ref<UserAvatarPresenter> _avatarPresenter;
    Engine::Ref<Engine::GameObject> _lock;

protected:
    void ApplyDataModel(Korrin::UI::ListItemDataModel<UserAvatarBorderOption>* dataModel) override;
    Engine::Component* CloneTo(Engine::GameObject& clone) const override;
    void RemapAfterClone(const Engine::CloneMap& map) override;

private:
    UserAvatarBorderOption _borderOption;
};

} // namespace DragRacing::UI
