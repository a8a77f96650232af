#pragma once
// The rules of one plate appearance (what it produces, whether a plain out
// became an error, whether a steal succeeds), the Pythagorean expectation of a
// team, and the readers of a finished game's entries: box-score lines, game
// scores, the notable players and the no-hitter test.

#include "sports/baseball/BaseballGameStats.h"
#include "sports/baseball/GameHit.h"

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace xb {

class BaseballBatter;
class BaseballGame;
class BaseballGameConfig;
class BaseballPitcher;
class BaseballPlayer;
class BaseballTeam;
class ISkillBonusSource;
class MersenneTwister64;

class BaseballGameHelper {
public:
    static constexpr const char* DH_POSITION = "DH";
    static constexpr double LEAGUEBF = 75300.0;
    static constexpr double AVG_PLAYED_INNINGS_PITCHERS = 250.0;
    static constexpr double LEAGUE_BB = static_cast<double>(0.0737f);
    static constexpr double AVG_AVG = 0.26;
    static constexpr double AVG_AVG_BALANCE_INSANELY_LOW = 0.2;
    static constexpr double AVG_AVG_BALANCE_VERY_LOW = 0.22;
    static constexpr double AVG_AVG_BALANCE_LOW = 0.24;
    static constexpr double AVG_AVG_BALANCE_HIGH = 0.27;
    static constexpr double AVG_AVG_BALANCE_VERY_HIGH = 0.34;
    static constexpr double AVG_AVG_BALANCE_INSANE = 0.5;
    static constexpr double AUTO_BALANCE_CHANGE_LATITUDE = 0.15;
    static constexpr double AUTO_BALANCE_CHANGE_LATITUDE_PITCHERS = 0.7;
    static constexpr double MAX_AVG = 0.32;
    static constexpr double MAX_AVG_V3 = 0.32;

    // When set, GetHitResult logs every stage of its hit probability.
    static inline bool IsInDebugMode = false;

    // The result code of one plate appearance: OUT, WALK, SINGLE .. HOMERUN,
    // STRIKEOUT or SACRIFICE, drawn from the engine given (the game fetches its
    // engine once for the whole pitch). The skill source is asked only when the
    // config enables skills; without one every skill bonus is 0.
    static int GetHitResult(MersenneTwister64& engine, const BaseballBatter& batter,
                            const BaseballPitcher& pitcher, float batterBonus, float pitcherBonus,
                            int currentInning, int defenseRating, int shouldBalancePitching, int numberOfOuts,
                            bool isPlayerTeam, int battingTeamStrategy, int pitchingTeamStrategy,
                            const BaseballGameConfig* gameConfig, bool isUsingAutoBalanceV3,
                            const ISkillBonusSource* skills = nullptr) {
        // Inline, so that the game calls the common path straight; the flag is the
        // player screen's, not the game's, and stays put during a call.
        if (IsInDebugMode) [[unlikely]] {
            return HitResult<true>(engine, batter, pitcher, batterBonus, pitcherBonus, currentInning,
                                   defenseRating, shouldBalancePitching, numberOfOuts, isPlayerTeam,
                                   battingTeamStrategy, pitchingTeamStrategy, gameConfig,
                                   isUsingAutoBalanceV3, skills);
        }
        return HitResult<false>(engine, batter, pitcher, batterBonus, pitcherBonus, currentInning,
                                defenseRating, shouldBalancePitching, numberOfOuts, isPlayerTeam,
                                battingTeamStrategy, pitchingTeamStrategy, gameConfig, isUsingAutoBalanceV3,
                                skills);
    }

    // Whether a plain out became a fielding error, and the fielder charged
    // (none when there is no fielder to draw), drawn from the engine given.
    static std::pair<bool, BaseballBatter*> IsItAnError(MersenneTwister64& engine,
                                                        std::span<BaseballBatter* const> listDefenders,
                                                        const BaseballGameConfig* gameConfig);

    // initialStealPercentage is in percent; the catcher may be missing.
    static bool TryToStealBase(const BaseballBatter& runner, const BaseballBatter* catcher,
                               double initialStealPercentage, const BaseballPitcher& pitcher,
                               const BaseballGameConfig* gameConfig,
                               const ISkillBonusSource* skills = nullptr);

    // A formula without a denominator gives 0.
    static double GetBasicProbability(double max, double min);

    // Expected winning share from runs scored and allowed. A team that has
    // neither scored nor allowed a run reads an even 0.5.
    static double GetPythagoreanProjection(const BaseballTeam& team);

    // The relievers of the team that have not pitched in this game, in list order.
    static std::vector<std::shared_ptr<BaseballPitcher>> GetPossibleRelievers(const BaseballGame& game,
                                                                              const BaseballTeam& team);

    // Readers of one side's entries.
    static std::vector<GameHit> GetListHitResultsForBatter(const GameHitsByInning& hitsResults,
                                                           const BaseballPlayer& batter);
    static BaseballGameStats GetBoxscoreStatsForBatter(std::span<const GameHit> listHits);
    static BaseballGameStats GetBoxscoreStatsForBatter(const BaseballPlayer& player,
                                                       const GameHitsByInning& hitResults);
    // The format filled with at-bats, hits, runs, home runs and walks.
    static std::string GetGameStatsForBatter(std::string_view format, const BaseballPlayer& batter,
                                             const GameHitsByInning& hitResults);
    // What happened while the pitcher was on the mound; innings in true thirds.
    static BaseballGameStats GetGameStatsForPitcher(const BaseballPlayer& pitcher,
                                                    const GameHitsByInning& hitResults);
    // The format filled with the innings text, hits, runs, walks and strikeouts.
    static std::string GetGameStatsForPitcher(std::string_view format, const BaseballPlayer& pitcher,
                                              const GameHitsByInning& hitResults);
    // The side's best hitter: singles 1, doubles 2, triples 3, home runs 4, runs 1
    // point; ties go to whoever scored first. None when nobody scored a point.
    static std::optional<std::string> GetNotableBatter(const GameHitsByInning& hitResults);
    // The winning team's best hitter with his line; no batter when none stands out.
    static std::pair<std::shared_ptr<BaseballBatter>, BaseballGameStats>
    FindNotableBatter(const BaseballTeam& winnerTeam, const GameHitsByInning& hitResults);
    // The winning team's first pitcher with his line; no pitcher when the team has none of them.
    static std::pair<std::shared_ptr<BaseballPitcher>, BaseballGameStats>
    FindNotablePitcher(const BaseballTeam& winnerTeam, const GameHitsByInning& hitResults);

    // A batter's game score from his codes; 40 without any.
    static int GetGameScoreForBatter(const std::vector<int>* hits);
    // The points one code adds to a batter's game score.
    static int GetGameScorePointsForBatter(int code) {
        // A table rather than branches: a game's codes follow no pattern to predict.
        static constexpr std::array<int, 13> POINTS = {-2, 2, 2, 2, 2, 6, 3, 0, -3, 2, 0, 0, 0};
        return static_cast<unsigned>(code) < POINTS.size() ? POINTS[static_cast<std::size_t>(code)] : 0;
    }
    // What the starter's part of the entries of the side that faced him adds up to.
    struct StarterLine {
        int gameScore = 0;
        // His PITCHING entries: one per inning he started.
        int moundEntries = 0;
        int runs = 0;
        bool noHit = true;
        bool perfect = true;
    };
    // None (and a logged failure) when there is no first inning.
    static std::optional<StarterLine> GetStarterLine(const GameHitsByInning& pitchingHitResults);
    // The starter's game score over the entries of the side that faced him; 0
    // (and a logged failure) when there is no first inning.
    static int GetGameScoreForStarter(const GameHitsByInning& pitchingHitResults);
    // (no-hitter, perfect game) of the starter over nine complete innings; with
    // addStats the complete game and a shutout are counted on the pitcher.
    static std::pair<bool, bool> IsNoHitterOrPerfectGame(const GameHitsByInning& pitchingHitResults,
                                                         BaseballPitcher& pitcher, bool addStats);
    static std::pair<bool, bool> IsNoHitterOrPerfectGame(const StarterLine& line, BaseballPitcher& pitcher,
                                                         bool addStats);

    // Each player's codes in the order they happened (the pitchers' PITCHING
    // entries land under the pitchers' ids).
    static std::unordered_map<std::string, std::vector<int>>
    GetMapPlayerAndHitResults(const GameHitsByInning& hitResults);

private:
    // GetHitResult with its stages logged or not: the common path is built without a test per stage.
    template <bool Debug>
    static int HitResult(MersenneTwister64& engine, const BaseballBatter& batter,
                         const BaseballPitcher& pitcher, float batterBonus, float pitcherBonus,
                         int currentInning, int defenseRating, int shouldBalancePitching, int numberOfOuts,
                         bool isPlayerTeam, int battingTeamStrategy, int pitchingTeamStrategy,
                         const BaseballGameConfig* gameConfig, bool isUsingAutoBalanceV3,
                         const ISkillBonusSource* skills);
};

} // namespace xb
