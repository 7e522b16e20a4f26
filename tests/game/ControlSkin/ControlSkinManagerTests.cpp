/*
 * Checks how ControlSkinManager fills the slots of a control screen with copies of a skin's
 * templates and binds the gauges inside them to one data source. The fixture builds the screen,
 * the source and a catalog of three skins, and Wake starts a manager with a chosen stored id. The
 * tag in each template's name shows which skin a piece came from. Later tests call ApplySkin
 * directly to replace a skin or to leave out some of its parts.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/io/PreferencesStore.h"
#include "engine/ui/RectTransform.h"
#include "framework/Storage/PreferencesStorage.h"
#include "game/ControlSkin/ControlSkinManager.h"
#include "tests/support/EngineFixture.h"

using namespace DragRacing;
using namespace DragRacing::ControlSkin;

namespace {

// A gauge of a skin: remembers the source it was bound to.
class Gauge final : public Engine::Component, public IControlSkinDataConsumer {
public:
    // Keeps the pointer without owning it; the fixture's source has to outlive the bound gauges.
    void Bind(IControlSkinDataSource* s) override { source = s; }
    IControlSkinDataSource* source = nullptr;

protected:
    // Lets a copied template carry a gauge too. The source isn't copied, so a gauge in a new piece
    // stays null until the manager binds it.
    Engine::Component* CloneTo(Engine::GameObject& clone) const override { return clone.AddComponent<Gauge>(); }
};

class ControlSkinManagerTest : public Testing::EngineFixture {
protected:
    ControlSkinManagerTest()
    {
        auto* screen = Engine::GameObject::Create("Screen");
        screen->AddComponent<Engine::RectTransform>();
        // Each slot starts with one child, Label, which gives the tests a count of 1 for an empty
        // slot and 2 for a filled one.
        auto slot = [screen](const char* name) {
            auto* object = Engine::GameObject::Create(name, screen);
            Engine::GameObject::Create("Label", object); // the slot's own child stays on top
            return object->AddComponent<Engine::RectTransform>();
        };
        slots = screen->AddComponent<ControlSkinSlots>();
        slots->nitroSlot = slot("NitroSlot");
        slots->throttleSlot = slot("ThrottleSlot");
        slots->gearUpSlot = slot("GearUpSlot");
        slots->gearDownSlot = slot("GearDownSlot");
        slots->valuesPanelSlot = slot("PanelSlot");
        holder = Engine::GameObject::Create("Templates");
        // Switched off before any template is created below it, so the templates themselves stay
        // inactive in the scene.
        holder->SetActive(false);
        source = Engine::GameObject::Create("Source")->AddComponent<ControlSkinDataSourceBehaviour>();
        catalog = std::make_shared<ControlSkinCatalog>();
        // Tags "0" to "2" equal the positions in the catalog, so a stored id can be compared
        // directly with the names of the pieces.
        for (int i = 0; i < 3; ++i) catalog->Skins.push_back(Skin(std::to_string(i)));
    }

    ControlSkinDefinition Skin(const std::string& tag)
    {
        auto piece = [&](const char* kind) {
            auto* object = Engine::GameObject::Create(kind + tag, holder);
            object->AddComponent<Engine::RectTransform>();
            // The gauge sits on an inactive child, which a search that skips inactive objects
            // would miss and leave unbound.
            auto* hidden = Engine::GameObject::Create("Hidden", object);
            hidden->AddComponent<Gauge>();
            hidden->SetActive(false);
            return Engine::Ref<Engine::GameObject>(object);
        };
        ControlSkinDefinition skin;
        skin.nitroButtonTemplate = piece("Nitro");
        skin.throttleButtonTemplate = piece("Throttle");
        skin.gearUpButtonTemplate = piece("Up");
        skin.gearDownButtonTemplate = piece("Down");
        skin.valuesPanelTemplate = piece("Panel");
        return skin;
    }

    // Adds the manager, which applies the stored skin as it wakes.
    ControlSkinManager* Wake(std::optional<int> stored)
    {
        // Has to be written before the manager wakes, since that is when the id is read. Without a
        // value the key is left alone.
        if (stored) Korrin::Storage::PreferencesStorage::SaveToInt("controlls_skin_id", *stored);
        auto* object = Engine::GameObject::Create("Manager");
        // Inactive while the component is added, so that it doesn't wake before slots, source and
        // catalog are set. SetActive(true) below then starts it with everything in place.
        object->SetActive(false);
        auto* manager = object->AddComponent<ControlSkinManager>();
        manager->slots = slots;
        manager->sourcesimulationSource = source;
        manager->skinsCatalog = catalog;
        object->SetActive(true);
        return manager;
    }

    // A piece goes in front of the slot's own Label, so the applied one is child 0.
    static std::string First(Engine::RectTransform* slot) { return slot->GetGameObject()->Child(0)->Name(); }

    ControlSkinSlots* slots = nullptr;
    Engine::GameObject* holder = nullptr;
    ControlSkinDataSourceBehaviour* source = nullptr;
    std::shared_ptr<ControlSkinCatalog> catalog;
};

} // namespace

TEST_F(ControlSkinManagerTest, TheStoredSkinFillsEverySlotAndAnIdOutsideTheCatalogFallsBackToTheDefault)
{
    struct Case {
        std::optional<int> stored;
        const char* applied;
        const char* warning; // none: no warning
    } cases[] = {
        {std::nullopt, "0", nullptr},
        {2, "2", nullptr},
        {3, "0", "ControlSkinManager: Skin id '3' not found."},
        {-1, "0", "ControlSkinManager: Skin id '-1' not found."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.applied);
        // Removes what the case before stored; otherwise a case without an id would read the old
        // one.
        Engine::PreferencesStore::Current().DeleteKey("controlls_skin_id");
        // The warnings are counted below, so those of earlier cases must not add to them.
        Logs().Clear();
        auto* manager = Wake(c.stored);
        EXPECT_EQ(manager->_nitro->Name(), std::string("Nitro") + c.applied);
        EXPECT_EQ(First(slots->throttleSlot.Get()), std::string("Throttle") + c.applied);
        EXPECT_EQ(First(slots->gearUpSlot.Get()), std::string("Up") + c.applied);
        EXPECT_EQ(First(slots->gearDownSlot.Get()), std::string("Down") + c.applied);
        EXPECT_EQ(First(slots->valuesPanelSlot.Get()), std::string("Panel") + c.applied);
        EXPECT_EQ(Logs().Count(Engine::LogLevel::Warning), c.warning ? 1u : 0u);
        if (c.warning) {
            EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning, c.warning));
        }
        // Each gauge of the pieces, hidden ones too, reads the player's car.
        for (auto* piece : {manager->_nitro.Get(), manager->_throttle.Get(), manager->_gearUp.Get(), manager->_gearDown.Get(), manager->_panel.Get()})
            EXPECT_EQ(piece->GetComponentInChildren<Gauge>(true)->source, source);
        // The manager goes first, then its pieces. Immediate destruction matters here, since the
        // loop below waits for the child count to drop.
        Engine::Object::DestroyImmediate(manager->GetGameObject());
        for (auto* slot : {slots->nitroSlot.Get(), slots->throttleSlot.Get(), slots->gearUpSlot.Get(), slots->gearDownSlot.Get(), slots->valuesPanelSlot.Get()})
            while (slot->GetGameObject()->ChildCount() > 1) Engine::Object::DestroyImmediate(slot->GetGameObject()->Child(0));
    }
}

TEST_F(ControlSkinManagerTest, AnEmptyCatalogAppliesNothingAndWarnsOnce)
{
    catalog->Skins.clear();
    auto* manager = Wake(std::nullopt);
    EXPECT_FALSE(manager->_nitro);
    // Only the Label is there, so no piece was added.
    EXPECT_EQ(slots->throttleSlot->GetGameObject()->ChildCount(), 1u);
    EXPECT_EQ(Logs().Count(Engine::LogLevel::Warning), 1u);
    // A null skin is reported as an error instead of being applied, and adds nothing to the single
    // warning counted above.
    manager->ApplySkin(nullptr);
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Error, "ControlSkinManager: No skin provided."));
}

TEST_F(ControlSkinManagerTest, ANewSkinReplacesTheOldPiecesAndAMissingSlotOrTemplateSkipsOnlyItsPiece)
{
    // Starts from a full set of pieces of skin 0, so that afterwards a kept, a removed and a
    // replaced piece can be told apart.
    auto* manager = Wake(0);
    EXPECT_EQ(manager->_throttle->Name(), "Throttle0");
    ControlSkinDefinition skin = Skin("B");
    // The two gaps hit different pieces, nitro without a slot and gear up without a template,
    // while the throttle has both and must still be replaced.
    skin.gearUpButtonTemplate = nullptr;
    slots->nitroSlot = nullptr;
    Logs().Clear();
    manager->ApplySkin(&skin);
    // The child count is read after a step, when the replaced pieces are gone from their slots.
    Step();
    EXPECT_TRUE(Logs().Contains(Engine::LogLevel::Warning, "ControlSkinManager: Missing slot reference."));
    EXPECT_EQ(manager->_nitro->Name(), "Nitro0") << "without a slot the old piece stays";
    EXPECT_FALSE(manager->_gearUp) << "without a template the slot is left empty";
    EXPECT_EQ(manager->_throttle->Name(), "ThrottleB");
    // ThrottleB and the Label make two; a leftover Throttle0 would make three.
    EXPECT_EQ(slots->throttleSlot->GetGameObject()->ChildCount(), 2u) << "the old throttle is gone";
    EXPECT_EQ(First(slots->throttleSlot.Get()), "ThrottleB");
}
