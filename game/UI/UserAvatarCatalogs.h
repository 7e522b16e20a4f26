#pragma once

#include <memory>
#include <string>

#include "engine/render/Sprite.h"
#include "game/UI/UserAvatarAnimationCatalogAsset.h"
#include "game/UI/UserAvatarBorderCatalogAsset.h"

namespace Korrin::RPG {
class RPGGameDatabase;
}

namespace DragRacing::UI {

// The avatar content read from "Avatars.json": both catalogues, the default face and border,
// and each face's animation set, registered with the asset system under its key.
struct UserAvatarCatalogs {
    static constexpr const char* ContentFile = "Avatars.json";
    static constexpr int SpriteHeight = 128; // pixels the art is drawn at

    std::shared_ptr<UserAvatarAnimationCatalogAsset> Faces;
    std::shared_ptr<UserAvatarBorderCatalogAsset> Borders;
    std::shared_ptr<Engine::Sprite> DefaultFace;
    std::shared_ptr<Engine::Sprite> DefaultBorder;

    // Pack tags resolve through the database (none: every pack counts as tagless, so free). An
    // id that is not its position is kept and named in a warning: the avatar window selects by
    // position. Throws on a file that can't be read.
    static UserAvatarCatalogs LoadFromContent(const Korrin::RPG::RPGGameDatabase* tags);
    static UserAvatarCatalogs Load(const std::string& jsonText, const Korrin::RPG::RPGGameDatabase* tags);

    // Frames of a clip in an animation set's text form, "key;key".
    static constexpr char FrameSeparator = ';';
};

} // namespace DragRacing::UI
