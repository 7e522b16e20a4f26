#pragma once

namespace Korrin::RPG {

// How a modifier combines with an attribute's base value; the numbers are stored in content.
enum class ModifierOperation { Add = 0, Multiply = 1, Divide = 2, Override = 3 };

const char* ToString(ModifierOperation operation);

} // namespace Korrin::RPG
