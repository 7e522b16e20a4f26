/*
 * Puts profile data into the panel's labels, QR image and nested presenters. Best times pass
 * through the formatter on their way to the labels, and teardown reuses the QR setter to empty the
 * image.
 */
#include "game/UI/UserProfileWindowView.h"

#include <clocale>
#include <cmath>

#include "engine/core/Format.h"
#include "game/UI/QrCodeImageSlot.h"

namespace DragRacing::UI {

std::string UserProfileWindowView::FormatBestTime(float time)
{
    // The negated comparison also catches NaN, which compares false with everything; zero,
    // negatives and infinity give the dashes too.
    if (!(time > 0) || !std::isfinite(time)) return "---";
    std::string text = Engine::Format("{0:0.000}", time);
    const char* separator = std::localeconv()->decimal_point;
    // The search expects '.' in the formatted text: 12.5 gives "12.500", and a comma locale turns
    // that into "12,500".
    if (separator && *separator && *separator != '.')
        if (auto dot = text.find('.'); dot != std::string::npos) text.replace(dot, 1, separator);
    return text;
}

void UserProfileWindowView::SetProfile(std::shared_ptr<Users::UserProfile> profile)
{
    if (auto* presenter = _profilePresenter.Get()) presenter->BindProfile(std::move(profile));
}

void UserProfileWindowView::SetErrorState(const std::string& message, bool show)
{
    if (auto* label = _errorText.Get()) label->Text = message;
    SetShown(_errorRoot, show);
}

void UserProfileWindowView::SetQrCodeTexture(std::shared_ptr<Engine::Texture> texture)
{
    QrCodeImageSlot::Set(_qrCodeImage.Get(), std::move(texture));
}

void UserProfileWindowView::SetCar(std::shared_ptr<Cars::CarData> carData)
{
    auto* card = _carDataPresenter.Get();
    if (!card) return;
    // Read before the move below, which leaves carData empty.
    const bool shown = carData != nullptr;
    card->SetData(std::move(carData));
    if (shown)
        card->ShowView();
    else
        card->HideView();
}

void UserProfileWindowView::SetPersonalBest(Users::RaceLength raceLength, float time)
{
    const auto index = static_cast<size_t>(raceLength);
    // A race length without a label is ignored: with two labels, value 2 is dropped.
    if (static_cast<std::int32_t>(raceLength) < 0 || index >= _personalBestTimes.size()) return;
    if (auto* label = _personalBestTimes[index].Get()) label->Text = FormatBestTime(time);
}

void UserProfileWindowView::Deinitialize()
{
    // Empties the QR image before the base view is torn down.
    SetQrCodeTexture(nullptr);
    View::Deinitialize();
}

} // namespace DragRacing::UI
