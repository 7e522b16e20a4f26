#pragma once

#include <map>
#include <string>

namespace AssetUtils {

// An animation override set: the clips that replace a character's default ones, by clip name.
struct AnimationOverrideSet {
    std::string Name;
    std::map<std::string, std::string> Overrides;
};

} // namespace AssetUtils
