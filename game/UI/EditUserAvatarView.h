/*
 * Hands the presenter's models, preview avatar and scroll requests on to three child components.
 * It keeps no state of its own, so a call whose component is not set is dropped and not repeated
 * later.
 */
#pragma once

#include "engine/core/Ref.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/IEditUserAvatarView.h"
#include "game/UI/UserAvatarBorderListPresenter.h"
#include "game/UI/UserAvatarFaceListPresenter.h"
#include "game/UI/UserProfileView.h"

namespace DragRacing::UI {

// The avatar window's panel: the preview and the face and border lists.
class EditUserAvatarView : public Korrin::Architecture::MVP::View, public IEditUserAvatarView {
public:
    // Receives a new model on each showing, which takes the place of the former list.
    void SetFaces(std::shared_ptr<Korrin::UI::ListDataModel<UserAvatarFaceOption>> faces) override
    {
        if (auto* list = _faceListPresenter.Get()) list->SetItems(std::move(faces));
    }
    void SetBorders(std::shared_ptr<Korrin::UI::ListDataModel<UserAvatarBorderOption>> borders) override
    {
        if (auto* list = _borderListPresenter.Get()) list->SetItems(std::move(borders));
    }
    // The presenter keeps a share of this avatar and changes its ids as the selection moves, so it
    // is passed only once per showing.
    void SetPreviewAvatar(std::shared_ptr<Users::UserAvatar> avatar) override
    {
        if (auto* preview = _previewProfile.Get()) preview->SetAvatar(std::move(avatar));
    }
    // Called after SetFaces, with an option taken from that same model.
    void ScrollToFace(const UserAvatarFaceOption& face) override
    {
        if (auto* list = _faceListPresenter.Get()) list->ScrollToItem(face);
    }
    void ScrollToBorder(const UserAvatarBorderOption& border) override
    {
        if (auto* list = _borderListPresenter.Get()) list->ScrollToItem(border);
    }

    // Set by the scene builder; each may be empty.
    Engine::Ref<UserProfileView> _previewProfile;
    Engine::Ref<UserAvatarBorderListPresenter> _borderListPresenter;
    Engine::Ref<UserAvatarFaceListPresenter> _faceListPresenter;
};

} // namespace DragRacing::UI
