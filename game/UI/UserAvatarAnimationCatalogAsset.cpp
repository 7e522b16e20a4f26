/*
 * Maps a face id to its animation definition by a linear search.
 */
#include "game/UI/UserAvatarAnimationCatalogAsset.h"

namespace DragRacing::UI {

bool UserAvatarAnimationCatalogAsset::TryResolve(std::int32_t faceId, std::shared_ptr<UserAvatarAnimationDefinitionAsset>& definition) const
{
    for (const auto& entry : _entries) {
        // An entry without a definition is passed over, so a later duplicate id can still match.
        if (entry.FaceId != faceId || !entry.Definition) continue;
        definition = entry.Definition;
        return true;
    }
    definition = _defaultDefinition;
    return definition != nullptr;
}

} // namespace DragRacing::UI
