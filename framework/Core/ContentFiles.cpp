#include "framework/Core/ContentFiles.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace Korrin::Core {

namespace {
std::filesystem::path ExecutableDirectory()
{
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : exe.parent_path();
}
} // namespace

std::filesystem::path ContentFiles::Directory()
{
    if (const char* configured = std::getenv("ZORVANE_CONTENT_DIR"); configured && *configured) return configured;
    std::error_code ec;
    if (auto beside = ExecutableDirectory() / "content"; std::filesystem::is_directory(beside, ec)) return beside;
    return std::filesystem::path(ZORVANE_SOURCE_DIR) / "content";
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
