/*
 * Tests how an actor drives its listed components through their start and stop passes, makes them
 * and itself findable, and saves and restores their state. Save data is handed over before
 * Initialize(), which applies it and then discards it. Most cases use Noted, a component that
 * writes each pass to a shared journal and saves one integer, so both the order of passes and the
 * restored values can be checked. Hand-written blobs cover unknown, empty and damaged entries.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"
#include "framework/Core/Actor.h"
#include "framework/Core/BaseActorComponent.h"
#include "framework/Core/PhysicalBody.h"
#include "framework/Core/Scene.h"
#include "framework/Core/TransformComponent.h"
#include "tests/support/EngineFixture.h"

namespace {

using Engine::GameObject;
using Korrin::Core::Actor;
using Korrin::Core::BaseActorComponent;
using Korrin::Core::ISerializableActorComponent;
using Korrin::Core::TransformComponent;

// Lets components write to the journal of the running test without a link to the fixture. It
// points into the fixture object, so the destructor clears it: passes run while the base fixture
// is torn down then find null and write nothing.
std::vector<std::string>* g_journal = nullptr;

// Notes each pass the actor runs; saves and restores one integer.
class Noted : public BaseActorComponent, public ISerializableActorComponent {
public:
    int saved = 0;
    int received = 0;

    // Answers with the base component's ID, the one that entries in a blob are matched against.
    std::string SerializationID() const override { return BaseActorComponent::SerializationID(); }
    void Preinitialize() override { Note("pre"); }
    void Initialize() override { Note("init"); }
    void InitializeDependencies() override { Note("deps"); }
    void Deinitialize() override { Note("deinit"); }
    void SetSerializedData(const std::vector<std::uint8_t>& data) override
    {
        // Counted before reading, so a test can tell data that was never delivered from data that
        // held 0.
        ++received;
        Engine::BinaryReader reader(data);
        saved = reader.ReadInt32();
    }
    std::optional<std::vector<std::uint8_t>> GetSerializedData() override
    {
        // Zero means nothing to save and yields an entry of length 0, so a test that wants data
        // has to set another value.
        if (saved == 0) return std::nullopt;
        Engine::BinaryWriter writer;
        writer.WriteInt32(saved);
        return writer.Take();
    }

private:
    void Note(const char* pass)
    {
        if (g_journal) g_journal->push_back(_uniqueActorComponentID + ":" + pass);
    }
};

class ActorTest : public Testing::EngineFixture {
protected:
    ActorTest() { g_journal = &journal; }
    ~ActorTest() override { g_journal = nullptr; }

    // An actor with components X, Y, Z (each on its own child object), journaling OnInitialized.
    Actor* MakeActor(std::vector<std::string> ids = {"X", "Y", "Z"})
    {
        auto* object = GameObject::Create("Actor");
        auto* actor = object->AddComponent<Actor>();
        for (const auto& id : ids) {
            auto* c = GameObject::Create(id, object)->AddComponent<Noted>();
            c->_uniqueActorComponentID = id;
            c->Reset();
            c->OnInitialized.Subscribe([this, id] { journal.push_back(id + ":initialized"); });
            actor->_actorComponents.emplace_back(c);
        }
        return actor;
    }
    // The cast is unchecked: use it only for list positions that hold a Noted.
    Noted* Component(Actor* actor, size_t index) { return static_cast<Noted*>(actor->_actorComponents[index].Get()); }

    std::vector<std::string> journal;
};

TEST_F(ActorTest, InitializeRunsThePassesInListOrderOnce)
{
    Actor* actor = MakeActor();
    actor->Initialize();
    actor->Initialize();
    // The pre and init passes each finish for the whole list before the next begins, so in its
    // deps pass a component can count on all the others being initialised. "initialized" follows
    // each component's own deps. The second Initialize() adds nothing.
    EXPECT_EQ(journal, (std::vector<std::string>{"X:pre", "Y:pre", "Z:pre", "X:init", "Y:init", "Z:init", "X:deps",
                                                 "X:initialized", "Y:deps", "Y:initialized", "Z:deps", "Z:initialized"}));
    EXPECT_TRUE(actor->IsInitialized());
    EXPECT_EQ(Component(actor, 0)->Actor(), actor);
}

TEST_F(ActorTest, InitializeGivesEveryListedComponentItsActorWhereverTheComponentSits)
{
    Actor* actor = MakeActor({"X"});
    auto* elsewhere = GameObject::Create("Elsewhere")->AddComponent<Noted>(); // not under the actor's object
    actor->_actorComponents.emplace_back(elsewhere);
    EXPECT_EQ(elsewhere->Actor(), nullptr);
    actor->Initialize();
    // The link comes from the actor's list, not from a search up the object tree, which would find
    // no actor here.
    EXPECT_EQ(elsewhere->Actor(), actor);
    EXPECT_EQ(Component(actor, 0)->Actor(), actor);
}

TEST_F(ActorTest, ComponentsFindEachOtherThroughTheActorAndTheActorIsFoundInTheScene)
{
    Actor* actor = MakeActor({"X"});
    auto* transform = actor->GetGameObject()->AddComponent<TransformComponent>();
    actor->_actorComponents.emplace_back(transform);
    actor->Initialize();
    EXPECT_EQ(actor->GetComponentFromLocator<TransformComponent>(), transform);
    EXPECT_EQ(actor->GetComponentFromLocator<Noted>(), Component(actor, 0));
    // The type matches but the ID does not, and that is enough for the lookup to fail.
    EXPECT_EQ(actor->GetComponentFromLocator<Noted>("other"), nullptr);
    auto* scene = Korrin::Core::Scene::Instance();
    EXPECT_EQ(scene->ActorLocator().GetByRuntimeID(actor->RuntimeID()), actor);
    // Instance IDs are widened as signed numbers before becoming unsigned, so an ID of -2 would
    // give 0xFFFFFFFFFFFFFFFE.
    EXPECT_EQ(actor->RuntimeID(), static_cast<std::uint64_t>(static_cast<std::int64_t>(actor->GetGameObject()->InstanceId())));

    actor->Deinitialize();
    EXPECT_EQ(scene->ActorLocator().GetByRuntimeID(actor->RuntimeID()), nullptr);
}

TEST_F(ActorTest, DeinitializeSkipsComponentsNeverInitialisedAndStillReportsTheBodyOff)
{
    Actor* actor = MakeActor();
    actor->Initialize();
    // Marks Y as not initialised, so the deinit pass has to leave it out.
    Component(actor, 1)->SetInitialized(false);
    journal.clear();
    std::vector<bool> states;
    auto subscription = actor->OnPhysicalVolumeStateChanged.SubscribeScoped([&](Actor*, bool on) { states.push_back(on); });

    actor->Deinitialize();

    EXPECT_EQ(journal, (std::vector<std::string>{"X:deinit", "Z:deinit"}));
    // One "off" report is sent even though this actor was given no physical body.
    EXPECT_EQ(states, std::vector<bool>{false});
    EXPECT_FALSE(Component(actor, 0)->Initialized());
    EXPECT_FALSE(actor->IsInitialized());
}

TEST_F(ActorTest, SavedStateRoundTripsAndUnknownOrEmptyEntriesAreSkipped)
{
    Actor* source = MakeActor({"X", "Y"});
    source->Initialize();
    Component(source, 0)->saved = 41; // Y saves nothing: length 0
    auto blob = source->GetSaveData();

    // A blob with an entry no component knows, in front of one it does.
    Engine::BinaryWriter writer;
    // The blob is a leading integer, the number of entries, and then for each entry its ID, its
    // payload length in bytes and the payload. The length lets a reader step over "Unknown" and
    // its 4 bytes and still find the entries for Y and X, which also come in a different order
    // from the component list.
    writer.WriteInt32(0);
    writer.WriteInt32(3);
    writer.WriteString("Unknown");
    writer.WriteInt32(4);
    writer.WriteInt32(7);
    writer.WriteString("Y");
    writer.WriteInt32(0);
    writer.WriteString("X");
    writer.WriteInt32(4);
    writer.WriteInt32(42);
    auto extended = writer.Take();

    for (const auto& [bytes, expected] : {std::pair{blob, 41}, std::pair{extended, 42}}) {
        Actor* target = MakeActor({"X", "Y"});
        target->SetSaveData("unused", bytes);
        target->Initialize();
        EXPECT_EQ(Component(target, 0)->saved, expected);
        // An entry of length 0 is not delivered at all, so Y's setter is never called.
        EXPECT_EQ(Component(target, 1)->received, 0);
        EXPECT_FALSE(target->HasPendingSaveData());
    }
}

TEST_F(ActorTest, DamagedSavedStateIsLoggedAndTheActorStartsWithItsDefaults)
{
    Actor* source = MakeActor({"X", "Y"});
    source->Initialize();
    Component(source, 0)->saved = 5;
    Component(source, 1)->saved = 6;
    auto blob = source->GetSaveData();
    // Cuts into the last payload only, so the entry before it is still whole. That it is not
    // delivered either shows the entire blob is checked before anything is applied.
    auto truncated = std::vector<std::uint8_t>(blob.begin(), blob.end() - 2);
    auto hugeCount = blob;
    // Bytes 4 to 7 hold the entry count, lowest byte first. Changing 02 00 00 00 to FF 00 00 7F
    // claims 2130706687 entries, a positive number that a test for negative counts would let
    // through.
    hugeCount[4] = 0xFF;
    hugeCount[7] = 0x7F;

    for (const auto& bytes : {truncated, hugeCount}) {
        // Cleared for each blob, so a warning from the first cannot satisfy the check for the
        // second.
        Logs().Clear();
        Actor* target = MakeActor({"X", "Y"});
        target->SetSaveData("", bytes);
        target->Initialize();
        // Nothing half-applied, the actor fully up, and the bad blob gone so a retry is clean.
        EXPECT_EQ(Component(target, 0)->received, 0);
        EXPECT_EQ(Component(target, 1)->received, 0);
        EXPECT_TRUE(target->IsInitialized());
        EXPECT_TRUE(Component(target, 1)->Initialized());
        EXPECT_FALSE(target->HasPendingSaveData());
        EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning, "saved state is damaged"));
    }
}

TEST_F(ActorTest, TransformStateRestoresPositionAndRotationAndRejectsNonFiniteValues)
{
    auto makeTransformActor = [] {
        auto* actor = GameObject::Create("Car")->AddComponent<Actor>();
        auto* transform = actor->GetGameObject()->AddComponent<TransformComponent>();
        // Set by hand because the blob written further down names its entry "Transform".
        transform->_uniqueActorComponentID = "Transform";
        actor->_actorComponents.emplace_back(transform);
        return std::pair{actor, transform};
    };
    auto [source, sourceTransform] = makeTransformActor();
    source->Initialize();
    sourceTransform->SetPosition({1, 2, 3});
    sourceTransform->SetRotation(Engine::Quaternion::Euler(0, 90, 0));
    auto blob = source->GetSaveData();

    auto [target, targetTransform] = makeTransformActor();
    target->SetSaveData("", blob);
    target->Initialize();
    EXPECT_EQ(targetTransform->Position(), Engine::Vector3(1, 2, 3));
    EXPECT_TRUE(targetTransform->Rotation() == Engine::Quaternion::Euler(0, 90, 0));

    // A NaN coordinate is damage: the component keeps where it is.
    Engine::BinaryWriter payload;
    payload.WriteInt32(0);
    // One NaN followed by five finite values: a single bad number is enough to have the whole
    // payload refused.
    for (float v : {std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}) payload.WriteSingle(v);
    Engine::BinaryWriter writer;
    writer.WriteInt32(0);
    writer.WriteInt32(1);
    writer.WriteString("Transform");
    // The length is correct, 4 + 6 * 4 = 28 bytes, so the blob itself reads well and it is the
    // component's own data that gets rejected.
    writer.WriteInt32(static_cast<std::int32_t>(payload.Size()));
    writer.WriteBytes(payload.Data());
    auto [third, thirdTransform] = makeTransformActor();
    // A position away from the origin, so that keeping it can be told apart from a reset or from
    // the zeros in the payload.
    thirdTransform->SetPosition({4, 5, 6});
    third->SetSaveData("", writer.Take());
    third->Initialize();
    EXPECT_EQ(thirdTransform->Position(), Engine::Vector3(4, 5, 6));
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning, "'Transform' is damaged"));
}

TEST_F(ActorTest, PhysicalVolumeSwitchesTheBodysCollidersAndDestroyDeinitialises)
{
    Actor* actor = MakeActor({"X"});
    auto* body = actor->GetGameObject()->AddComponent<Korrin::Core::PhysicalBody>();
    auto* collider = actor->GetGameObject()->AddComponent<Engine::Collider>();
    // The body switches the colliders in its own list, so the collider has to be entered here as
    // well as added to the object.
    body->_colliders.emplace_back(collider);
    actor->_physicalBody = body;
    actor->Initialize();

    actor->DisablePhysicalVolume();
    EXPECT_FALSE(collider->Enabled());
    actor->EnablePhysicalVolume();
    EXPECT_TRUE(collider->Enabled());

    journal.clear();
    actor->DestroyOrReturnToPool();
    // Destroying the actor runs the deinit pass exactly once, with no Deinitialize() call from the
    // test.
    EXPECT_EQ(journal, std::vector<std::string>{"X:deinit"});
}

} // namespace
