/*
 * Writes the formatted time into a string variable of the localised string, adding the variable
 * when it isn't there yet. Formatting tries days, then hours, as far as the flags allow, and falls
 * through to minutes and seconds, which ignore the flags.
 */
#include "framework/UI/CountdownView.h"

#include <cmath>
#include <memory>

#include "engine/core/Format.h"
#include "engine/ui/LocalizedString.h"
#include "engine/ui/LocalizedVariable.h"

namespace Korrin::UI {

void CountdownView::SetTimeSpan(Engine::TimeSpan tSpan)
{
    Engine::LocalizedText* binding = _countdown.Get();
    if (!binding || _countdownParameterName.empty()) return;
    std::shared_ptr<Engine::LocalizedString> string = binding->StringReference();
    if (!string) return;
    Engine::LocalizedVariable* parameter = string->Find(_countdownParameterName);
    if (!parameter) {
        auto created = std::make_shared<Engine::StringVariable>();
        // The raw pointer is used after this block, so it relies on the string keeping the
        // variable alive.
        parameter = created.get();
        string->Add(_countdownParameterName, created);
    }
    // A parameter of another kind under that name is left alone.
    if (auto* text = dynamic_cast<Engine::StringVariable*>(parameter)) text->SetValue(FormatTimeSpan(tSpan, _timeFormat));
}

std::string CountdownView::FormatTimeSpan(Engine::TimeSpan tSpan, TimeSpanFormat entries)
{
    const auto whole = [](double value) { return static_cast<long long>(std::floor(value)); };
    // Exactly one day isn't above 1, so it falls through to the hours and reads "24h".
    if (HasFlag(entries, TimeSpanFormat::Days) && tSpan.TotalDays() > 1) {
        if (tSpan.Hours() != 0 || tSpan.Minutes() != 0) {
            // The remainder rounds up: 2 days 5 h 10 min reads "2d 6h", while 2 days 23 h 10 min
            // carries over and reads "3d".
            if (tSpan.Hours() < 23) return Engine::Format("{0}d {1}h", tSpan.Days(), tSpan.Hours() + 1);
            return Engine::Format("{0}d", tSpan.Days() + 1);
        }
        return Engine::Format("{0}d", whole(tSpan.TotalDays()));
    }
    // Exactly one hour falls through too and reads "60m 0s".
    if (HasFlag(entries, TimeSpanFormat::Hours) && tSpan.TotalHours() > 1) {
        if (tSpan.Minutes() != 0 || tSpan.Seconds() != 0) {
            // 3 h 20 min 5 s reads "3h 21m", and 3 h 59 min 1 s carries to "4h". Total hours are
            // used because, without the Days flag, 30 h has to read "30h".
            if (tSpan.Minutes() < 59) return Engine::Format("{0}h {1}m", whole(tSpan.TotalHours()), tSpan.Minutes() + 1);
            return Engine::Format("{0}h", whole(tSpan.TotalHours()) + 1);
        }
        return Engine::Format("{0}h", whole(tSpan.TotalHours()));
    }
    // A whole minute is already minutes: 60 s reads "1m 0s".
    if (tSpan.TotalMinutes() >= 1) return Engine::Format("{0}m {1}s", whole(tSpan.TotalMinutes()), tSpan.Seconds());
    return Engine::Format("{0}s", tSpan.Seconds());
}

} // namespace Korrin::UI
