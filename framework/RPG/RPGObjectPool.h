#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "framework/Architecture/ServiceLocatorScope.h"

namespace Korrin::RPG {

// A scene component that keeps pools of one family of RPG objects, filled at scene start.
class RPGObjectPool : public Engine::Component {
public:
    // Prepares the pools of the preinstantiation list, frame-stepped.
    virtual Engine::Routine IE_Initialize() = 0;
    // Registers the component under its own class with the empty id.
    virtual void RegisterAsOwnClass(Architecture::ServiceLocatorScope scope) = 0;
};

} // namespace Korrin::RPG
