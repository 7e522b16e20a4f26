#pragma once

#include <string>

namespace Korrin::RPG {

// Where the id-class generator writes one class of constants.
struct GeneratedSourceCode {
    std::string Namespace;
    std::string Class;
    std::string Path; // from the repository root
};

} // namespace Korrin::RPG
