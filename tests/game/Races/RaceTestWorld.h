/*
 * Gives race tests a world built from the real content files instead of hand-made data. The
 * constructor loads the four databases, fills their caches, publishes the services through the
 * global locator and then builds the race content from raw pointers to those databases. Tests that
 * need a player call CreateAccount, which relies on the loaded RPG database, and then set that
 * account's counters through SetCounter.
 */
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/RPG/AccountActor.h"
#include "framework/RPG/ItemsGameDatabase.h"
#include "framework/RPG/RPGAttributesComponent.h"
#include "framework/RPG/RPGGameDatabase.h"
#include "framework/Worlds/WorldsGameDatabase.h"
#include "game/Cars/CarsService.h"
#include "game/Core/ZorvaneItemInfoMetaData.h"
#include "game/Database/ZorvaneDatabase.h"
#include "game/Races/RaceContent.h"
#include "tests/support/EngineFixture.h"

namespace Testing {

// The shipped content, prepared and registered as start-up leaves it: the car, world, item and
// RPG databases, the cars service and the race content.
class RaceTestWorld : public EngineFixture {
protected:
    RaceTestWorld()
    {
        using Korrin::Architecture::ServiceLocatorScope;
        auto& locator = Korrin::Architecture::AppServiceLocator::Instance();
        cars = DragRacing::ZorvaneDatabase::LoadFromContent();
        worlds = Korrin::Worlds::WorldsGameDatabase::LoadFromContent();
        // The metadata types go in before the load, because LoadFromContent is handed this
        // registry to read the items with.
        Korrin::RPG::Items::ItemInfoMetaDataTypes types;
        DragRacing::Items::ZorvaneItemInfoMetaData::Register(types);
        items = Korrin::RPG::Items::ItemsGameDatabase::LoadFromContent(types);
        rpg = Korrin::RPG::RPGGameDatabase::LoadFromContent();
        cars->InitializeCache();
        worlds->InitializeCache();
        items->InitializeCache();
        rpg->InitializeCache();
        locator.Register(cars, ServiceLocatorScope::Application);
        locator.Register(worlds, ServiceLocatorScope::Application);
        locator.Register(std::make_shared<DragRacing::Cars::CarsService>(cars), ServiceLocatorScope::Application);
        // Comes last: Databases() reads the four members above, which would still be null any
        // earlier.
        races = DragRacing::Races::RaceContent::LoadFromContent(Databases());
    }

    // The pointers are borrowed; the shared pointers below keep the databases alive.
    DragRacing::Races::RaceContent::Databases Databases() const { return {cars.get(), worlds.get(), items.get(), rpg.get()}; }

    // An account whose attributes are the content's account set, registered like start-up does.
    Korrin::RPG::RPGAttributesComponent* CreateAccount()
    {
        auto* object = Engine::GameObject::Create("AccountActor");
        auto* actor = object->AddComponent<Korrin::RPG::AccountActor>();
        auto* attributes = object->AddComponent<Korrin::RPG::RPGAttributesComponent>();
        // The component gets its own vector, but the shared pointers in it still lead to the same
        // set entities as rpg.
        attributes->_attributeSets = std::make_unique<std::vector<std::shared_ptr<Korrin::RPG::RPGAttributeSetEntity>>>(rpg->AttributeSets);
        // The attributes are attached before Initialize, so the actor already has them when it
        // starts.
        actor->_actorComponents = {Engine::Ref<Korrin::Core::BaseActorComponent>(attributes)};
        actor->Initialize();
        Korrin::Architecture::AppServiceLocator::Instance().Register<Korrin::RPG::AccountActor>(
            actor, Korrin::Architecture::ServiceLocatorScope::Application);
        return attributes;
    }

    // The counter must belong to the account's attribute sets, since the lookup result is used
    // directly. Recalculating after the base value changes brings the current value into line with
    // it.
    static void SetCounter(Korrin::RPG::RPGAttributesComponent* attributes, const Korrin::RPG::RPGAttributeEntity& counter, float value)
    {
        attributes->GetAttributeForEntity(&counter)->SetBaseValue(value);
        attributes->RecalculateAttribute(counter.ID());
    }

    std::shared_ptr<DragRacing::ZorvaneDatabase> cars;
    std::shared_ptr<Korrin::Worlds::WorldsGameDatabase> worlds;
    std::shared_ptr<Korrin::RPG::Items::ItemsGameDatabase> items;
    std::shared_ptr<Korrin::RPG::RPGGameDatabase> rpg;
    std::shared_ptr<DragRacing::Races::RaceContent> races;
};

} // namespace Testing
