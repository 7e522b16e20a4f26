/*
 * Contract for a view over a list model of T, which is passed as a shared pointer while the
 * presenter comes as a plain one. The presenter is only forward-declared, as a pointer needs no
 * more.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "framework/Architecture/MVP/IView.h"
#include "framework/UI/ListDataModel.h"

namespace Korrin::UI {

template <class T>
class ListPresenter;

template <class T>
class IListView : public virtual Architecture::MVP::IView {
public:
    virtual void SetPresenter(ListPresenter<T>* presenter) = 0;
    virtual void SetItems(std::shared_ptr<ListDataModel<T>> dataModel) = 0;
    virtual void ScrollToItemAt(std::int32_t index, bool ignoreIfInView) = 0;
};

} // namespace Korrin::UI
