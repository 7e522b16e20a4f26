#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/Cars/CarPackData.h"
#include "game/UI/UserAvatarAnimationDefinitionAsset.h"

namespace DragRacing::UI {

// The avatar faces, in the order the avatar window lists them; a face's id is its position.
class UserAvatarAnimationCatalogAsset {
public:
    struct Entry {
        std::int32_t FaceId = 0;
        std::shared_ptr<UserAvatarAnimationDefinitionAsset> Definition;
        std::shared_ptr<Cars::CarPackData> RequiredPack; // none: free
    };
    using FaceEntry = Entry;

    const std::shared_ptr<UserAvatarAnimationDefinitionAsset>& DefaultDefinition() const { return _defaultDefinition; }
    std::vector<FaceEntry> GetFaceEntries() const { return _entries; }
    // The first entry of the id with a definition; else the default definition, if any.
    bool TryResolve(std::int32_t faceId, std::shared_ptr<UserAvatarAnimationDefinitionAsset>& definition) const;

    // Content values.
    std::shared_ptr<UserAvatarAnimationDefinitionAsset> _defaultDefinition;
    std::vector<Entry> _entries;
};

} // namespace DragRacing::UI
