/*
 * Tests how levels and effect modifiers reach the screen, from the level bar and the stars to the
 * rows of an effects panel. The fixture builds one effect list that mixes described, silent, null
 * and modifier-carrying entries. Both panel tests feed in that list, one through an item's
 * equipment metadata and the other directly with a level. MakeEffectsPanel has to run before
 * RowTexts, because it stores the list view that RowTexts reads.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/feedback/ProgressBar.h"
#include "engine/ui/LocalizedString.h"
#include "engine/ui/LocalizedVariable.h"
#include "framework/RPG/UI/ItemEffectsPresenter.h"
#include "framework/RPG/UI/ItemEffectsView.h"
#include "framework/RPG/UI/ItemLevelPresenter.h"
#include "framework/RPG/UI/RPGEffectAttributeModifierListItemPresenter.h"
#include "framework/RPG/UI/RPGEffectAttributeModifierListPresenter.h"
#include "framework/RPG/UI/RPGEffectAttributeModifierListView.h"
#include "framework/RPG/UI/RPGEffectAttributeModifierView.h"
#include "framework/RPG/UI/RPGEffectsModifiersPresenter.h"
#include "framework/RPG/UI/RPGEffectsModifiersView.h"
#include "framework/RPG/UI/StarsLevelView.h"
#include "framework/UI/ListItemView.h"
#include "tests/framework/RPG/UI/ItemScreensFixture.h"

using namespace Korrin::RPG;
using namespace Korrin::RPG::UI;
using Korrin::RPG::Items::Item;

namespace {

// The level grows each modifier: level × Step.
class PerLevel : public BaseRPGEffectCustomCalculation {
public:
    explicit PerLevel(float step) : _step(step) {}
    // The level is read on each call and nothing is cached, so a changed level gives a new value.
    // With a step of 1, levels 2, 3 and 4 give 2, 3 and 4.
    void Execute(const Parameters& parameters, Output& output) override { output.Value = parameters.RPGEffectSpecs->Level * _step; }

private:
    float _step;
};

// Builds one modifier whose value has two meanings. With perLevel it is the step that gets
// multiplied by the level; without it, it is a fixed multiplier, and the tests see 0.15 come back
// unchanged at levels 2, 3 and 4.
RPGAttributeModifier Modifier(std::shared_ptr<RPGAttributeEntity> attribute, float value, std::string description, bool perLevel = false)
{
    RPGAttributeModifier modifier;
    modifier.Attribute = std::move(attribute);
    if (perLevel) {
        modifier.ModifierMagnitude.CalculationType = MMCCalculationType::CustomCalculation;
        modifier.ModifierMagnitude.CustomCalculation = std::make_shared<PerLevel>(value);
    } else {
        // CalculationType keeps its default here; only the custom branch sets it.
        modifier.ModifierMagnitude.ScalableFloatMagnitude.Multiplier = value;
    }
    modifier.Description = std::move(description);
    return modifier;
}

class LevelAndEffects : public Testing::ItemScreensFixture {
protected:
    LevelAndEffects()
    {
        auto& table = Engine::StringTable::Current();
        table.Set("LEVEL_VALUES", "{current}/{max}");
        table.Set("ATTR_SPEED", "Speed");
        table.Set("ATTR_POWER", "Power");
        // The plus is literal text in the template and does not come from the sign of the value.
        // The names in braces are what the modifier rows fill in.
        table.Set("MOD_BONUS", "+{value:0} {attribute}");
        table.Set("EFFECT_SHIELD", "Shield");
        speed = std::make_shared<RPGAttributeEntity>();
        speed->Title = "ATTR_SPEED";
        // The power attribute leaves this flag alone, so its value of 2 reads as 2 and is not
        // multiplied by a hundred.
        speed->ShowAsPercentValue = true;
        power = std::make_shared<RPGAttributeEntity>();
        power->Title = "ATTR_POWER";

        auto shield = std::make_shared<RPGEffectEntity>(); // no modifiers: its own description
        shield->Description = "EFFECT_SHIELD";
        auto silent = std::make_shared<RPGEffectEntity>(); // no modifiers, no description: nothing
        auto boost = std::make_shared<RPGEffectEntity>();
        boost->Description = "EFFECT_SHIELD"; // not shown: it has modifiers
        // The 9 occurs in no expected row, so if the modifier without a description were shown
        // after all, the row comparison would fail.
        boost->Modifiers = {Modifier(speed, 0.15f, "MOD_BONUS"), Modifier(power, 9, ""), Modifier(power, 1, "MOD_BONUS", true)};
        // The rows follow this order. Four entries give three rows: one for shield, none for
        // silent or the null, and two of the three modifiers in boost.
        effects = {shield, silent, nullptr, boost};
    }

    // An effects panel as a scene lays it out: the panel's list, whose rows each nest a modifier
    // widget with one text.
    template <class TPresenter, class TView>
    TPresenter* MakeEffectsPanel()
    {
        auto* panel = Engine::GameObject::Create("Effects", canvasObject);
        Place(panel, 0, 0, 300, 300);
        auto* content = Engine::GameObject::Create("Content", panel);
        // The template hangs under the canvas, apart from the content object that is set as the
        // parent of the rows.
        auto* row = Engine::GameObject::Create("RowTemplate", canvasObject);
        Place(row, 0, 0, 300, 30);
        row->AddComponent<Korrin::UI::ListItemView>();
        auto* rowPresenter = row->AddComponent<RPGEffectAttributeModifierListItemPresenter>();
        auto* modifierObject = Engine::GameObject::Create("Modifier", row);
        auto* label = Make<Engine::TextLabel>("Text", modifierObject, 0, 0, 300, 30);
        auto* text = label->GetGameObject()->AddComponent<Engine::LocalizedText>();
        text->SetStringReference(std::make_shared<Engine::LocalizedString>(""));
        modifierObject->AddComponent<RPGEffectAttributeModifierView>()->_text = text;
        auto* modifier = modifierObject->AddComponent<RPGEffectAttributeModifierPresenter>();
        rowPresenter->_presenter = modifier;
        rowPresenter->_nestedPresenters = {modifier};
        // Switched off once its parts are wired, so the template itself does not show up as a row.
        row->SetActive(false);

        auto* listView = panel->AddComponent<RPGEffectAttributeModifierListView>();
        listView->_itemTemplate = rowPresenter;
        listView->_itemsParent = content;
        auto* list = panel->AddComponent<RPGEffectAttributeModifierListPresenter>();
        auto* panelView = panel->AddComponent<TView>();
        panelView->_modifiersListPresenter = list;
        auto* presenter = panel->AddComponent<TPresenter>();
        presenter->_nestedPresenters = {list};
        // Only the panel's presenter is initialized by hand. The list is named as its nested
        // presenter and gets just ShowView, after that initialization.
        presenter->InvokeInitialization(Korrin::Architecture::AppServiceLocator::Instance());
        list->ShowView();
        // A second panel built in the same test would replace the first one here, and RowTexts
        // would then read the newer.
        _listView = listView;
        return presenter;
    }

    std::vector<std::string> RowTexts() const
    {
        // The lookup goes by the object names "Modifier" and "Text" given in MakeEffectsPanel, so
        // renaming them there breaks it here. The labels are read afresh on each call, which lets
        // a test compare the rows before and after a change.
        std::vector<std::string> texts;
        for (size_t i = 0; i < _listView->RowCount(); ++i)
            texts.push_back(_listView->RowAt(i)->GetGameObject()->Find("Modifier")->Find("Text")->GetComponent<Engine::TextLabel>()->Text);
        return texts;
    }

    std::shared_ptr<RPGAttributeEntity> speed;
    std::shared_ptr<RPGAttributeEntity> power;
    RPGEffectList effects;

private:
    RPGEffectAttributeModifierListView* _listView = nullptr;
};

} // namespace

TEST_F(LevelAndEffects, LevelBarRunsFromLevelOneAndIsFullWithoutAWayToGo)
{
    auto* object = Engine::GameObject::Create("Level", canvasObject);
    Place(object, 0, 0, 100, 20);
    auto* fill = object->AddComponent<Engine::Image>();
    auto* bar = object->AddComponent<Engine::ProgressBar>();
    auto* label = object->AddComponent<Engine::TextLabel>();
    auto* text = object->AddComponent<Engine::LocalizedText>();
    auto values = std::make_shared<Engine::LocalizedString>("LEVEL_VALUES");
    // The variables must carry the names used in the LEVEL_VALUES template, or the text has
    // nothing to put in for them.
    values->Add("current", std::make_shared<Engine::IntVariable>());
    values->Add("max", std::make_shared<Engine::IntVariable>());
    text->SetStringReference(values);
    auto* view = object->AddComponent<LevelView>();
    view->_progressBar = bar;
    view->_values = text;

    struct Case {
        int current, max;
        float fill;
    };
    // The fill is (current - 1) / (max - 1), capped at 1. Level 3 of 5 gives 2/4 = 0.5 and level 1
    // of 5 gives 0, while 9 of 5 would give 8/4 = 2 and is cut to 1. With a maximum of 1 or 0
    // there is no distance to cover, so the bar is full whatever the current level.
    const std::vector<Case> cases{{3, 5, 0.5f}, {1, 5, 0}, {5, 5, 1}, {1, 2, 0}, {1, 1, 1}, {0, 1, 1}, {0, 0, 1}, {4, 0, 1}, {9, 5, 1}};
    for (const auto& c : cases) {
        // One view serves the whole loop, so each case also checks that nothing is left over from
        // the one before.
        view->SetMaxLevel(c.max);
        view->SetCurrentLevel(c.current);
        EXPECT_FLOAT_EQ(fill->FillAmount(), c.fill) << c.current << " of " << c.max;
        // The text is not capped as the bar is: level 9 of 5 still reads "9/5".
        EXPECT_EQ(label->Text, std::to_string(c.current) + "/" + std::to_string(c.max));
    }
}

TEST_F(LevelAndEffects, StarsShowTheLevelOverTheSlotsOfTheMaximum)
{
    auto* object = Engine::GameObject::Create("Stars", canvasObject);
    auto* view = object->AddComponent<StarsLevelView>();
    std::vector<Engine::GameObject*> stars, slots;
    // Six of each is one more than the maximum of 5 used below, so a slot that has to stay hidden
    // is there to be checked.
    for (int i = 0; i < 6; ++i) {
        slots.push_back(Engine::GameObject::Create("Slot", object));
        stars.push_back(Engine::GameObject::Create("Star", object));
        view->_slots.emplace_back(slots.back());
        view->_stars.emplace_back(stars.back());
    }
    auto* presenter = object->AddComponent<ItemLevelPresenter>();
    presenter->InvokeInitialization(Korrin::Architecture::AppServiceLocator::Instance());
    // The third argument is the level and the fourth the amount.
    auto item = std::make_shared<Item>(MakeEntity(), nullptr, 3, 1);
    item->SetMaxLevel(5);
    presenter->SetItem(item);
    const auto active = [](const std::vector<Engine::GameObject*>& objects) {
        int n = 0;
        for (auto* o : objects) n += o->ActiveSelf() ? 1 : 0;
        return n;
    };
    EXPECT_EQ(active(stars), 3);
    EXPECT_EQ(active(slots), 5);
    // The count alone would accept any three stars. Index 2 is the last one lit and index 3 the
    // first one dark, so they have to light up from the start of the list.
    EXPECT_TRUE(stars[2]->ActiveSelf());
    EXPECT_FALSE(stars[3]->ActiveSelf());
    // SetItem is not called again; the presenter has to notice the level change on the item it
    // already holds.
    item->SetLevel(5);
    EXPECT_EQ(active(stars), 5);
}

TEST_F(LevelAndEffects, ItemEffectsShowDescribedModifiersAtTheItemsLevel)
{
    auto* presenter = MakeEffectsPanel<ItemEffectsPresenter, ItemEffectsView>();
    auto entity = MakeEntity();
    entity->EquipmentMetaData = std::make_shared<Items::EquipmentMetaData>();
    entity->EquipmentMetaData->ImplicitEffects = effects;
    auto item = std::make_shared<Item>(entity, nullptr, 2, 1);
    presenter->SetItem(item);
    // The 0.15 on a percentage attribute reads 15; the modifier without a description is left out.
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"Shield", "+15 Speed", "+2 Power"}));
    // Only the per-level modifier moves, from 2 × 1 to 3 × 1; the fixed 0.15 stays as it was.
    item->SetLevel(3);
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"Shield", "+15 Speed", "+3 Power"}));

    presenter->SetItem(std::make_shared<Item>(MakeEntity(), nullptr, 2, 1)); // no equipment metadata
    EXPECT_TRUE(RowTexts().empty());
    // An item without effects leaves an empty model, not a null one. The assertion also guards the
    // dereference on the next line.
    ASSERT_TRUE(presenter->ModifiersDataModel());
    EXPECT_TRUE(presenter->ModifiersDataModel()->Items.empty());
}

TEST_F(LevelAndEffects, GivenEffectsGiveRowsWithTheirValuesAtTheGivenLevel)
{
    auto* presenter = MakeEffectsPanel<RPGEffectsModifiersPresenter, RPGEffectsModifiersView>();
    presenter->SetEffects(effects, 4);
    const auto& model = presenter->ModifiersDataModel();
    ASSERT_TRUE(model);
    // Stops the test here if the size is wrong, as the lines below index up to 2.
    ASSERT_EQ(model->Items.size(), 3u);
    // An effect without modifiers is carried as an entry with no attribute and a value of 0, so
    // its description is what the row shows.
    EXPECT_EQ(model->Items[0]->Data, (RPGEffectAttributeModifier{nullptr, 0, "EFFECT_SHIELD"}));
    // The model keeps the raw 0.15; the scaling to 15 happens on the way to the text, as the row
    // check at the end shows.
    EXPECT_EQ(model->Items[1]->Data, (RPGEffectAttributeModifier{speed, 0.15f, "MOD_BONUS"}));
    EXPECT_EQ(model->Items[2]->Data, (RPGEffectAttributeModifier{power, 4, "MOD_BONUS"}));
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"Shield", "+15 Speed", "+4 Power"}));
}
