#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace DragRacing::Saves {

// A save written by a newer build. Reading it as this build's newest version would drop what
// the newer one added, so it is refused instead and the file is left alone.
class NewerSaveVersionError : public std::runtime_error {
public:
    NewerSaveVersionError(std::int32_t version, std::int32_t newest)
        : std::runtime_error("The save has version " + std::to_string(version) + ", newer than this build's " +
                             std::to_string(newest) + "."),
          Version(version)
    {
    }

    std::int32_t Version;
};

} // namespace DragRacing::Saves
