#pragma once

#include "framework/Architecture/MVP/IView.h"

namespace DragRacing::UI {

// The car parameters panel's view: its parameter bars are widgets of their own.
class ICarParamsView : public virtual Korrin::Architecture::MVP::IView {};

} // namespace DragRacing::UI
