/*
 * Feeds the avatar editor: two list models carry the faces and borders to choose from, and a
 * separate avatar is the preview.
 */
#pragma once

#include <memory>

#include "framework/Architecture/MVP/IView.h"
#include "framework/UI/ListDataModel.h"
#include "game/UI/UserAvatarBorderOption.h"
#include "game/UI/UserAvatarFaceOption.h"
#include "game/Users/UserAvatar.h"

namespace DragRacing::UI {

class IEditUserAvatarView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetFaces(std::shared_ptr<Korrin::UI::ListDataModel<UserAvatarFaceOption>> faces) = 0;
    virtual void SetBorders(std::shared_ptr<Korrin::UI::ListDataModel<UserAvatarBorderOption>> borders) = 0;
    virtual void SetPreviewAvatar(std::shared_ptr<Users::UserAvatar> avatar) = 0;
    // Scrolling takes an option rather than an index, so the view has to find its row; selection
    // and preview are not part of the call.
    virtual void ScrollToFace(const UserAvatarFaceOption& face) = 0;
    virtual void ScrollToBorder(const UserAvatarBorderOption& border) = 0;
};

} // namespace DragRacing::UI
