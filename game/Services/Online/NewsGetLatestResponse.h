/*
 * Carries news items without fixing their layout, beside the backend's own result flag.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/json/JsonFields.h"

namespace DragRacing::Services::Online::DTO {

// The latest news items, carried as untyped values.
struct NewsGetLatestResponse {
    // OnlineService doesn't test this flag; the caller does that before using the list.
    bool success = false;
    std::string errorText;
    // Items keep whatever JSON type they came with, so code that uses them must check it.
    std::vector<nlohmann::ordered_json> news;
};

inline void to_json(nlohmann::ordered_json& j, const NewsGetLatestResponse& r)
{
    j = nlohmann::ordered_json::object();
    Engine::JsonFields::Put(j, "success", r.success);
    Engine::JsonFields::Put(j, "errorText", r.errorText);
    j["news"] = r.news;
}

inline void from_json(const nlohmann::ordered_json& j, NewsGetLatestResponse& r)
{
    Engine::JsonFields::RequireObject(j, "NewsGetLatestResponse");
    Engine::JsonFields::Get(j, "success", r.success);
    Engine::JsonFields::Get(j, "errorText", r.errorText);
    Engine::JsonFields::Get(j, "news", r.news);
}

} // namespace DragRacing::Services::Online::DTO
