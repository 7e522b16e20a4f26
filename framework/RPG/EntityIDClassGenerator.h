#pragma once

#include <string>
#include <vector>

#include "framework/Core/GameDatabaseEntity.h"

namespace Korrin::RPG {

// Content tool: writes one class of integer constants per record kind, each named after its
// record's class name and valued with its ID, so code can name the few records it needs.
class EntityIDClassGenerator final {
public:
    using Records = std::vector<const Core::GameDatabaseEntity*>;

    // "Packs.Cars.TierD" -> "Packs_Cars_TierD".
    static std::string ValidateClassName(const std::string& name);
    // A namespace ("Korrin.RPG.Generated") around the class, or the class alone for "".
    static void GenerateNameSpaceAndClass(std::string& text, const Records& records, const std::string& nameSpace, const std::string& className);
    // Throws std::invalid_argument "Class can't be empty string" for an empty name.
    static void GenerateClass(std::string& text, const Records& records, const std::string& className);
    static void GenerateConstants(std::string& text, const Core::GameDatabaseEntity& record);
    // The whole header file as it is kept in the source tree.
    static std::string GenerateSourceFile(const Records& records, const std::string& nameSpace, const std::string& className);
};

} // namespace Korrin::RPG
