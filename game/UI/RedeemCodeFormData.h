#pragma once

#include <string>

namespace DragRacing::UI {

// What the redeem-code window shows: the typed code and the message under it (empty: none).
struct RedeemCodeFormData {
    std::string Code;
    std::string Message;
};

} // namespace DragRacing::UI
