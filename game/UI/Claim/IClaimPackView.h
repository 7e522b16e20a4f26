#pragma once

#include <memory>

#include "engine/core/Event.h"

namespace DragRacing::Cars {
class CarPackData;
}

namespace DragRacing::UI::Claim {

// What the pack claim window's presenter needs of its view. Header-only, so every service that
// opens the window sees the type without linking the screens.
class IClaimPackView {
public:
    virtual ~IClaimPackView() = default;

    virtual void SetPack(std::shared_ptr<Cars::CarPackData> pack, bool unlocked) = 0;
    // Raised when the player has opened the pack; the presenter confirms on it.
    virtual Engine::Event<>& OnOpened() = 0;
};

} // namespace DragRacing::UI::Claim
