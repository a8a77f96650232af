/*
 * Resolves the assist, the shot and the faceoff of a hockey action, and rates players and teams
 * from their counted stats. A shot blends the attacker's and the goalie's rates through Log5,
 * shifts the result by fatigue, strategy, assistant and difficulty, and then compares it with one
 * random draw. The Draw functions return pointers to entries of the caller's lists, which hold
 * only while those lists stay unchanged; GetAssistingPlayer and DoFaceoffForAttacker wrap them and
 * hand out owning copies. No state is kept here apart from the random source.
 */
#include "sports/hockey/HockeyGameHelper.h"

#include "model/Log5.h"
#include "model/RandomExtension.h"
#include "model/SportsTeam.h"
#include "sports/hockey/HockeyGameConfig.h"
#include "sports/hockey/HockeyGameConsts.h"
#include "sports/hockey/HockeyTeam.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace xb {
namespace {

using Consts = HockeyGameConsts;

constexpr int kCentreTakesFaceoffAtMost = 79;
constexpr int kAssistAtMost = 95;
constexpr double kLeagueStopChance = 0.8876921483629477;
constexpr double kTiredGoalieMalus = 0.02;
// Single precision as the league's tables were tuned.
constexpr float kShotStopShift = 0.03f;
constexpr double kMinStopChance = 0.78;
constexpr double kMaxStopChance = 0.96;
constexpr double kPythagoreanExponent = 13.91;
// A forward line and a defence pair, with room for a player back from a penalty.
constexpr std::size_t kMaxOnIce = 8;

// Positive favours the shooter, since the caller subtracts it from the stop chance. The two
// strategies cancel: 0.02 - 0.02 = 0.
double StrategyShift(int offenseStrategy, int defenseStrategy) {
    double shift = 0;
    if (offenseStrategy == HockeyGameHelper::OFFENSE_STRATEGY_ASSISTS) shift += HockeyGameHelper::STRATEGY_SHIFT;
    if (defenseStrategy == HockeyGameHelper::DEFENSE_STRATEGY_PASSES) shift -= HockeyGameHelper::STRATEGY_SHIFT;
    return shift;
}

} // namespace

std::shared_ptr<HockeyPlayer> HockeyGameHelper::GetAssistingPlayer(const PlayerList& listOffensePlayers,
                                                                   const HockeyPlayer& attacker) {
    const auto* assistant = DrawAssistingPlayer(listOffensePlayers, {}, attacker);
    return assistant ? *assistant : nullptr;
}

const std::shared_ptr<HockeyPlayer>* HockeyGameHelper::DrawAssistingPlayer(const PlayerList& line,
                                                                           const PlayerList& pair,
                                                                           const HockeyPlayer& attacker) {
    // Rolled before the lists are looked at, so a draw is used even when nobody could assist.
    if (RandomExtension::RollD100() > kAssistAtMost) return nullptr;
    // At most a line and a pair: an insertion sort keeps equal rates in order without a buffer.
    std::array<const std::shared_ptr<HockeyPlayer>*, kMaxOnIce> candidates{};
    std::size_t count = 0;
    double total = 0;
    for (const auto* list : {&line, &pair})
        for (const auto& player : *list) {
            // Empty slots and the shooter himself are left out, and so is anyone beyond the
            // array's eight places.
            if (!player || player.get() == &attacker || count == candidates.size()) continue;
            std::size_t slot = count++;
            // The strict comparison stops at an equal rate: 0.2, 0.5, 0.2 becomes 0.5, then the
            // first 0.2, then the second.
            for (; slot > 0 && (*candidates[slot - 1])->BaseAssistsPerGame < player->BaseAssistsPerGame;
                 --slot)
                candidates[slot] = candidates[slot - 1];
            candidates[slot] = &player;
            total += player->BaseAssistsPerGame;
        }
    if (count == 0) return nullptr;
    const double x = RandomExtension::NextDouble() * total;
    double sum = 0;
    for (std::size_t index = 0; index < count; ++index) {
        sum += (*candidates[index])->GetAssistsPerGame();
        if (sum > x) return candidates[index];
    }
    // Reached when no running sum passes x, for example when all rates are zero; the shot then has
    // no assistant.
    return nullptr;
}

double HockeyGameHelper::GetShotStopChance(const SportsTeam& offenseTeam, const HockeyPlayer& attacker,
                                           const HockeyPlayer& goalie, const HockeyPlayer* assistingPlayer,
                                           double attackerMalus, int offenseStrategy, int defenseStrategy,
                                           const HockeyGameConfig* gameConfig) {
    // Both inputs are chances of a stop, so the shooting rate is inverted: a rate of 0.09 with no
    // bonus or malus gives 0.91. A malus raises it, a bonus lowers it.
    const double pa = 1 - attacker.BaseFieldGoalPercentage -
                      HockeyGameHelper::BonusShare(attacker.TrainingBonus, attacker) + attackerMalus;
    const double pb =
        goalie.BaseGoalieSavesPercentage + HockeyGameHelper::BonusShare(goalie.TrainingBonus, goalie);
    double p = Log5::GetAdvancedLog5Probability(pa, pb, kLeagueStopChance);
    if (goalie.Energy() < 1) p -= kTiredGoalieMalus;
    double assist = StrategyShift(offenseStrategy, defenseStrategy);
    // An assistant with 0.5 assists a game and a second training bonus of 2 adds 0.01 + 0.01 =
    // 0.02.
    if (assistingPlayer)
        assist += assistingPlayer->BaseAssistsPerGame / 100 * 2 + assistingPlayer->TrainingBonusStats2 * 0.005;
    // Raising p makes scoring harder. The two modes add up when both are set: 0.15 against the
    // user's team, 0.10 in favour of its opponent. With neither set, only the user's team is
    // shifted; without a config nobody is.
    if (gameConfig) {
        const bool isUserTeam = offenseTeam.Id == gameConfig->UserTeamId;
        if (gameConfig->IsHardMode) p += isUserTeam ? 0.05 : -0.05;
        if (gameConfig->IsExtremeMode) p += isUserTeam ? 0.10 : -0.05;
        if (!gameConfig->IsHardMode && !gameConfig->IsExtremeMode && isUserTeam) p += 0.02;
    }
    // Clamped last, so no mix of bonuses leaves the range: 0.90 + 0.03 - 0.04 gives 0.89, while
    // 0.99 would be cut to 0.96.
    return std::clamp(p + static_cast<double>(kShotStopShift) - assist, kMinStopChance, kMaxStopChance);
}

bool HockeyGameHelper::ShotForGoal(const SportsTeam& offenseTeam, const HockeyPlayer& attacker,
                                   const HockeyPlayer& goalie, const HockeyPlayer* assistingPlayer,
                                   double attackerMalus, int offenseStrategy, int defenseStrategy,
                                   const HockeyGameConfig* gameConfig) {
    const double stopChance = GetShotStopChance(offenseTeam, attacker, goalie, assistingPlayer, attackerMalus,
                                                offenseStrategy, defenseStrategy, gameConfig);
    // A stop chance of 0.90 lets about one shot in ten in.
    return RandomExtension::NextDouble() > stopChance;
}

std::pair<bool, std::shared_ptr<HockeyPlayer>> HockeyGameHelper::DoFaceoffForAttacker(const PlayerList& listAttackers,
                                                                                      const HockeyPlayer& defender) {
    const auto [won, taker] = DrawFaceoffForAttacker(listAttackers, defender);
    if (!taker) return {false, nullptr};
    return {won, *taker};
}

std::pair<bool, const std::shared_ptr<HockeyPlayer>*>
HockeyGameHelper::DrawFaceoffForAttacker(const PlayerList& listAttackers, const HockeyPlayer& defender) {
    if (listAttackers.empty()) return {false, nullptr};
    std::size_t index = 1;
    // Slot 1 is the centre's, 0 and 2 the wings'. The second draw happens only when the centre
    // does not take it.
    if (RandomExtension::RollD100() > kCentreTakesFaceoffAtMost) index = RandomExtension::GetRandomBool() ? 0 : 2;
    // A short line falls back to its last player: with two players, slot 2 becomes slot 1.
    const auto& taker = listAttackers[std::min(index, listAttackers.size() - 1)];
    if (!taker) return {false, nullptr};
    const double pa = taker->GetFaceoffWinPercentage();
    const double defenderShare = defender.GetFaceoffWinPercentage();
    // A defender with no faceoff rate counts as an even opponent instead of a certain loser.
    const double pb = defenderShare == 0 ? 0.5 : defenderShare;
    const double average = taker->IsCenterPlayer() ? Consts::OFFENSE_FACEOFF_CENTER_PERCENTAGE
                                                   : Consts::OFFENSE_FACEOFF_WING_PERCENTAGE;
    return {RandomExtension::NextDouble() < Log5::GetAdvancedLog5Probability(pa, pb, average), &taker};
}

std::string HockeyGameHelper::GetNotablePlayerId(const HockeyGameScore::StatsMap& gamestats) {
    std::string best;
    int bestScore = 0;
    for (const auto& [playerId, record] : gamestats) {
        if (!record) continue;
        const int score = GetGameScoreForGame(*record);
        // The empty check lets the first record in whatever its score, so a map with only negative
        // scores still names a player.
        if (best.empty() || score > bestScore) {
            best = playerId;
            bestScore = score;
        }
    }
    return best;
}

int HockeyGameHelper::GetGameScoreForGame(const HockeyGameStats& gameStats) {
    // Having faced a shot marks a goalie's record: two goals against give 3, and seven give -2.
    // Other records are scored as a skater's.
    if (gameStats.ShotsAgainst > 0) return 5 - gameStats.GoalsAgainst;
    return gameStats.Points() + gameStats.Blocks + gameStats.Hits;
}

double HockeyGameHelper::GetPythagoreanProjection(const HockeyTeam& team) {
    double scored = 0;
    double allowed = 0;
    for (const auto& player : team.ListPlayers) {
        scored += player->SeasonGoals;
        if (player->IsGoalie()) allowed += player->SeasonGoalsAgainst;
    }
    // Without this, two zero totals would divide zero by zero. If just one is zero, the formula
    // gives 0 or 1.
    if (scored == 0 && allowed == 0) return 0;
    const double scoredPower = std::pow(scored, kPythagoreanExponent);
    // The high exponent widens small gaps: 110 goals against 100 project to about 0.79, equal
    // totals to 0.5.
    return scoredPower / (scoredPower + std::pow(allowed, kPythagoreanExponent));
}

} // namespace xb
