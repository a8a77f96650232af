#pragma once
// The school championship of one year: school teams, the coach's first, that
// all play every regular-season day, then a first round of four and a final.
// It adds the coach's school data, the year's free agents, the graduates
// waiting for the league's draft and the newspaper page of the last season.

#include "careers/HighSchoolCoachTeam.h"
#include "careers/HighSchoolPlayer.h"
#include "sports/baseball/BaseballWorldCup.h"

#include <cereal/types/base_class.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class BaseballPlayer;
class HighSchoolMetadatas;
class IPostmanEngine;

class HighSchoolSeason : public BaseballWorldCup {
public:
    static constexpr int TEAM_BATTERS = 12;
    static constexpr int TEAM_STARTERS = 4;
    static constexpr int TEAM_RELIEVERS = 2;
    static constexpr int MIN_AGE = 16;
    static constexpr int FILLED_PLAYER_AGE = 18;
    static constexpr int LAST_DRAFTABLE_AGE = 23;
    static constexpr int GRADUATE_KEY_SPREAD = 5;
    static constexpr int STARTER_CHANCE = 60;

    HighSchoolSeason() { CoachedContinentIdByPlayer = -1; }

    // The tuning the rules read; not saved, set by the engine on every load.
    std::shared_ptr<const HighSchoolMetadatas> Metadatas;

    // The school teams of a new championship; the arguments are not read.
    void GenerateTeams(BaseballSeason& season, const ScoutingMetadata& scoutingMetadata) override;
    std::shared_ptr<BaseballTeam> GenerateTeamWithCity(const std::string& city, bool isGeneratingPlayers);
    void GenerateGameDays() override;
    void GenerateCurrentDayGames() override;
    void FinishWorldCup(Season& season, IPersonaEngine* personaEngine,
                        IPostmanEngine* postmanEngine) override;
    bool IsWorldCup() const override { return false; }

    std::shared_ptr<BaseballTeam> GetCoachTeam() const;
    std::shared_ptr<SportsTeamStats> GetCoachTeamStats() const;
    // By win percentage, best first, ties in team order.
    std::vector<std::shared_ptr<BaseballTeam>> GetStandings() const;
    // Whether the current day has a game of the coach's team.
    std::shared_ptr<BaseballGameScore> GetCoachGameOfCurrentDay() const;

    std::string ReplaceEndSeasonText(const std::string& text, const BaseballTeam& coachTeam,
                                     const SportsTeamStats& teamStats) const;
    // The new school year, at every change of the main season.
    void RestartCompetition(const SportsTeam& coachTeam, IPostmanEngine* postmanEngine);
    // Completes the coach's roster to 12 batters, 4 starters and 2 relievers.
    void FillCoachHighSchoolTeam(BaseballTeam& playerTeam, bool shouldBeScrubs);
    void GenerateFreeAgents(int budget);
    std::shared_ptr<BaseballPlayer> GenerateSportsPlayerFromHsPlayer(HighSchoolPlayer& hsPlayer, int position,
                                                                     bool isBatter, bool isStarter) const;
    std::shared_ptr<HighSchoolPlayer> GetFreeAgentRecord(const std::string& playerId) const;

    std::string CoachTeamId;
    std::shared_ptr<::xb::CoachHighSchoolTeam> CoachHighSchoolTeam =
        std::make_shared<::xb::CoachHighSchoolTeam>();
    std::vector<std::shared_ptr<BaseballPlayer>> ListFreeAgents;
    std::vector<std::shared_ptr<HighSchoolPlayer>> ListFreeAgentsHighSchoolData;
    std::vector<std::shared_ptr<BaseballPlayer>> ListPlayersGoingToUniversity;
    std::string SeasonEndResultTitle;
    std::string SeasonEndResultText;
    std::string SeasonEndMiscNewsTitle;
    std::string SeasonEndMiscNewsText;

    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<BaseballWorldCup>(this), CoachTeamId, CoachHighSchoolTeam, ListFreeAgents,
           ListFreeAgentsHighSchoolData, ListPlayersGoingToUniversity, SeasonEndResultTitle,
           SeasonEndResultText, SeasonEndMiscNewsTitle, SeasonEndMiscNewsText);
    }

private:
    const HighSchoolMetadatas& Tuning() const;
    ::xb::CoachHighSchoolTeam& CoachData();
    void WriteNewspaper();
    // The leavers bound for college: best rated first, the coach's maybe forced in.
    int SendLeaversToCollege(const std::vector<std::shared_ptr<SportsPlayer>>& leavers,
                             const std::vector<std::string>& coachPlayerIds);
};

} // namespace xb
