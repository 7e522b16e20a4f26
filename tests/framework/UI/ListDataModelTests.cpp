/*
 * Check the list model without any UI: which items are selected, in what order, and who hears of a
 * change. The model keeps selected indices and selected values as two parallel lists, in the order
 * of selection. A change goes through SetSelectedState, which updates the item first and then
 * raises the model's event.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "framework/UI/ListDataModel.h"

using namespace Korrin::UI;
using Strings = std::vector<std::string>;

TEST(ListDataModel, BuildsSelectionInTheGivenOrderWithoutEvents)
{
    // "x" matches no item and is dropped. The others keep the order of the second list, not of the
    // items, which gives indices 2, 0.
    ListDataModel<std::string> model(Strings{"a", "b", "c"}, Strings{"c", "x", "a"});
    EXPECT_TRUE(model.Items[0]->IsSelected());
    EXPECT_FALSE(model.Items[1]->IsSelected());
    EXPECT_TRUE(model.Items[2]->IsSelected());
    EXPECT_EQ(model.SelectedIndices, (std::vector<int>{2, 0}));
    EXPECT_EQ(model.SelectedItems, (Strings{"c", "a"}));
    EXPECT_EQ(model.IndexOf("b"), 1);
    EXPECT_EQ(model.IndexOf("x"), -1);
}

TEST(ListDataModel, SelectionChangesRaiseItemThenModelEvents)
{
    ListDataModel<std::string> model(Strings{"a", "b", "c"}, Strings{"c", "a"});
    std::vector<std::string> trace;
    model.Items[2]->OnSelectedChanged.Subscribe([&] { trace.push_back("item"); });
    model.OnItemSelectedStateChanged.Subscribe([&](int i, const std::string& d, bool s) {
        trace.push_back(std::to_string(i) + d + (s ? "+" : "-"));
    });
    model.SetSelectedState(2, true); // unchanged
    model.SetSelectedState(5, true); // out of range
    // An index outside the list counts as not selected.
    EXPECT_FALSE(model.IsSelected(-1));
    EXPECT_TRUE(trace.empty());
    model.SetSelectedState(2, false);
    EXPECT_EQ(trace, (std::vector<std::string>{"item", "2c-"}));
    EXPECT_EQ(model.SelectedIndices, (std::vector<int>{0}));
    EXPECT_EQ(model.SelectedItems, (Strings{"a"}));

    model.SetSelectedState(2, true);
    model.SetSelectedState(1, true);
    // The selection was 0, 2, 1 in the order of selecting. The oldest entry goes, not the lowest
    // index by rule, and 2, 1 remain.
    model.DeselectFirstSelectedItem();
    EXPECT_EQ(model.SelectedIndices, (std::vector<int>{2, 1}));
}

TEST(ListDataModel, EqualValuesAreSelectedByPosition)
{
    // One "x" in the selection picks one item, the first match, not both.
    ListDataModel<std::string> model(Strings{"x", "y", "x"}, Strings{"x"});
    EXPECT_TRUE(model.Items[0]->IsSelected());
    EXPECT_FALSE(model.Items[2]->IsSelected());
    EXPECT_EQ(model.SelectedIndices, (std::vector<int>{0}));

    model.SetSelectedState(1, true);
    model.SetSelectedState(2, true);
    // Indices 0, 1, 2 with values x, y, x become 1, 2 with y, x. Removing by value or from the end
    // would pair them wrongly.
    model.SetSelectedState(0, false);
    // The entry of position 0 goes, not the first equal value: the lists stay in step.
    EXPECT_EQ(model.SelectedIndices, (std::vector<int>{1, 2}));
    EXPECT_EQ(model.SelectedItems, (Strings{"y", "x"}));
    // The rule to keep: entry k of both lists describes the same item.
    for (size_t k = 0; k < model.SelectedIndices.size(); ++k)
        EXPECT_EQ(model.SelectedItems[k], model.Items[static_cast<size_t>(model.SelectedIndices[k])]->Data);
}

TEST(ListDataModel, AnItemSetToTheStateItHasTellsNobody)
{
    ListItemDataModel<std::string> item("a", 0, true);
    int changes = 0;
    item.OnSelectedChanged.Subscribe([&] { ++changes; });
    item.SetSelected(true);
    EXPECT_EQ(changes, 0);
    item.SetSelected(false);
    // Already off, so only the call before it counts as a change.
    item.SetSelected(false);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(item.IsSelected());
}
