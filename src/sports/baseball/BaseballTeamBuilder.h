#pragma once
// Filling and changing a baseball roster: a whole generated team for a new
// league, a free-agent pool or a school team; the top-up to the roster
// minimum with scrub players; random players, generation and college
// contracts; releases and the paid position change.

#include "sports/baseball/BaseballRosters.h"
#include "sports/baseball/BaseballTeam.h"
#include "sports/baseball/PlayerNames.h"

#include <memory>
#include <string>
#include <vector>

namespace xb {

class SeasonConfig;

class BaseballTeamBuilder {
public:
    static constexpr int GENERATED_BATTERS = 14;
    static constexpr int GENERATED_PITCHERS = 9;
    static constexpr int GENERATED_STARTERS = 5;
    static constexpr int COLLEGE_FREE_AGENTS_PLAYERS = 40;
    static constexpr int STARTERS_CEILING = 4;
    static constexpr int COLLEGE_FREE_AGENTS_STARTERS_CEILING = 20;
    static constexpr double MIN_GENERATED_MONEY = 150;
    static constexpr double GENERATED_MONEY_ABOVE_PAYROLL = 5;
    static constexpr double GENERATION_CONTRACT_CAP = 25;
    static constexpr int SCRUB_COLLEGE_AGE = 21;

    // Fills the team up to 14 batters and 9 pitchers (40 and 40 in the
    // free-agents team of a college league), first with the real players of its
    // city unless random rosters are asked for; then sets its money and tops it
    // up to the roster minimum. The maps and the configuration may be missing.
    static void GenerateTeam(BaseballTeam& team, const PlayerNames& names,
                             const BattersByCity* existingBatters, const PitchersByCity* existingPitchers,
                             bool useRandomRoster, const SeasonConfig* seasonConfig);
    // Copies of the real players of the team's city, with generation contracts.
    static void AddExistingPlayersToTeam(BaseballTeam& team, const BattersByCity* existingBatters,
                                         const PitchersByCity* existingPitchers);

    // A batter at BaseballBatter::POSITIONS[positionIndex] ("SS" past the table).
    static std::shared_ptr<BaseballBatter> AddRandombatter(BaseballTeam& team, const PlayerNames& names,
                                                           int positionIndex, int level, double coeff);
    // The same at a random level with the level's own coefficient.
    static std::shared_ptr<BaseballBatter> AddRandomBatter(BaseballTeam& team, const PlayerNames& names,
                                                           int positionIndex);
    static std::shared_ptr<BaseballPitcher> AddRandomPitcher(BaseballTeam& team, const PlayerNames& names,
                                                             bool isStarter);
    static std::shared_ptr<BaseballPitcher> AddRandomPitcher(BaseballTeam& team, const PlayerNames& names,
                                                             bool isStarter, int level, double coeff);
    // A pitcher or a batter on a fair coin, at a random level.
    static std::shared_ptr<BaseballPlayer> AddRandomPlayer(BaseballTeam& team, const PlayerNames& names);

    // His price (none for a rookie), at most 25.
    static void AddContractToPlayerAtTeamGen(SportsPlayer& player);
    // One year, the level's years for elite and all-star players, maybe one more.
    static void AddContractToPlayerAtTeamGen(SportsPlayer& player, double contractPrice);
    // A rookie of 18 to 21 signed until he is 22, for the same money.
    static void GivePlayerACollegeContract(SportsPlayer& player, bool isFreeAgentTeam);

    // Scrubs up to 12 batters, 4 active starters and 2 relievers; returns them.
    static std::vector<std::shared_ptr<BaseballPlayer>>
    FillEmptyPlayerSpots(BaseballTeam& team, const PlayerNames& names, bool isCollegeMode);

    static void addNewPitcher(BaseballTeam& team, const std::shared_ptr<BaseballPitcher>& pitcher);
    static void releasePlayer(BaseballTeam& team, const std::shared_ptr<BaseballPlayer>& player);
    static void UpdatePlayers(BaseballTeam& team, std::vector<std::shared_ptr<BaseballBatter>> listBatters,
                              std::vector<std::shared_ptr<BaseballPitcher>> listPitchers);
    // Paid in training points, which must exceed the price; a batter who already
    // used his one change, or already prefers the position, changes nothing.
    static void ChangeBatterPosition(BaseballTeam& team, BaseballBatter& batter,
                                     const std::string& newPosition);
};

} // namespace xb
