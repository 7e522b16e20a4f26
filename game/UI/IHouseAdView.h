/*
 * Keeps HouseAdPresenter apart from the widgets: it sends an art key and ready-made texts, and the
 * view loads the picture.
 */
#pragma once

#include <string>

#include "framework/Architecture/MVP/IView.h"

namespace DragRacing::UI {

class IHouseAdView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetArt(const std::string& artKey) = 0;
    virtual void SetHeadline(const std::string& text) = 0;
    virtual void SetCountdown(const std::string& text) = 0;
};

} // namespace DragRacing::UI
