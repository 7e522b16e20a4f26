#pragma once

#include <string>

namespace Korrin::Audio {

// A sound's key: compared by identity, never by its note.
struct SoundIdentifier {
    std::string _comment; // for editors only
};

} // namespace Korrin::Audio
