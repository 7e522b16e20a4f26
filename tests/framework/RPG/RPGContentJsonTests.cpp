/*
 * Checks the code that turns content into usable data: the generator that writes entity ids as C++
 * constants, and the loaders that build the RPG and item databases from JSON. The loader tests
 * feed small documents that are valid JSON but mostly wrong as content, and expect a ContentError
 * from Load. The table of numbers goes further and compares the complete message, so its wording
 * is part of what is tested.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/Core/ContentError.h"
#include "framework/RPG/EntityIDClassGenerator.h"
#include "framework/RPG/ItemsGameDatabase.h"
#include "framework/RPG/RPGGameDatabase.h"

namespace {

using namespace Korrin::RPG;

TEST(EntityIDClassGenerator, NamesAndTexts)
{
    // Dots cannot stand in a C++ identifier and become underscores; a name without them is kept as
    // it is.
    EXPECT_EQ(EntityIDClassGenerator::ValidateClassName("Packs.Cars.TierD"), "Packs_Cars_TierD");
    EXPECT_EQ(EntityIDClassGenerator::ValidateClassName("Fuel"), "Fuel");
    RPGAttributeEntity fuel;
    fuel._id = 1;
    fuel.Name = "Fuel";
    std::string text;
    EntityIDClassGenerator::GenerateNameSpaceAndClass(text, {&fuel}, "", "AttributeID");
    // The entity's name becomes the constant and its id the value, here Fuel = 1, with the
    // indentation and line breaks compared as well.
    EXPECT_EQ(text, "\tstruct AttributeID final {\n\t\tstatic constexpr std::int32_t Fuel = 1;\n\t};\n");
    EXPECT_THROW(EntityIDClassGenerator::GenerateClass(text, {}, ""), std::invalid_argument);
}

TEST(ContentLoaders, RefuseMalformedOrUnresolvableContent)
{
    // In order: a parent tag that is not in the file, an id of 0, a clamp naming attribute 5 where
    // only 1 exists, text in place of a list, and an array in place of the top-level object.
    const char* rpg[] = {
        R"({"Tags": [{"ID": 1, "Name": "A", "ParentTag": 9}]})",
        R"({"Tags": [{"ID": 0, "Name": "A"}]})",
        R"({"Attributes": [{"ID": 1, "Name": "A"}], "AttributeSets": [{"ID": 2, "Name": "S", "AttributesClamp": [{"Attribute": 1, "Max": 5}]}]})",
        R"({"Attributes": "none"})",
        R"([1, 2])",
    };
    // A failure in parse would be of another exception type and fail the test, so the error has to
    // come from Load.
    for (const char* text : rpg) EXPECT_THROW(RPGGameDatabase::Load(nlohmann::json::parse(text)), Korrin::Core::ContentError) << text;

    // In order: a tag id that cannot be resolved, an unknown metadata type, a colour with two
    // components, and text where a yes or no value belongs.
    const char* items[] = {
        R"({"Items": [{"ID": 1, "Name": "Coin", "Tags": [4]}]})",
        R"({"Items": [{"ID": 1, "Name": "Coin", "InfoMetaData": {"$type": "Unknown"}}]})",
        R"({"Rarities": [{"ID": 1, "Name": "R", "Color": [1, 2]}]})",
        R"({"Items": [{"ID": 1, "Name": "Coin", "Stackable": "yes"}]})",
    };
    for (const char* text : items) EXPECT_THROW(Items::ItemsGameDatabase::Load(nlohmann::json::parse(text)), Korrin::Core::ContentError) << text;

    // A duplicate id within a list is found on load.
    EXPECT_THROW(RPGGameDatabase::Load(nlohmann::json::parse(R"({"Attributes": [{"ID": 1, "Name": "A"}, {"ID": 1, "Name": "B"}]})")),
                 Korrin::Core::ContentError);
}

// A collection without recipes keeps none; one with recipes reads each.
TEST(ContentLoaders, ItemCollectionsReadTheirRecipesOnlyWhenListed)
{
    // Covers the three ways to write recipes: left out, null, and a list with one entry. The
    // recipe's item 1 is defined in the same document, so it can be resolved.
    auto database = Items::ItemsGameDatabase::Load(nlohmann::json::parse(R"({"Items": [{"ID": 1, "Name": "Coin"}], "ItemCollections": [
        {"ID": 2, "Name": "None"}, {"ID": 3, "Name": "Null", "GenerateItemData": null},
        {"ID": 4, "Name": "One", "GenerateItemData": [{"Item": 1, "Chance": 0.5, "MinAmount": 1, "MaxAmount": 3}]}]})"));
    // Asserted rather than expected, as the lines below index into the list and would read past
    // its end.
    ASSERT_EQ(database->ItemCollections.size(), 3u);
    // A left out member and an explicit null mean the same: no value at all, which is different
    // from an empty list.
    EXPECT_FALSE(database->ItemCollections[0]->GenerateItemData.has_value());
    EXPECT_FALSE(database->ItemCollections[1]->GenerateItemData.has_value());
    ASSERT_TRUE(database->ItemCollections[2]->GenerateItemData.has_value());
    ASSERT_EQ(database->ItemCollections[2]->GenerateItemData->size(), 1u);
    // The amount is written as the whole number 3 and read into a floating-point member.
    EXPECT_EQ((*database->ItemCollections[2]->GenerateItemData)[0].MaxAmount, 3.0f);
}

// A number that doesn't fit its member is a content error naming the file, the list, the record
// and the member, never a cast of an out-of-range value.
TEST(ContentLoaders, NumbersThatDontFitNameTheFileListRecordAndMember)
{
    struct Case {
        int loader; // 0 RPG, 1 items
        const char* json;
        const char* message;
    };
    // The limits are those of the target member. 3e9 is a fine double but lies above 2147483647,
    // the largest signed 32-bit integer. 1e300 is finite as a double but not as a float, whose
    // largest value is about 3.4e38. Curve tables have no id here, so their message names the
    // table, T. Several records also lack a name, and the message is still about the bad member.
    const Case cases[] = {
        {0, R"({"Effects": [{"ID": 1, "Name": "E", "StackingLimit": 1e104}]})", "Content file RPGGameDatabase.json, Effects, id 1: StackingLimit is out of range."},
        {0, R"({"Effects": [{"ID": 1, "DurationPolicy": 1.5}]})", "Content file RPGGameDatabase.json, Effects, id 1: DurationPolicy is not a whole number."},
        {0, R"({"Tags": [{"ID": 1, "ParentTag": 1.1e63}]})", "Content file RPGGameDatabase.json, Tags, id 1: ParentTag is out of range."},
        {0, R"({"CurveTables": [{"Name": "T", "Columns": [1, 1e20]}]})", "Content file RPGGameDatabase.json, CurveTables, id T: Columns is out of range."},
        {0, R"({"CurveTables": [{"Name": "T", "Rows": [{"Property": "P", "ColumnValues": [1e300]}]}]})",
         "Content file RPGGameDatabase.json, CurveTables, id T: ColumnValues holds a value that is not a finite number."},
        {0, R"({"CurveTables": [{"Name": "T", "Rows": [{"Property": "P", "Curve": [[0, 1], [1, 1e300]]}]}]})",
         "Content file RPGGameDatabase.json, CurveTables, id T: Curve holds a key that is not finite."},
        {1, R"({"Items": [{"ID": 1, "Tags": 5}]})", "Content file ItemsGameDatabase.json, Items, id 1: Tags is not a list."},
        {0, R"({"Animations": [{"ID": 2, "Layer": -1e12}]})", "Content file RPGGameDatabase.json, Animations, id 2: Layer is out of range."},
        {1, R"({"Items": [{"ID": 1, "StackLimit": 3e9}]})", "Content file ItemsGameDatabase.json, Items, id 1: StackLimit is out of range."},
        {1, R"({"Items": [{"ID": 1, "Tags": [1e63]}]})", "Content file ItemsGameDatabase.json, Items, id 1: Tags is out of range."},
        {1, R"({"Rarities": [{"ID": 1, "Color": [1, 1, 1e300, 1]}]})", "Content file ItemsGameDatabase.json, Rarities, id 1: Color holds a value that is no number."},
    };
    for (const auto& c : cases) {
        // Values such as 1e300 fit a double, so parsing succeeds and the range check is left to
        // the loader.
        const auto json = nlohmann::json::parse(c.json);
        try {
            if (c.loader == 0) RPGGameDatabase::Load(json);
            else Items::ItemsGameDatabase::Load(json);
            // Reached only when Load returns normally; without it a row that loads by mistake
            // would pass.
            ADD_FAILURE() << c.json << " loaded";
        } catch (const Korrin::Core::ContentError& error) {
            // Compares the characters; a plain equality on what() would compare pointers.
            EXPECT_STREQ(error.what(), c.message) << c.json;
        }
    }
}

} // namespace
