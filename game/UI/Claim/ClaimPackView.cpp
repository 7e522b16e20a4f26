/*
 * Shows a pack's title and prompt, and turns a click on the confirm button into the opened event
 * that its listeners act on.
 */
#include "game/UI/Claim/ClaimPackView.h"

#include "game/Cars/CarPackData.h"

namespace DragRacing::UI::Claim {

void ClaimPackView::SetPack(std::shared_ptr<Cars::CarPackData> pack, bool unlocked)
{
    _packData = std::move(pack);
    _unlocked = unlocked;
    // A null pack clears the title, so the previous one does not linger.
    if (auto* title = _title.Get()) title->Text = _packData ? _packData->Title : std::string();
    if (auto* prompt = _openOrNext.Get()) prompt->Text = unlocked ? Continue : TapToOpen;
}

void ClaimPackView::OpenPack() { InvokeOnOpened(); }

void ClaimPackView::Initialize()
{
    View::Initialize();
    if (auto* button = _confirmButton.Get()) _click = button->OnClick.SubscribeScoped([this] { OpenPack(); });
}

void ClaimPackView::Deinitialize()
{
    // The click handler captures this, so it is dropped before the base is taken down.
    _click = {};
    View::Deinitialize();
}

} // namespace DragRacing::UI::Claim
