// The fly-in of an opened pack: what is spawned from which template, where it lands, and when
// the animation reports that it is done.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "framework/RPG/RPGTagEntity.h"
#include "game/Cars/CarEntity.h"
#include "game/UI/ClaimViews/ClaimPackContentAnimation.h"
#include "tests/support/EngineFixture.h"

using namespace DragRacing;
using DragRacing::UI::Claim::ClaimPackContentAnimation;

namespace {

class ClaimFlyIn : public Testing::EngineFixture {
protected:
    // The templates hang beside the spawn point and not under it, so Spawned() counts flown items
    // and no templates. The interval of 0.25 s and the flight of 0.5 s are the numbers behind the
    // step times in the tests.
    ClaimFlyIn()
    {
        auto* root = Engine::GameObject::Create("Content");
        root->AddComponent<Engine::RectTransform>();
        animation = root->AddComponent<ClaimPackContentAnimation>();
        auto* spawn = Engine::GameObject::Create("SpawnPoint", root);
        spawn->AddComponent<Engine::RectTransform>()->AnchoredPosition = {100, 50};
        animation->_spawnPoint = spawn;
        animation->_targetPoints = {{-200, 250}, {0, 250}, {200, 250}};
        animation->_spawnInterval = 0.25f;
        animation->_translationDuration = 0.5f;
        animation->_carPartTemplate = Template("PartTemplate", root);
        animation->_colorPartTemplate = Template("ColorTemplate", root);
        animation->_decalPartTemplate = Template("DecalTemplate", root);
        animation->_carDesignTemplate = Template("CarTemplate", root);
    }
    static Engine::GameObject* Template(const char* name, Engine::GameObject* parent)
    {
        auto* object = Engine::GameObject::Create(name, parent);
        object->AddComponent<Engine::RectTransform>();
        // Templates start inactive, so an active item under the spawn point shows that the copy
        // was switched on after it was made.
        object->SetActive(false);
        return object;
    }
    static std::shared_ptr<Cars::CarDesignPartData> Part(const std::string& sprite, bool colour = false)
    {
        auto part = std::make_shared<Cars::CarDesignPartData>();
        if (!sprite.empty()) part->Sprites = {sprite};
        part->IsColor = colour;
        return part;
    }
    std::vector<Engine::GameObject*> Spawned() const { return animation->_spawnPoint->Children(); }
    static Engine::Vector2 At(const Engine::GameObject* item) { return item->GetComponent<Engine::RectTransform>()->AnchoredPosition; }
    // Where a target point lies under the spawn point.
    Engine::Vector2 Target(size_t i) const
    {
        // Items are children of the spawn point, so their positions are relative to it and the
        // spawn offset has to come off. With the spawn point at (100, 50), point 0 at (-200, 250)
        // becomes (-300, 200).
        const auto spawn = At(animation->_spawnPoint.Get());
        return {animation->_targetPoints[i].x - spawn.x, animation->_targetPoints[i].y - spawn.y};
    }
    void Play(std::shared_ptr<Cars::CarPackData> pack)
    {
        animation->Play(std::move(pack), [this] { ++completed; });
    }

    ClaimPackContentAnimation* animation = nullptr;
    int completed = 0;
};

} // namespace

TEST_F(ClaimFlyIn, APartsPackFliesOnePartPerTargetPointFromItsTemplateAndLandsOnThePoints)
{
    auto pack = std::make_shared<Cars::CarPackData>();
    // The colour flag, the stripes name and the rim name lead to three different templates; the
    // fourth part outnumbers the three target points.
    pack->Parts = {Part("", true), Part("Shared_16_stripes"), Part("art/cars/shared/rim1"), Part("art/cars/shared/rim2")};
    Play(pack);
    // The first part is there at once, the next after each interval; the fourth has no point.
    ASSERT_EQ(Spawned().size(), 1u);
    Driver().StepSeconds(0.3);
    EXPECT_EQ(Spawned().size(), 2u);
    // This ends 1.3 s in: the third part left at 0.5 s and landed at 1.0 s, so exact positions can
    // be compared.
    Driver().StepSeconds(1.0);
    const auto items = Spawned();
    ASSERT_EQ(items.size(), 3u);
    const char* templates[] = {"ColorTemplate", "DecalTemplate", "PartTemplate"};
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->Name().rfind(templates[i], 0), 0u) << items[i]->Name();
        EXPECT_TRUE(items[i]->ActiveSelf());
        EXPECT_EQ(At(items[i]).x, Target(i).x) << i;
        EXPECT_EQ(At(items[i]).y, Target(i).y) << i;
    }
    // Done once: an interval after each part, then the translation duration and one second.
    Driver().StepSeconds(0.8);
    // It is now 2.1 s in. Three flown parts give 3 x 0.25 + 0.5 + 1 = 2.25 s, so the callback is
    // still due; the next check at 2.4 s would fail if the fourth part added an interval of its
    // own (2.5 s).
    EXPECT_EQ(completed, 0);
    Driver().StepSeconds(0.3);
    EXPECT_EQ(completed, 1);
    Driver().StepSeconds(2);
    EXPECT_EQ(completed, 1);

    // Playing again starts from an empty spawn point.
    Play(std::make_shared<Cars::CarPackData>());
    EXPECT_TRUE(Spawned().empty());
}

TEST_F(ClaimFlyIn, ACarPackShowsItsCarUnlessItNeedsAnotherPack)
{
    auto car = std::make_shared<CarEntity>();
    auto pack = std::make_shared<Cars::CarPackData>();
    pack->CarEntity = car;
    pack->Parts = {Part("art/cars/shared/rim1")};
    Play(pack);
    Driver().StepSeconds(1.0);
    auto items = Spawned();
    // A single item means the car replaces the parts; the rim in the same pack is not flown beside
    // it.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->Name().rfind("CarTemplate", 0), 0u) << items[0]->Name();
    EXPECT_EQ(At(items[0]).x, Target(0).x);
    EXPECT_EQ(At(items[0]).y, Target(0).y);

    // One required tag is enough to switch the same pack back to its parts, and the replay has to
    // remove the car or two items would remain.
    pack->RequiredTags = {std::make_shared<Korrin::RPG::RPGTagEntity>()};
    Play(pack);
    Driver().StepSeconds(1.0);
    items = Spawned();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->Name().rfind("PartTemplate", 0), 0u) << items[0]->Name();
}

TEST_F(ClaimFlyIn, APackWithoutPartsCompletesAfterTheTranslationAndOneSecondEvenWithTheGamePaused)
{
    Engine::Time::SetTimeScale(0); // a claim being confirmed is never held by a paused game
    Play(std::make_shared<Cars::CarPackData>());
    // With no parts there are no intervals: 0.5 + 1 = 1.5 s, which lies between the checks at 1.4
    // and 1.6 s.
    Driver().StepSeconds(1.4);
    EXPECT_EQ(completed, 0);
    Driver().StepSeconds(0.2);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(Spawned().empty());
}
