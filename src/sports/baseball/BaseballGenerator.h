#pragma once
// A new save's baseball league, built in one call when the user confirms the
// team: the user's team and the computer teams with their rosters, cities and
// names from the packaged catalogue, the options of the save (scenario rosters,
// a custom roster document, women's league, fantasy draft, college mode,
// payroll limits), the free-agent pool, the regular-season calendar, and the
// neighbouring engines' records of a new save. Also the random players a
// yearly draft class is drawn from.

#include "model/TeamData.h"
#include "sports/baseball/BaseballCustomRoster.h"
#include "sports/baseball/BaseballRosters.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballSeasonConfig.h"
#include "sports/baseball/INewLeagueEngines.h"
#include "sports/baseball/PlayerNames.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class BaseballGenerator {
public:
    static constexpr int CREATION_META_ID = 23;
    static constexpr int COMPUTER_TEAMS = 29;
    static constexpr int SMALL_LEAGUE_COMPUTER_TEAMS = 14;
    static constexpr int FANTASY_DRAFT_ROSTER_SIZE = 26;
    static constexpr double GOD_MODE_MONEY = 300;
    static constexpr double EPIC_TIERS_MAX_MONEY = 120;
    static constexpr double COLLEGE_MAX_MONEY = 140;
    static constexpr float STARTERS_SHARE = 0.66f;
    static inline const std::vector<std::string> STADIUM_NAME_FORMATS = {"{0} Park", "{0} Stadium",
                                                                         "{0} Field"};

    // What the save's scenario asks of the rosters.
    struct ScenarioRosters {
        // A packaged scenario roster ("Data/Scenarios/batters_" + it); empty for none.
        std::string RosterToUse;
        // The scenario takes its rosters from a custom roster document.
        bool IsModdedConfig = false;
    };

    // What a new league is drawn from besides its options.
    struct LeagueSources {
        PlayerNames names;
        std::shared_ptr<const TeamData> teamData;
        BattersByCity existingBatters;
        PitchersByCity existingPitchers;
        // The scenario the options name, when the scenario catalogue has it.
        std::optional<ScenarioRosters> scenario;
        // None leaves the neighbouring engines' records of a new save undone (logged).
        std::shared_ptr<INewLeagueEngines> engines;
    };

    // The packaged names, the hub's team catalogue and the packaged real rosters
    // when the build ships them; no scenario and no engines.
    static LeagueSources PackagedSources();

    // `listSelectedCustomizedTeams` is not read; `scenarioModData` may be none.
    // Throws std::runtime_error, building nothing, when the catalogue lacks the
    // cities or team names the league needs.
    static std::shared_ptr<BaseballSeason>
    CreateNewSeason(std::shared_ptr<BaseballTeam> playerTeam,
                    const std::vector<int>& listSelectedCustomizedTeams,
                    std::shared_ptr<BaseballSeasonConfig> seasonConfig,
                    const BaseballCustomRoster* scenarioModData, const LeagueSources& sources);

    // The cities of the computer teams in team order: per conference a third of
    // the league, the user's conference one fewer, then the alternate cities
    // when those fall short. The list argument is not read.
    static std::vector<City> GetShuffledListCities(const TeamData& teamData, const SportsTeam& playerTeam,
                                                   const std::vector<int>& listSelectedCustomizedTeams,
                                                   int teamsCount);
    // Logo and custom logo address of the document's team, each when longer
    // than one character; the address only when it is an accepted picture address.
    static void ApplyCustomModLogoToTeam(BaseballTeam& newTeam, const BaseballCustomRosterTeam& teamModData);
    static void UpdateTeamWithCollegeData(BaseballTeam& team, const TeamData& teamData);
    // Deals every player out again over the teams, then fills and organises each roster.
    static void PlayFantasyDraftClass(BaseballSeason& season, const PlayerNames& names);
    // The regular season: a pair of days for day 1, 3, 5 ... below DaysInSeason.
    static void GenerateDaysForSeason(BaseballSeason& season);

    // Random players of a draft class.
    static std::vector<std::shared_ptr<BaseballBatter>> GenerateListBatters(int battersCount, int level,
                                                                            const PlayerNames& names);
    // The first two thirds are relievers, the rest starters.
    static std::vector<std::shared_ptr<BaseballPitcher>> GenerateListPitchers(int pitchersCount, int level,
                                                                              const PlayerNames& names);
    // "#" and six hexadecimal digits, a missing "#" put in front; none otherwise.
    static std::optional<std::string> NormalizeColor(const std::string& color);
};

} // namespace xb
