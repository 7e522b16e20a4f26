/*
 * Turns each analytics event into a JSON line at the moment it is logged, and holds the lines in
 * memory until Flush appends them to the file. LogEvent itself never touches the disk. The
 * sequence starts at 1 for each object, so a file that several runs append to repeats numbers.
 */
#include "engine/platform/JsonLinesAnalyticsSdk.h"

#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Async.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace Engine {

JsonLinesAnalyticsSdk::JsonLinesAnalyticsSdk(std::filesystem::path file) : _file(std::move(file)) {}

JsonLinesAnalyticsSdk::~JsonLinesAnalyticsSdk() { Flush(); }

void JsonLinesAnalyticsSdk::CheckAndFixDependenciesAsync(std::function<void(AnalyticsDependencyStatus)> continuation)
{
    if (!continuation) return;
    Detail::PostToMainLoop([continuation] { continuation(AnalyticsDependencyStatus::Available); });
}

void JsonLinesAnalyticsSdk::LogEvent(const std::string& name, const std::vector<AnalyticsSdkParameter>& parameters)
{
    _events.push_back({name, parameters});
    // The ordered type keeps members in the order they are added, so each line starts with seq.
    nlohmann::ordered_json line;
    line["seq"] = ++_sequence;
    // Without a current runtime the clock is not asked, and a default DateTime is written.
    line["utc"] = (Runtime::TryCurrent() ? Time::UtcNow() : DateTime()).ToIso8601();
    line["name"] = name;
    auto list = nlohmann::ordered_json::array();
    for (const auto& parameter : parameters) {
        nlohmann::ordered_json entry;
        entry["name"] = parameter.Name;
        if (const auto* text = std::get_if<std::string>(&parameter.Value)) {
            entry["type"] = "string";
            entry["value"] = *text;
        } else if (const auto* number = std::get_if<std::int64_t>(&parameter.Value)) {
            entry["type"] = "long";
            entry["value"] = *number;
        } else {
            entry["type"] = "double";
            entry["value"] = std::get<double>(parameter.Value);
        }
        list.push_back(std::move(entry));
    }
    line["parameters"] = std::move(list);
    // Invalid UTF-8 in a name is replaced rather than losing the event.
    _pendingLines.push_back(line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
}

void JsonLinesAnalyticsSdk::Flush()
{
    // With nothing buffered, neither the folder nor the file is created.
    if (_pendingLines.empty()) return;
    std::error_code ec;
    // The error code is not checked: if the folder is really missing, opening the file fails and
    // the test below catches it.
    std::filesystem::create_directories(_file.parent_path(), ec);
    std::ofstream out(_file, std::ios::app | std::ios::binary);
    for (const auto& line : _pendingLines) out << line << '\n';
    out.flush();
    if (!out) {
        Log::Warning("[Analytics] Could not write " + _file.string() + "; the events stay buffered.");
        return;
    }
    // Reached only after a good flush; until then the next Flush tries the same lines again.
    _pendingLines.clear();
}

} // namespace Engine
