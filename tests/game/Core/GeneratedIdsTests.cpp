/*
 * Generates the source text of the tag and attribute constants again from the game database and
 * compares it with the files in the source tree, so records that changed without a new generation
 * fail the test. A few constants are then tied to fixed numbers at compile time, and two of those
 * numbers are looked up in the database.
 */
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "framework/Core/ContentFiles.h"
#include "framework/RPG/EntityIDClassGenerator.h"
#include "framework/RPG/RPGGameDatabase.h"
#include "game/Core/AttributeID.h"
#include "game/Core/TagID.h"
#include "game/Core/ZorvaneRPGPackageSettings.h"

using namespace Korrin::RPG;
namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty string, so a missing file shows up as a difference
// in the comparison.
std::string ReadText(const fs::path& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST(GeneratedIds, ConstantsEqualTheRecordsIdsAndTheFilesAreCurrent)
{
    const fs::path root = Korrin::Core::ContentFiles::Directory().parent_path(); // the source tree's content
    auto database = RPGGameDatabase::LoadFromContent();
    const DragRacing::Core::ZorvaneRPGPackageSettings settings;
    auto check = [&](const auto& list, const GeneratedSourceCode& code) {
        EntityIDClassGenerator::Records records;
        for (const auto& e : list) records.push_back(e.get());
        const std::string expected = EntityIDClassGenerator::GenerateSourceFile(records, code.Namespace, code.Class);
        // The whole text has to match, and the message prints what the file should contain.
        EXPECT_EQ(ReadText(root / code.Path), expected) << code.Path << " is out of date; it should read:\n" << expected;
    };
    check(database->Tags, settings.TagsGeneratedSourceCode);
    check(database->Attributes, settings.AttributesGeneratedSourceCode);

    static_assert(Generated::TagID::Tutorial_FirstRaceDone == 143 && Generated::TagID::Packs_Cars_TierD_Kaito == 220);
    static_assert(Generated::AttributeID::CounterAdFuelRefill == 140 && Generated::AttributeID::CounterAdSeasonBoosterRefill == 227);
    // Builds the cache before the lookups by entity ID that follow.
    database->InitializeCache();
    EXPECT_EQ(database->GetTagByEntityID(143)->TagPath, "Tutorial.FirstRaceDone");
    EXPECT_EQ(database->GetAttributeByEntityID(140)->Name, "CounterAdFuelRefill");
}
