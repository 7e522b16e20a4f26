/*
 * Makes items on the spot; the recipe and data forms both end in the last overload, which alone
 * decides whether an item is made.
 */
#include "framework/RPG/ItemFactory.h"

#include "engine/core/Runtime.h"

namespace Korrin::RPG::Items {

void ItemFactory::CreateItem(const GenerateItemData& data, ItemCallback callback, std::optional<std::int32_t> seed)
{
    Engine::Random& random = Engine::Runtime::Current().SharedRandom();
    // Reseeds the shared generator, so later draws by other users follow from this seed too.
    if (seed) random.InitState(*seed);
    // Rarity is drawn before amount; swapping them would change what a given seed produces.
    const float rarityRoll = random.Value();
    const float amountRoll = random.Value();
    CreateItem(data.ItemEntity, data.GetRarity(rarityRoll), 1, data.GetAmmount(amountRoll), std::move(callback));
}

void ItemFactory::CreateItem(const ItemFactoryData& data, ItemCallback callback)
{
    CreateItem(data.ItemEntity, data.Rarity, data.Level, data.Amount, std::move(callback));
}

void ItemFactory::CreateItem(std::shared_ptr<Items::ItemEntity> itemEntity, std::shared_ptr<ItemRarityEntity> rarity, std::int32_t level,
                             float amount, ItemCallback callback)
{
    std::shared_ptr<Item> item;
    // A NaN amount fails this test too, and the callback then gets null.
    if (amount > 0) item = std::make_shared<Item>(std::move(itemEntity), std::move(rarity), level, amount);
    if (callback) callback(std::move(item));
}

} // namespace Korrin::RPG::Items
