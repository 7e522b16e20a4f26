/*
 * Lets the consent window's view be given its presenter and told whether it deals with privacy
 * options.
 */
#pragma once

#include <string>

#include "framework/Architecture/MVP/IView.h"

namespace DragRacing::UI {

// A pointer needs no more than this declaration.
class ConsentPresenter;

class IConsentView : public virtual Korrin::Architecture::MVP::IView {
public:
    virtual void SetPresenter(ConsentPresenter* presenter) = 0;
    virtual void SetPrivacyOptions(bool privacyOptions) = 0;
};

} // namespace DragRacing::UI
