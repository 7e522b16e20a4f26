#pragma once

#include <string>

#include "engine/core/DateTime.h"

namespace Korrin::Core {

// The simulated clock's settings and its current moment, kept between runs. With a file the
// moment is written back on every change, so a later process goes on from it.
class SimulatedTimeState {
public:
    static constexpr const char* DefaultTimeIso = "2026-01-01T00:00:00Z";

    bool AlignToMidnightAndNoon = true;
    int StepHours = 12;
    float TimeScaleInPlayMode = 1;
    std::string CurrentUtcIso = DefaultTimeIso;

    // The stored moment in UTC; 2026-01-01 00:00 UTC when the text does not parse.
    Engine::DateTime CurrentUtc() const;
    void SetCurrentUtc(Engine::DateTime utc);
    // Moves on by the hours; with alignment back to that day's 00:00 or 12:00, and 12 hours on
    // instead when the aligned moment would not be later than now.
    void AdvanceByHours(int hours);
    void SetDefaultTime();

    // Reads the state from the file (a missing or unreadable file keeps the defaults, with a
    // warning for an unreadable one) and writes every later change back to it.
    void BindToFile(std::string path);

private:
    void Store() const;

    std::string _file;
};

} // namespace Korrin::Core
