/*
 * These tests set the rules of the service locator: entries are keyed by scope, exact type and id,
 * and shared services are disposed when their scope is cleared but not when they are replaced.
 * FuelService counts its Dispose calls, which makes each of these cases visible. The tests work on
 * the process-wide AppServiceLocator, whose Scene scope is emptied when the active scene changes.
 * Engine components are handled differently from shared services, as they are held weakly.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/IDisposable.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/Architecture/ScopedServiceLocator.h"
#include "tests/support/EngineFixture.h"

namespace {

using Korrin::Architecture::AppServiceLocator;
using Korrin::Architecture::ScopedServiceLocator;
using Korrin::Architecture::ServiceLocatorScope;

struct IFuel {
    virtual ~IFuel() = default;
    virtual int Amount() const = 0;
};
// A middle type between interface and service. It gives the exact-type test a base class that the
// object has but that was not used for registration.
struct FuelBase : IFuel {
    int Amount() const override { return 3; }
};
// Counts the calls instead of setting a flag, so that being disposed once per key can be told from
// being disposed once.
struct FuelService final : FuelBase, Engine::IDisposable {
    int disposed = 0;
    void Dispose() override { ++disposed; }
};
struct Presenter : Engine::Component {};

class LocatorTest : public Testing::EngineFixture {
protected:
    // Bound after the EngineFixture constructor has run, so it refers to the locator that belongs
    // to this test's runtime.
    ScopedServiceLocator& locator = AppServiceLocator::Instance();
};

TEST_F(LocatorTest, RegisteringUnderATakenKeyReplacesTheEntry)
{
    auto a = std::make_shared<FuelService>();
    auto b = std::make_shared<FuelService>();
    locator.Register<FuelService>(a, ServiceLocatorScope::Application);
    // Same type, same scope and no id, so this is the same key and b takes the place of a.
    // Disposing a is then up to whoever still holds it.
    locator.Register<FuelService>(b, ServiceLocatorScope::Application);
    EXPECT_EQ(locator.Get<FuelService>(ServiceLocatorScope::Application), b);
    EXPECT_EQ(a->disposed, 0); // a replaced entry is not disposed
}

TEST_F(LocatorTest, KeysAreExactTypesAndIds)
{
    auto service = std::make_shared<FuelService>();
    locator.Register<IFuel>(service, ServiceLocatorScope::Application);
    locator.Register<FuelService>(service, ServiceLocatorScope::Application);
    EXPECT_EQ(locator.Get<IFuel>(ServiceLocatorScope::Application)->Amount(), 3);
    EXPECT_EQ(locator.Get<FuelService>(ServiceLocatorScope::Application), service);
    // The registered object is also a FuelBase, but the lookup does not walk the class hierarchy.
    // Only IFuel and FuelService were used as keys.
    EXPECT_EQ(locator.Get<FuelBase>(ServiceLocatorScope::Application), nullptr);
    EXPECT_EQ(locator.Get<IFuel>(ServiceLocatorScope::Application, "other"), nullptr);
    // The unscoped form acts on the Application scope.
    EXPECT_EQ(locator.Get<FuelService>(), service);
}

TEST_F(LocatorTest, RuntimeTypeRegistrationFindsTheMostDerivedType)
{
    std::shared_ptr<IFuel> service = std::make_shared<FuelService>();
    // The pointer's static type is IFuel, yet the entry is filed under FuelService, the type the
    // object really has.
    locator.RegisterAsRuntimeType(service, ServiceLocatorScope::Application);
    auto found = locator.Get<FuelService>(ServiceLocatorScope::Application);
    ASSERT_NE(found, nullptr);
    // Both sides are brought to IFuel before comparing, as the shared_ptr types differ.
    EXPECT_EQ(static_cast<IFuel*>(found.get()), service.get());
}

TEST_F(LocatorTest, AbsentEntriesYieldDefaultsAndOutOfRangeScopesDoNothing)
{
    // A missing value comes back value-initialised, 0 for int, so a caller cannot tell it from a
    // stored zero.
    EXPECT_EQ(locator.GetValue<int>(ServiceLocatorScope::Application), 0);
    EXPECT_EQ(locator.Get<FuelService>(ServiceLocatorScope::Scene), nullptr);

    // 2 is neither Application nor Scene. Register and Clear ignore such a scope, Get returns
    // null, and GetScopedStorage returns null where a valid scope without entries gives an empty
    // storage.
    auto bad = static_cast<ServiceLocatorScope>(2);
    locator.Register<FuelService>(std::make_shared<FuelService>(), bad);
    EXPECT_EQ(locator.Get<FuelService>(bad), nullptr);
    EXPECT_EQ(locator.GetScopedStorage(bad), nullptr);
    EXPECT_TRUE(locator.GetScopedStorage(ServiceLocatorScope::Application)->empty());
    EXPECT_TRUE(locator.GetScopedStorage(ServiceLocatorScope::Scene)->empty());
    locator.Clear(bad);
}

TEST_F(LocatorTest, ActiveSceneChangeEmptiesOnlyTheSceneScope)
{
    Runtime().RegisterScene("A", [](Engine::SceneInstance&) {});
    Runtime().RegisterScene("B", [](Engine::SceneInstance&) {});
    // The first scene is made active before anything is registered, so that the later load of B is
    // the change that empties the Scene scope.
    Runtime().LoadScene("A");
    auto app = std::make_shared<FuelService>();
    auto scene = std::make_shared<FuelService>();
    locator.Register<FuelService>(app, ServiceLocatorScope::Application);
    locator.Register<FuelService>(scene, ServiceLocatorScope::Scene);

    Runtime().LoadScene("B");
    EXPECT_EQ(locator.Get<FuelService>(ServiceLocatorScope::Scene), nullptr);
    EXPECT_EQ(locator.Get<FuelService>(ServiceLocatorScope::Application), app);
    // Leaving the scene disposes its service once. The Application entry survives the change and
    // is not disposed.
    EXPECT_EQ(scene->disposed, 1);
    EXPECT_EQ(app->disposed, 0);
}

TEST_F(LocatorTest, ClearDisposesOncePerKeyAndEmptiesBothScopes)
{
    auto service = std::make_shared<FuelService>();
    locator.Register<IFuel>(service, ServiceLocatorScope::Application);
    locator.Register<FuelService>(service, ServiceLocatorScope::Application);
    // The third key for the same object, this time in the other scope. Clear works by entry and
    // not by object, so a service under several keys must cope with repeated Dispose calls: here
    // three.
    locator.Register<FuelService>(service, ServiceLocatorScope::Scene, "second");
    locator.Clear();
    EXPECT_EQ(service->disposed, 3);
    EXPECT_TRUE(locator.GetScopedStorage(ServiceLocatorScope::Application)->empty());
    EXPECT_TRUE(locator.GetScopedStorage(ServiceLocatorScope::Scene)->empty());
}

TEST_F(LocatorTest, SceneObjectsAreHeldWeakly)
{
    auto* presenter = Engine::GameObject::Create("p")->AddComponent<Presenter>();
    // A component is registered by plain pointer and the locator does not keep it alive, as its
    // lifetime belongs to the engine.
    locator.Register<Presenter>(presenter, ServiceLocatorScope::Application);
    EXPECT_EQ(locator.Get<Presenter>(ServiceLocatorScope::Application).get(), presenter);
    Engine::Object::Destroy(presenter->GetGameObject());
    // Nothing was unregistered. The entry simply yields null once its object has been destroyed,
    // so callers must check the result even for a key they registered themselves.
    EXPECT_EQ(locator.Get<Presenter>(ServiceLocatorScope::Application), nullptr);
}

TEST_F(LocatorTest, EachRuntimeGetsItsOwnProcessWideLocator)
{
    locator.Register<FuelService>(std::make_shared<FuelService>(), ServiceLocatorScope::Application);
    // Repeated calls within one runtime return the same locator. The service registered above is
    // left in place on purpose of the next test, which expects not to find it.
    EXPECT_EQ(&AppServiceLocator::Instance(), &locator);
}

TEST_F(LocatorTest, AFreshRuntimeStartsWithAnEmptyLocator)
{
    // If the locator were shared between fixtures, the entry left by the test before this one
    // would turn up here when both run in one process in the order written.
    EXPECT_EQ(locator.Get<FuelService>(ServiceLocatorScope::Application), nullptr);
}

} // namespace
