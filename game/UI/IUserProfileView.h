/*
 * Shows a player's avatar, nickname and level. The three are set apart, so a change in one need
 * not touch the others.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/Architecture/MVP/IView.h"
#include "game/Users/UserAvatar.h"

namespace DragRacing::UI {

class IUserProfileView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetAvatar(std::shared_ptr<Users::UserAvatar> avatar) = 0;
    virtual void SetNickname(const std::string& nickname) = 0;
    virtual void SetLevel(std::int32_t level) = 0;
};

} // namespace DragRacing::UI
