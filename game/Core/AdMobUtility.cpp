/*
 * Builds the debug device id by hashing the text of /etc/machine-id with MD5.
 */
#include "game/Core/AdMobUtility.h"

#ifndef NDEBUG

#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/io/Digest.h"

namespace Korrin::Advertisement::AdMob {

std::string AdMobUtility::GetTestDeviceId()
{
    std::ifstream file("/etc/machine-id");
    std::stringstream id;
    id << file.rdbuf();
    std::string text = id.str();
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    const auto hash = Engine::Digest::Md5(text);
    std::string hex;
    char digits[3];
    for (auto byte : hash) {
        // Zero padding keeps two digits per byte: 10 becomes "0A".
        std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned>(byte));
        hex += digits;
    }
    return hex;
}

} // namespace Korrin::Advertisement::AdMob

#endif
