#pragma once
// The packaged goal templates of a basketball favourite: points, rebounds,
// assists, blocks or steals over the games he plays.

#include "franchise/PlayerGoalMetadata.h"

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string_view>
#include <vector>

namespace xb {

class BasketPlayerGoalMetadata : public PlayerGoalMetadata {
public:
    enum class GoalType : std::int32_t { POINTS = 0, REBOUNDS = 1, ASSISTS = 2, BLOCKS = 3, STEALS = 4 };
    static constexpr GoalType LAST_TYPE = GoalType::STEALS;

    GoalType Type = GoalType::POINTS;
};

class BasketGoalMetadatas {
public:
    static constexpr const char* RESOURCE_PATH = "Data/basketball/goals";

    // Reads and checks the packaged templates; std::invalid_argument names a
    // malformed one, std::runtime_error an empty catalogue.
    static std::shared_ptr<const BasketGoalMetadatas> Load(std::string_view path = RESOURCE_PATH);
    // Throws as Load does.
    void Validate() const;
    // The templates as the favourite-goal engine keeps them; they share the catalogue's life.
    static SportGoalMetadatas Share(const std::shared_ptr<const BasketGoalMetadatas>& catalogue);

    std::vector<BasketPlayerGoalMetadata> ListGoalMetadatas;
};

void from_json(const nlohmann::json& json, BasketPlayerGoalMetadata& metadata);
void from_json(const nlohmann::json& json, BasketGoalMetadatas& metadatas);

} // namespace xb
