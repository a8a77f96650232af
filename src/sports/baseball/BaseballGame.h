#pragma once
// One baseball game in progress, advanced one plate appearance per call until
// it closes itself. The game changes the live players' statistics as it goes
// and writes everything that happens into per-inning entries, which become the
// game's stored result.
//
// Between two plate appearances the state is complete and can be saved. The
// game keeps, for its own length, what does not change between plate
// appearances (each team's lineup and fielders, defense rating, catcher, first
// starter and relievers); a pinch hit refreshes them. Players' figures are read
// fresh on every plate appearance.

#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballGameConfig.h"
#include "sports/baseball/BaseballGameConsts.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballTeam.h"
#include "sports/baseball/BullpenManager.h"
#include "sports/baseball/GameHit.h"

#include <array>
#include <cstdint>
#include <cereal/types/memory.hpp>
#include <cereal/types/optional.hpp>
#include <cereal/types/string.hpp>
#include <cereal/types/utility.hpp>
#include <cereal/types/vector.hpp>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace xb {

class IChronicleRecorder;
class IPersonalityEvents;
class ISkillBonusSource;
class MersenneTwister64;

class BaseballGame {
public:
    static constexpr int GAME_TURN_HOME = 0;
    static constexpr int GAME_TURN_AWAY = 1;

    // The feature engines a game reports to. A game with none attached plays
    // with no skill bonus and records no chronicle and no personality effect.
    struct Engines {
        const ISkillBonusSource* skills = nullptr;
        IChronicleRecorder* chronicles = nullptr;
        IPersonalityEvents* personalities = nullptr;
    };

    // An empty game, to be filled by a load.
    BaseballGame();
    // Each team needs nine batters and an active starter (std::invalid_argument otherwise).
    BaseballGame(std::shared_ptr<BaseballTeam> homeTeam, std::shared_ptr<BaseballTeam> visitorTeam);
    BaseballGame(const BaseballGame&) = delete;
    BaseballGame& operator=(const BaseballGame&) = delete;

    void AttachEngines(Engines engines) { engines_ = engines; }

    // Plays one plate appearance and returns its code: OUT, WALK, SINGLE ..
    // HOMERUN, STRIKEOUT, SACRIFICE or ERROR. A finished game throws std::logic_error.
    int PlayNextPitch();

    BaseballTeam& CurrentTeamAtBat() const;
    BaseballTeam& CurrentTeamPitch() const;
    BullpenManager& CurrentBullpen();
    // The home bullpen when the team is the home team, else the visitors'.
    BullpenManager& GetBullpenManager(const BaseballTeam& playerTeam);
    const BullpenManager& GetBullpenManager(const BaseballTeam& playerTeam) const;
    BaseballTeam& getPlayerTeam(const std::string& playerTeamId) const;
    int GetTeamScore(const std::string& teamId) const;
    // On equal scores the visitors count as the winner.
    BaseballTeam& WinnerTeam() const;
    BaseballTeam& LoserTeam() const;
    int WinnerScore() const;
    int LoserScore() const;
    bool IsWalkoff() const;

    // The batting side's latest entry of this inning (with shouldLookForHit, the
    // latest hit, out or walk); none when there is none.
    const GameHit* GetLastHitResult(bool shouldLookForHit) const;
    // Whether the latest play of this inning was of that code and drove in a run
    // (a strikeout counts without one).
    bool IsLastHitOfType(int hit) const;
    bool IsLastHitHomerun() const { return IsLastHitOfType(GameHit::HOMERUN); }

    void SetEasyMode(bool easyMode) { isEasyMode = easyMode; }
    // One step harder: easy off, else hard to extreme, else hard on.
    void UpgradeDifficulty();

    // The user's pitching change for his team (playerId); at once when that team
    // is in the field, else when it next takes the field.
    void CoachCallsForBullpen(const std::string& playerId, const std::string& relieverId);
    // The team's bench batters who have not been replaced in this game.
    std::vector<std::shared_ptr<BaseballBatter>> GetPotentialPinchHitters(const std::string& teamId) const;
    // Sends the bench batter up for the batter at the plate; nothing unless the
    // team is at bat and he is one of its potential pinch hitters.
    void ReplacePinchHitter(const std::string& teamId, const std::string& replacingPlayerId);

    // Sets the fielding team's pitcher for what comes next.
    void PrepareNextPitcher();
    bool ShouldReplaceStarter(const BaseballTeam& team, const BaseballPitcher& starter,
                              const BullpenManager& bullpenManager, int pitcherRunsAllowed,
                              int pitcherTeamScore) const;
    bool ShouldReplaceStarter(const BaseballPitcher& pitcher, const BullpenManager& bullpenManager,
                              bool isHomePitching) const;

    // The runners; none on an empty base. Always batters of the batting team.
    BaseballBatter* RunnerOnFirstBase() const { return runners_[0]; }
    BaseballBatter* RunnerOnSecondBase() const { return runners_[1]; }
    BaseballBatter* RunnerOnThirdBase() const { return runners_[2]; }
    // Puts a batter of the batting team on a base (1 to 3), or empties it.
    void SetRunner(int base, BaseballBatter* runner);

    std::shared_ptr<BaseballTeam> HomeTeam;
    std::shared_ptr<BaseballTeam> VisitorTeam;
    int HomeTeamScore = 0;
    int VisitorTeamScore = 0;
    std::shared_ptr<GameHitsByInning> homeHitResults;
    std::shared_ptr<GameHitsByInning> visitorHitResults;
    bool IsFinished = false;
    // The league's balance level, -3..3.
    int shouldBalancePitching = 0;
    int currentTurn = 0;
    int startTurn = GAME_TURN_AWAY;
    BaseballPitcher* currentPitcher = nullptr;
    BaseballBatter* currentBatter = nullptr;
    int currentInning = 1;
    int numberOfOuts = 0;
    std::optional<BaseballGameConfig> GameConfig;
    // The user's team in the live game; its batters are the player team of the model.
    std::optional<std::string> CoachTeamId;
    BaseballBatter* LastBatter = nullptr;
    BaseballPitcher* LastPitcher = nullptr;
    bool IsUsingAutoBalanceV3 = false;
    int homeCurrentBatterIndex = -1;
    int visitorCurrentBatterIndex = 0;
    bool isHomeClosing = false;
    bool isVisitorClosing = false;
    BullpenManager homeBullpenManager;
    BullpenManager visitorBullpenManager;
    bool isEasyMode = false;
    // Runners of this half-inning who reached on an error and whose run is still to come.
    int runnersFromErrors = 0;
    // Pinch hits in the order they happened: replaced batter id, pinch hitter id.
    std::vector<std::pair<std::string, std::string>> mapHomePinchHitReplacedAndReplacingId;
    std::vector<std::pair<std::string, std::string>> mapVisitorPinchHitReplacedAndReplacingId;

    template <class Archive> void save(Archive& ar) const {
        ar(HomeTeam, VisitorTeam, HomeTeamScore, VisitorTeamScore, homeHitResults, visitorHitResults,
           IsFinished, shouldBalancePitching, currentTurn, startTurn, PlayerId(currentPitcher),
           PlayerId(currentBatter), currentInning, numberOfOuts, PlayerId(runners_[0]), PlayerId(runners_[1]),
           PlayerId(runners_[2]), GameConfig, CoachTeamId, PlayerId(LastBatter), PlayerId(LastPitcher),
           IsUsingAutoBalanceV3, homeCurrentBatterIndex, visitorCurrentBatterIndex, isHomeClosing,
           isVisitorClosing, homeBullpenManager, visitorBullpenManager, isEasyMode, runnersFromErrors,
           mapHomePinchHitReplacedAndReplacingId, mapVisitorPinchHitReplacedAndReplacingId);
    }
    template <class Archive> void load(Archive& ar) {
        PlayerIds ids;
        ar(HomeTeam, VisitorTeam, HomeTeamScore, VisitorTeamScore, homeHitResults, visitorHitResults,
           IsFinished, shouldBalancePitching, currentTurn, startTurn, ids.pitcher, ids.batter, currentInning,
           numberOfOuts, ids.runners[0], ids.runners[1], ids.runners[2], GameConfig, CoachTeamId,
           ids.lastBatter, ids.lastPitcher, IsUsingAutoBalanceV3, homeCurrentBatterIndex,
           visitorCurrentBatterIndex, isHomeClosing, isVisitorClosing, homeBullpenManager,
           visitorBullpenManager, isEasyMode, runnersFromErrors, mapHomePinchHitReplacedAndReplacingId,
           mapVisitorPinchHitReplacedAndReplacingId);
        Relink(ids);
    }

private:
    // What stays the same for a team between plate appearances.
    struct TeamCache {
        using Batters = std::array<BaseballBatter*, BaseballGameConsts::BATTING_LINEUP_COUNT>;
        // Room for any real roster; batters beyond it are found by id when the game closes.
        static constexpr std::size_t ROSTER_SLOTS = 48;
        std::span<BaseballBatter* const> Lineup() const { return {lineup.data(), lineupSize}; }
        std::span<BaseballBatter* const> Fielders() const { return {fielders.data(), fieldersSize}; }
        std::span<const BaseballBatter* const> Roster() const { return {roster.data(), rosterSize}; }
        // The batter's slot in the roster, or GameHit::NO_ROSTER_SLOT.
        std::uint8_t RosterSlotOf(const BaseballBatter* batter) const;

        // The team's batters as the game began: the slots the entries note.
        std::array<const BaseballBatter*, ROSTER_SLOTS> roster{};
        std::size_t rosterSize = 0;
        Batters lineup{};
        std::size_t lineupSize = 0;
        // The roster slot of each lineup place.
        std::array<std::uint8_t, BaseballGameConsts::BATTING_LINEUP_COUNT> lineupSlots{};
        // The lineup without its designated hitter: who can make an error.
        Batters fielders{};
        std::size_t fieldersSize = 0;
        BaseballBatter* catcher = nullptr;
        int defenseRating = 0;
        BaseballPitcher* starter = nullptr;
        std::vector<BaseballPitcher*> relievers;
    };
    struct PlayerIds {
        std::optional<std::string> pitcher, batter, lastBatter, lastPitcher;
        std::optional<std::string> runners[3];
    };
    using PinchHits = std::vector<std::pair<std::string, std::string>>;

    static std::optional<std::string> PlayerId(const BaseballPlayer* player);
    // After a load: the players named by id found again in the loaded teams.
    void Relink(const PlayerIds& ids);
    void BuildTeamCaches();
    void RefreshLineupCache(const BaseballTeam& team, TeamCache& cache) const;

    bool IsHomeBatting() const { return currentTurn == GAME_TURN_HOME; }
    TeamCache& BattingCache() const;
    TeamCache& FieldingCache() const;
    BullpenManager& FieldingBullpen();
    GameHitsByInning& BattingResults() const;
    int& BattingOrderIndex();
    bool IsHomeAheadLate() const;

    GameHit& AddHitResult(const BaseballPlayer& player, int code);
    [[gnu::noinline]] GameHit& AddHitResultGrowing(GameHitsByInning::mapped_type& list,
                                                   const BaseballPlayer& player, int code);
    // An entry about a batter of the batting team, noting his roster slot.
    GameHit& AddHitResult(const BaseballBatter& batter, int code);
    std::uint8_t BattingRosterSlot(const BaseballBatter& batter) const;
    void AddPitchResult(const BaseballPitcher& pitcher) { AddHitResult(pitcher, GameHit::PITCHING); }
    void ThirdOfInningToPitcher();

    // Inline: only a lone runner on first may steal, and most plate appearances have none,
    // so the test stands before a call rather than inside one.
    bool ManageSteals() { return !runners_[0] || runners_[1] || ManageStealOfSecond(); }
    // With a lone runner on first; false when he is caught for the third out.
    bool ManageStealOfSecond();
    bool TryToStealBase(BaseballBatter& runner, double stealPercentage);
    void GeneratePitchesCount(MersenneTwister64& engine, int result);
    void ManageRuns(MersenneTwister64& engine, int result, const BaseballBatter* errorDefender);
    void ManageSacrifice(BaseballBatter& batter);
    int GetRunScoreForPlayer(MersenneTwister64& engine, const BaseballBatter& runner) const;
    // The batter drives the runner in (the batter himself on a home run).
    void RunnerScores(BaseballBatter& runner);
    void IncreaseAtBatTeamScore(BaseballBatter& runner, bool isUnearnedRun);
    // The runner on that base (0 to 2) is put out and the base emptied.
    void RunnerIsOut(int base);
    void PrepareNextBatter();
    void StartNextTurn();
    void CheckPitchingChangeAfterRuns();
    // PrepareNextPitcher, and a PITCHING entry when someone else took the mound.
    void ChangePitcher();

    void ClosingGame();
    void CloseBatters(BaseballTeam& team, BaseballTeam& otherTeam, const TeamCache& cache,
                      const GameHitsByInning& hitResults,
                      const PinchHits& pinchHits, bool hasTeamWon);
    void CloseGameForPitcher(BaseballTeam& team, BaseballTeam& otherTeam,
                             const BullpenManager& bullpenManager, const TeamCache& cache,
                             const GameHitsByInning& hitResults, int teamScore, bool hasTeamWon,
                             BaseballPitcher& pitcher, const BaseballPitcher* finisher, bool isClosing);
    void ResetPinchHittersAndLineup(BaseballTeam& team);
    bool ReportsPersonality(const BaseballTeam& team) const;

    BaseballBatter* runners_[3] = {nullptr, nullptr, nullptr};
    mutable TeamCache homeCache_;
    mutable TeamCache visitorCache_;
    Engines engines_;
};

} // namespace xb
