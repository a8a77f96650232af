#pragma once
// One game of football between two teams, played snap by snap to a final
// score without any live presentation. The game keeps the state of the field,
// resolves each snap with the duels of FootballGameHelper, writes the players'
// season counters in place and collects what the box score, the play memory
// and the training need. Every event is told to a commentary sink.
//
// The distance to the goal stays within 1..99: a sack cannot push the offence
// behind its own goal line, so a change of possession never hands the other
// side a touchdown for nothing.

#include "sports/football/FootballGameConfig.h"
#include "sports/football/FootballGameConsts.h"
#include "sports/football/FootballGameStats.h"
#include "sports/football/FootballLineup.h"
#include "sports/football/FootballStrategyContext.h"
#include "sports/football/FootballTeam.h"
#include "sports/football/GameDriveResult.h"

#include <array>
#include <cereal/types/map.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace xb {

class ChallengesEngine;
class FootballRushingCurve;
class IAnalyticsSender;
class IFootballOnFieldPersonaEngine;
class ISkillBonusSource;

class FootballGame {
public:
    using Players = std::vector<std::shared_ptr<FootballPlayer>>;
    using StatMap = std::map<int, int>;
    using YardsMap = std::map<std::string, int>;
    using GameLines = std::map<std::string, FootballGameStats>;

    static constexpr int TURN_HOME_TEAM = 0;
    static constexpr int TURN_AWAY_TEAM = 1;
    static constexpr int GAME_STAT_PASSING_YARDS = 0;
    static constexpr int GAME_STAT_RUSHING_YARDS = 1;
    static constexpr int GAME_STAT_PASSING_PLAYS = 2;
    static constexpr int GAME_STAT_RUSHING_PLAYS = 3;
    static constexpr int GAME_STAT_OTHER_PLAYS = 4;
    static constexpr int DRIVE_DURATION = 9;
    static constexpr int DRIVE_DURATION_SHORT = 6;
    static constexpr int FIRST_DOWN_DISTANCE = 10;
    static constexpr int MIN_DISTANCE_TO_GOAL = 1;
    static constexpr int MAX_DISTANCE_TO_GOAL = 99;
    // The remote difficulty factor is kept within this many points either way.
    static constexpr int MAX_DIFFICULTY_FACTOR = 10;
    static constexpr const char* DIFFICULTY_FACTOR_KEY = "firebase_xf23_difficulty_factor";

    // What the game reads beside the teams; none of it is saved. Without a
    // curve it reads the packaged one; without the others the skills give no
    // bonus, no challenge moves and the difficulty factor is 0.
    struct Engines {
        const ISkillBonusSource* skills = nullptr;
        ChallengesEngine* challenges = nullptr;
        IAnalyticsSender* analytics = nullptr;
        const FootballRushingCurve* rushingCurve = nullptr;
    };

    // An empty game, to be filled by a load.
    FootballGame() = default;
    // The home side has the first possession, 65 yards from the goal.
    FootballGame(std::shared_ptr<FootballTeam> homeTeam, std::shared_ptr<FootballTeam> visitorTeam);

    void SetGameConfig(const FootballGameConfig& config) { GameConfig = config; }
    void AttachEngines(Engines engines) { engines_ = engines; }

    // Plays one snap. An offence or defence without players on the field is
    // std::invalid_argument.
    GameDriveResult playNextAction(IFootballOnFieldPersonaEngine& personaEngine,
                                   const FootballGameStrategy& offenceStrategy,
                                   const FootballGameStrategy& defenceStrategy);
    // The same for plays whose numbers of FootballPlayIds the caller knows already.
    GameDriveResult playNextAction(IFootballOnFieldPersonaEngine& personaEngine,
                                   const FootballGameStrategy& offenceStrategy, int offenceNumber,
                                   const FootballGameStrategy& defenceStrategy, int defenceNumber);

    FootballTeam& currentOffenseTeam() const {
        return currentTurn == TURN_HOME_TEAM ? *homeTeam : *visitorTeam;
    }
    FootballTeam& currentDefenseTeam() const {
        return currentTurn == TURN_HOME_TEAM ? *visitorTeam : *homeTeam;
    }
    // The visitor on equal scores.
    FootballTeam& WinnerTeam() const { return homeTeamScore > visitorTeamScore ? *homeTeam : *visitorTeam; }
    FootballTeam& LoserTeam() const { return homeTeamScore > visitorTeamScore ? *visitorTeam : *homeTeam; }
    int winnerScore() const { return std::max(homeTeamScore, visitorTeamScore); }
    int loserScore() const { return std::min(homeTeamScore, visitorTeamScore); }
    int QuarterProgress() const;

    // Created with zeros on first use.
    FootballGameStats& GetGameStatsByPlayerId(const std::string& playerId, bool isHome);
    StatMap& getTeamStats(const FootballTeam& team);
    FootballTeam& getPlayerTeam(const FootballTeam& team) const { return getPlayerTeam(team.Id); }
    FootballTeam& getPlayerTeam(const std::string& teamId) const;
    FootballTeam& getNonPlayerTeam(const FootballTeam& playerTeam) const;
    static FootballPlayer* getBestReceiver(const Players& players, const FootballGameStrategy& strategy);
    // The last defender when the index is past the end.
    static FootballPlayer* getDefenderAtIndex(const Players& defenders, std::size_t index) {
        if (defenders.empty()) return nullptr;
        return (index < defenders.size() ? defenders[index] : defenders.back()).get();
    }

    void turnover(IFootballOnFieldPersonaEngine& personaEngine);
    // Inline, as every snap adds its seconds: only the end of a quarter is out of line.
    void AddSecondsPlayed(int seconds) {
        SecondsPlayed += seconds;
        if (SecondsPlayed >= FootballGameConsts::QUARTER_DURATION) EndQuarter();
    }
    // A game its driver gave up on ends 3-0 for the home side, closed once.
    void onImpossibleGameSimulated();
    // No substitution happens during a game.
    bool replacePlayer(const FootballTeam&, const FootballPlayer&, int) { return false; }
    void DebugLog(const std::string&) {}

    std::shared_ptr<FootballTeam> homeTeam;
    std::shared_ptr<FootballTeam> visitorTeam;
    int currentTurn = TURN_HOME_TEAM;
    int startTurn = TURN_HOME_TEAM;
    int homeTeamScore = 0;
    int visitorTeamScore = 0;
    bool isFinished = false;
    // 1..4, then -1, 0, 1 .. in overtime.
    int currentQuarter = 1;
    int SecondsPlayed = 0;
    bool isOvertime = false;
    // The down, 0..3.
    int driveNumber = 0;
    int driveDistance = 10;
    int distanceToGoal = 65;
    StatMap homeTeamStats;
    StatMap visitorTeamStats;
    // Each side's list holds both plays of the snaps it had the ball in.
    std::vector<FootballStrategyContext> HomeStrategiesResults;
    std::vector<FootballStrategyContext> VisitorStrategiesResults;
    // Yards credited while each side had the ball, its opponents' tacklers included.
    YardsMap HomeMapPlayerIdAndYards;
    YardsMap VisitorMapPlayerIdAndYards;
    GameLines MapHomePlayerAndStats;
    GameLines MapVisitorPlayerAndStats;
    int HomeTrainingPointsBonus = 0;
    int VisitorTrainingPointsBonus = 0;
    FootballGameConfig GameConfig;
    std::string CoachTeamId;

    template <class Archive> void serialize(Archive& ar) {
        ar(homeTeam, visitorTeam, currentTurn, startTurn, homeTeamScore, visitorTeamScore, isFinished,
           currentQuarter, SecondsPlayed, isOvertime, driveNumber, driveDistance, distanceToGoal,
           homeTeamStats, visitorTeamStats, HomeStrategiesResults, VisitorStrategiesResults,
           HomeMapPlayerIdAndYards, VisitorMapPlayerIdAndYards, MapHomePlayerAndStats,
           MapVisitorPlayerAndStats, HomeTrainingPointsBonus, VisitorTrainingPointsBonus, GameConfig,
           CoachTeamId);
        if constexpr (Archive::is_loading::value) {
            entries_ = {};
            lineDuels_ = {};
            homeLineup_.reset();
            visitorLineup_.reset();
            placePicks_ = {};
        }
    }

private:
    // The map entries a side has credited players with, found by the player's
    // address rather than by his id, in a small table hashed by the address;
    // the maps own the entries and never move them. A copy starts afresh, as
    // its entries live in its own maps.
    template <class Value, std::size_t SLOTS> class PlayerEntries {
    public:
        PlayerEntries() = default;
        PlayerEntries(const PlayerEntries&) {}
        PlayerEntries& operator=(const PlayerEntries&) {
            slots_ = {};
            return *this;
        }
        template <class Map> Value& In(Map& map, const FootballPlayer& player) {
            const auto address = reinterpret_cast<std::uintptr_t>(&player);
            std::size_t place =
                static_cast<std::size_t>((address >> 4) * 0x9E3779B97F4A7C15ull >> 40) % SLOTS;
            for (std::size_t probe = 0; probe < SLOTS; ++probe, place = (place + 1) % SLOTS) {
                auto& [owner, value] = slots_[place];
                if (owner == &player) return *value;
                if (!owner) {
                    owner = &player;
                    value = &map[player.Id];
                    return *value;
                }
            }
            // A full table, which a game's few players never fill.
            return map[player.Id];
        }

    private:
        std::array<std::pair<const FootballPlayer*, Value*>, SLOTS> slots_{};
    };
    // The same for the team statistics, by key; a copy starts afresh.
    class StatEntries {
    public:
        StatEntries() = default;
        StatEntries(const StatEntries&) {}
        StatEntries& operator=(const StatEntries&) {
            found_ = {};
            return *this;
        }
        int& In(StatMap& map, int key) {
            if (key < 0 || key > GAME_STAT_OTHER_PLAYS) return map[key];
            int*& value = found_[static_cast<std::size_t>(key)];
            if (!value) value = &map[key];
            return *value;
        }

    private:
        std::array<int*, GAME_STAT_OTHER_PLAYS + 1> found_{};
    };
    struct SideEntries {
        // Room for both teams' players, and for the few passers and runners with a line.
        PlayerEntries<int, 128> yards;
        PlayerEntries<FootballGameStats, 16> lines;
        StatEntries stats;
    };

    using Lineup = FootballLineup;
    // For the side on offence, each pair's chance that the rusher beats his
    // blocker on a run and on a pass, before the counter: the ratings and
    // injuries it reads stay as they are through a game.
    struct LineDuels {
        std::vector<int> running;
        std::vector<int> passing;
    };
    // The state of the field before the snap, and who had the ball.
    struct Snap {
        IFootballOnFieldPersonaEngine& persona;
        const FootballGameStrategy& offencePlay;
        const FootballGameStrategy& defencePlay;
        int offenceNumber;
        int defenceNumber;
        FootballTeam& offence;
        FootballTeam& defence;
        const Lineup& attack;
        const Lineup& cover;
        int turn;
        int distanceToGoal;
        int driveNumber;
        int driveDistance;
        bool countered = false;
    };

    // Inline, as every snap asks for both lineups and the line's duels: only the first builds them.
    const Lineup& LineupOf(int turn) {
        const auto& lineup = turn == TURN_HOME_TEAM ? homeLineup_ : visitorLineup_;
        if (lineup) [[likely]]
            return *lineup;
        return BuildLineup(turn);
    }
    const LineDuels& LineDuelsOf(int turn) {
        const auto& duels = lineDuels_[turn == TURN_HOME_TEAM ? 0 : 1];
        if (duels) [[likely]]
            return *duels;
        return BuildLineDuels(turn);
    }
    const Lineup& BuildLineup(int turn);
    const LineDuels& BuildLineDuels(int turn);

    GameDriveResult KickFieldGoal(Snap& snap);
    GameDriveResult Punt(Snap& snap);
    GameDriveResult Sack(Snap& snap, FootballPlayer& quarterback, const Players& sackers);
    GameDriveResult Run(Snap& snap, FootballPlayer& quarterback);
    GameDriveResult Pass(Snap& snap, FootballPlayer& quarterback, int malus);
    GameDriveResult Catch(Snap& snap, FootballPlayer& quarterback, FootballPlayer& receiver,
                          FootballPlayer& defender, int yards);
    // The places in the defensive front of the rushers who beat their blocker.
    std::span<const std::uint32_t> LinePlay(const Snap& snap);
    int RunAdjustments(const Snap& snap, const FootballPlayer& quarterback) const;
    int PassMalus(const Snap& snap, const FootballPlayer& quarterback, int malus);

    bool IncreaseDriveCounter(IFootballOnFieldPersonaEngine& persona, int yards, bool isShortPlay);
    void EndQuarter();
    void StartNextTurn(IFootballOnFieldPersonaEngine& persona, bool reinitDistance);
    static int NewStartingDistance();
    void IncreaseCurrentTeamScore(int points);
    void CloseGame();
    void ApplyCoachingBonus(const FootballTeam& team);

    // The result of the snap's offensive or defensive play.
    void AddStrategyResult(const Snap& snap, bool isOffence, bool isSuccess);
    void addYardsStatsForPlayer(const Snap& snap, const FootballPlayer& player, int yards);
    void AddTrainingPoints(const Snap& snap, bool toOffence, const FootballPlayer& player, int points);
    FootballGameStats& LineOf(const Snap& snap, const FootballPlayer& player);
    void IncrementStat(int turn, int key, int amount);

    bool IsCoachTeam(const FootballTeam& team) const {
        return !CoachTeamId.empty() && team.Id == CoachTeamId;
    }
    int SkillBonus(const FootballPlayer& player, int skill) const;
    // Read once, so a changing remote value cannot tilt one game both ways. Inline, as
    // runs and catches ask for it: only the first read is out of line.
    int DifficultyFactor() {
        if (difficultyFactor_) [[likely]]
            return *difficultyFactor_;
        return ReadDifficultyFactor();
    }
    int ReadDifficultyFactor();
    const FootballRushingCurve& RushingCurve() {
        if (engines_.rushingCurve) [[likely]]
            return *engines_.rushingCurve;
        return PackagedRushingCurve();
    }
    const FootballRushingCurve& PackagedRushingCurve();

    Engines engines_;
    std::optional<int> difficultyFactor_;
    std::shared_ptr<const Lineup> homeLineup_;
    std::shared_ptr<const Lineup> visitorLineup_;
    std::array<std::optional<LineDuels>, 2> lineDuels_;
    // The lists of the two lineups' places the snaps' random picks choose among.
    FootballPlacePicks placePicks_;
    std::array<SideEntries, 2> entries_;
    // Kept from snap to snap, so that a snap allocates nothing. Not of std::size_t, the
    // random engine's index type: a store of that type would make the line's loop reload the engine.
    std::vector<std::uint32_t> passRushers_;
    Players sackers_;
};

} // namespace xb
