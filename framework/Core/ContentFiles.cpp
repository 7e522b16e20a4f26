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

void ContentFiles::ReadDatabaseHeader(const nlohmann::json& json, GameDatabase& database)
{
    if (!json.is_object()) throw Error(database, "the file is not a JSON object");
    if (auto it = json.find("LastEntityID"); it != json.end()) {
        if (!it->is_number_integer()) throw Error(database, "LastEntityID is not an integer");
        database._lastEntityID = it->get<std::int32_t>();
    }
}

void ContentFiles::ReadEntityFields(const nlohmann::json& json, GameDatabaseEntity& entity)
{
    entity._id = json.at("ID").get<std::int32_t>();
    entity.Name = json.value("Name", std::string());
    entity.Title = json.value("Title", std::string());
    entity.Description = json.value("Description", std::string());
    entity._comment = json.value("Comment", std::string());
}

ContentError ContentFiles::Error(const GameDatabase& database, const std::string& what)
{
    return ContentError("Content database " + database.DatabaseName() + ": " + what + ".");
}

} // namespace Korrin::Core
