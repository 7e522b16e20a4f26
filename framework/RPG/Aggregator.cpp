/*
 * Turns a base value and a set of modifiers into a result. Persistent and instant modifiers sit in
 * separate maps but go through the same formula. Persistent ones stay until removed and their
 * result is cached; instant ones are used up by one evaluation, whose result the caller has to
 * store as the new base. The two dirty flags decide whether an evaluation does any work, so a
 * change made outside the add methods must set them or force the call.
 */
#include "framework/RPG/Aggregator.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/RPG/RPGAttributeEntity.h"

namespace Korrin::RPG {

const char* ToString(ModifierOperation operation)
{
    switch (operation) {
    case ModifierOperation::Add: return "Add";
    case ModifierOperation::Multiply: return "Multiply";
    case ModifierOperation::Divide: return "Divide";
    case ModifierOperation::Override: return "Override";
    }
    return "Unknown";
}

Aggregator::Aggregator(std::shared_ptr<RPGAttributeEntity> attributeEntity, bool log)
    : _attributeEntity(std::move(attributeEntity)), _log(log)
{
}

Aggregator::ModMap Aggregator::EmptyLists()
{
    ModMap map;
    for (auto op : {ModifierOperation::Add, ModifierOperation::Multiply, ModifierOperation::Divide, ModifierOperation::Override})
        map[op];
    return map;
}

void Aggregator::LogMod(const char* what, float magnitude, ModifierOperation operation) const
{
    if (!_log) return;
    const std::string name = _attributeEntity ? _attributeEntity->Name : std::string("null");
    Engine::Log::Info(Engine::Format("{0} {1} attr:{2} value:{3} operation:{4}", "Aggregator", what, name, magnitude, ToString(operation)));
}

std::shared_ptr<AggregatorMod> Aggregator::AddAggregatedMod(float magnitude, ModifierOperation operation)
{
    LogMod("AddAggregatedMod", magnitude, operation);
    // The returned pointer is the handle RemoveMod needs, as modifiers are found by identity and
    // not by value.
    auto mod = std::make_shared<AggregatorMod>(magnitude, operation, 1);
    _mods[operation].push_back(mod);
    _isAggregatedModsDirty = true;
    return mod;
}

void Aggregator::AddInstantMod(float magnitude, ModifierOperation operation)
{
    LogMod("AddInstantMod", magnitude, operation);
    _instantMods[operation].push_back(std::make_shared<AggregatorMod>(magnitude, operation, 1));
    SetInstantModsDirty();
}

void Aggregator::RemoveMod(const std::shared_ptr<AggregatorMod>& mod)
{
    if (!mod) return;
    LogMod("RemoveMod", mod->EvaluatedMagnitude, mod->Operation);
    auto list = _mods.find(mod->Operation);
    if (list == _mods.end()) return;
    auto& mods = list->second;
    // Two modifiers of equal magnitude stay distinct here. Operation picks the list to search, so
    // it must not change after the modifier is added.
    auto it = std::find(mods.begin(), mods.end(), mod);
    if (it != mods.end()) mods.erase(it);
}

void Aggregator::SetInstantModsDirty()
{
    // Folding instant modifiers moves the base, which makes the cached persistent result stale
    // too.
    _isAggregatedModsDirty = true;
    _isInstantModsDirty = true;
}

void Aggregator::Clear()
{
    for (auto& [op, list] : _mods) list.clear();
    for (auto& [op, list] : _instantMods) list.clear();
    _cachedEvaluatedResult = 0;
    _isAggregatedModsDirty = true;
    _isInstantModsDirty = true;
}

float Aggregator::GetModBias(ModifierOperation operation) const
{
    // The bias is the value that changes nothing: 0 for adding, 1 for the rest.
    return operation == ModifierOperation::Add ? 0.0f : 1.0f;
}

float Aggregator::SumMods(const ModList& mods, float bias) const
{
    float sum = bias;
    // Only the distance from the bias is summed, once per stack. Multipliers 1.5 and 1.2 give 1 +
    // 0.5 + 0.2 = 1.7, not 1.8; a 1.5 with two stacks gives 2.
    for (const auto& mod : mods) sum += (mod->EvaluatedMagnitude - bias) * static_cast<float>(mod->Stacks);
    return sum;
}

// The most recent override wins outright; otherwise (base + adds) x multipliers / divisors,
// where multipliers and divisors add up as deviations from 1.
float Aggregator::Evaluate(const ModMap& mods, float base) const
{
    static const ModList none;
    auto list = [&](ModifierOperation op) -> const ModList& {
        auto it = mods.find(op);
        return it == mods.end() ? none : it->second;
    };
    const ModList& overrides = list(ModifierOperation::Override);
    // Modifiers are appended, so the last is the newest; removing it brings the one before back
    // into force.
    if (!overrides.empty()) return overrides.back()->EvaluatedMagnitude;
    const float add = SumMods(list(ModifierOperation::Add), GetModBias(ModifierOperation::Add));
    const float multiply = SumMods(list(ModifierOperation::Multiply), GetModBias(ModifierOperation::Multiply));
    const float divide = SumMods(list(ModifierOperation::Divide), GetModBias(ModifierOperation::Divide));
    // Base 100 with an add of 20, multipliers summing to 1.7 and a divisor of 2 gives 120 * 1.7 /
    // 2 = 102. With empty lists the base comes back unchanged.
    return (add + base) * multiply / divide;
}

float Aggregator::EvaluateAggregatedModsWithBase(float base, bool force)
{
    // The base is not compared with the one used for the cache, so a caller that passes a new base
    // must mark the modifiers dirty or use force.
    if (!_isAggregatedModsDirty && !force) return _cachedEvaluatedResult;
    _cachedEvaluatedResult = Evaluate(_mods, base);
    _isAggregatedModsDirty = false;
    return _cachedEvaluatedResult;
}

float Aggregator::EvaluateInstantModsWithBase(float base, bool force)
{
    if (!_isInstantModsDirty && !force) return base;
    const float result = Evaluate(_instantMods, base);
    // Clearing the lists keeps a modifier from counting twice: an add of 5 on base 10 returns 15
    // once, and the next unforced call returns whatever base it is given.
    for (auto& [op, list] : _instantMods) list.clear();
    _isInstantModsDirty = false;
    return result;
}

} // namespace Korrin::RPG
