#pragma once

#include "framework/Architecture/MVP/IView.h"
#include "game/UI/RedeemCodeFormData.h"

namespace DragRacing::UI {

class IRedeemCodeView : public virtual Korrin::Architecture::MVP::IView {
public:
    // The field's text as typed: no trimming, no case change.
    virtual RedeemCodeFormData GetFormData() const = 0;
    virtual void SetFormData(const RedeemCodeFormData& formData) = 0;
};

} // namespace DragRacing::UI
