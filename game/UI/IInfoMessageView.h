/*
 * Takes a message as a localised string object, not as finished text, so the view resolves the
 * wording itself.
 */
#pragma once

#include <memory>

#include "engine/ui/LocalizedString.h"
#include "framework/Architecture/MVP/IView.h"

namespace DragRacing::UI {

class IInfoMessageView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void ShowMessage(std::shared_ptr<Engine::LocalizedString> message) = 0;
};

} // namespace DragRacing::UI
