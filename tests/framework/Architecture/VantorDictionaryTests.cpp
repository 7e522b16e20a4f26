/*
 * Checks how the dictionary converts between its entries and the parallel lists keyData and
 * valueData that form its stored shape. Loading replaces the entries from the lists, and saving
 * replaces the lists from the entries.
 */
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "framework/Architecture/VantorDictionary.h"

namespace {

using Dictionary = Korrin::Architecture::VantorDictionary<int, int>;

TEST(VantorDictionary, LoadKeepsPairsUpToTheShorterListAndTheLaterValueOfARepeatedKey)
{
    struct Case {
        std::vector<int> keys;
        std::vector<int> values;
        std::map<int, int> expected;
    };
    for (const auto& c : {Case{{1, 2, 3}, {10, 20}, {{1, 10}, {2, 20}}}, Case{{5, 5}, {1, 2}, {{5, 2}}}, Case{{}, {1}, {}}}) {
        Dictionary d;
        d[99] = 1; // replaced by the stored form
        d.keyData = c.keys;
        d.valueData = c.values;
        d.OnAfterDeserialize();
        std::map<int, int> loaded(d.begin(), d.end());
        EXPECT_EQ(loaded, c.expected);
    }
}

TEST(VantorDictionary, SaveMirrorsEveryEntryIntoBothLists)
{
    Dictionary d;
    d[1] = 10;
    d[2] = 20;
    // A stale key: the size of 2 after saving proves the lists are rebuilt, not appended to.
    d.keyData = {7};
    d.OnBeforeSerialize();
    ASSERT_EQ(d.keyData.size(), 2u);
    ASSERT_EQ(d.valueData.size(), 2u);
    for (size_t i = 0; i < 2; ++i) EXPECT_EQ(d.at(d.keyData[i]), d.valueData[i]);
}

} // namespace
