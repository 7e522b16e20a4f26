/*
 * Run a list of text rows end to end: a model goes to the presenter, the view makes or reuses
 * rows, and simulated clicks change the selection in the model. SetModel records the model's
 * events and forces a layout, so that row positions are valid before a tap or a scroll. Rows that
 * are no longer needed go to a pool, and the rowsMade counter shows when a new one had to be
 * cloned. Scroll positions are checked as exact offsets from the list's centre.
 */
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "framework/Architecture/AppServiceLocator.h"
#include "framework/UI/ListItemView.h"
#include "framework/UI/ListPresenter.h"
#include "framework/UI/ListView.h"
#include "tests/engine/ui/UiFixture.h"

using namespace Korrin::UI;
using Model = ListDataModel<std::string>;

namespace {

// Shared by all rows and reset in SetUp; the template isn't counted, because it isn't made by
// CloneTo.
int rowsMade = 0;

// A row that remembers what it shows; clones count how many rows were ever made.
class TextRow : public ListItemPresenterOf<std::string> {
public:
    std::string shown;

protected:
    // A row gets null when it is pooled, so the text has to be cleared without reading the model.
    void ApplyDataModel(ListItemDataModel<std::string>* dataModel) override { shown = dataModel ? dataModel->Data : ""; }
    Engine::Component* CloneTo(Engine::GameObject& clone) const override
    {
        ++rowsMade;
        auto* copy = clone.AddComponent<TextRow>();
        CopyPresenterTo(*copy);
        return copy;
    }
};

class TextListView : public ListView<std::string> {};
class TextListPresenter : public ListPresenter<std::string> {};

// A 300x300 scroll view (pivot in the middle) whose content column holds 50-high rows.
class Lists : public Testing::UiFixture {
protected:
    void SetUp() override
    {
        rowsMade = 0;
        listObject = Engine::GameObject::Create("List", canvasObject);
        Place(listObject, 250, 250, 300, 300)->Pivot = {0.5f, 0.5f};
        auto* scroll = listObject->AddComponent<Engine::ScrollView>();
        scroll->Horizontal = false;
        auto* contentObject = Engine::GameObject::Create("Content", listObject);
        auto* content = contentObject->AddComponent<Engine::RectTransform>();
        // Anchored along the top edge with the pivot at the top, so the content hangs down from
        // there and a positive y offset moves it up.
        content->AnchorMin = {0, 1};
        content->AnchorMax = {1, 1};
        content->Pivot = {0.5f, 1};
        content->SizeDelta = {0, 1000};
        auto* column = contentObject->AddComponent<Engine::VerticalLayoutGroup>();
        // Rows keep their own height of 50; stretched rows would break the positions used in the
        // scroll tests.
        column->ChildControlHeight = column->ChildForceExpandHeight = false;
        scroll->Content = content;

        auto* templateObject = Engine::GameObject::Create("RowTemplate", canvasObject);
        Place(templateObject, 0, 0, 300, 50)->Pivot = {0.5f, 0.5f};
        templateObject->AddComponent<Engine::Image>();
        auto* button = templateObject->AddComponent<Engine::Button>();
        auto* marker = Engine::GameObject::Create("Selected", templateObject);
        auto* rowView = templateObject->AddComponent<ListItemView>();
        rowView->_button = button;
        rowView->_selected = marker;
        auto* row = templateObject->AddComponent<TextRow>();
        templateObject->SetActive(false);

        listView = listObject->AddComponent<TextListView>();
        listView->_scrollRect = scroll;
        listView->_layoutGroup = column;
        listView->_itemTemplate = row;
        listView->_itemsParent = contentObject;
        presenter = listObject->AddComponent<TextListPresenter>();
        // The presenter is initialised before its view is shown, and SetItems follows later in
        // each test.
        presenter->InvokeInitialization(Korrin::Architecture::AppServiceLocator::Instance());
        presenter->ShowView();
    }

    std::shared_ptr<Model> SetModel(std::vector<std::string> items, std::vector<std::string> selected = {})
    {
        auto model = std::make_shared<Model>(std::move(items), selected);
        // The initial selection is made in the constructor, before this subscription, so events
        // holds only later changes.
        model->OnItemSelectedStateChanged.Subscribe([this](int index, const std::string& data, bool on) {
            events.emplace_back(index, data, on);
        });
        presenter->SetItems(model);
        // Without a layout pass the rows would not yet stand at their places, and Tap would click
        // the wrong spot.
        Engine::Canvas::ForceUpdateCanvases();
        return model;
    }
    // Gives null when there is no TextRow at this index, so a test checks it first where a row may
    // be gone.
    TextRow* Row(size_t i) const { return dynamic_cast<TextRow*>(listView->RowAt(i)); }
    bool Marked(size_t i) const { return Row(i)->GetGameObject()->Find("Selected")->ActiveSelf(); }
    void Tap(size_t i)
    {
        // Clicks through the event system, so the row's button is part of what is tested. At 50
        // high, rows 0 to 5 fit the 300-high view.
        auto center = Row(i)->GetGameObject()->GetComponent<Engine::RectTransform>()->WorldRect().Center();
        Click(center.x, center.y);
    }

    Engine::GameObject* listObject = nullptr;
    TextListView* listView = nullptr;
    TextListPresenter* presenter = nullptr;
    std::vector<std::tuple<int, std::string, bool>> events;
};

} // namespace

TEST_F(Lists, RadioListMovesTheSelection)
{
    // Select without deselect: tapping the chosen row again, as below, changes nothing.
    presenter->_interactions = Interations::Select;
    presenter->_selectedItemsLimit = 1;
    presenter->_deselectFirstIfLimitIsReached = true;
    SetModel({"a", "b", "c"}, {"a"});
    EXPECT_TRUE(Marked(0));
    Tap(2);
    // At the limit of 1 the old item is released before the new one is selected, so listeners
    // don't see two at once.
    EXPECT_EQ(events, (decltype(events){{0, "a", false}, {2, "c", true}}));
    EXPECT_FALSE(Marked(0));
    EXPECT_TRUE(Marked(2));
    Tap(2);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(Lists, SelectionLimitWithoutDeselectFirstRefusesMore)
{
    presenter->_selectedItemsLimit = 2;
    auto model = SetModel({"a", "b", "c"});
    Tap(0);
    Tap(1);
    // Two are already selected and the limit is 2, so this tap is refused.
    Tap(2);
    EXPECT_EQ(model->SelectedIndices, (std::vector<int>{0, 1}));
    Tap(0); // deselect allowed with All
    EXPECT_EQ(model->SelectedIndices, (std::vector<int>{1}));
    presenter->_interactions = Interations::None;
    // One place is free now, so it is the interaction setting and not the limit that stops this
    // tap.
    Tap(2);
    EXPECT_EQ(model->SelectedIndices, (std::vector<int>{1}));
}

TEST_F(Lists, RowsArePooledAndReusedLastPooledFirst)
{
    auto five = SetModel({"1", "2", "3", "4", "5"});
    ASSERT_EQ(listView->RowCount(), 5u);
    TextRow* row3 = Row(3);
    TextRow* row4 = Row(4);
    // Going from five items to three sends rows 4 and 3 to the pool.
    SetModel({"a", "b", "c"});
    EXPECT_EQ(listView->RowCount(), 3u);
    EXPECT_EQ(listView->PooledCount(), 2u);
    auto* poolParent = listView->ObjectPoolParent();
    ASSERT_EQ(poolParent->ChildCount(), 2u);
    EXPECT_EQ(poolParent->Child(0), row4->GetGameObject()); // 4 went first, then 3
    EXPECT_EQ(poolParent->Child(1), row3->GetGameObject());
    EXPECT_FALSE(row4->GetGameObject()->ActiveSelf());
    EXPECT_EQ(Row(2)->shown, "c");
    // A pooled row no longer hears its old item model.
    EXPECT_EQ(row4->DataModel(), nullptr);
    // Lets go of the old model; the pooled rows were detached from their item models before this.
    five.reset();

    SetModel({"u", "v", "w", "x", "y", "z"});
    EXPECT_EQ(listView->RowCount(), 6u);
    EXPECT_EQ(Row(3), row3);
    EXPECT_EQ(Row(4), row4);
    // Six rows are needed: three are in use, two come from the pool and one is new, so 5 + 1 were
    // made. Row 3 was pooled last and is taken first, which puts both back at their old index.
    EXPECT_EQ(rowsMade, 6);
    EXPECT_EQ(Row(5)->shown, "z");
    Tap(5);
    EXPECT_EQ(events.back(), std::make_tuple(5, std::string("z"), true));

    SetModel({});
    EXPECT_EQ(listView->RowCount(), 0u);
}

TEST_F(Lists, ScrollToItemMovesTheRowEdgeToThePivotLine)
{
    auto model = SetModel({"0", "1", "2", "3", "4", "5", "6", "7"});
    auto* content = listObject->GetComponent<Engine::ScrollView>()->Content.Get();
    // Row i spans 150 - 50(i+1) .. 150 - 50i around the list's centre.
    struct Case {
        int index;
        bool ignoreIfInView;
        // The content's y after the scroll, starting from 0; a positive value moves the rows up.
        float deltaY;
    };
    // The pivot line is at 0. Row 0 spans 100 to 150, so its top comes down 150. Row 4 spans -100
    // to -50 and its bottom rises 100. Row 7 spans -250 to -200, outside the view's -150 to 150,
    // so it moves even when rows in view are ignored.
    const Case cases[] = {
        {0, false, -150}, // top above the pivot line: the top lands there
        {4, false, 100},  // bottom below it: the bottom lands there
        {0, true, 0},     // in view: nothing
        {7, true, 250},   // below the view: its bottom lands on the pivot line
        {8, false, 0},    // out of range
        {-1, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        // A scroll shifts the content from where it stands, so each case has to start from 0.
        content->AnchoredPosition = {0, 0};
        listView->ScrollToItemAt(c.index, c.ignoreIfInView);
        EXPECT_FLOAT_EQ(content->AnchoredPosition.y, c.deltaY);
    }
    content->AnchoredPosition = {0, 0};
    // A value that isn't in the model leaves the scroll position alone.
    presenter->ScrollToItem("missing");
    EXPECT_FLOAT_EQ(content->AnchoredPosition.y, 0);
    presenter->ScrollToItem("4");
    EXPECT_FLOAT_EQ(content->AnchoredPosition.y, 100);
}

TEST_F(Lists, TheInViewTestKeepsClearOfTheLayoutsPadding)
{
    // The view's bottom is at -150, so the padding moves the in-view limit up to -90. Row 4
    // reaches down to -100 and has to scroll.
    listView->_layoutGroup->Padding.Bottom = 60; // the rows still start at the top
    SetModel({"0", "1", "2", "3", "4", "5", "6", "7"});
    auto* content = listObject->GetComponent<Engine::ScrollView>()->Content.Get();
    const std::pair<int, float> cases[] = {
        {4, 100}, // -100..-50: visible, but inside the bottom padding
        {2, 0},   // -0..50 is clear of it
        {0, 0},   // the first row's top touches the view's top, where no padding is
    };
    for (const auto& [index, deltaY] : cases) {
        SCOPED_TRACE(index);
        content->AnchoredPosition = {0, 0};
        listView->ScrollToItemAt(index, true);
        EXPECT_FLOAT_EQ(content->AnchoredPosition.y, deltaY);
    }
}

TEST_F(Lists, ARowThatCantBeMadeStopsTheListInsteadOfHangingIt)
{
    // The null template goes first because it can be put back; a destroyed one can't.
    for (bool destroyed : {false, true}) {
        SCOPED_TRACE(destroyed);
        // No row has been made in this test, so the pool can't fill in for the template.
        SetModel({});
        auto* row = listView->_itemTemplate.Get();
        if (destroyed) {
            Engine::Object::Destroy(row->GetGameObject());
            Step();
        } else {
            listView->_itemTemplate = nullptr;
        }
        // The first round logs the same message, which would otherwise satisfy the check in the
        // second.
        Logs().Clear();
        SetModel({"a", "b"});
        // The view gives up at the first failure. Repeating until there were two rows would not
        // end.
        EXPECT_EQ(listView->RowCount(), 0u);
        EXPECT_TRUE(Logs().Contains("[ListView] 'List' can't make a row; it shows 0 of 2 items."));
        if (!destroyed) listView->_itemTemplate = row;
    }
}

TEST_F(Lists, ARowDestroyedInUseIsReplacedSoRowsMatchTheModel)
{
    SetModel({"a", "b", "c"});
    Engine::Object::Destroy(Row(1)->GetGameObject());
    // Lets the destruction take effect before the next model arrives.
    Step();
    SetModel({"x", "y", "z"});
    ASSERT_EQ(listView->RowCount(), 3u);
    // A gap left by the destroyed row would show up here, before the rows are read.
    for (size_t i = 0; i < 3; ++i) ASSERT_NE(Row(i), nullptr);
    // The live rows move up and a new one takes the last item.
    EXPECT_EQ(Row(0)->shown, "x");
    EXPECT_EQ(Row(1)->shown, "y");
    EXPECT_EQ(Row(2)->shown, "z");
    // Three rows for the first model and one replacement; the two survivors are reused.
    EXPECT_EQ(rowsMade, 4);
}
