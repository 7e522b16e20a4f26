/*
 * Carries the release time of the latest news together with the backend's own result flag.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/JsonFields.h"

namespace DragRacing::Services::Online::DTO {

// When the latest news was released.
struct NewsGetLatestDateTimeResponse {
    // Separate from the HTTP status: OnlineService hands this record on without looking at the
    // flag, so the caller must check it.
    bool success = false;
    std::string errorText;
    // Kept as text and not parsed here.
    std::string latestReleased;
};

inline void to_json(nlohmann::ordered_json& j, const NewsGetLatestDateTimeResponse& r)
{
    j = nlohmann::ordered_json::object();
    Engine::JsonFields::Put(j, "success", r.success);
    Engine::JsonFields::Put(j, "errorText", r.errorText);
    Engine::JsonFields::Put(j, "latestReleased", r.latestReleased);
}

inline void from_json(const nlohmann::ordered_json& j, NewsGetLatestDateTimeResponse& r)
{
    Engine::JsonFields::RequireObject(j, "NewsGetLatestDateTimeResponse");
    Engine::JsonFields::Get(j, "success", r.success);
    Engine::JsonFields::Get(j, "errorText", r.errorText);
    Engine::JsonFields::Get(j, "latestReleased", r.latestReleased);
}

} // namespace DragRacing::Services::Online::DTO
