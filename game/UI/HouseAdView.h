/*
 * Scene side of the house advertisement: it holds references to the picture and the two labels,
 * and the presenter reaches them through IHouseAdView alone.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "framework/Architecture/MVP/View.h"
#include "game/UI/IHouseAdView.h"

namespace DragRacing::UI {

class HouseAdView : public Korrin::Architecture::MVP::View, public IHouseAdView {
public:
    void SetArt(const std::string& artKey) override;
    void SetHeadline(const std::string& text) override;
    void SetCountdown(const std::string& text) override;

    // Set by the scene builder.
    Engine::Ref<Engine::Image> _art;
    Engine::Ref<Engine::TextLabel> _headline;
    Engine::Ref<Engine::TextLabel> _countdown;
    // Passed to LoadSprite along with each art key.
    int _artHeight = 540;
};

} // namespace DragRacing::UI
