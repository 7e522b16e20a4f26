#pragma once

#include "game/Users/IUserProfileShareLinkBuilder.h"

namespace DragRacing::Users {

// The game's only profile link: "zorvane://drivercard?userid=" and the decimal id.
class UserProfileShareLinkBuilder final : public IUserProfileShareLinkBuilder {
public:
    // Scheme, host and key have to stay in step with what ProfileDeepLinkParser accepts, or the
    // game cannot read its own links.
    static constexpr const char* DeepLinkBaseUrl = "zorvane://drivercard?userid=";
    static constexpr const char* QrBaseUrl = "zorvane://drivercard?userid=";

    std::string BuildProfileUrl(std::uint64_t publicUserId) const override
    {
        return DeepLinkBaseUrl + std::to_string(publicUserId);
    }
    std::string BuildProfileQrUrl(std::uint64_t publicUserId) const override
    {
        return QrBaseUrl + std::to_string(publicUserId);
    }
};

} // namespace DragRacing::Users
