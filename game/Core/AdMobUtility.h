#pragma once

#include <string>

namespace Korrin::Advertisement::AdMob {

class AdMobUtility final {
public:
#ifndef NDEBUG
    // This machine's identifier, hashed to the upper-case hexadecimal form the consent SDK takes
    // as a test device id. Debug builds only.
    static std::string GetTestDeviceId();
#endif
};

} // namespace Korrin::Advertisement::AdMob
