/*
 * Keeps a moment as ISO 8601 text, moves it on request and saves it as JSON once a file is bound.
 * The text is the only copy of the moment: CurrentUtc parses it on each call and SetCurrentUtc
 * formats it back in whole seconds, so fractions are dropped. BindToFile has to come before
 * changes that should last, because Store does nothing while the path is empty.
 */
#include "game/Time/SimulatedTimeState.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/TimeSpan.h"
#include "engine/json/JsonFields.h"

namespace Korrin::Core {

namespace {
Engine::DateTime DefaultTime() { return Engine::DateTime(2026, 1, 1, 0, 0, 0, 0, Engine::DateTimeKind::Utc); }
} // namespace

Engine::DateTime SimulatedTimeState::CurrentUtc() const
{
    const auto parsed = Engine::DateTime::ParseIso8601(CurrentUtcIso);
    return parsed ? parsed->ToUniversalTime() : DefaultTime();
}

void SimulatedTimeState::SetCurrentUtc(Engine::DateTime utc)
{
    CurrentUtcIso = utc.ToUniversalTime().ToString("yyyy-MM-ddTHH:mm:ss") + "Z";
    Store();
}

void SimulatedTimeState::AdvanceByHours(int hours)
{
    const Engine::DateTime now = CurrentUtc();
    Engine::DateTime next = now.AddHours(hours);
    if (AlignToMidnightAndNoon) {
        next = next.Date().AddHours(next.Hour() < 12 ? 0 : 12);
        // At 13:00 a step of 6 gives 19:00, which aligns back to 12:00; that is not later than
        // now, so the clock goes to 01:00 the next day. At 09:00 a step of 12 gives 21:00 and
        // aligns to 12:00, which stands.
        if (next <= now) next = now.AddHours(12);
    }
    SetCurrentUtc(next);
}

void SimulatedTimeState::SetDefaultTime()
{
    CurrentUtcIso = DefaultTimeIso;
    Store();
}

void SimulatedTimeState::BindToFile(std::string path)
{
    _file = std::move(path);
    std::ifstream in(_file);
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    try {
        const auto j = Engine::JsonFields::Json::parse(text.str());
        if (!j.is_object()) throw Engine::JsonParseError("not an object");
        Engine::JsonFields::Get(j, "AlignToMidnightAndNoon", AlignToMidnightAndNoon);
        // Read as 64 bits so that the range check sees the full number before it is narrowed to
        // int.
        std::int64_t step = StepHours;
        Engine::JsonFields::Get(j, "StepHours", step);
        if (step < 1 || step > 24 * 366) throw Engine::JsonParseError("StepHours out of range");
        StepHours = static_cast<int>(step);
        Engine::JsonFields::Get(j, "CurrentUtcIso", CurrentUtcIso);
    } catch (const std::exception& error) {
        Engine::Log::Warning("The simulated clock in " + _file + " can't be read (" + error.what() + "); it starts again.");
        // The assignment below replaces the whole object, path included, and undoes fields already
        // read. Putting the path back lets later changes still be saved to this file.
        const std::string file = _file;
        *this = SimulatedTimeState{};
        _file = file;
    }
}

void SimulatedTimeState::Store() const
{
    if (_file.empty()) return;
    Engine::JsonFields::Json j;
    Engine::JsonFields::Put(j, "AlignToMidnightAndNoon", AlignToMidnightAndNoon);
    Engine::JsonFields::Put(j, "StepHours", static_cast<std::int64_t>(StepHours));
    Engine::JsonFields::Put(j, "CurrentUtcIso", CurrentUtcIso);
    // Written aside and renamed, so a kill never leaves half a clock.
    const std::string temporary = _file + ".tmp";
    {
        // The inner block ends the stream's life, so the file is closed before it is renamed.
        std::ofstream out(temporary, std::ios::trunc);
        out << j.dump(2) << "\n";
        if (!out) {
            Engine::Log::Warning("The simulated clock can't be written to " + _file + ".");
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, _file, ec);
    if (ec) Engine::Log::Warning("The simulated clock can't be written to " + _file + ": " + ec.message());
}

} // namespace Korrin::Core
