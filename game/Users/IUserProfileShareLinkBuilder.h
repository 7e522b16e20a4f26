#pragma once

#include <cstdint>
#include <string>

namespace DragRacing::Users {

// Turns a backend user id into the profile link, for display and for the QR image.
class IUserProfileShareLinkBuilder {
public:
    virtual ~IUserProfileShareLinkBuilder() = default;

    virtual std::string BuildProfileUrl(std::uint64_t publicUserId) const = 0;
    virtual std::string BuildProfileQrUrl(std::uint64_t publicUserId) const = 0;
};

} // namespace DragRacing::Users
