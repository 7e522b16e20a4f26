/*
 * Contract for a section's label, with icon and title set by separate calls so that a section can
 * have a title alone.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "framework/Architecture/MVP/IView.h"

namespace DragRacing::UI::Shop {

class IShopSectionInfoView : public virtual Korrin::Architecture::MVP::IView {
public:
    // None shows no icon.
    virtual void SetIcon(std::shared_ptr<Engine::Sprite> icon) = 0;
    virtual void SetTitle(const std::string& title) = 0;
};

} // namespace DragRacing::UI::Shop
