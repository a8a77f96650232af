/*
 * Changes players in place, either by one training step or by closing a season. The closing
 * overload for each kind of player runs UpdateSharedAfterSeason for the common counters, growth
 * and decline, and folds its own counters around that call. A fold adds a season counter to its
 * career total and zeroes it, so each season best has to be taken before the fold of the same
 * counter. Prices are computed from the player's current levels and change nothing.
 */
#include "sports/baseball/BaseballPlayerProgression.h"

#include "model/RandomExtension.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace xb {
namespace {

constexpr int TRACK_MAX_LEVEL = 5;
constexpr int DEFENSE_TRAINING_POINTS = 10;
constexpr int DECLINE_AGE = 31;
constexpr int SURE_DEFENSE_DECLINE_AGE = 33;
constexpr int STEEP_DECLINE_AGE = 35;
constexpr int DEFENSE_DECLINE = 5;
constexpr int MIN_DEFENSE_RATING = 10;

// A track below its top gains a level; a level above it (the sixth star) is kept.
void RaiseTrack(int& level) {
    if (level < TRACK_MAX_LEVEL) ++level;
}

bool HasAllStarTitle(const BaseballPlayer& player) {
    // The search below uses the batter's constant for pitchers too; the build stops if the two
    // values ever differ.
    static_assert(BaseballBatter::BATTER_TITLE_ALL_STAR == BaseballPitcher::PITCHER_TITLE_ALL_STAR);
    return std::find(player.ListTitles.begin(), player.ListTitles.end(),
                     BaseballBatter::BATTER_TITLE_ALL_STAR) != player.ListTitles.end();
}

// Runs last in both season-end overloads, so a player holding the title ends at the all-star level
// whatever the level-up before it left him with.
void PromoteAllStar(BaseballPlayer& player) {
    if (HasAllStarTitle(player) && player.PlayerLevel != SportsPlayer::PLAYER_LEVEL_ALL_STAR)
        player.PlayerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
}

// A career total of 12 and a season of 30 become 42 and 0. Because the season is zeroed, folding
// twice adds nothing more.
void Fold(int& initial, int& season) {
    initial += season;
    season = 0;
}

} // namespace

void BaseballPlayerProgression::TrainPlayer(BaseballPlayer& player) {
    // The qualified name calls the base class step directly. A plain player.TrainPlayer() would go
    // through the virtual slot, which runs this rule, and would never end.
    player.SportsPlayer::TrainPlayer();
    // A trained batter hits more, a trained pitcher allows fewer hits.
    const bool isPitcher = dynamic_cast<const BaseballPitcher*>(&player) != nullptr;
    player.AddOrRemoveHitsBonus(isPitcher ? -1 : 1);
    // The bonus is read after the base step. Only a bonus of exactly 5 earns the extra point, and
    // a player whose potential is used up gets none.
    if (player.TrainingBonus == TRACK_MAX_LEVEL && player.Potential() > 0)
        player.setPlayerPotential(player.Potential() + 1);
}

void BaseballPlayerProgression::TrainPlayer(BaseballPlayer& player, TrainingType type) {
    switch (type) {
    case TrainingType::Defense:
        // The flag is shared with an unforced TrainDefense, so whichever comes first uses up the
        // one defense training.
        if (!player.HasTrainedDefense) {
            player.HasTrainedDefense = true;
            player.DefenseRating += DEFENSE_TRAINING_POINTS;
        }
        break;
    case TrainingType::Power:
        RaiseTrack(player.TrainingPowerLevel);
        break;
    case TrainingType::SpeedOrCommand:
        RaiseTrack(player.TrainingSpeedOrCommandLevel);
        break;
    case TrainingType::MainTraining:
        // Goes through the virtual slot with no type, not back into this switch.
        player.TrainPlayer();
        break;
    }
}

void BaseballPlayerProgression::TrainDefense(BaseballPlayer& player, bool forceTraining) {
    if (player.HasTrainedDefense && !forceTraining) return;
    player.DefenseRating += DEFENSE_TRAINING_POINTS;
    if (!forceTraining) player.HasTrainedDefense = true;
}

int BaseballPlayerProgression::GetNextTrainingLevelPrice(const BaseballPlayer& player) {
    // The bonus can be negative, and the price depends on its distance from 0: -2 costs as much as
    // 2.
    const int training = std::abs(player.TrainingBonus);
    const int level = player.PlayerLevel;
    // Level 2 with training 3 costs 85 * 5 + 85 = 510. The surcharges below are separate tests and
    // can add up: at training 3 the all-star one is 181 and the legendary one 241.
    int price = 85 * (level + training) + 85;
    if (level == SportsPlayer::PLAYER_LEVEL_ALL_STAR) price += 60 * training + 1;
    if (player.Name == "Kesting" || player.Name == "Velkorn") price -= 50;
    if (player.IsLegendary()) price += 80 * training + 1;
    return price;
}

int BaseballPlayerProgression::GetNextTrainingLevelPrice(const BaseballPlayer& player, TrainingType type) {
    switch (type) {
    case TrainingType::Defense:
        return GetDefenseTrainingPrice(player);
    case TrainingType::SpeedOrCommand:
        return player.GetNextTrainingLevelPrice(player.TrainingSpeedOrCommandLevel);
    case TrainingType::Power:
        return player.GetNextTrainingLevelPrice(player.TrainingPowerLevel);
    case TrainingType::MainTraining:
        break;
    }
    // MainTraining breaks out of the switch to reach this line, which also gives a result for a
    // value outside the enum.
    return player.GetNextTrainingLevelPrice(player.TrainingBonus);
}

int BaseballPlayerProgression::GetDefenseTrainingPrice(const BaseballPlayer& player) {
    // Each full 9 points of rating is one step. Rating 45 is step 5 and costs 243 + 1000 = 1243.
    // Steps 0 and 1 come to 1 and 203 and are lifted to 350; step 8 comes to 8161, so from rating
    // 72 the price stays at 8000.
    const int step = std::clamp(player.DefenseRating / 9, 0, 10);
    const int price = static_cast<int>(std::pow(3.0, step) + 200.0 * step);
    return std::clamp(price, 350, 8000);
}

int BaseballPlayerProgression::GetChangePositionPrice(const BaseballPlayer& player) {
    // The floor holds up to rating 44, where the defense price is 881; from 45 the defense price
    // of 1243 takes over.
    return std::max(1024, GetDefenseTrainingPrice(player));
}

void BaseballPlayerProgression::UpdateSharedAfterSeason(BaseballPlayer& player, bool fromPreSeason) {
    if (!fromPreSeason) {
        // Taken before the folds below zero these counters. Pre-season figures never count as a
        // best.
        player.MaxHits = std::max(player.seasonHits, player.MaxHits);
        player.MaxHomeruns = std::max(player.seasonHomeruns, player.MaxHomeruns);
        player.MaxRuns = std::max(player.seasonRuns, player.MaxRuns);
    }
    // Ages the player and runs his level-up while this season's figures are still there.
    player.SportsPlayer::UpdatePlayerAfterSeason(fromPreSeason);

    Fold(player.initialRuns, player.seasonRuns);
    Fold(player.initialHits, player.seasonHits);
    Fold(player.initialBaseOnBall, player.seasonWalks);
    Fold(player.initialHomeruns, player.seasonHomeruns);
    Fold(player.initialStrikeouts, player.seasonStrikeouts);
    // Errors are dropped, not added to a career total.
    player.SeasonErrors = 0;
    if (fromPreSeason) return;

    // One point of potential turns into one point of bonus each season. While any is left the
    // player does not decline, whatever his age.
    if (player.Potential() >= 1) {
        player.setPlayerPotential(player.Potential() - 1);
        ++player.PotentialBonus;
    } else if (player.Age >= DECLINE_AGE) {
        player.setPlayerPotential(0);
        --player.PotentialBonus;
        // From 34 defense always drops. From 31 to 33 a legendary player keeps his, and the others
        // lose 5 points on a roll under 50.
        if (player.Age > SURE_DEFENSE_DECLINE_AGE ||
            (!player.IsLegendary() && RandomExtension::RollD100() < 50))
            player.DefenseRating -= DEFENSE_DECLINE;
        // Applied even when nothing was lost, so a declining player whose rating was 8 comes out
        // at 10.
        player.DefenseRating = std::max(MIN_DEFENSE_RATING, player.DefenseRating);
        // Together with the point taken above, a season at 35 or older costs 3 points of bonus.
        if (player.Age >= STEEP_DECLINE_AGE) player.PotentialBonus -= 2;
    }
}

void BaseballPlayerProgression::UpdatePlayerAfterSeason(BaseballBatter& batter, bool fromPreSeason) {
    UpdateSharedAfterSeason(batter, fromPreSeason);
    if (!fromPreSeason) {
        // The shared folds do not include RBI or steals, so these bests can follow that call, but
        // they must stay ahead of the folds below.
        batter.MaxRbi = std::max(batter.seasonRbi, batter.MaxRbi);
        batter.MaxSteals = std::max(batter.seasonSteals, batter.MaxSteals);
    }
    Fold(batter.initialAtBat, batter.seasonAtBat);
    Fold(batter.initialDoubleHits, batter.seasonDoubleHits);
    Fold(batter.initialTripleHits, batter.seasonTripleHits);
    Fold(batter.initialRbi, batter.seasonRbi);
    Fold(batter.initialStealsAttempts, batter.seasonStealsAttempts);
    Fold(batter.initialSteals, batter.seasonSteals);
    batter.lastGameScore = 0;
    batter.SeasonStealsAgainstAttempts = 0;
    batter.SeasonStealsAgainstMade = 0;
    PromoteAllStar(batter);
}

void BaseballPlayerProgression::UpdatePlayerAfterSeason(BaseballPitcher& pitcher, bool fromPreSeason) {
    if (!fromPreSeason) {
        // The cast drops the part of an inning: 180.6 counts as 180.
        pitcher.MaxIps = std::max(static_cast<int>(pitcher.SeasonInningsPlayed), pitcher.MaxIps);
        // Has to come before UpdateSharedAfterSeason, which folds the strikeouts to 0.
        pitcher.MaxKs = std::max(pitcher.seasonStrikeouts, pitcher.MaxKs);
        pitcher.MaxWins = std::max(pitcher.SeasonWins, pitcher.MaxWins);
        pitcher.MaxSaves = std::max(pitcher.SeasonSaves, pitcher.MaxSaves);
        const auto& scores = pitcher.ListSeasonGameScores;
        // On an empty list max_element returns the end iterator, which must not be dereferenced.
        if (!scores.empty())
            pitcher.MaxGamescore =
                std::max(*std::max_element(scores.begin(), scores.end()), pitcher.MaxGamescore);
    }
    UpdateSharedAfterSeason(pitcher, fromPreSeason);
    Fold(pitcher.InitialSaves, pitcher.SeasonSaves);
    Fold(pitcher.InitialSavesAttempts, pitcher.SeasonSavesAttempts);
    // Done by hand because Fold takes int references and innings carry fractions.
    pitcher.InitialInningsPlayed += pitcher.SeasonInningsPlayed;
    pitcher.SeasonInningsPlayed = 0;
    Fold(pitcher.InitialWins, pitcher.SeasonWins);
    Fold(pitcher.InitialLoses, pitcher.SeasonLoses);
    Fold(pitcher.InitialNotEarnedRuns, pitcher.SeasonNotEarnedRuns);
    pitcher.lastGameScore = 0;
    pitcher.SeasonQualityStartsCount = 0;
    pitcher.SeasonCompleteGames = 0;
    pitcher.SeasonShutouts = 0;
    pitcher.LastGamePitchesCount = 0;
    pitcher.ListSeasonGameScores.clear();
    PromoteAllStar(pitcher);
}

bool BaseballPlayerProgression::ShouldRetireBecauseOfPrice(const BaseballPlayer& player, int minimumPrice) {
    return player.GetPlayerPrice() < minimumPrice && !player.IsMyFranchisePlayer;
}

bool BaseballPlayerProgression::ShouldRetireBecauseOfRunsAllowed(const BaseballPitcher& pitcher) {
    return pitcher.Era() > 5.5;
}

} // namespace xb
