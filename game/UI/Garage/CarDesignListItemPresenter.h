/*
 * Ties a list row to a car design by handing the design to the thumbnail tile on the row.
 */
#pragma once

#include <memory>

#include "game/Cars/CarDesign.h"
#include "game/UI/CarDesignThumbnailPresenter.h"
#include "game/UI/ListItemWithPresenter.h"

namespace DragRacing::UI {

// A row of a design-slot list.
class CarDesignListItemPresenter
    : public ListItemWithPresenter<std::shared_ptr<Cars::CarDesign>, CarDesignThumbnailPresenter, CarDesignListItemPresenter> {
public:
    // Static and public, so the base, which receives this class as a template argument, can call
    // it without a virtual function.
    static void Hand(CarDesignThumbnailPresenter& tile, const std::shared_ptr<Cars::CarDesign>& design) { tile.SetData(design); }
};

} // namespace DragRacing::UI
