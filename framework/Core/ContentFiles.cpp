/*
 * Loads content files from disk and fills the fields that databases and entities have in common. A
 * loader parses a file with ReadJson, then passes the result with a ContentReader to the header
 * and entity steps, so a bad value is reported with its place.
 */
#include "framework/Core/ContentFiles.h"

#include <fstream>

#include "engine/assets/Assets.h"

namespace Korrin::Core {

std::filesystem::path ContentFiles::Directory()
{
    return Engine::Assets::DefaultContentRoot();
}

nlohmann::json ContentFiles::ReadJson(const std::string& relativePath)
{
    auto path = Directory() / relativePath;
    std::ifstream file(path, std::ios::binary);
    if (!file) throw ContentError("Content file " + path.string() + " can't be opened.");
    try {
        return nlohmann::json::parse(file);
    } catch (const nlohmann::json::exception& error) {
        throw ContentError("Content file " + path.string() + " is not valid JSON: " + error.what());
    }
}

void ContentFiles::ReadDatabaseHeader(const ContentReader& file, const nlohmann::json& json, GameDatabase& database)
{
    // Optional treats a non-object as having no members, so without this check a top-level list
    // would pass as an empty database.
    file.Require(json.is_object(), "the file is not a JSON object");
    // Read this before the entities: ReadEntities only raises the value, so LastEntityID 5 and a
    // record with id 8 end at 8, while the reverse order would put it back to 5.
    database._lastEntityID = file.Optional<std::int32_t>(json, "LastEntityID", database._lastEntityID);
}

void ContentFiles::ReadEntityFields(const ContentReader& r, const nlohmann::json& json, GameDatabaseEntity& entity)
{
    // The one required field. Zero or a negative number passes here; ReadEntities refuses it
    // afterwards.
    entity._id = r.Required<std::int32_t>(json, "ID");
    entity.Name = r.Optional(json, "Name", std::string());
    entity.Title = r.Optional(json, "Title", std::string());
    entity.Description = r.Optional(json, "Description", std::string());
    entity._comment = r.Optional(json, "Comment", std::string());
}

ContentError ContentFiles::Error(const GameDatabase& database, const std::string& what)
{
    return ContentError("Content database " + database.DatabaseName() + ": " + what + ".");
}

} // namespace Korrin::Core
