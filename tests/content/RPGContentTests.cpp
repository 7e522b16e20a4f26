/*
 * Loads the shipped attributes, attribute sets and tags once and checks them as one body of data.
 * The database is static and shared by the tests, so the cache the first test builds stays on it
 * for whatever runs later. Ids are compared across the three lists together, then the tag tree is
 * built, and the second test follows the one attribute set back to the full attribute list.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "framework/Core/ContentError.h"
#include "framework/Core/ContentFiles.h"
#include "framework/RPG/RPGGameDatabase.h"
#include "game/Core/EffectID.h"

namespace {

using namespace Korrin::RPG;

class RPGContent : public ::testing::Test {
protected:
    static void SetUpTestSuite() { _database = RPGGameDatabase::LoadFromContent(); }
    static void TearDownTestSuite() { _database.reset(); }
    static inline std::shared_ptr<RPGGameDatabase> _database;
};

TEST_F(RPGContent, IdsArePositiveUniqueAcrossKindsAndNeverAboveTheLastHandedOut)
{
    std::set<std::int32_t> ids;
    auto take = [&](const Korrin::Core::GameDatabaseEntity& e) {
        EXPECT_GT(e.ID(), 0) << e.Name;
        EXPECT_LE(e.ID(), _database->_lastEntityID) << e.Name;
        // The set is shared by the three loops below, so a tag that reuses an attribute's id fails
        // as surely as two equal tags.
        EXPECT_TRUE(ids.insert(e.ID()).second) << "id " << e.ID() << " twice (" << e.Name << ")";
    };
    for (const auto& e : _database->Attributes) take(*e);
    for (const auto& e : _database->AttributeSets) take(*e);
    for (const auto& e : _database->Tags) take(*e);
    EXPECT_EQ(ids.count(Generated::EffectID::Initialize_Account), 0u); // kept for the effect record
    EXPECT_EQ(_database->Tags.size(), 212u);
    EXPECT_EQ(_database->Attributes.size(), 25u);
    ASSERT_NO_THROW(_database->InitializeCache()); // a consistent tree: every parent listed, no cycle
    for (const auto& tag : _database->Tags) EXPECT_GE(_database->TagsCache()->GetMeta(_database->TagsCache()->GetId(tag.get())).Enter, 0) << tag->TagPath;
}


TEST_F(RPGContent, TheAccountSetHoldsEveryAttribute)
{
    ASSERT_EQ(_database->AttributeSets.size(), 1u);
    const auto& set = *_database->AttributeSets[0];
    std::set<std::int32_t> listed;
    for (const auto& entry : set.Attributes) listed.insert(entry.Attribute->ID());
    for (const auto& attribute : _database->Attributes) EXPECT_EQ(listed.count(attribute->ID()), 1u) << attribute->Name;
}

} // namespace
