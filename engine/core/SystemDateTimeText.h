#pragma once

#include <string>

#include "engine/core/DateTime.h"

namespace Engine {

// The date and the time of day as the environment's locale writes them (LC_ALL, LC_TIME, LANG;
// the classic "MM/dd/yy HH:mm:ss" when it names none or one that isn't installed). The value
// is written as it is: convert it to local time first for a clock on the wall.
std::string SystemDateTimeText(const DateTime& value);

} // namespace Engine
