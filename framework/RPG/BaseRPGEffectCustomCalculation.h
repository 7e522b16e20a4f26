#pragma once

namespace Korrin::RPG {

class RPGEffectSpecs;

// A designer's own magnitude formula. The framework ships none; content or the game adds them.
class BaseRPGEffectCustomCalculation {
public:
    struct Parameters {
        const RPG::RPGEffectSpecs* RPGEffectSpecs = nullptr;
    };
    struct Output {
        float Value = 0;
    };

    virtual ~BaseRPGEffectCustomCalculation() = default;
    virtual void Execute(const Parameters& parameters, Output& output) = 0;

    float Evaluate(const RPGEffectSpecs& specs);
};

// A second calculation asset kind; nothing implements or uses it.
class ModifierCalculation {
public:
    virtual ~ModifierCalculation() = default;
    virtual float ComputeValue() = 0;
};

} // namespace Korrin::RPG
