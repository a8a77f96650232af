#pragma once
// The packaged street teams a user's starters can play to 21: the user's own
// bench, random league players, random league stars or a fixed five of
// legends. An opponent is a throw-away team of five, in no league.

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace xb {

class BasketballSeason;
class BasketballTeam;

struct BlacktopTeam {
    enum class TeamType : std::int32_t { BENCH = 0, RANDOM = 1, RANDOM_STARS = 2, LEGENDS = 3 };
    static constexpr int TYPES = 4;

    int Id = 0;
    std::string Name;
    std::string City;
    std::string Description;
    TeamType Type = TeamType::BENCH;
    std::string Image;
    // Unique ids of packaged legends.
    std::vector<std::string> ListLegendIds;
    std::string TeamColor;
};

class BlacktopTeams {
public:
    static constexpr const char* RESOURCE_PATH = "Data/basketball/blacktop_teams";
    static constexpr int STREET_PLAYERS = 5;
    static constexpr const char* LEAGUE_COLOR = "#FF5722";

    // std::invalid_argument for a malformed template.
    static BlacktopTeams Load(std::string_view path = RESOURCE_PATH);

    const BlacktopTeam* GetTeamById(int id) const;
    // Five players in floor order, or none when the template cannot field
    // five: a street game needs five a side.
    static std::shared_ptr<BasketballTeam> CreateBlacktopTeam(const BasketballSeason& season,
                                                              const BasketballTeam& coachTeam,
                                                              const BlacktopTeam& blacktopTeam);

    std::vector<BlacktopTeam> ListTeams;
};

void from_json(const nlohmann::json& json, BlacktopTeam& team);
void from_json(const nlohmann::json& json, BlacktopTeams& teams);

} // namespace xb
