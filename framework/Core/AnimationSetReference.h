#pragma once

#include <string>

#include "framework/Core/AssetReference.h"

namespace AssetUtils {

// A reference restricted to animation override sets, made from an asset id.
struct AnimationSetReference : AssetReference {
    AnimationSetReference() = default;
    explicit AnimationSetReference(std::string assetId) : AssetReference(std::move(assetId)) {}
};

} // namespace AssetUtils
