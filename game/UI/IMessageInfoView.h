/*
 * Fills a message window with a title and a body, both passed as finished text.
 */
#pragma once

#include <string>

#include "framework/Architecture/MVP/IView.h"

namespace DragRacing::UI {

class IMessageInfoView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetTitle(const std::string& title) = 0;
    virtual void SetText(const std::string& text) = 0;
};

} // namespace DragRacing::UI
