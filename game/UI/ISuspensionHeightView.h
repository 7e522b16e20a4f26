/*
 * Adds nothing to IView but a type of its own.
 */
#pragma once

#include "framework/Architecture/MVP/IView.h"

namespace DragRacing::UI {

class ISuspensionHeightView : public virtual Korrin::Architecture::MVP::IView {};

} // namespace DragRacing::UI
