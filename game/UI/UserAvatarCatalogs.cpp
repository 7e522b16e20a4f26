/*
 * Builds the avatar catalogues from JSON. LoadFromContent reads the content file and hands its
 * text to Load, which registers the animation sets first, then fills the faces and then the
 * borders in file order. That order matters, because positions serve as ids. Small helpers turn
 * single JSON nodes into sprites, packs and definitions; optional parts that are absent become
 * null or empty, while missing required keys throw.
 */
#include "game/UI/UserAvatarCatalogs.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/Core/AnimationSetAssets.h"
#include "framework/Core/ContentFiles.h"
#include "framework/RPG/RPGGameDatabase.h"

namespace DragRacing::UI {

namespace {

using Json = nlohmann::json;

std::shared_ptr<Engine::Sprite> Sprite(const Json& j, const char* name)
{
    // Indexing a const JSON object needs the key to exist, so contains has to come first.
    if (!j.contains(name) || !j[name].is_string()) return nullptr;
    return Engine::Assets::Current().LoadSprite(j[name].get<std::string>(), UserAvatarCatalogs::SpriteHeight);
}

std::shared_ptr<Cars::CarPackData> Pack(const Json& j, const Korrin::RPG::RPGGameDatabase* tags)
{
    // A null pack marks the item as free.
    if (!j.contains("RequiredPack") || j["RequiredPack"].is_null()) return nullptr;
    const Json& p = j["RequiredPack"];
    auto pack = std::make_shared<Cars::CarPackData>();
    pack->Title = p.value("Title", std::string());
    if (p.contains("Tag") && tags) {
        const auto id = p["Tag"].get<std::int32_t>();
        // The database's lookup cache is built later in start-up, so search its list.
        for (const auto& tag : tags->Tags)
            if (tag && tag->ID() == id) pack->ID = tag;
        // The pack is still returned, with its title but no ID. Without a database this check is
        // skipped and nothing is logged.
        if (!pack->ID) Engine::Log::Warning(Engine::Format("[UserAvatarCatalogs] Pack \"{0}\" names the unknown tag {1}.", pack->Title, id));
    }
    return pack;
}

std::shared_ptr<UserAvatarAnimationDefinitionAsset> Definition(const Json& j)
{
    auto definition = std::make_shared<UserAvatarAnimationDefinitionAsset>();
    if (j.contains("Controller") && j["Controller"].is_string())
        definition->_controllerReference = AssetUtils::AnimationSetReference(j["Controller"].get<std::string>());
    static const std::map<std::string, UserAvatarAnimationType> types = {
        {"Idle", UserAvatarAnimationType::Idle}, {"Smile", UserAvatarAnimationType::Smile},
        {"Angry", UserAvatarAnimationType::Angry}, {"Ooo", UserAvatarAnimationType::Ooo}};
    for (const auto& binding : j.value("Triggers", Json::array())) {
        auto type = types.find(binding.value("AnimationType", std::string()));
        // An unrecognised animation type is dropped without a warning. The rest keep their file
        // order, which decides the winner when a type is bound twice, since TryGetTrigger takes
        // the first.
        if (type == types.end()) continue;
        definition->_triggerBindings.push_back({type->second, binding.value("TriggerName", std::string())});
    }
    return definition;
}

void RegisterAnimationSets(const Json& sets)
{
    for (const auto& j : sets) {
        auto set = std::make_shared<AssetUtils::AnimationOverrideSet>();
        // The key is required: at() throws when it is missing.
        set->Name = j.at("Key").get<std::string>();
        // Held in a local because items() only refers to the object it walks; a temporary could be
        // gone before the loop runs.
        const Json clips = j.value("Clips", Json::object());
        for (const auto& [clip, frames] : clips.items()) {
            std::string text;
            for (const auto& frame : frames) {
                // The separator goes between frames only: "a", "b", "c" become "a;b;c".
                if (!text.empty()) text.push_back(UserAvatarCatalogs::FrameSeparator);
                // Throws when a frame is not a string.
                text.append(frame.get_ref<const std::string&>());
            }
            set->Overrides[clip] = text;
        }
        AssetUtils::AnimationSetAssets::Current().Register(set->Name, set);
    }
}

void WarnOnMismatch(const char* list, const char* field, size_t position, std::int32_t id)
{
    // The id is only compared here; the caller keeps the item either way.
    if (id == static_cast<std::int32_t>(position)) return;
    Engine::Log::Warning(Engine::Format("[UserAvatarCatalogs] {0} at position {1} has {2} {3}; ids must equal positions.", list,
                                        static_cast<std::int64_t>(position), field, id));
}

} // namespace

UserAvatarCatalogs UserAvatarCatalogs::LoadFromContent(const Korrin::RPG::RPGGameDatabase* tags)
{
    // Dumped back to text so that both entry points share one parsing path.
    return Load(Korrin::Core::ContentFiles::ReadJson(ContentFile).dump(), tags);
}

UserAvatarCatalogs UserAvatarCatalogs::Load(const std::string& jsonText, const Korrin::RPG::RPGGameDatabase* tags)
{
    // Malformed text throws here, before any animation set is registered.
    const Json json = Json::parse(jsonText);
    UserAvatarCatalogs catalogs;
    RegisterAnimationSets(json.value("AnimationSets", Json::array()));

    catalogs.Faces = std::make_shared<UserAvatarAnimationCatalogAsset>();
    // "Faces" and, further down, "Borders" must be present, though their lists may be left out.
    const Json& faces = json.at("Faces");
    if (faces.contains("DefaultDefinition")) catalogs.Faces->_defaultDefinition = Definition(faces["DefaultDefinition"]);
    for (const auto& j : faces.value("Entries", Json::array())) {
        UserAvatarAnimationCatalogAsset::Entry entry;
        entry.FaceId = j.at("FaceId").get<std::int32_t>();
        if (j.contains("Definition")) entry.Definition = Definition(j["Definition"]);
        entry.RequiredPack = Pack(j, tags);
        // The size before the push is the position this entry is about to take.
        WarnOnMismatch("Face entry", "FaceId", catalogs.Faces->_entries.size(), entry.FaceId);
        catalogs.Faces->_entries.push_back(std::move(entry));
    }

    catalogs.Borders = std::make_shared<UserAvatarBorderCatalogAsset>();
    const Json& borders = json.at("Borders");
    catalogs.DefaultFace = Sprite(borders, "DefaultFace");
    catalogs.DefaultBorder = Sprite(borders, "DefaultBorder");
    for (const auto& j : borders.value("Borders", Json::array())) {
        if (j.is_null()) {
            // An empty slot keeps later ids in place: in A, null, B, the border B still has id 2.
            catalogs.Borders->_borders.push_back(nullptr);
            continue;
        }
        // A border's id is not stored, so a written one serves only as a check.
        if (j.contains("BorderId")) WarnOnMismatch("Border", "BorderId", catalogs.Borders->_borders.size(), j["BorderId"].get<std::int32_t>());
        auto border = std::make_shared<UserAvatarBorderDefinition>();
        border->BorderSprite = Sprite(j, "Sprite");
        border->RequiredPack = Pack(j, tags);
        catalogs.Borders->_borders.push_back(std::move(border));
    }
    return catalogs;
}

} // namespace DragRacing::UI
