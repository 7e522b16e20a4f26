/*
 * Three switchers that each choose one child switcher, by chance, by amount or by rarity, and pass
 * the pawn and the completion on to it, so choices can nest. A selection starts with Hide on the
 * children, because the previous choice may have been a different child and would otherwise stay
 * visible.
 */
#include "framework/RPG/Items/AmountItemGraphicsSwitcher.h"
#include "framework/RPG/Items/RandomItemGraphicsSwitcher.h"
#include "framework/RPG/Items/RarityItemGraphicsSwitcher.h"

#include "engine/core/Runtime.h"

namespace Korrin::RPG::Items {

void RandomItemGraphicsSwitcher::SelectItemGraphics(ItemObjectPawn* pawn, const Completion& completion)
{
    Hide();
    if (_graphicVariants.empty()) {
        if (completion) completion(nullptr);
        return;
    }
    // The upper bound has to be exclusive, since size() itself is not a valid index.
    const int index = Engine::Runtime::Current().SharedRandom().Range(0, static_cast<int>(_graphicVariants.size()));
    // An empty variant slot reports nothing at all.
    if (auto* variant = _graphicVariants[static_cast<std::size_t>(index)].Get()) variant->SelectItemGraphics(pawn, completion);
}

void RandomItemGraphicsSwitcher::Hide()
{
    for (auto& variant : _graphicVariants)
        if (auto* switcher = variant.Get()) switcher->Hide();
}

void AmountItemGraphicsSwitcher::SelectItemGraphics(ItemObjectPawn* pawn, const Completion& completion)
{
    Hide();
    const auto* item = pawn ? pawn->Item().get() : nullptr;
    // Walks from the back and takes the first threshold the amount reaches, so the list must be in
    // ascending Amount order. With thresholds 1, 10 and 50 and an amount of 12, 50 is passed over
    // and 10 is chosen. A chosen entry without a switcher reports null instead of trying a lower
    // threshold.
    if (item)
        for (auto it = _countSwitchers.rbegin(); it != _countSwitchers.rend(); ++it)
            if (static_cast<float>(it->Amount) <= item->Amount()) {
                if (auto* switcher = it->Switcher.Get()) switcher->SelectItemGraphics(pawn, completion);
                else if (completion) completion(nullptr);
                return;
            }
    if (completion) completion(nullptr);
}

void AmountItemGraphicsSwitcher::Hide()
{
    for (auto& entry : _countSwitchers)
        if (auto* switcher = entry.Switcher.Get()) switcher->Hide();
}

void RarityItemGraphicsSwitcher::SelectItemGraphics(ItemObjectPawn* pawn, const Completion& completion)
{
    Hide();
    const auto* item = pawn ? pawn->Item().get() : nullptr;
    const ItemRarityEntity* rarity = item ? item->Rarity().get() : nullptr;
    for (auto& entry : _raritySwitchers) {
        // Rarities match by pointer, and an item without one matches an entry whose RarityEntity
        // is null. A matching entry without a switcher is passed over, so a later duplicate or the
        // default can still serve.
        if (entry.RarityEntity.get() != rarity || !entry.Switcher) continue;
        entry.Switcher->SelectItemGraphics(pawn, completion);
        return;
    }
    if (auto* fallback = _defaultSwitcher.Get()) fallback->SelectItemGraphics(pawn, completion);
    else if (completion) completion(nullptr);
}

void RarityItemGraphicsSwitcher::Hide()
{
    if (auto* fallback = _defaultSwitcher.Get()) fallback->Hide();
    for (auto& entry : _raritySwitchers)
        if (auto* switcher = entry.Switcher.Get()) switcher->Hide();
}

} // namespace Korrin::RPG::Items
