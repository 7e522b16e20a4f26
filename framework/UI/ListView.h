/*
 * Keeps the rows matched in number and order to the data model's items. SetItems stores the model
 * and rebuilds at once only while the view is showing or shown; otherwise Show does it.
 * RebuildItems removes or adds rows at the end, then binds each row to the item at its position.
 * Taps travel back through a command on the row to the list presenter. Initialize must run before
 * the first rebuild, since it creates the parent for pooled rows and empties both row lists.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "framework/Architecture/MVP/View.h"
#include "framework/UI/IListView.h"
#include "framework/UI/ListItemPresenterOf.h"
#include "framework/UI/ListPresenter.h"

namespace Korrin::UI {

// Makes, reuses and orders one row presenter per item under a scrollable container. Rows are
// the only children of the items parent, so sibling order is model order; spare rows wait in
// a pool and are never destroyed by the list.
template <class T>
class ListView : public Architecture::MVP::View, public IListView<T> {
public:
    using Row = ListItemPresenterOf<T>;

    void SetPresenter(ListPresenter<T>* presenter) override { _presenter = presenter; }
    void SetItems(std::shared_ptr<ListDataModel<T>> dataModel) override
    {
        _dataModel = std::move(dataModel);
        if (State() == Architecture::MVP::ShowState::Showing || State() == Architecture::MVP::ShowState::Showed) RebuildItems();
    }

    void ScrollToItemAt(std::int32_t index, bool ignoreIfInView) override
    {
        Engine::ScrollView* scroll = _scrollRect.Get();
        // Checked against the rows, not the model, so an item that has no row yet is ignored.
        if (!scroll || index < 0 || static_cast<size_t>(index) >= _itemPresenters.size()) return;
        Row* row = _itemPresenters[static_cast<size_t>(index)].Get();
        auto* rowRect = row ? row->GetGameObject()->template GetComponent<Engine::RectTransform>() : nullptr;
        auto* scrollRect = scroll->GetGameObject()->template GetComponent<Engine::RectTransform>();
        Engine::RectTransform* content = scroll->Content.Get();
        if (!rowRect || !scrollRect || !content) return;
        // Rows may have just been added or rebound; without this update the positions and sizes
        // read below could be out of date.
        Engine::Canvas::ForceUpdateCanvases();
        const Engine::Rect view = scrollRect->GetRect();
        // The row's position in the scroll rectangle's own space, where the visible area is also
        // given. Half the row's size is taken on each side of it, so it has to be the row's
        // centre.
        const Engine::Vector2 c = scrollRect->InverseTransformPoint(rowRect->WorldPosition());
        const Engine::Rect rowSize = rowRect->GetRect();
        const Engine::RectOffset padding = _layoutGroup ? _layoutGroup->Padding : Engine::RectOffset{};
        Engine::Vector2 delta;
        if (scroll->Vertical) {
            const float half = rowSize.height / 2, bottom = c.y - half, top = c.y + half;
            // With ignoreIfInView the limits are the visible area less the padding, and a row
            // inside them stays put. Without it both limits are 0. For a visible area from -200 to
            // 200 and a bottom padding of 10, lower is -190: a row of height 100 at c.y = -300 has
            // its bottom at -350, so delta.y becomes 350 and brings that edge to local 0, not to
            // the limit.
            const float lower = ignoreIfInView ? view.yMin() + padding.Bottom : 0;
            const float upper = ignoreIfInView ? view.yMax() - padding.Top : 0;
            if (bottom < lower)
                delta.y = -bottom;
            else if (top > upper)
                delta.y = -top;
        }
        // The same steps along x. The axes are independent, so a list that scrolls both ways can
        // move on both.
        if (scroll->Horizontal) {
            const float half = rowSize.width / 2, left = c.x - half, right = c.x + half;
            const float lower = ignoreIfInView ? view.xMin() + padding.Left : 0;
            const float upper = ignoreIfInView ? view.xMax() - padding.Right : 0;
            if (left < lower)
                delta.x = -left;
            else if (right > upper)
                delta.x = -right;
        }
        content->AnchoredPosition = content->AnchoredPosition + delta;
    }

    size_t RowCount() const { return _itemPresenters.size(); }
    Row* RowAt(size_t index) const { return index < _itemPresenters.size() ? _itemPresenters[index].Get() : nullptr; }
    size_t PooledCount() const { return _itemPresentersObjectPool.size(); }
    Engine::GameObject* ObjectPoolParent() const { return _objectPoolParent.Get(); }

    // Set by the scene builder.
    Engine::Ref<Engine::ScrollView> _scrollRect;      // optional
    Engine::Ref<Engine::LayoutGroup> _layoutGroup;    // its padding enters the scrolling
    Engine::Ref<Row> _itemTemplate;
    Engine::Ref<Engine::GameObject> _itemsParent;

protected:
    // For lists that sit in a cloned row: copies and remaps the editor fields.
    void CopyListViewTo(ListView& copy) const
    {
        // Rows, pool, model and presenter are left out, because they belong to the source list;
        // sharing them would make two lists manage the same rows.
        CopyViewTo(copy);
        copy._scrollRect = _scrollRect;
        copy._layoutGroup = _layoutGroup;
        copy._itemTemplate = _itemTemplate;
        copy._itemsParent = _itemsParent;
    }
    // Without this step the copy would go on using the source's references and put its rows under
    // the source's items parent.
    void RemapAfterClone(const Engine::CloneMap& map) override
    {
        View::RemapAfterClone(map);
        _scrollRect = map.Map(_scrollRect);
        _layoutGroup = map.Map(_layoutGroup);
        _itemTemplate = map.Map(_itemTemplate);
        _itemsParent = map.Map(_itemsParent);
    }
    void Initialize() override
    {
        View::Initialize();
        Engine::GameObject* items = _itemsParent.Get();
        // Placed beside the items parent, not inside it, so spare rows don't disturb the sibling
        // order of the rows in use. Without an items parent it goes under the list's own object.
        Engine::GameObject* pool = Engine::GameObject::Create("ListItems_Pool", items ? items->Parent() : GetGameObject());
        _objectPoolParent = pool;
        // Only the references are dropped here; no row object is destroyed.
        _itemPresentersObjectPool.clear();
        _itemPresenters.clear();
    }
    void Deinitialize() override
    {
        View::Deinitialize();
        // Covers the rows in use, not the pooled ones; a row already destroyed reads as null and
        // is skipped.
        for (auto& row : _itemPresenters)
            if (Row* r = row.Get()) r->InvokeDeinitialization();
    }
    void Show() override
    {
        View::Show();
        // Picks up a model that was set while the list was hidden.
        if (_dataModel) RebuildItems();
    }

private:
    void RebuildItems()
    {
        // No model counts as no items, so setting null on a visible list sends its rows to the
        // pool. Going from 5 items to 3 pools the last two rows and rebinds the first three; going
        // back to 5 takes those two out again before anything is cloned.
        const size_t n = _dataModel ? _dataModel->Items.size() : 0;
        // A row destroyed under the list shows nothing: drop it so rows and model agree.
        std::erase_if(_itemPresenters, [](const Engine::Ref<Row>& row) { return row.Get() == nullptr; });
        while (_itemPresenters.size() > n) RemoveItem();
        if (n == 0) return;
        while (_itemPresenters.size() < n)
            if (!AddItem()) {
                Engine::Log::Warning("[ListView] '" + GetGameObject()->Name() + "' can't make a row; it shows " +
                                     std::to_string(_itemPresenters.size()) + " of " + std::to_string(n) + " items.");
                // Leaving the loop is necessary: the row count has not grown, so the condition
                // would stay true.
                break;
            }
        // The command can outlive the list, because it is stored in the row. A Ref can be tested
        // at tap time, where a captured this could dangle.
        Engine::Ref<ListView> self(this);
        // Bounded by the rows, not by n, since a failed AddItem leaves fewer rows than items.
        // There are never more rows than items here, so Items[i] is in range.
        for (size_t i = 0; i < _itemPresenters.size(); ++i) {
            Row* row = _itemPresenters[i].Get();
            row->InputInteractionCommand = [self](Row* tapped) {
                if (auto* view = self.Get())
                    if (auto* presenter = view->_presenter.Get()) presenter->HandleListItemInputInteraction(tapped);
            };
            row->SetDataModel(_dataModel->Items[i]);
        }
    }

    // False when no row can be had: the pool is empty and the template is missing or can't be cloned.
    bool AddItem()
    {
        Row* row = nullptr;
        // Pooled references whose row has been destroyed are discarded until a live row turns up
        // or the pool is empty.
        while (!row && !_itemPresentersObjectPool.empty()) {
            row = _itemPresentersObjectPool.back().Get();
            _itemPresentersObjectPool.pop_back();
        }
        if (row) {
            // The row is entered last in _itemPresenters, so it also has to become the last child
            // for the screen order to match.
            row->GetGameObject()->SetParent(_itemsParent.Get());
            row->GetGameObject()->SetActive(true);
        } else {
            row = Engine::GameObject::Instantiate(_itemTemplate.Get(), _itemsParent.Get());
            if (!row) return false;
            row->GetGameObject()->SetActive(true);
        }
        // Runs for new and reused rows alike, and before RebuildItems binds a model to them.
        // Without a service locator the row is added uninitialised.
        if (ServiceLocator()) row->InvokeInitialization(*ServiceLocator());
        _itemPresenters.emplace_back(row);
        return true;
    }

    // Needs at least one row, as back() on an empty vector is undefined; RebuildItems calls it
    // only while there are more rows than items. Taking the last row leaves the others at their
    // positions.
    void RemoveItem()
    {
        Engine::Ref<Row> last = _itemPresenters.back();
        _itemPresenters.pop_back();
        Row* row = last.Get();
        // A destroyed row is just forgotten, so it doesn't enter the pool.
        if (!row) return;
        // Unbinding first means that later selection changes in the old model no longer reach the
        // pooled row.
        row->ReleaseDataModel();
        _itemPresentersObjectPool.push_back(last);
        row->GetGameObject()->SetParent(_objectPoolParent.Get());
        row->GetGameObject()->SetActive(false);
    }

    Engine::Ref<ListPresenter<T>> _presenter;
    std::vector<Engine::Ref<Row>> _itemPresentersObjectPool; // a stack: the last pooled comes back first
    Engine::Ref<Engine::GameObject> _objectPoolParent;
    std::vector<Engine::Ref<Row>> _itemPresenters;
    std::shared_ptr<ListDataModel<T>> _dataModel;
};

} // namespace Korrin::UI
