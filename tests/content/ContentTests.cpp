/*
 * Runs the same checks on every registered content database: it loads, its references resolve, and
 * its ids are positive and unique within a list. Databases add themselves through static
 * registrations, so the loop below needs no change for a new one.
 */
#include <set>

#include <gtest/gtest.h>

#include "framework/Core/ContentError.h"
#include "framework/Core/ContentFiles.h"
#include "tests/content/ContentRegistry.h"

namespace Testing {

std::vector<ContentDatabase>& ContentDatabases()
{
    // Created on the first call, because static registrations in other source files may run before
    // the statics of this one.
    static std::vector<ContentDatabase> databases;
    return databases;
}

} // namespace Testing

namespace {

TEST(Content, TheContentFolderIsFound)
{
    EXPECT_TRUE(std::filesystem::is_directory(Korrin::Core::ContentFiles::Directory()));
    // With nothing registered the loop in the next test would pass without checking anything.
    EXPECT_FALSE(Testing::ContentDatabases().empty());
}

TEST(Content, EveryDatabaseLoadsWithUniquePositiveIdsAndResolvedReferences)
{
    for (const auto& database : Testing::ContentDatabases()) {
        SCOPED_TRACE(database.name);
        std::shared_ptr<Korrin::Core::GameDatabase> loaded;
        try {
            loaded = database.load();
            loaded->InitializeCache();
        } catch (const Korrin::Core::ContentError& error) {
            ADD_FAILURE() << error.what();
            continue;
        }
        ASSERT_NE(loaded, nullptr);
        for (const auto& list : database.lists(*loaded)) {
            SCOPED_TRACE(list.name);
            EXPECT_FALSE(list.entities.empty());
            // A new set for each list, so two lists of one database may use the same id.
            std::set<int> ids;
            for (const auto* entity : list.entities) {
                ASSERT_NE(entity, nullptr);
                EXPECT_GT(entity->ID(), 0) << entity->Name;
                EXPECT_LE(entity->ID(), loaded->_lastEntityID) << entity->Name << ": ids above the last handed out get reused";
                EXPECT_TRUE(ids.insert(entity->ID()).second) << "id " << entity->ID() << " twice";
                EXPECT_FALSE(entity->Name.empty()) << "id " << entity->ID();
            }
        }
        if (database.check) database.check(*loaded);
    }
}

} // namespace
