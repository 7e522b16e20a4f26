/*
 * Writes one save's summary into its labels and switches the version note and the choice button,
 * passing over parts that aren't set.
 */
#include "game/UI/CloudSave/CloudSavePreviewView.h"

namespace DragRacing::UI {

// Zero is a real count and prints as 0; the presenter's -1 for a missing save reads UNKNOWN.
std::string CloudSavePreviewView::NumberText(std::int32_t value) { return value < 0 ? std::string(Unknown) : std::to_string(value); }

void CloudSavePreviewView::SetSaved(const std::string& text)
{
    if (auto* label = _saved.Get()) label->Text = text;
}

void CloudSavePreviewView::SetWins(std::int32_t wins)
{
    if (auto* label = _wins.Get()) label->Text = NumberText(wins);
}

void CloudSavePreviewView::SetCoins(std::int32_t coins)
{
    if (auto* label = _coins.Get()) label->Text = NumberText(coins);
}

void CloudSavePreviewView::SetGems(std::int32_t gems)
{
    if (auto* label = _gems.Get()) label->Text = NumberText(gems);
}

void CloudSavePreviewView::SetInvalidVersion(bool invalid)
{
    if (auto* info = _invalidVersionInfo.Get()) info->SetActive(invalid);
}

void CloudSavePreviewView::SetShowButtonState(bool show)
{
    if (auto* button = _button.Get()) button->GetGameObject()->SetActive(show);
}

} // namespace DragRacing::UI
