#pragma once

namespace DragRacing {

// A light the time of day switches: on at night, off by day.
class ISwitchableLight {
public:
    virtual ~ISwitchableLight() = default;
    virtual void SetOn(bool on) = 0;
};

} // namespace DragRacing
