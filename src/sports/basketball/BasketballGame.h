#pragma once
// One basketball game, played action by action: a steal attempt or a shot by
// the ball handler, 3 s of clock each and 8 s more for every new possession,
// four quarters of 540 s and overtime periods until one ends with a leader.
// A street game plays one period to 21 on copies of the players, so nothing
// of the league moves. The user's fields (coach team, difficulty, manual
// substitutions, challenges) are set by a live host and never saved.

#include "sports/basketball/BasketGameConfig.h"
#include "sports/basketball/BasketGameConsts.h"
#include "sports/basketball/BasketGameStats.h"
#include "sports/basketball/BasketballGameHelper.h"
#include "sports/basketball/BasketballGameStrategy.h"
#include "sports/basketball/BasketballTeam.h"

#include <algorithm>
#include <array>
#include <cereal/types/map.hpp>
#include <cereal/types/memory.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/vector.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace xb {

class BasketballGameStrategies;
class ChallengesEngine;
class IOnCourtPersonaEngine;

class BasketballGame {
public:
    enum class GameTurn : std::int32_t { HomeTeam = 0, VisitorTeam = 1 };
    using Players = BasketballTeam::Players;
    using StatsMap = std::map<std::string, std::shared_ptr<BasketGameStats>>;

    static constexpr double ACTION_DURATION = 3.0;
    static constexpr double NEXT_TURN_DURATION = 8.0;
    static constexpr int TIMEOUTS_START_NUMBER = BasketGameConsts::TIMEOUTS_START_NUMBER;
    static constexpr int BLACKTOP_PTS = 21;
    static constexpr double MIN_TIME_FOR_TIMEOUT_PLAYERS = 180.0;
    static constexpr double ASSISTED_SHOT_PERCENTAGE = BasketGameConsts::ASSISTED_SHOT_PERCENTAGE;
    static constexpr double STARTERS_RETURN_SECONDS = 320.0;
    static constexpr int OVERTIME_QUARTER = 5;

    // For loading a saved game.
    BasketballGame() = default;
    // Both rosters hold at least five players. A street game plays on copies
    // of both teams. Without a catalogue the data container's is read.
    BasketballGame(std::shared_ptr<BasketballTeam> homeTeam, std::shared_ptr<BasketballTeam> visitorTeam,
                   bool isBlacktopMode, bool isMpMode,
                   std::shared_ptr<const BasketballGameStrategies> strategies = nullptr);

    void InitGameConfig(const BasketGameConfig& config);
    // Nothing once the game is closed; the action whose clock closes it is not played.
    void playNextAction(IOnCourtPersonaEngine* engine);

    // Inline: every action reads them several times.
    const Players& OffensePlayers() const {
        return currentTurn == GameTurn::HomeTeam ? HomePlayersOnFloor : VisitorPlayersOnFloor;
    }
    const Players& DefensePlayers() const {
        return currentTurn == GameTurn::HomeTeam ? VisitorPlayersOnFloor : HomePlayersOnFloor;
    }
    const std::shared_ptr<BasketballTeam>& OffenseTeam() const {
        return currentTurn == GameTurn::HomeTeam ? HomeTeam : VisitorTeam;
    }
    const std::shared_ptr<BasketballTeam>& DefenseTeam() const {
        return currentTurn == GameTurn::HomeTeam ? VisitorTeam : HomeTeam;
    }
    int QuarterProgress() const { return static_cast<int>(secondsPlayed) * 100 / QUARTER_SECONDS; }

    // Made on first use, in the map of the side whose roster holds him (the home one for a player on
    // both); a league game makes every roster player's line as it starts.
    BasketGameStats& GetGameStats(const BasketballPlayer& player);
    void IncreaseGameSuccess(const BasketballPlayer& player, int bonus) { GetGameStats(player).GameSuccess += bonus; }

    // A tie names the visitors, as the stored scores do.
    const std::shared_ptr<BasketballTeam>& winnerTeam() const;
    const std::shared_ptr<BasketballTeam>& loserTeam() const;
    int winnerScore() const { return std::max(HomeTeamScore, VisitorTeamScore); }
    int loserScore() const { return std::min(HomeTeamScore, VisitorTeamScore); }

    bool CanAskForTimeout() const { return remainingHomeTimeouts > 0; }
    void AskForTimeout();
    void OnTimeoutDone();
    int GetRemainingTimeouts() const { return remainingHomeTimeouts; }
    double SecondsPlayed() const { return secondsPlayed; }
    int BallOwnerIndex() const { return currentBallOwnerIndex; }

    // The replacement takes the player's floor slot; std::invalid_argument
    // when the player is not on that team's floor.
    void SwapPlayers(const BasketballTeam& team, const BasketballPlayer& player,
                     std::shared_ptr<BasketballPlayer> replacement);
    // The rotation of both teams; with the check, the user's team is spared
    // for a while after its timeout.
    void ReplaceTiredPlayers(bool checkCoachTeamTimeout);
    // The team's next five on the floor.
    Players ReplaceTiredPlayers(const BasketballTeam& team) const;

    // The main or secondary strategy of the offense's attack or of the defense.
    const BasketballGameStrategy& GetStrategy(bool isOffenseTeam, bool isMainStrategy) const;
    // Recomputed only when one of the side's ids has changed; inline, as every action reads several.
    double GetBonusForStrategyType(BasketballGameStrategy::StrategyType type, bool isOffense) const {
        return BonusesOf(isOffense).bonus[static_cast<std::size_t>(type)];
    }

    std::shared_ptr<BasketballTeam> HomeTeam;
    std::shared_ptr<BasketballTeam> VisitorTeam;
    Players HomePlayersOnFloor;
    Players VisitorPlayersOnFloor;
    std::int32_t HomeTeamScore = 0;
    std::int32_t VisitorTeamScore = 0;
    BasketGameConfig GameConfig;
    bool IsFinished = false;
    std::int32_t CurrentQuarter = 1;
    bool IsEasyMode = false;
    bool IsSuperEasyMode = false;
    bool isHardMode = false;
    bool isExtremeMode = false;
    bool HasManualSubsEnabled = false;
    GameTurn currentTurn = GameTurn::HomeTeam;
    std::int32_t remainingHomeTimeouts = TIMEOUTS_START_NUMBER;
    std::int32_t currentBallOwnerIndex = 0;
    std::shared_ptr<BasketballPlayer> assistingPlayer;
    double secondsPlayed = 0;
    bool isInTimeout = false;
    double secondsSinceLastManualTimeout = 0;
    StatsMap homeTeamStats;
    StatsMap visitorTeamStats;
    // Not saved.
    std::optional<std::string> CoachTeamId;
    ChallengesEngine* Challenges = nullptr;
    bool IsBlacktopGame = false;
    bool IsMpgame = false;

    template <class Archive> void serialize(Archive& ar) {
        ar(HomeTeam, VisitorTeam, HomePlayersOnFloor, VisitorPlayersOnFloor, HomeTeamScore, VisitorTeamScore,
           GameConfig, IsFinished, CurrentQuarter, IsEasyMode, IsSuperEasyMode, isHardMode, isExtremeMode,
           HasManualSubsEnabled, currentTurn, remainingHomeTimeouts, currentBallOwnerIndex, assistingPlayer,
           secondsPlayed, isInTimeout, secondsSinceLastManualTimeout, homeTeamStats, visitorTeamStats,
           IsBlacktopGame, IsMpgame);
        if constexpr (Archive::is_loading::value) {
            floorLines = {};
            floorPlayers_ = {};
            benchPlayers = {};
            benchCaps_ = {};
            benchAtCap_ = {};
            ratings_ = {};
            rosterLines_ = {};
            ranksFresh_ = {};
            benchRestOwed_ = 0;
            lineBlock_.reset();
        }
    }

private:
    static constexpr int QUARTER_SECONDS = BasketGameConsts::QUARTER_DURATION;
    static constexpr int SIDES = 2;
    static constexpr int STRATEGY_TYPES = static_cast<int>(BasketballGameStrategy::LAST_TYPE) + 1;

    // A side's bonuses per type, with the ids they were computed from.
    struct SideBonuses {
        std::array<int, 2> ids{-1, -1};
        std::array<double, STRATEGY_TYPES> bonus{};
        // Each bonus / 100, divided once per change: a shot's chances add them, and a division
        // would stand before the shot's every draw.
        std::array<double, STRATEGY_TYPES> percent{};
    };

    // The bonus of every strategy type for the offense or the defense, checked once against the side's ids;
    // an action reading several takes the array once.
    const SideBonuses& BonusesOf(bool isOffense) const {
        const std::size_t side = SideOf(isOffense);
        const auto& team = side == 0 ? *HomeTeam : *VisitorTeam;
        auto& cache = (isOffense ? offenseBonuses_ : defenseBonuses_)[side];
        const std::array<int, 2> ids =
            isOffense ? std::array<int, 2>{team.MainOffenseStrategy, team.SecondaryOffenseStrategy}
                      : std::array<int, 2>{team.MainDefenseStrategy, team.SecondaryDefenseStrategy};
        // A choice made in a timeout changes an id, which the next action sees.
        if (cache.ids != ids) RefreshBonuses(cache, ids, isOffense);
        return cache;
    }
    const BasketballGameStrategies& Strategies() const;
    void RefreshBonuses(SideBonuses& cache, const std::array<int, 2>& ids, bool isOffense) const;
    // The game's own team objects are told apart without comparing ids.
    bool IsHome(const BasketballTeam& team) const {
        return &team == HomeTeam.get() || (&team != VisitorTeam.get() && team.Id == HomeTeam->Id);
    }
    std::size_t SideOf(bool isOffense) const {
        return (currentTurn == GameTurn::HomeTeam) == isOffense ? 0 : 1;
    }
    Players& FloorOf(const BasketballTeam& team) { return IsHome(team) ? HomePlayersOnFloor : VisitorPlayersOnFloor; }
    const Players& FloorOf(const BasketballTeam& team) const {
        return IsHome(team) ? HomePlayersOnFloor : VisitorPlayersOnFloor;
    }
    bool IsCoachTeam(const BasketballTeam& team) const { return CoachTeamId && *CoachTeamId == team.Id; }
    ChallengesEngine* ChallengesFor(const BasketballTeam& team) const {
        return IsCoachTeam(team) ? Challenges : nullptr;
    }
    // A floor ranked for the picks of its assistant and rebounders.
    struct FloorRanks {
        RankedFloor assists;
        RankedFloor offenseRebounds;
        RankedFloor defenseRebounds;
    };
    const FloorRanks& RanksOf(bool home);
    // The game line of a floor slot, found without the id.
    BasketGameStats& FloorLine(bool home, std::size_t slot);
    BasketGameStats& OffenseLine(std::size_t slot) { return FloorLine(currentTurn == GameTurn::HomeTeam, slot); }
    void RefreshFloorLines();
    void RefreshSide(std::size_t side);
    BasketGameStats& AssistantLine();
    void SetFloor(bool home, Players floor);
    // The team's next five into nextFloor_, as places in its roster or floor; false, and nothing
    // to read, while the five on the floor stay, as they mostly do.
    bool NextFloor(const BasketballTeam& team) const;
    // The slot's lines and bench after a player from the roster's place took it from the one leaving;
    // false, with the side left for a rebuild, when the change is more than that swap.
    bool MendSlot(std::size_t side, std::size_t slot, std::size_t place, BasketballPlayer* leaving);
    // The side's lines, bench and rankings after its floor changed.
    void RefreshFloor(bool home);
    std::size_t SlotOf(const Players& floor, const BasketballPlayer& player) const;
    // A rating reads only a player's base values, which no game changes: each is computed once a game.
    // Kept by the side's roster slot, so a rotation finds it without a search.
    // Inline: a rotation asks it for every bench player, and almost always finds it kept.
    int RatingOf(std::size_t side, std::size_t slot, const BasketballPlayer& player) const {
        auto& ratings = ratings_[side];
        if (ratings.size() <= slot) ratings.resize(slot + 1);
        // Another player in the slot, as after a roster change, is rated anew.
        if (ratings[slot].first != &player) [[unlikely]]
            ratings[slot] = {&player, player.GetPlayerRating()};
        return ratings[slot].second;
    }

    // The actions draw from the engine fetched once by the action or possession: no game reseeds
    // within one, and each check of the engine stood before its draws.
    void AddSecondsPlayed(double seconds, MersenneTwister64& rng);
    // Gives both benches the rest of the clock steps since the last call.
    void RestBench();
    void EndQuarter();
    void CloseGame();
    void PlayStealAction(std::size_t handlerSlot, std::size_t defenderSlot, IOnCourtPersonaEngine* engine,
                         MersenneTwister64& rng);
    void DoShoot(std::size_t shooterSlot, std::size_t defenderSlot, IOnCourtPersonaEngine* engine,
                 MersenneTwister64& rng);
    void OnShotMade(std::size_t shooterSlot, std::size_t defenderSlot, bool isThree, bool isPaint,
                    IOnCourtPersonaEngine* engine);
    void OnShotFailed(std::size_t shooterSlot, bool isThree, MersenneTwister64& rng);
    void PlayFreeThrows(std::size_t shooterSlot, MersenneTwister64& rng);
    void AddPoints(bool home, int points);
    void StartNextTurn();
    int AttemptsOfSlot(std::size_t slot);
    // Held without a count: the game's teams own every player of the floor for the whole game, and a
    // count is an atomic add and subtract at nearly every possession.
    void SetAssistant(std::size_t slot) {
        assistingPlayer = std::shared_ptr<BasketballPlayer>(std::shared_ptr<BasketballPlayer>(),
                                                            OffensePlayers()[slot].get());
        assistSlot_ = slot;
    }
    // How a player's career points per game stand against the bounds that make him take the ball.
    enum class Star : std::uint8_t { None, Over20, Over25 };
    static Star StarOf(const BasketballPlayer& player);
    int ChooseBallOwner(MersenneTwister64& rng);

    std::shared_ptr<const BasketballGameStrategies> strategies_;
    mutable std::array<SideBonuses, SIDES> offenseBonuses_;
    mutable std::array<SideBonuses, SIDES> defenseBonuses_;
    // Per side, the lines of the five on the floor and the roster players off it.
    std::array<std::vector<BasketGameStats*>, SIDES> floorLines;
    std::array<std::vector<BasketballPlayer*>, SIDES> benchPlayers;
    // Per side, the cap of each bench player beside him: a level does not move in a game, and the rest
    // after every action read each one's level from another part of the player than his energy.
    std::array<std::vector<int>, SIDES> benchCaps_;
    // Per side, the five on the floor as plain pointers: every clock step reads all ten, and a
    // vector of counted pointers has twice the stride and one more load per player.
    std::array<std::vector<BasketballPlayer*>, SIDES> floorPlayers_;
    // Per side, the star standing of the five on the floor, which each possession reads: only a
    // player's own points move it in a game, so it is worked out when the floor changes and after he scores.
    std::array<std::vector<Star>, SIDES> floorStars_;
    // Per side, the shot terms of the five on the floor: fixed for a game, worked out when the floor changes.
    std::array<std::vector<BasketballGameHelper::ShotTerms>, SIDES> floorShotTerms_;
    // Per side, whether the whole bench was at its cap after the last rest. One at his cap stays there
    // while he sits, as only the game's own steps move energy, so the side's rest is skipped until the
    // bench changes: nearly half the time, once the rested have recovered.
    std::array<bool, SIDES> benchAtCap_{};
    // Clock steps whose rest the benches have not been given yet; none between actions.
    int benchRestOwed_ = 0;
    // The offense floor slot the passer was given from; checked against the floor before use.
    std::size_t assistSlot_ = 0;
    // Rebuilt at the first pick after the side's floor changed.
    std::array<FloorRanks, SIDES> floorRanks_;
    std::array<bool, SIDES> ranksFresh_{};
    mutable std::array<std::vector<std::pair<const BasketballPlayer*, int>>, SIDES> ratings_;
    // A rotation's bench candidates, each with his rank key and position read once.
    struct BenchPlayer {
        const std::shared_ptr<BasketballPlayer>* player;
        // Energy, then rating: one comparison orders two players as the two in turn do.
        std::int64_t key;
        int position;
    };
    mutable std::vector<BenchPlayer> benchBuffer_;
    mutable std::vector<const std::shared_ptr<BasketballPlayer>*> nextFloor_;
    // Per side, the lines of the roster by roster place, with the player each was found for: the maps
    // compare id texts, so each place searches them once a game.
    std::array<std::vector<std::pair<const BasketballPlayer*, BasketGameStats*>>, SIDES> rosterLines_;
    // The line of the side's roster place, found by id or made at its first use. Inline: a substitution
    // asks it for the player coming on, who almost always has his line found already.
    BasketGameStats& RosterLine(std::size_t side, std::size_t place) {
        const auto& index = rosterLines_[side];
        const auto* player = (side == 0 ? HomeTeam : VisitorTeam)->ListPlayers[place].get();
        if (place < index.size() && index[place].first == player) [[likely]]
            return *index[place].second;
        return FindRosterLine(side, place);
    }
    BasketGameStats& FindRosterLine(std::size_t side, std::size_t place);
    // A league game gives every roster player a line by its close: all are made at once, in id order,
    // so that each goes in at its map's end without a search of the id texts.
    void MakeRosterLines();
    // The player's line in the map, made when it has none.
    BasketGameStats& LineIn(StatsMap& stats, const BasketballPlayer& player);
    // A new line, from one block made for both rosters: one allocation a game rather than one a line.
    std::shared_ptr<BasketGameStats> NewLine();
    // The block with the count of lines handed out, shared by every copy of the game, so that no
    // copy hands out a line another already has. Room for two full rosters and some to spare.
    struct LineBlock {
        std::size_t used = 0;
        std::array<BasketGameStats, 32> lines;
    };
    std::shared_ptr<LineBlock> lineBlock_;
};

} // namespace xb
