#pragma once

#include "framework/RPG/IPickUpValidator.h"

namespace Korrin::RPG::Items {

// A pick-up validator asset.
class BasePickUpValidtor : public IPickUpValidator {};

} // namespace Korrin::RPG::Items
