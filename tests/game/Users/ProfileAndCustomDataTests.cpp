/*
 * Checks the profile's value types without a backend: the avatar's text form, the events a profile
 * raises, and the compressed blob that carries best times and a showcase car. The blob tests go
 * from a full round trip through an older version to damaged input. Reading a damaged blob must
 * give no value and a warning, so a caller never receives a partly filled record.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "game/Cars/CarEntity.h"
#include "game/Users/UserProfile.h"
#include "game/Users/UserProfileCustomData.h"
#include "tests/game/Users/UsersTestSupport.h"
#include "tests/support/EngineFixture.h"

using namespace DragRacing;
using namespace DragRacing::Users;
using UsersTesting::Blob;
using UsersTesting::BlobFields;
using UsersTesting::RawBlob;

TEST(UserAvatar, ReadsAndWritesItsTextForm)
{
    // Spaces around a number are dropped and fields after the second are ignored, so " 4 ,9,x"
    // gives 4 and 9. A missing, negative or unreadable field becomes 0 on its own without spoiling
    // the other: 99999999999 does not fit 32 bits, so "+3,99999999999" gives 3 and 0.
    struct Row {
        const char* text;
        std::int32_t face, border;
    };
    for (const Row& row : {Row{" 4 ,9,x", 4, 9}, Row{"-2,5", 0, 5}, Row{"7", 7, 0}, Row{"", 0, 0}, Row{"  ", 0, 0},
                           Row{"a,b", 0, 0}, Row{"+3,99999999999", 3, 0}, Row{",6", 0, 6}}) {
        auto avatar = UserAvatar::FromAvatarData(row.text);
        EXPECT_EQ(avatar->FaceId(), row.face) << row.text;
        EXPECT_EQ(avatar->BorderId(), row.border) << row.text;
    }
    EXPECT_EQ(UserAvatar(-1, 2).ToAvatarData(), "0,2");
    EXPECT_EQ(UserAvatar(3, 7).ToAvatarData(), "3,7");
}

TEST(UserProfile, RaisesEventsOnRealChangesOnly)
{
    // The null avatar is replaced by a default one with face 0, which is why setting face 0 below
    // is no change.
    UserProfile profile(5, "Ace", nullptr, 3);
    std::vector<std::string> seen;
    profile.NicknameChanged.Subscribe([&](const std::string& o, const std::string& n) { seen.push_back("nick " + o + ">" + n); });
    profile.LevelChanged.Subscribe([&](int o, int n) { seen.push_back("level " + std::to_string(o) + ">" + std::to_string(n)); });
    profile.AvatarChanged.Subscribe([&](const auto&, const auto&) { seen.push_back("avatar"); });
    profile.Changed.Subscribe([&](UserProfile&) { seen.push_back("changed"); });

    profile.SetNickname("Ace");
    profile.SetLevel(3);
    profile.SetAvatar(profile.Avatar());
    profile.Avatar()->SetFaceId(0);
    EXPECT_TRUE(seen.empty());

    auto held = profile.Avatar();
    int faceEvents = 0;
    held->FaceIdChanged.Subscribe([&](int, int) { ++faceEvents; });
    held->SetFaceId(4);
    EXPECT_EQ(faceEvents, 1);
    // A change inside the avatar reaches the profile as the general event only; AvatarChanged is
    // kept for a change of object.
    EXPECT_EQ(seen, (std::vector<std::string>{"changed"}));

    seen.clear();
    profile.SetNickname("Bee");
    profile.SetLevel(4);
    profile.SetAvatar(std::make_shared<UserAvatar>(4, 0)); // equal values, another object
    // Each setter raises its own event first and the general one after it. Avatars are compared by
    // object, so one with equal ids still counts as a change.
    EXPECT_EQ(seen, (std::vector<std::string>{"nick Ace>Bee", "changed", "level 3>4", "changed", "avatar", "changed"}));

    // The old avatar no longer speaks for the profile.
    seen.clear();
    // Replacing the avatar must end the profile's subscription to the old one, or a border change
    // on an object no longer shown would report a profile change.
    held->SetBorderId(8);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(profile.GetPersonalBest(RaceLength::Mile), 0.0f);
}

TEST(UserProfileCustomData, RoundTripsPersonalBestsAndTheShowcaseCar)
{
    Cars::CarData car;
    car.CarEntity = std::make_shared<CarEntity>();
    car.CarEntity->_id = 4;
    car.SetPowerIndex(512);
    auto design = std::make_shared<Cars::CarDesign>();
    design->DesignSlot = 1;
    design->SuspensionHeight = 0.6f;
    design->WindowTransparency = 3;
    (*design->Parts)[Cars::CarDesignLayers::body] = {2, 7};
    (*design->Parts)[Cars::CarDesignLayers::neon] = {1, 4};
    car.CarDesigns = std::make_shared<std::vector<std::shared_ptr<Cars::CarDesign>>>(
        std::vector<std::shared_ptr<Cars::CarDesign>>{std::make_shared<Cars::CarDesign>(), design});
    // Selects the filled design and not the plain one in slot 0, so the values read back show
    // which design was sent.
    car.SetSelectedDesignSlot(1);
    PersonalBestTimes bests{{RaceLength::QuarterMile, 12.5f}, {RaceLength::Mile, 30.25f}, {RaceLength::HalfMile, 0.0f}};

    auto blob = UserProfileCustomData::Serialize(&bests, &car);
    ASSERT_TRUE(blob);
    auto read = UserProfileCustomData::Deserialize(*blob);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Version, 2);
    // A time of 0 is no best and is not sent.
    EXPECT_EQ(read->PersonalBest, (PersonalBestTimes{{RaceLength::QuarterMile, 12.5f}, {RaceLength::Mile, 30.25f}}));
    EXPECT_EQ(read->CarEntityId, 4);
    EXPECT_EQ(read->PowerIndex, 512);
    // The blob carries one design without its slot number, so slot 1 comes back as 0.
    EXPECT_EQ(read->CarDesign->DesignSlot, 0);
    EXPECT_EQ(read->CarDesign->SuspensionHeight, 0.6f);
    EXPECT_EQ(read->CarDesign->WindowTransparency, 3);
    EXPECT_EQ(*read->CarDesign->Parts, *design->Parts);

    // Without a car model there is no blob at all, even though valid best times are at hand.
    Cars::CarData noModel;
    EXPECT_FALSE(UserProfileCustomData::Serialize(&bests, &noModel));
    EXPECT_FALSE(UserProfileCustomData::Serialize(&bests, nullptr));
}

TEST(UserProfileCustomData, ReadsOlderVersionsAndRefusesNewerOnes)
{
    // Version 1 has no window transparency, so it reads as 0 while the fields around it must still
    // line up.
    BlobFields v1;
    v1.version = 1;
    v1.bests = {{0, 12.5f}};
    v1.parts = {{1, 2, 3}};
    auto read = UserProfileCustomData::Deserialize(Blob(v1));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Version, 1);
    EXPECT_EQ(read->CarDesign->WindowTransparency, 0);
    EXPECT_EQ(read->CarDesign->Parts->at(Cars::CarDesignLayers::body), (Cars::CarPartDesign{2, 3}));
    EXPECT_EQ(read->PersonalBest.at(RaceLength::QuarterMile), 12.5f);

    BlobFields v3;
    v3.version = 3;
    // A newer version is refused as a whole, since its layout cannot be known here.
    EXPECT_FALSE(UserProfileCustomData::Deserialize(Blob(v3)));
}

class DamagedCustomData : public Testing::EngineFixture {};

TEST_F(DamagedCustomData, EveryDamagedBlobAnswersNoneWithAWarning)
{
    const auto good = Blob(BlobFields{});
    // The undamaged blob has to read, or the refusals below would prove nothing about the damage.
    ASSERT_TRUE(UserProfileCustomData::Deserialize(good));

    // A fixed seed gives the same bytes on every run.
    std::mt19937 random(7);
    std::vector<std::uint8_t> noise(300);
    for (auto& b : noise) b = static_cast<std::uint8_t>(random());
    auto truncated = good;
    // A gzip stream ends in 8 bytes of checksum and length. Cutting 6 breaks that ending and
    // leaves the compressed data whole.
    truncated.resize(good.size() - 6);
    // Here the record is cut before it is compressed, so the gzip layer is valid and only the
    // record's reader can notice the missing 3 bytes.
    auto cutContent = RawBlob(BlobFields{});
    cutContent.resize(cutContent.size() - 3);

    // A stream that inflates far past any real record.
    auto bomb = Engine::Gzip::Compress(std::vector<std::uint8_t>(10u * 1024u * 1024u, 0));

    // A valid stream with just a version and a count of best times. With 2147483647 announced and
    // no entry following, the count must be checked before memory is reserved for it.
    auto withCount = [](std::int32_t count) {
        Engine::BinaryWriter w;
        w.WriteInt32(2);
        w.WriteInt32(count);
        return Engine::Gzip::Compress(w.Data());
    };
    BlobFields repeatedLength;
    repeatedLength.bests = {{0, 12.0f}, {0, 11.0f}};
    BlobFields repeatedLayer;
    repeatedLayer.parts = {{1, 1, 1}, {1, 2, 2}};
    BlobFields nanTime;
    nanTime.bests = {{1, std::numeric_limits<float>::quiet_NaN()}};
    BlobFields infiniteSuspension;
    infiniteSuspension.suspensionHeight = std::numeric_limits<float>::infinity();
    BlobFields hugePartCount;
    auto parts = RawBlob(hugePartCount);
    // This record has no parts, so it ends in its part count. The bytes FF FF FF 7F, lowest first,
    // make that count 2147483647.
    parts[parts.size() - 4] = 0xFF, parts[parts.size() - 3] = 0xFF, parts[parts.size() - 2] = 0xFF, parts[parts.size() - 1] = 0x7F;

    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
        {"random bytes", noise},
        {"truncated gzip", truncated},
        {"content cut short", Engine::Gzip::Compress(cutContent)},
        {"gzip bomb", bomb},
        {"count 2^31-1", withCount(2147483647)},
        {"negative count", withCount(-1)},
        {"repeated race length", Blob(repeatedLength)},
        {"repeated layer", Blob(repeatedLayer)},
        {"NaN time", Blob(nanTime)},
        {"infinite suspension", Blob(infiniteSuspension)},
        {"part count 2^31-1", Engine::Gzip::Compress(parts)},
    };
    for (const auto& [name, bytes] : cases) {
        // Cleared for each case, so a warning from the case before cannot satisfy the check.
        Logs().Clear();
        EXPECT_FALSE(UserProfileCustomData::Deserialize(bytes)) << name;
        EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning, "[UserProfileCustomData] The custom data could not be read")) << name;
    }
    EXPECT_FALSE(UserProfileCustomData::Deserialize({}));
}
