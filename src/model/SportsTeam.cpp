/*
 * Keeps a team's running state between games: results and streak, money, bounded counters, rating,
 * rivalry, awards and jersey colours. Texts that can arrive malformed go through the local helpers
 * first, which either fall back to a harmless value or throw before the team is touched. Counter
 * changes are clamped at the point of change, so readers need no range checks of their own.
 */
#include "model/SportsTeam.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <stdexcept>

#include "model/ClampedCounter.h"
#include "model/Logger.h"
#include "model/RandomExtension.h"
#include "model/SportsPlayer.h"
#include "model/SportsTeamStats.h"
#include "model/StringExtensions.h"

namespace xb {
namespace {

// Ten games at two characters each, the result letter and its separator.
constexpr std::size_t L10_LENGTH = 20;

// The length of a streak such as "W7". A damaged text counts as no streak, so
// that one bad record never stops the day's games.
int StreakLength(const std::string& streak, char letter) {
    // Dropping the letter leaves the number, so "W7" gives 7.
    std::string digits;
    for (char c : streak)
        if (c != letter) digits.push_back(c);
    try {
        return StringExtensions::ToInt(digits);
    } catch (const std::exception& e) {
        Logger::LogWarning("Unreadable streak \"" + streak + "\": " + e.what());
        return 0;
    }
}

std::string NextStreak(char letter, int length) {
    // Widened before adding one, so a streak of INT_MAX cannot overflow. A negative length counts
    // as zero and gives a streak of 1.
    return letter + std::to_string(static_cast<long long>(std::max(length, 0)) + 1);
}

// Returns six upper-case hex digits without the '#', or throws std::invalid_argument. "#1a2b3cff"
// becomes "1A2B3C": the last two of eight digits are checked, then dropped.
std::string ToJerseyColor(const std::string& color) {
    const std::size_t start = !color.empty() && color[0] == '#' ? 1 : 0;
    const std::size_t digits = color.size() - start;
    if (digits != 6 && digits != 8) throw std::invalid_argument("not a colour: \"" + color + "\"");
    std::string code;
    for (std::size_t i = start; i < start + 6; ++i) {
        // The unsigned cast matters because the cctype functions are undefined for negative char
        // values.
        const auto c = static_cast<unsigned char>(color[i]);
        if (!std::isxdigit(c)) throw std::invalid_argument("not a colour: \"" + color + "\"");
        code.push_back(static_cast<char>(std::toupper(c)));
    }
    for (std::size_t i = start + 6; i < color.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(color[i])))
            throw std::invalid_argument("not a colour: \"" + color + "\"");
    return code;
}

// Length of the UTF-8 sequence that starts with this byte.
std::size_t SequenceLength(unsigned char lead) {
    // Tested from the highest lead byte down, since each threshold also admits the longer
    // sequences. ASCII and stray continuation bytes count as one, so a caller always advances.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

} // namespace

SportsTeam::SportsTeam() : Id(RandomExtension::GenerateShortId()) {}

// Call once per finished game. A tie leaves Streak and L10 as they were, even when it comes with a
// win, which still counts in the win totals.
void SportsTeam::UpdateStreak(bool win, bool isPlayoffs, bool isTie) {
    if (win) {
        ++OverallWins;
        if (isPlayoffs) ++OverallPlayoffsWins;
        if (isTie) return;
    } else if (isTie) {
        ++OverallTies;
        return;
    } else {
        ++OverallLosses;
        if (isPlayoffs) ++OverallPlayoffsLosses;
    }

    // The same result extends the streak and the opposite one restarts it at 1: after "W3" a win
    // gives "W4" and a loss "L1". A text with neither letter starts afresh.
    if (Streak.find('W') != std::string::npos)
        Streak = win ? NextStreak('W', StreakLength(Streak, 'W')) : "L1";
    else if (Streak.find('L') != std::string::npos)
        Streak = win ? "W1" : NextStreak('L', StreakLength(Streak, 'L'));
    else
        Streak = win ? "W1" : "L1";

    L10 += win ? "W" : "L";
    L10 += SHARP;
    // Dropping pairs until ten are left also heals a record saved too long.
    while (L10.size() > L10_LENGTH)
        L10.erase(0, 2);
}

void SportsTeam::ChangeCoach(const std::string& newCoachName) {
    // A coach whose name contains the rival surname keeps it, but the strategy is still redrawn
    // and rebuilding still starts.
    if (CoachName.find(RIVAL_COACH_SURNAME) == std::string::npos) CoachName = newCoachName;
    const int roll = RandomExtension::RollD100();
    // The bounds are cumulative and the first match wins, so a roll of 60 negotiates and 70 picks
    // sabermetrics.
    if (roll <= 50)
        EconomyStrategy = ECONOMY_STRATEGY_REGULAR;
    else if (roll <= 65)
        EconomyStrategy = ECONOMY_STRATEGY_NEGOTIATE;
    else if (roll <= 75)
        EconomyStrategy = ECONOMY_STRATEGY_SABERMETRICS;
    else if (roll <= 85)
        EconomyStrategy = ECONOMY_STRATEGY_NO_LONG_CONTRACT;
    else if (roll <= 94)
        EconomyStrategy = ECONOMY_STRATEGY_VERY_RESTRICTIVE;
    else
        EconomyStrategy = ECONOMY_STRATEGY_RESTRICTIVE;
    EconomyIsRebuilding = true;
}

std::string SportsTeam::ToString() const {
    return City + " " + Name;
}

double SportsTeam::GetStandingsPoints(const SportsTeamStats& record) const {
    return record.Percentage();
}

void SportsTeam::SetTeamMoney(double money) {
    // NaN fails the comparison too and is stored as 0.
    teamMoney_ = money > 0 ? money : 0;
}

void SportsTeam::AddMoneyBonus(double bonusMoney) {
    // A NaN or infinite bonus would poison every later payroll sum.
    if (std::isfinite(bonusMoney)) teamMoney_ += bonusMoney;
}

void SportsTeam::SetTrainingPoints(int points) {
    trainingPoints_ = std::max(points, 0);
}
void SportsTeam::AddTrainingPoints(int points) {
    trainingPoints_ = ClampedAdd(trainingPoints_, points, 0, INT_MAX);
}
void SportsTeam::SetSkillPoints(int points) {
    skillPoints_ = std::max(points, 0);
}
void SportsTeam::AddSkillPoints(int points) {
    skillPoints_ = ClampedAdd(skillPoints_, points, 0, INT_MAX);
}
void SportsTeam::SetPopularity(int popularity) {
    popularity_ = ClampedSet(popularity, POPULARITY_MIN, POPULARITY_MAX);
}
void SportsTeam::AddPopularity(int bonus) {
    popularity_ = ClampedAdd(popularity_, bonus, POPULARITY_MIN, POPULARITY_MAX);
}

// Reuses the setters, so the bounds are the same as for ordinary changes.
void SportsTeam::ClampCounters() {
    SetTrainingPoints(trainingPoints_);
    SetSkillPoints(skillPoints_);
    SetPopularity(popularity_);
}

std::string SportsTeam::Trigram() const {
    // Cut after three characters, never inside one, then upper-case each.
    std::string trigram;
    std::size_t at = 0;
    for (int letters = 0; letters < 3 && at < City.size(); ++letters) {
        // Capped at the bytes left, so a sequence cut off at the end of City is not overrun.
        const std::size_t length =
            std::min(SequenceLength(static_cast<unsigned char>(City[at])), City.size() - at);
        trigram += StringExtensions::UcFirst(std::string_view(City).substr(at, length));
        at += length;
    }
    return trigram;
}

void SportsTeam::addElo(double bonus) {
    if (!std::isfinite(bonus)) return;
    // The fraction is dropped toward zero, so 12.9 adds 12 and -12.9 takes 12. The sum is clamped
    // as a double because casting an out-of-range value to int is undefined.
    const double elo = std::clamp(static_cast<double>(Elo) + std::trunc(bonus), static_cast<double>(INT_MIN),
                                  static_cast<double>(INT_MAX));
    Elo = static_cast<int>(elo);
}

// Without a game the last result becomes empty, distinct from a loss, and the tallies stay.
void SportsTeam::HasPlayedAgainstRival(bool hasPlayed, bool hasWon) {
    if (!hasPlayed) {
        HasRecentlyWonAgainstRival.reset();
        return;
    }
    HasRecentlyWonAgainstRival = hasWon;
    if (hasWon)
        ++RivalryWins;
    else
        ++RivalryLosses;
}

bool SportsTeam::hasAward(int award) const {
    return std::find(ListTeamTitles.begin(), ListTeamTitles.end(), award) != ListTeamTitles.end();
}

int SportsTeam::GetAwardsCount(int award) const {
    return static_cast<int>(std::count(ListTeamTitles.begin(), ListTeamTitles.end(), award));
}

// Matches by id, not by pointer, so another object with the same id counts as present.
bool SportsTeam::HasPlayer(const std::shared_ptr<SportsPlayer>& player) const {
    return player && getPlayerById(player->Id) != nullptr;
}

int SportsTeam::ResetFaContracts() {
    int count = 0;
    for (const auto& player : GetListAllPlayers())
        if (player && player->CurrentContract && player->CurrentContract->ExpiresFaStatus()) ++count;
    return count;
}

void SportsTeam::EditJerseyColors(const std::string& mainColor, const std::string& secondaryColor,
                                  const std::string& accentColor) {
    // All three are converted before any is stored, so one bad colour throws and leaves the old
    // set whole.
    std::string main = ToJerseyColor(mainColor);
    std::string secondary = ToJerseyColor(secondaryColor);
    std::string accent = ToJerseyColor(accentColor);
    JerseyMainColor = std::move(main);
    JerseySecondaryColor = std::move(secondary);
    JerseyAccentColor = std::move(accent);
}

// Keeps each id once, in the order first collected.
void SportsTeam::AddRing(const std::string& id) {
    if (std::find(ListCollectedRings.begin(), ListCollectedRings.end(), id) == ListCollectedRings.end())
        ListCollectedRings.push_back(id);
}

} // namespace xb
