#pragma once

#include <string>

namespace DragRacing::GaugeFormat {

// Numbers for the race gauges, written the same whatever the process locale (a decimal point,
// no grouping) and without allocating for gauge-sized texts.
// "00.000": at least two integer digits and three decimals, as the race timer shows.
void Seconds(std::string& out, float seconds);
// A value with a fixed number of decimals (0: a whole number).
void Fixed(std::string& out, float value, int decimals);

} // namespace DragRacing::GaugeFormat
