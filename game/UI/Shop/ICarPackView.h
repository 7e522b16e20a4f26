/*
 * Sets out the calls that fill a pack card. Values and visibility have separate setters, so a
 * block such as the power index, glow or parts can be hidden without being given new values.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "framework/Architecture/MVP/IView.h"
#include "game/Cars/CarDesign.h"
#include "game/Cars/CarDesignData.h"
#include "game/Cars/CarPackData.h"
#include "game/Cars/CarTier.h"

namespace DragRacing::UI::Shop {

// What the pack card's presenter needs of its look.
class ICarPackView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetTitle(const std::string& title) = 0;
    virtual void SetCarTier(Cars::CarTier tier) = 0;
    virtual void SetPowerIndex(std::int32_t value, bool bonus) = 0;
    virtual void SetPowerIndexShowState(bool shown) = 0;
    virtual void SetCarDesign(std::shared_ptr<Cars::CarDesignData> designData, std::shared_ptr<Cars::CarDesign> design) = 0;
    virtual void SetCarShowState(bool shown) = 0;
    // The logo and the glow material arrive as strings, while the background arrives as a sprite
    // object, so an implementation has to resolve the first two itself.
    virtual void SetLogo(const std::string& sprite) = 0;
    virtual void SetBackground(std::shared_ptr<Engine::Sprite> sprite) = 0; // none: no background
    virtual void SetGlow(const std::string& material) = 0;
    virtual void SetGlowShowState(bool shown) = 0;
    virtual void SetParts(const std::string& layout, const std::vector<std::shared_ptr<Cars::CarDesignPartData>>& parts) = 0;
    virtual void SetPartsShowState(bool shown) = 0;
    // Passed apart from the parts list, so a count can be given without the parts.
    virtual void SetPartsCount(std::size_t count) = 0;
    virtual void SetOwnedState(bool owned) = 0;
};

} // namespace DragRacing::UI::Shop
