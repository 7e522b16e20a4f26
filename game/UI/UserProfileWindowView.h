/*
 * Turns calls on the profile window's view interface into changes of scene objects. Several
 * setters switch one object on or off through a shared helper, while others write text, fill the
 * QR image or hand data to a nested presenter. The view does not decide what should be visible;
 * that is left to the caller. The references have to be filled in before a call for it to show
 * anything.
 */
#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/CarDataPresenter.h"
#include "game/UI/IUserProfileWindowView.h"
#include "game/UI/UserProfilePresenter.h"

namespace DragRacing::UI {

// The profile window's panel: the card, the action buttons, the loading, error and content
// areas, the car card and the personal best times.
class UserProfileWindowView : public Korrin::Architecture::MVP::View, public IUserProfileWindowView {
public:
    void SetProfile(std::shared_ptr<Users::UserProfile> profile) override;
    void SetEditNicknameButtonShowState(bool show) override { SetShown(_editNicknameButton, show); }
    void SetEditAvatarButtonShowState(bool show) override { SetShown(_editAvatarButton, show); }
    void SetShareButtonShowState(bool show) override { SetShown(_shareButton, show); }
    void SetAddFriendButtonShowState(bool show) override { SetShown(_addFriendButton, show); }
    void SetRemoveFriendButtonShowState(bool show) override { SetShown(_removeFriendButton, show); }
    // Loading, error and content are switched separately: showing one does not hide the others, so
    // the caller must turn the old one off.
    void SetLoadingState(bool show) override { SetShown(_loadingRoot, show); }
    // The text is written even when show is false, so hiding with an empty message also clears the
    // label.
    void SetErrorState(const std::string& message, bool show) override;
    void SetContentState(bool show) override { SetShown(_contentRoot, show); }
    void SetQrCodeTexture(std::shared_ptr<Engine::Texture> texture) override;
    // Independent of the texture: setting an image does not show this root, and hiding the root
    // keeps the image.
    void SetQrCodeShowState(bool show) override { SetShown(_qrCodeRoot, show); }
    void SetCar(std::shared_ptr<Cars::CarData> carData) override;
    void SetPersonalBest(Users::RaceLength raceLength, float time) override;

    // "{0:0.000}" seconds with the device's decimal separator; "---" for none.
    static std::string FormatBestTime(float time);

    // Set by the scene builder; each may be empty.
    Engine::Ref<UserProfilePresenter> _profilePresenter;
    Engine::Ref<Engine::GameObject> _editNicknameButton;
    Engine::Ref<Engine::GameObject> _editAvatarButton;
    Engine::Ref<Engine::GameObject> _shareButton;
    Engine::Ref<Engine::GameObject> _addFriendButton;
    Engine::Ref<Engine::GameObject> _removeFriendButton;
    Engine::Ref<Engine::GameObject> _contentRoot;
    Engine::Ref<Engine::GameObject> _loadingRoot;
    Engine::Ref<Engine::GameObject> _errorRoot;
    Engine::Ref<Engine::TextLabel> _errorText;
    Engine::Ref<Engine::GameObject> _qrCodeRoot;
    Engine::Ref<Engine::Image> _qrCodeImage;
    Engine::Ref<CarDataPresenter> _carDataPresenter;
    // The index is the numeric value of the race length, so the order of the labels must follow
    // the enum.
    std::vector<Engine::Ref<Engine::TextLabel>> _personalBestTimes; // by race length

protected:
    void Deinitialize() override;

private:
    // An empty reference makes the call do nothing.
    static void SetShown(const Engine::Ref<Engine::GameObject>& object, bool show)
    {
        if (auto* o = object.Get()) o->SetActive(show);
    }
};

} // namespace DragRacing::UI
