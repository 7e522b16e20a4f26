/*
 * Pins the byte layout of the garage section by comparing the game's writer with streams built by
 * hand in SaveBytes, and by feeding such streams to the game's reader. The hand-built side
 * matters: a writer and reader that changed together would still agree with each other while
 * stored saves stopped loading.
 */
#include <gtest/gtest.h>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "game/Cars/GarageSaveData.h"
#include "tests/game/Saves/SaveBytes.h"

namespace {

using DragRacing::Cars::CarDesign;
using DragRacing::Cars::CarDesignLayers;
using DragRacing::Cars::CarSaveData;
using DragRacing::Cars::GarageSaveData;
using Testing::SaveBytes;

// One block version, then seven pairs of a 32-bit and a 64-bit zero: 4 + 7 * 12 = 88 bytes.
SaveBytes Levels(std::int32_t blockVersion = 0)
{
    auto levels = SaveBytes().I32(blockVersion);
    for (int i = 0; i < 7; ++i) levels.I32(0).I64(0);
    return levels;
}

CarSaveData ReadCar(const std::vector<std::uint8_t>& bytes)
{
    Engine::BinaryReader reader(bytes);
    auto car = CarSaveData::Load(reader);
    // A reader that stops early could still fill this car correctly but would start the next
    // record at the wrong byte, so leftover bytes count as a failure.
    EXPECT_TRUE(reader.AtEnd());
    return car;
}

TEST(GarageSaveData, ACarWithThreeEmptyDesignsIs140BytesAndReadsBackWithItsSlots)
{
    CarSaveData car;
    car.CarEntityID = 3;
    car.SelectedDesign = 1;
    car.Designs = std::make_shared<CarSaveData::DesignList>();
    for (int i = 0; i < 3; ++i) car.Designs->push_back(std::make_shared<CarDesign>());
    Engine::BinaryWriter writer;
    car.Serialize(writer);

    // An empty design takes 12 bytes, so the car is 12 (version, entity, selected design) + 88
    // (levels) + 4 (design count) + 3 * 12 = 140.
    auto design = SaveBytes().F32(0.75f).I32(0).I32(0);
    auto expected = SaveBytes().I32(2).I32(3).I32(1).Append(Levels()).I32(3).Append(design).Append(design).Append(design);
    EXPECT_EQ(writer.Data(), expected.bytes);
    EXPECT_EQ(writer.Size(), 140u);

    auto read = ReadCar(writer.Data());
    ASSERT_EQ(read.Designs->size(), 3u);
    // The three designs are byte for byte the same, so the slot can only come from the position in
    // the list.
    for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(read.Designs->at(slot)->DesignSlot, slot);
}

TEST(GarageSaveData, PartEntriesAreLayerPartAndColour)
{
    CarDesign design;
    (*design.Parts)[CarDesignLayers::body] = {2, 5};
    (*design.Parts)[CarDesignLayers::neon] = {0, 3};
    Engine::BinaryWriter writer;
    CarSaveData::SerializeDesign(writer, design);
    EXPECT_EQ(writer.Data(), SaveBytes().F32(0.75f).I32(0).I32(2).I32(1).I32(2).I32(5).I32(22).I32(0).I32(3).bytes);
}

TEST(GarageSaveData, OlderCarRecordsFillTheDesignDefaults)
{
    // Version 1: suspension, then parts; version 0: parts only. The upgrade block's version is ignored.
    auto v1 = ReadCar(SaveBytes().I32(1).I32(4).I32(0).Append(Levels(7)).I32(1).F32(0.5f).I32(0).bytes);
    EXPECT_EQ(v1.Designs->at(0)->SuspensionHeight, 0.5f);
    EXPECT_EQ(v1.Designs->at(0)->WindowTransparency, 0);
    // After the levels come one design, one part, then layer 1, part 2 and colour 5. No suspension
    // height is stored, so 0.75 has to come from the default.
    auto v0 = ReadCar(SaveBytes().I32(0).I32(4).I32(0).Append(Levels()).I32(1).I32(1).I32(1).I32(2).I32(5).bytes);
    EXPECT_EQ(v0.Designs->at(0)->SuspensionHeight, 0.75f);
    EXPECT_EQ(v0.Designs->at(0)->Parts->at(CarDesignLayers::body).ColorID, 5);
}

TEST(GarageSaveData, AnEmptyGarageIs16BytesAndVersion0HasNoFilter)
{
    Engine::BinaryWriter writer;
    GarageSaveData().Serialize(writer);
    EXPECT_EQ(writer.Data(), SaveBytes().I32(1).I32(-1).I32(0).I32(0).bytes);

    // The garage header is one number shorter than in version 1, while the car inside is a version
    // 2 record: the two versions are independent.
    auto v0 = SaveBytes().I32(0).I32(0).I32(1).I32(2).I32(7).I32(0).Append(Levels()).I32(0).bytes;
    Engine::BinaryReader reader(v0);
    auto garage = GarageSaveData::Load(reader);
    EXPECT_EQ(garage.Filter, 0);
    ASSERT_EQ(garage.Cars.size(), 1u);
    EXPECT_EQ(garage.Cars[0].CarEntityID, 7);
}

} // namespace
