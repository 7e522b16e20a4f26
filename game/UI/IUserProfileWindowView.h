/*
 * Carries what the profile window shows: the profile, its car, best times and QR code, plus a
 * separate switch for each button.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "framework/Architecture/MVP/IView.h"
#include "game/Cars/CarData.h"
#include "game/Users/RaceLength.h"
#include "game/Users/UserProfile.h"

namespace DragRacing::UI {

class IUserProfileWindowView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetProfile(std::shared_ptr<Users::UserProfile> profile) = 0;
    virtual void SetEditNicknameButtonShowState(bool show) = 0;
    virtual void SetEditAvatarButtonShowState(bool show) = 0;
    virtual void SetShareButtonShowState(bool show) = 0;
    virtual void SetAddFriendButtonShowState(bool show) = 0;
    virtual void SetRemoveFriendButtonShowState(bool show) = 0;
    // Loading, error and content are independent switches. The interface does not make them
    // exclude each other, so a caller that shows one must hide the others.
    virtual void SetLoadingState(bool show) = 0;
    virtual void SetErrorState(const std::string& message, bool show) = 0;
    virtual void SetContentState(bool show) = 0;
    virtual void SetQrCodeTexture(std::shared_ptr<Engine::Texture> texture) = 0;
    virtual void SetQrCodeShowState(bool show) = 0;
    virtual void SetCar(std::shared_ptr<Cars::CarData> carData) = 0;
    // Takes one race length at a time, so several best times need several calls.
    virtual void SetPersonalBest(Users::RaceLength raceLength, float time) = 0;
};

} // namespace DragRacing::UI
