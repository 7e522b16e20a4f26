#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/TimeSpan.h"
#include "engine/ui/LocalizedText.h"
#include "framework/Architecture/MVP/View.h"
#include "framework/UI/ICountdownView.h"
#include "framework/UI/TimeSpanFormat.h"

namespace Korrin::UI {

// Shows the remaining time through a named text variable of the label's localised string.
class CountdownView : public Architecture::MVP::View, public ICountdownView {
public:
    void SetTimeSpan(Engine::TimeSpan tSpan) override;

    // At most two units; a partial unit counts as a whole one.
    static std::string FormatTimeSpan(Engine::TimeSpan tSpan, TimeSpanFormat entries);

    // Set by the scene builder.
    Engine::Ref<Engine::LocalizedText> _countdown;
    std::string _countdownParameterName = "countdown";
    TimeSpanFormat _timeFormat = static_cast<TimeSpanFormat>(15);

protected:
    // List rows carry countdowns too.
    Engine::Component* CloneTo(Engine::GameObject& clone) const override
    {
        auto* copy = clone.AddComponent<CountdownView>();
        CopyViewTo(*copy);
        copy->_countdown = _countdown;
        copy->_countdownParameterName = _countdownParameterName;
        copy->_timeFormat = _timeFormat;
        return copy;
    }
    void RemapAfterClone(const Engine::CloneMap& map) override
    {
        View::RemapAfterClone(map);
        _countdown = map.Map(_countdown);
    }
};

} // namespace Korrin::UI
