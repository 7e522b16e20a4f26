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
    EXPECT_EQ(EntityIDClassGenerator::ValidateClassName("Packs.Cars.TierD"), "Packs_Cars_TierD");
    EXPECT_EQ(EntityIDClassGenerator::ValidateClassName("Fuel"), "Fuel");
    RPGAttributeEntity fuel;
    fuel._id = 1;
    fuel.Name = "Fuel";
    std::string text;
    EntityIDClassGenerator::GenerateNameSpaceAndClass(text, {&fuel}, "", "AttributeID");
    EXPECT_EQ(text, "\tstruct AttributeID final {\n\t\tstatic constexpr std::int32_t Fuel = 1;\n\t};\n");
    EXPECT_THROW(EntityIDClassGenerator::GenerateClass(text, {}, ""), std::invalid_argument);
}

TEST(ContentLoaders, RefuseMalformedOrUnresolvableContent)
{
    const char* rpg[] = {
        R"({"Tags": [{"ID": 1, "Name": "A", "ParentTag": 9}]})",
        R"({"Tags": [{"ID": 0, "Name": "A"}]})",
        R"({"Attributes": [{"ID": 1, "Name": "A"}], "AttributeSets": [{"ID": 2, "Name": "S", "AttributesClamp": [{"Attribute": 1, "Max": 5}]}]})",
        R"({"Attributes": "none"})",
        R"([1, 2])",
    };
    for (const char* text : rpg) EXPECT_THROW(RPGGameDatabase::Load(nlohmann::json::parse(text)), Korrin::Core::ContentError) << text;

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

} // namespace
