/*
 * Keeps the state that batters and pitchers share and answers questions about it: training levels,
 * prices, the effects of a game and the WAR projection. Generation, training and season-change
 * rules are forwarded to BaseballPlayerGenerator and BaseballPlayerProgression, which work on this
 * object. SaveSeasonWar appends to ListSeasonWars, and the projection reads that list from its
 * end, taking the last entry as the season one year before the current age. One entry per season,
 * in order, is therefore what keeps ages and figures aligned.
 */
#include "sports/baseball/BaseballPlayer.h"

#include "model/RandomExtension.h"
#include "sports/baseball/BaseballPlayerGenerator.h"
#include "sports/baseball/BaseballPlayerProgression.h"

#include <algorithm>

namespace xb {

// The defense rating is drawn before the base player's own draws, the personality after them.
BaseballPlayer::BaseballPlayer() : BaseballPlayer(RandomExtension::NextInt(20, 99)) {}

BaseballPlayer::BaseballPlayer(int defenseRating) : DefenseRating(defenseRating) {
    Personality = RandomExtension::NextInt(1, 6);
}

void BaseballPlayer::AddOrRemoveHitsBonus(int bonus) {
    // The part beyond the limit is lost, so adding and then removing the same bonus need not
    // restore the old value: 4 plus 3 stops at 5, and taking 3 away leaves 2.
    BonusHits = std::clamp(BonusHits + bonus, -5.0, 5.0);
}

int BaseballPlayer::GetTrainingLevel(TrainingType type) const {
    switch (type) {
    case TrainingType::Defense:
        // Defense is trained once, so the flag is reported as 0 or 5 to fit the scale of the other
        // tracks.
        return HasTrainedDefense ? 5 : 0;
    case TrainingType::SpeedOrCommand:
        return TrainingSpeedOrCommandLevel;
    case TrainingType::Power:
        return TrainingPowerLevel;
    default:
        return TrainingBonus;
    }
}

bool BaseballPlayer::CanTrain(TrainingType type) const {
    if (type == TrainingType::Defense) return !HasTrainedDefense;
    // The sixth-star level of 6 also fails this test, so those tracks stay closed after the
    // upgrade.
    return GetTrainingLevel(type) < 5;
}

bool BaseballPlayer::CanBeTrained() const {
    return TrainingBonus < 5;
}

int BaseballPlayer::GetGeneralTrainingLevel() const {
    // Integer division drops the remainder: 4, 5, 5 and a trained defense sum to 19 and give 4.
    // With a main level of 5, both tracks at 6 and defense trained, 22 still gives 5.
    return (TrainingBonus + TrainingPowerLevel + TrainingSpeedOrCommandLevel + (HasTrainedDefense ? 5 : 0)) /
           4;
}

void BaseballPlayer::UpgradeSixthStarTraining() {
    TrainingPowerLevel = 6;
    TrainingSpeedOrCommandLevel = 6;
}

void BaseballPlayer::TrainPlayer() {
    BaseballPlayerProgression::TrainPlayer(*this);
}

int BaseballPlayer::GetNextTrainingLevelPrice() const {
    return BaseballPlayerProgression::GetNextTrainingLevelPrice(*this);
}

void BaseballPlayer::UpdatePlayerAfterSeason(bool fromPreSeason) {
    BaseballPlayerProgression::UpdateSharedAfterSeason(*this, fromPreSeason);
}

void BaseballPlayer::UpdateFromFranchisePlayer(int /*stat1*/, int /*stat2*/, int /*stat3*/, int stat4,
                                               int /*stat5*/) {
    BaseballPlayerGenerator::UpdateSharedFromFranchisePlayer(*this, stat4);
}

void BaseballPlayer::SetStatsFromProdigy(const ProdigyCharacter& character) {
    BaseballPlayerGenerator::SetSharedStatsFromProdigy(*this, character);
}

void BaseballPlayer::ResetAllCareerStatsForMyPlayer() {
    BaseballPlayerGenerator::ResetSharedCareerStatsForMyPlayer(*this);
}

bool BaseballPlayer::ShouldRetireBecauseOfPerformance() const {
    return BaseballPlayerProgression::ShouldRetireBecauseOfPrice(*this, 2);
}

int BaseballPlayer::GetInternationalPrice() const {
    const int rating = GetPlayerRating();
    // Without this exit a rating of 93 would go past the top price, as 8 - (-3) / 3 is 9. Below 90
    // each full three points cost one: 87 gives 7, and from 72 down the price stays at 2.
    if (rating >= 90) return 8;
    return std::max(2, 8 - (90 - rating) / 3);
}

bool BaseballPlayer::HasTitle(int title) const {
    return std::find(ListTitles.begin(), ListTitles.end(), title) != ListTitles.end();
}

bool BaseballPlayer::IsPlayingAtPosition(const std::string& position) const {
    return GetPositionLetter() == position;
}

void BaseballPlayer::FinishGame(bool hasTeamWon, bool wasPlaying, int /*gameScore*/) {
    if (wasPlaying) {
        // The game is counted and morale moved before CheckForTitles runs, so the title check sees
        // this game's result. A player who sat out gains energy instead, and his game count stays
        // as it was.
        ++SeasonGames;
        addOrRemoveMorale(hasTeamWon ? 10 : -7);
        CheckForTitles();
        RestForInjury(true);
    } else {
        addOrRemoveEnergy(20);
        RestForInjury(false);
    }
}

void BaseballPlayer::SaveSeasonWar(double averageRunsPerOut) {
    ListSeasonWars.push_back(GetSeasonWar(averageRunsPerOut));
}

double BaseballPlayer::GetWeightedWarFromWars(const std::vector<double>& listYearlyWars, int age) {
    if (listYearlyWars.size() < 3) return 0;
    const double w0 = listYearlyWars[0];
    const double w1 = listYearlyWars[1];
    const double w2 = listYearlyWars[2];
    // The weights sum to 1, the newest season counting most, and 0.8 then shrinks the mean.
    // Seasons of 2, 3 and 4 at age 25 give 0.8 * 3.5 + 0.5 = 3.3; past 30 the age term turns
    // negative.
    return 0.8 * (0.1 * w0 + 0.3 * w1 + 0.6 * w2) + 0.1 * (30 - age);
}

double BaseballPlayer::GetProjectedWar() const {
    if (ListSeasonWars.size() > 2) {
        // The size test above keeps end() - 3 inside the list. With fewer than three seasons a
        // rookie projects to 0 and others fall back on their career figure.
        const std::vector<double> lastThree(ListSeasonWars.end() - 3, ListSeasonWars.end());
        return GetWeightedWarFromWars(lastThree, Age);
    }
    if (PlayerLevel != PLAYER_LEVEL_ROOKIE) return GetCareerQuickWar();
    return 0;
}

double BaseballPlayer::GetWarForAge(int age) const {
    return WarForAge(age, GetProjectedWar());
}

// The projection is the same at every level of the recursion, so it is computed once.
double BaseballPlayer::WarForAge(int age, double projected) const {
    if (projected == 0 || age == Age) return projected;
    if (age < Age) {
        // Signed arithmetic lets an age before the first saved season go negative and return 0
        // instead of wrapping. With three seasons saved at age 25, age 23 reads index 1 and age 21
        // gives -1.
        const long index = static_cast<long>(ListSeasonWars.size()) + (age - Age);
        if (index < 0 || index >= static_cast<long>(ListSeasonWars.size())) return 0;
        return ListSeasonWars[static_cast<std::size_t>(index)];
    }
    // Each call works on younger ages, so the recursion ends at the current age or in the saved
    // seasons. One year ahead mixes two saved seasons with the projection. The three branches make
    // the number of calls grow quickly with the distance.
    const std::vector<double> previous{WarForAge(age - 3, projected), WarForAge(age - 2, projected),
                                       WarForAge(age - 1, projected)};
    return GetWeightedWarFromWars(previous, age);
}

} // namespace xb
