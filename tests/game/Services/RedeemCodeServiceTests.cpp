/*
 * Runs the redeem service from a typed code to the granted reward. A lookup goes through the
 * online client to a scripted HTTP fake; a valid payload marks the code as used and keeps its
 * items and packs pending, and confirming the claim windows turns them into inventory items and
 * tags. The mark and the pending rewards share one save record, which the tests write and load
 * again to play a restart at different moments. The last test leaves the service out and checks
 * the byte layout of that record.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>

#include "engine/io/EndOfStream.h"
#include "engine/net/FakeHttpClient.h"
#include "framework/Saves/ISaveable.h"
#include "framework/Saves/SaveSystem.h"
#include "game/Services/Online/PersistentDeviceID.h"
#include "game/Services/RedeemCodeService.h"
#include "tests/game/Saves/SaveBytes.h"
#include "tests/game/Services/EconomyWorld.h"

namespace {

using namespace DragRacing;
using Services::RedeemCodeService;
using Engine::HttpResponse;

// Calls back from inside a save.
class SaveHook final : public Korrin::Saves::ISaveable {
public:
    explicit SaveHook(std::function<void()> onSave) : _onSave(std::move(onSave)) {}
    bool Save(bool) override
    {
        // An exception from the callback leaves through Save, which is how a test makes a save
        // fail.
        _onSave();
        return true;
    }

private:
    std::function<void()> _onSave;
};

// The redeem service over the scripted HTTP fake: each code's reply is set per test (unset codes
// answer success false), with the shipped content and the Loader's claim windows.
class RedeemTest : public Testing::EconomyWorld {
protected:
    // The order counts: Make passes online to the service, so the client has to exist first, and
    // the client is given http.
    RedeemTest()
    {
        Services::Online::PersistentDeviceID::SetID("0f8fad5b-d9cb-469f-a165-70867728950e");
        http->Respond = [this](const Engine::HttpRequest& request) {
            // What follows "/redeem/" is the key into codes; the 8 is the length of that marker.
            // The code WELCOME arrives as "code/zorvane/WELCOME".
            const std::string path = request.url.substr(request.url.find("/redeem/") + 8);
            if (path == "player/logIn") return HttpResponse::FromStatus(200, R"({"id":7,"jwtToken":"T1","refreshToken":"R1"})");
            if (auto it = codes.find(path); it != codes.end()) return it->second;
            return HttpResponse::FromStatus(200, R"({"success":false,"errorText":"Unknown code.","payload":""})");
        };
        online = Services::Online::OnlineService::Create("https://api.test/redeem", "zorvane", std::nullopt, http);
        service = Make(nullptr);
        saveSystem = Engine::GameObject::Create("SaveSystem")->AddComponent<Korrin::Saves::SaveSystem>();
    }
    // Hooks are registered by pointer through a static call and live on a test's stack. A failed
    // ASSERT leaves the test before its Unregister, so the pointer is dropped here before a later
    // test can save through it.
    ~RedeemTest() override { Korrin::Saves::SaveSystem::UnregisterAll(); }

    // A null record starts an empty service, a loaded one restores the used codes and the pending
    // rewards. Assigning the result to service plays the next start of the game.
    std::shared_ptr<RedeemCodeService> Make(const Services::RedeemCodeSaveData* record)
    {
        auto made = std::make_shared<RedeemCodeService>(online, shop, actor, record ? record->UsedCodes : nullptr, record);
        Korrin::Architecture::AppServiceLocator::Instance().Register(made, Korrin::Architecture::ServiceLocatorScope::Application);
        return made;
    }
    void Serve(const std::string& code, const std::string& payload)
    {
        // The payload travels as a string inside the body, not as nested JSON. dump escapes it, so
        // a test can serve text that does not parse, such as {"Items":[, within a well-formed
        // reply.
        nlohmann::ordered_json body = {{"success", true}, {"errorText", ""}, {"payload", payload}};
        codes["code/zorvane/" + code] = HttpResponse::FromStatus(200, body.dump());
    }
    // Waits up to 20 frames for the reply. Result rethrows the error of a failed lookup, so a
    // caller can expect the exception from this method.
    RedeemCodeService::Result Redeem(const std::string& code)
    {
        auto lookup = service->GetPayloadAsync(code);
        EXPECT_TRUE(Driver().StepUntil([&] { return lookup.IsDone(); }, 20)) << code;
        return lookup.Result();
    }
    std::vector<std::string> CodeRequests() const
    {
        std::vector<std::string> paths;
        // Sign-in requests are left out. The + 8 steps over "/redeem/" only, so an entry keeps its
        // "code/" prefix and its letter case.
        for (const auto& request : http->Requests())
            if (auto at = request.url.find("/redeem/code/"); at != std::string::npos) paths.push_back(request.url.substr(at + 8));
        return paths;
    }
    // The shared save written now, read back as the next start would.
    std::shared_ptr<Saves::SlotSharedSaveData> Restart()
    {
        auto next = std::make_shared<Saves::SlotSharedSaveData>();
        // Passing through bytes leaves only what the format stores, and the loaded record shares
        // no list with the running service.
        next->Load(SaveNow()->Serialize());
        return next;
    }

    // Shared with the client, so a test can read the requests and hold the replies after the
    // client is made.
    std::shared_ptr<Engine::FakeHttpClient> http = std::make_shared<Engine::FakeHttpClient>();
    std::map<std::string, HttpResponse> codes;
    std::shared_ptr<Services::Online::OnlineService> online;
    std::shared_ptr<RedeemCodeService> service;
    Korrin::Saves::SaveSystem* saveSystem = nullptr;
};

} // namespace

// The rows run in order against one service, so each row also shows that the failures before it
// did not stop the next lookup.
TEST_F(RedeemTest, EachFailureAnswersItsMessageAndMarksOnlyAGrantedCode)
{
    struct Row {
        const char* code;
        std::function<void()> serve;
        const char* message; // none: the payload is set; "throws": the operation fails
        bool marked;
    };
    // The outer lambda runs while the table is built and the inner one when its row is reached. By
    // then the parameters are gone, hence the capture by value.
    const auto payload = [this](const char* code, const char* text) { return [=, this] { Serve(code, text); }; };
    const auto status = [this](const char* code, int code_, const char* body) {
        return [=, this] { codes[std::string("code/zorvane/") + code] = HttpResponse::FromStatus(code_, body); };
    };
    // NOPE stays unscripted and gets the fallback answer. NULL and WRONG are valid JSON of the
    // wrong shape. HUGE holds 2^32, one more than 32 bits can hold, and the whole payload is
    // rejected instead of the number wrapping to 0. Only DOWN, with its status 500, fails the
    // operation; a 200 with an empty body counts as not found.
    const std::vector<Row> rows = {
        {"NOPE", [] {}, RedeemCodeService::NotFoundMessage, false},
        {"EMPTY", payload("EMPTY", ""), RedeemCodeService::NotFoundMessage, false},
        {"BROKEN", payload("BROKEN", "{\"Items\":["), RedeemCodeService::NotFoundMessage, false},
        {"NULL", payload("NULL", "null"), RedeemCodeService::NotFoundMessage, false},
        {"WRONG", payload("WRONG", R"({"Items":"many"})"), RedeemCodeService::NotFoundMessage, false},
        {"HUGE", payload("HUGE", R"({"Packs":[4294967296]})"), RedeemCodeService::NotFoundMessage, false},
        {"BLANK", status("BLANK", 200, ""), RedeemCodeService::NotFoundMessage, false},
        {"DOWN", status("DOWN", 500, "oops"), "throws", false},
        {"NOTHING", payload("NOTHING", "{}"), nullptr, true},
        {"COINS", payload("COINS", R"({"Items":[{"ItemID":1,"Count":10}],"Extra":true})"), nullptr, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.code);
        row.serve();
        auto lookup = service->GetPayloadAsync(row.code);
        ASSERT_TRUE(Driver().StepUntil([&] { return lookup.IsDone(); }, 20));
        if (row.message && std::string(row.message) == "throws") {
            EXPECT_THROW(lookup.Result(), Services::Online::OnlineService::HttpRequestException);
        } else {
            const auto result = lookup.Result();
            // A result carries either a message or a payload, not both and not neither.
            EXPECT_EQ(result.Message.has_value(), row.message != nullptr);
            EXPECT_EQ(result.Payload.has_value(), row.message == nullptr);
            if (row.message) {
                EXPECT_EQ(*result.Message, row.message);
            }
        }
        // NOTHING grants no reward, yet it is marked: a payload that parses is enough to use a
        // code up.
        EXPECT_EQ(service->IsUsedCode(row.code), row.marked);
    }
    // Only the code with items opened a window; nothing is granted before it is confirmed.
    ASSERT_TRUE(IsOpen(rewardsWindow));
    EXPECT_EQ(Held(coins), 0);
    Confirm(rewardsWindow);
    EXPECT_EQ(Held(coins), 10);

    // A failed request leaves the code free to be tried again; a granted one is refused unasked.
    const auto sent = CodeRequests().size();
    EXPECT_THROW(Redeem("DOWN"), Services::Online::OnlineService::HttpRequestException);
    EXPECT_EQ(Redeem("COINS").Message, RedeemCodeService::UsedMessage);
    // Of the two lookups only DOWN reached the fake, hence one more request.
    EXPECT_EQ(CodeRequests().size(), sent + 1);
}

TEST_F(RedeemTest, AUsedCodeIsRefusedUnaskedAfterARestartWhileAnotherLetterCaseIsSent)
{
    Serve("WELCOME", R"({"Items":[{"ItemID":3,"Count":5}]})");
    ASSERT_TRUE(Redeem("WELCOME").Payload);
    Confirm(rewardsWindow);
    EXPECT_EQ(Redeem("WELCOME").Message, RedeemCodeService::UsedMessage);

    auto save = Restart();
    EXPECT_EQ(*save->RedeemCode.UsedCodes, std::vector<std::string>{"WELCOME"});
    service = Make(&save->RedeemCode);
    // Cleared so that the checks below see only what the restored service sends.
    http->ClearRequests();
    EXPECT_EQ(Redeem("WELCOME").Message, RedeemCodeService::UsedMessage);
    EXPECT_TRUE(CodeRequests().empty());
    // Used codes are compared by exact letter case, so "welcome" is not stopped by the mark of
    // "WELCOME". It reaches the fake, whose keys are case-sensitive too, and comes back as
    // unknown.
    EXPECT_EQ(Redeem("welcome").Message, RedeemCodeService::NotFoundMessage);
    EXPECT_EQ(CodeRequests(), std::vector<std::string>{"code/zorvane/welcome"});
    // The restored service appends to the save's own list.
    Serve("Other", "{}");
    ASSERT_TRUE(Redeem("Other").Payload);
    EXPECT_EQ(*save->RedeemCode.UsedCodes, (std::vector<std::string>{"WELCOME", "Other"}));
    EXPECT_EQ(Held(gems), 5);
}

TEST_F(RedeemTest, ThreeItemsComeInOneWindowThenEachPackInPayloadOrder)
{
    // Items 1, 3 and 5 are coins, gems and tickets. Pack 27 is listed before 21, so offering packs
    // in ascending order would fail the test.
    Serve("STARTER", R"({"Items":[{"ItemID":1,"Count":100},{"ItemID":3,"Count":5},{"ItemID":5,"Count":2}],"Packs":[27,21]})");
    const auto result = Redeem("STARTER");
    ASSERT_TRUE(result.Payload);
    EXPECT_EQ(result.Payload->Packs, (std::vector<std::int32_t>{27, 21}));
    ASSERT_TRUE(IsOpen(rewardsWindow));
    EXPECT_FALSE(IsOpen(packWindow));
    EXPECT_EQ(rewardsWindow->Rewards()->Items.size(), 3u);
    EXPECT_EQ(Held(coins), 0);
    EXPECT_EQ(Held(ticket), 0);

    Confirm(rewardsWindow);
    EXPECT_EQ(Held(coins), 100);
    EXPECT_EQ(Held(gems), 5);
    EXPECT_EQ(Held(ticket), 2);
    // Confirming the items brings up the first pack without another claim call.
    ASSERT_TRUE(IsOpen(packWindow));
    EXPECT_EQ(packWindow->Pack(), Pack(27));
    // A pack on offer is not owned yet; its tag comes with the confirm.
    EXPECT_FALSE(tags->HasTag(Pack(27)->ID.get()));
    Confirm(packWindow);
    EXPECT_TRUE(tags->HasTag(Pack(27)->ID.get()));
    ASSERT_TRUE(IsOpen(packWindow));
    EXPECT_EQ(packWindow->Pack(), Pack(21));
    Confirm(packWindow);
    EXPECT_TRUE(tags->HasTag(Pack(21)->ID.get()));
    EXPECT_FALSE(IsOpen(packWindow));
    EXPECT_FALSE(service->HasPendingContent());
}

TEST_F(RedeemTest, UnknownPacksAreSkippedAndUnknownItemsSkippedWithAWarning)
{
    Serve("ODD", R"({"Items":[{"ItemID":999,"Count":1},{"ItemID":3,"Count":2}],"Packs":[9999,8888]})");
    ASSERT_TRUE(Redeem("ODD").Payload);
    EXPECT_TRUE(service->IsUsedCode("ODD"));
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning, "[RedeemCodeService] The item 999 is not in the content; it was skipped."));
    ASSERT_TRUE(IsOpen(rewardsWindow));
    // Item 999 is dropped and item 3 stays, so one unknown entry does not void the rest of the
    // payload.
    EXPECT_EQ(rewardsWindow->Rewards()->Items.size(), 1u);
    Confirm(rewardsWindow);
    EXPECT_EQ(Held(gems), 2);
    EXPECT_FALSE(IsOpen(packWindow));

    // Nothing is left to show once the only pack is skipped. The code is still granted and marked,
    // but no window opens.
    Serve("GHOSTS", R"({"Packs":[9999]})");
    ASSERT_TRUE(Redeem("GHOSTS").Payload);
    EXPECT_TRUE(service->IsUsedCode("GHOSTS"));
    EXPECT_FALSE(IsOpen(packWindow));
    EXPECT_FALSE(IsOpen(rewardsWindow));
}

TEST_F(RedeemTest, ASecondLookUpOfACodeInFlightIsRefusedSoItIsGrantedOnce)
{
    Serve("STARTER", R"({"Items":[{"ItemID":3,"Count":5}]})");
    // Keeps the first lookup unanswered while the same code is asked for again.
    http->HoldReplies = true;
    auto first = service->GetPayloadAsync("STARTER");
    Step();
    auto second = service->GetPayloadAsync("STARTER");
    // The refusal comes at the call itself: the second lookup is done before another frame has
    // run.
    ASSERT_TRUE(second.IsDone());
    EXPECT_EQ(second.Result().Message, RedeemCodeService::InFlightMessage);
    // The refusal is per code, not a lock on the whole service: OTHER is sent while STARTER still
    // waits for its reply.
    auto other = service->GetPayloadAsync("OTHER");
    Step();
    EXPECT_EQ(CodeRequests(), (std::vector<std::string>{"code/zorvane/STARTER", "code/zorvane/OTHER"}));

    http->Release();
    ASSERT_TRUE(Driver().StepUntil([&] { return first.IsDone() && other.IsDone(); }, 20));
    EXPECT_TRUE(first.Result().Payload);
    EXPECT_EQ(other.Result().Message, RedeemCodeService::NotFoundMessage);
    Confirm(rewardsWindow);
    EXPECT_EQ(Held(gems), 5);
    EXPECT_EQ(*service->GetSaveData().UsedCodes, std::vector<std::string>{"STARTER"});
}

TEST_F(RedeemTest, TheRewardsOfAUsedCodeAreSavedWithItsMarkUntilConfirmed)
{
    Serve("STARTER", R"({"Items":[{"ItemID":3,"Count":5}],"Packs":[21]})");
    std::optional<Services::RedeemCodeSaveData> atMark;
    // Keeps the record as it was at the first save and ignores later ones. That save must already
    // hold the mark together with the rewards; a mark saved alone would lose them if the process
    // died right after it.
    SaveHook hook([&] {
        if (!atMark) atMark = service->GetSaveData();
    });
    Korrin::Saves::SaveSystem::Register(&hook);
    ASSERT_TRUE(Redeem("STARTER").Payload);
    ASSERT_TRUE(atMark);
    EXPECT_EQ(*atMark->UsedCodes, std::vector<std::string>{"STARTER"});
    ASSERT_EQ(atMark->PendingItems.size(), 1u);
    EXPECT_EQ(atMark->PendingItems[0].ItemID, 3);
    EXPECT_EQ(atMark->PendingItems[0].Count, 5);
    EXPECT_EQ(atMark->PendingPacks, std::vector<std::int32_t>{21});
    Korrin::Saves::SaveSystem::Unregister(&hook);

    // The window goes without its confirmation (the scene changes): it is offered again as soon
    // as the window is free, without waiting for the next claim.
    ASSERT_TRUE(IsOpen(rewardsWindow));
    EXPECT_EQ(Restart()->RedeemCode.PendingItems.size(), 1u) << "what an open window shows is still pending";
    manager->CloseFocusedWindow(nullptr, true);
    // The first loop waits for the closed window to go, the second for it to come back. Without
    // the first, a window that is still closing could pass for the one offered again.
    for (int frame = 0; frame < 5 && IsOpen(rewardsWindow); ++frame) Step();
    for (int frame = 0; frame < 5 && !IsOpen(rewardsWindow); ++frame) Step();
    ASSERT_TRUE(IsOpen(rewardsWindow));
    EXPECT_EQ(rewardsWindow->Rewards()->Items.size(), 1u);
    Confirm(rewardsWindow);
    ASSERT_TRUE(IsOpen(packWindow));

    // Killed with the pack window open: the next start finds the pack, not the granted gems.
    auto save = Restart();
    EXPECT_TRUE(save->RedeemCode.PendingItems.empty());
    EXPECT_EQ(save->RedeemCode.PendingPacks, std::vector<std::int32_t>{21});
    EXPECT_EQ(SavedAmount(*save, 3), 5);
    // The window belongs to the fixture and outlives the service, so it is closed by hand before
    // the next start is played. Closing it this way is not a confirm, and the pack stays pending
    // in save.
    manager->CloseFocusedWindow(nullptr, true);
    service = Make(&save->RedeemCode); // the next start: the old run's service is gone
    Step();
    ASSERT_TRUE(service->HasPendingContent());
    // Counts the calls of the completion callback: one claim must report its end once.
    int done = 0;
    service->TryClaimContent([&] { ++done; });
    ASSERT_TRUE(IsOpen(packWindow));
    EXPECT_EQ(packWindow->Pack(), Pack(21));
    Confirm(packWindow);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(tags->HasTag(Pack(21)->ID.get()));
    // The confirm empties the pending list but leaves the mark, so the code stays refused after
    // its rewards are gone from the record.
    save = Restart();
    EXPECT_TRUE(save->RedeemCode.PendingPacks.empty());
    EXPECT_EQ(*save->RedeemCode.UsedCodes, std::vector<std::string>{"STARTER"});
}

TEST_F(RedeemTest, AnErrorAfterTheMarkSaysTheCodeIsUsedAndKeepsItsRewards)
{
    Serve("STARTER", R"({"Items":[{"ItemID":3,"Count":5}]})");
    SaveHook failing([] { throw std::runtime_error("disk gone"); });
    Korrin::Saves::SaveSystem::Register(&failing);
    const auto result = Redeem("STARTER");
    // Has to come before the Confirm below, since a save made while the hook is registered would
    // throw again.
    Korrin::Saves::SaveSystem::Unregister(&failing);
    EXPECT_FALSE(result.Payload);
    // The error from the save reaches the caller as a message, not as an exception. The code stays
    // used although no payload is returned.
    EXPECT_EQ(result.Message, RedeemCodeService::NotShownMessage);
    EXPECT_TRUE(service->IsUsedCode("STARTER"));
    ASSERT_TRUE(service->HasPendingContent());
    // Another lookup would be refused as used, so the rewards come back from the pending record
    // instead.
    service->TryClaimContent();
    ASSERT_TRUE(IsOpen(rewardsWindow));
    Confirm(rewardsWindow);
    EXPECT_EQ(Held(gems), 5);
}

TEST(RedeemCodeSaveData, ReadsEveryVersionAndWritesTheNewest)
{
    using Testing::SaveBytes;
    struct Row {
        const char* name;
        SaveBytes bytes;
        std::vector<std::string> codes;
        std::size_t items;
        std::vector<std::int32_t> packs;
    };
    // A record is its version, then counted lists. In the last row these are one code "A", two
    // items of two numbers each (3, 5 and 1, 9) and one pack, 21. Version 0 ends after the codes,
    // so its items and packs load as empty.
    const std::vector<Row> rows = {
        {"0 empty", SaveBytes().I32(0).I32(0), {}, 0, {}},
        {"0", SaveBytes().I32(0).I32(2).Str("A").Str("b"), {"A", "b"}, 0, {}},
        {"1", SaveBytes().I32(1).I32(1).Str("A").I32(2).I32(3).I32(5).I32(1).I32(9).I32(1).I32(21), {"A"}, 2, {21}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Engine::BinaryReader reader(row.bytes.bytes);
        auto data = Services::RedeemCodeSaveData::Load(reader);
        // The record must be read to its exact end: stopping short would misplace whatever is read
        // after it.
        EXPECT_EQ(reader.Remaining(), 0u);
        EXPECT_EQ(*data.UsedCodes, row.codes);
        EXPECT_EQ(data.PendingItems.size(), row.items);
        EXPECT_EQ(data.PendingPacks, row.packs);
        Engine::BinaryWriter writer;
        data.Serialize(writer);
        const auto written = writer.Take();
        Engine::BinaryReader again(written);
        // Writing does not keep the version that was read, so an old record is upgraded the next
        // time it is written.
        EXPECT_EQ(again.ReadInt32(), Services::RedeemCodeSaveData::SerializeVersion);
    }
    // Written at the newest version, the last row is its own bytes.
    Engine::BinaryReader reader(rows.back().bytes.bytes);
    Engine::BinaryWriter writer;
    Services::RedeemCodeSaveData::Load(reader).Serialize(writer);
    EXPECT_EQ(writer.Take(), rows.back().bytes.bytes);

    // One version above and one below the known 0 and 1. The three zeros would make a complete
    // version 1 record with empty lists, so it is the number that is refused and not a lack of
    // bytes.
    for (std::int32_t version : {2, -1}) {
        auto bytes = SaveBytes().I32(version).I32(0).I32(0).I32(0).bytes;
        Engine::BinaryReader unknown(bytes);
        EXPECT_THROW(Services::RedeemCodeSaveData::Load(unknown), Engine::EndOfStream) << version;
    }
}
