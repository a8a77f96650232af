#pragma once
// A computer team of the farm league, with the record of its season and a
// coach skill that shifts its chances against the other computer teams.

#include <cereal/types/string.hpp>
#include <cstdint>
#include <string>

namespace xb {

class AiMinorTeam {
public:
    static constexpr int MIN_COACH_SKILL = -10;
    static constexpr int MAX_COACH_SKILL = 10;

    AiMinorTeam();

    void GenerateCoachSkill();
    void OnGamePlayed(bool isWin);
    // A new season: no games played and a newly drawn coach skill.
    void UpgradeTeamAfterSeason();
    double GetWinPercentage() const;
    std::string GetTeamName() const { return "The " + City + " " + Name; }

    std::string Id;
    std::string Name;
    std::string City;
    std::string Color;
    std::string Logo;
    std::string CoachName;
    std::int32_t Wins = 0;
    std::int32_t Loses = 0;
    // Each point shifts its win chance in computer games by one percent.
    std::int32_t CoachSkill = 0;

    template <class Archive> void serialize(Archive& ar) {
        ar(Id, Name, City, Color, Logo, CoachName, Wins, Loses, CoachSkill);
    }
};

} // namespace xb
