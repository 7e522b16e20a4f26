#pragma once

#include "engine/core/DateTime.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/EndOfStream.h"

namespace DragRacing::Utils {

// A saved moment as ticks; ticks outside the calendar are a damaged record, not a crash.
inline Engine::DateTime ReadSavedTicks(Engine::BinaryReader& reader)
{
    auto ticks = reader.ReadInt64();
    if (ticks < Engine::DateTime::MinTicks || ticks > Engine::DateTime::MaxTicks)
        throw Engine::InvalidDataError("A saved time lies outside the calendar.");
    return Engine::DateTime(ticks);
}

} // namespace DragRacing::Utils
