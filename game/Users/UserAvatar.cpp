/*
 * Keeps a face and a border id, announces their changes and converts them to and from text. A
 * setter stores the new value before it raises the specific event and then Changed, so handlers
 * that read the avatar see the new state. Reading text is lenient: each part is parsed on its own,
 * so "7,x" gives (7, 0).
 */
#include "game/Users/UserAvatar.h"

#include <charconv>

namespace DragRacing::Users {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// A 32-bit integer with an optional sign; anything else, or a negative number, gives 0.
std::int32_t ParsePiece(std::string_view piece)
{
    piece = Trim(piece);
    if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // from_chars reports a number beyond 32 bits as an error, so "3000000000" gives 0, as does
    // "12a", where end stops early.
    if (piece.empty() || error != std::errc() || end != piece.data() + piece.size() || value < 0) return 0;
    return value;
}

} // namespace

void UserAvatar::SetFaceId(std::int32_t value)
{
    if (value == _faceId) return;
    const auto old = _faceId;
    _faceId = value;
    FaceIdChanged.Raise(old, value);
    Changed.Raise(*this);
}

void UserAvatar::SetBorderId(std::int32_t value)
{
    if (value == _borderId) return;
    const auto old = _borderId;
    _borderId = value;
    BorderIdChanged.Raise(old, value);
    Changed.Raise(*this);
}

std::string UserAvatar::ToAvatarData() const
{
    return std::to_string(_faceId < 0 ? 0 : _faceId) + "," + std::to_string(_borderId < 0 ? 0 : _borderId);
}

std::shared_ptr<UserAvatar> UserAvatar::FromAvatarData(std::string_view avatarData)
{
    std::int32_t face = 0;
    std::int32_t border = 0;
    if (!Trim(avatarData).empty()) {
        const auto comma = avatarData.find(',');
        // Without a comma this takes the whole text, so "5" gives (5, 0).
        face = ParsePiece(avatarData.substr(0, comma));
        if (comma != std::string_view::npos) {
            auto rest = avatarData.substr(comma + 1);
            // Stops at a second comma, so "3,4,9" reads as (3, 4).
            border = ParsePiece(rest.substr(0, rest.find(',')));
        }
    }
    return std::make_shared<UserAvatar>(face, border);
}

} // namespace DragRacing::Users
