/*
 * Builds C++ header text by appending to one string: GenerateSourceFile writes the preamble, then
 * the namespace step wraps the class step, which adds one constant per record. The order of the
 * records is the order of the constants.
 */
#include "framework/RPG/EntityIDClassGenerator.h"

#include <stdexcept>

namespace Korrin::RPG {

std::string EntityIDClassGenerator::ValidateClassName(const std::string& name)
{
    std::string result = name;
    // Only dots are replaced. "A.B" and "A_B" both become A_B, so records of one class must not
    // differ in that alone.
    for (char& c : result)
        if (c == '.') c = '_';
    return result;
}

void EntityIDClassGenerator::GenerateNameSpaceAndClass(std::string& text, const Records& records, const std::string& nameSpace,
                                                       const std::string& className)
{
    if (nameSpace.empty()) {
        GenerateClass(text, records, className);
        return;
    }
    std::string cppNamespace;
    // Each dot becomes a scope separator: "Korrin.RPG.Generated" gives Korrin::RPG::Generated, a
    // nested namespace definition that needs C++17.
    for (char c : nameSpace) cppNamespace += c == '.' ? std::string("::") : std::string(1, c);
    text += "namespace " + cppNamespace + " {\n\n";
    GenerateClass(text, records, className);
    text += "\n} // namespace " + cppNamespace + "\n";
}

void EntityIDClassGenerator::GenerateClass(std::string& text, const Records& records, const std::string& className)
{
    // Through the namespace step, text already holds the opening line when this throws, so a
    // caller that catches it should drop the text.
    if (className.empty()) throw std::invalid_argument("Class can't be empty string");
    text += "\tstruct " + className + " final {\n";
    for (const Core::GameDatabaseEntity* record : records)
        if (record) GenerateConstants(text, *record);
    text += "\t};\n";
}

void EntityIDClassGenerator::GenerateConstants(std::string& text, const Core::GameDatabaseEntity& record)
{
    // A record "Packs.Cars.TierD" with ID 7 becomes the constant Packs_Cars_TierD = 7.
    text += "\t\tstatic constexpr std::int32_t " + ValidateClassName(record.ClassName()) + " = " + std::to_string(record.ID()) + ";\n";
}

std::string EntityIDClassGenerator::GenerateSourceFile(const Records& records, const std::string& nameSpace, const std::string& className)
{
    // The preamble includes cstdint because the constants are std::int32_t.
    std::string text = "#pragma once\n\n#include <cstdint>\n\n// Generated from the RPG content: each constant is the ID of the record it is named after.\n// Saves refer to these ids; never renumber them.\n\n";
    GenerateNameSpaceAndClass(text, records, nameSpace, className);
    return text;
}

} // namespace Korrin::RPG
