#pragma once

#include <string>

#include "framework/RPG/PaymentData.h"
#include "game/Simulation/CarUpgrades.h"

namespace DragRacing {

// One upgrade step: what it adds to the car and what it costs. Each listed price is an
// alternative way to pay; the step's payment type is not consulted.
struct UpgradeData {
    std::string Comment;
    Simulation::CarUpgrades Upgrades;
    Korrin::RPG::Items::PaymentData PaymentData;
};

} // namespace DragRacing
