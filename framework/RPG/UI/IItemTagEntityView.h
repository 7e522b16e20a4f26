/*
 * Adds no members to IView and serves as a distinct view type for presenters.
 */
#pragma once

#include "framework/Architecture/MVP/IView.h"

namespace Korrin::RPG::UI {

class IItemTagEntityView : public virtual Architecture::MVP::IView {};

} // namespace Korrin::RPG::UI
