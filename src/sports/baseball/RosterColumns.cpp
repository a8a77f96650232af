/*
 * Resolves which three statistic codes a roster row shows and turns a code into display text.
 * BatterRow and PitcherRow merge the stored choice with the defaults into a list of codes;
 * BatterValue and PitcherValue then take one code each, switch on it and format the figure. Codes
 * stay plain integers until the switch casts them to the stats engine's display enumerations, so
 * BATTER_CODES and PITCHER_CODES must stay in step with those enumerations. No state is kept
 * between calls.
 */
#include "sports/baseball/RosterColumns.h"

#include "model/FigureFormat.h"
#include "model/NumberExtensions.h"
#include "model/Strings.h"
#include "sports/baseball/BaseballRatingHelper.h"
#include "sports/baseball/BaseballStatsEngine.h"

#include <algorithm>

namespace xb {
namespace {

using Batting = BaseballStatsEngine::BaseballStatsDisplay;
using Pitching = BaseballStatsEngine::BaseballPitcherStatsDisplay;

// Merges place by place rather than taking the choice as a whole, so one unset place does not
// discard the others: {-1, 3, -1} over the defaults {17, 18, 19} gives {17, 3, 19}. Only negative
// codes are replaced here; a code that is too large passes through and is caught by the range test
// of BatterValue or PitcherValue.
RosterColumns::Config WithDefaults(const std::optional<RosterColumns::Config>& config,
                                   const RosterColumns::Config& defaults) {
    RosterColumns::Config columns = defaults;
    if (!config) return columns;
    for (std::size_t place = 0; place < columns.size(); ++place)
        if ((*config)[place] >= 0) columns[place] = (*config)[place];
    return columns;
}

// Takes a double so that counts and computed figures share one path; the cast drops the fraction
// instead of rounding, so 75.6 becomes "75".
std::string WholeText(double value) {
    return std::to_string(static_cast<long long>(value));
}

std::string Letter(int rating) {
    return BaseballRatingHelper::GetSimplifedRatingLetter(rating, false);
}

// A free agent shows the asking price as a plain number. Anyone else shows the contract money, and
// a missing contract reads as 0.0 instead of being dereferenced.
std::string Salary(const BaseballPlayer& player, bool isFreeAgent) {
    if (isFreeAgent) return std::to_string(player.GetPlayerPrice());
    return NumberExtensions::ToSimplePercentageString(player.CurrentContract ? player.CurrentContract->money : 0.0);
}

// The slash stands in for a free agent, who has no years to count, which keeps that case apart
// from the "0" of a signed player without a contract object.
std::string ContractYears(const BaseballPlayer& player, bool isFreeAgent) {
    if (isFreeAgent) return "/";
    return std::to_string(player.CurrentContract ? player.CurrentContract->remainingDuration : 0);
}

} // namespace

RosterColumns::Config RosterColumns::BatterColumns(const std::optional<Config>& config) {
    return WithDefaults(config, BATTER_DEFAULTS);
}

RosterColumns::Config RosterColumns::PitcherColumns(const std::optional<Config>& config) {
    return WithDefaults(config, PITCHER_DEFAULTS);
}

// The favourite is appended as given, without a default. A negative one therefore stays negative
// in the row, and BatterValue would render it as the batting average.
std::array<std::int32_t, 4> RosterColumns::BatterRow(const std::optional<Config>& config,
                                                     std::int32_t favorite) {
    const Config columns = BatterColumns(config);
    return {columns[0], columns[1], columns[2], favorite};
}

// Rotates the resolved choice, so the defaults {10, 11, 12} come out as {12, 10, 11}. The header
// of the list must use the same rotation, or titles and values no longer match.
std::array<std::int32_t, 3> RosterColumns::PitcherRow(const std::optional<Config>& config) {
    const Config columns = PitcherColumns(config);
    return {columns[2], columns[0], columns[1]};
}

std::string RosterColumns::BatterValue(const BaseballBatter& batter, bool isFreeAgent, int code) {
    const bool career = isFreeAgent;
    // The range test runs before the cast, so a code below 0 or from 20 upwards becomes Avg and
    // lands in the default branch.
    switch (code < 0 || code >= BATTER_CODES ? Batting::Avg : static_cast<Batting>(code)) {
    case Batting::Ops:
        return NumberExtensions::ToPercentageString(career ? batter.CareerOps() : batter.SeasonOps());
    case Batting::Woba:
        return NumberExtensions::ToPercentageString(career ? batter.CareerWoba() : batter.SeasonWoba());
    case Batting::Obp:
        return NumberExtensions::ToPercentageString(career ? batter.Obp() : batter.SeasonObp());
    case Batting::Slg:
        return NumberExtensions::ToPercentageString(career ? batter.SluggingAverage()
                                                           : batter.SeasonSluggingAverage());
    case Batting::Hr:
        return WholeText(career ? batter.Homeruns() : batter.seasonHomeruns);
    case Batting::Steals:
        // The ratio is scaled to hundred before WholeText cuts the fraction: 0.756 gives 75.6 and
        // shows as "75%".
        return WholeText(100 * (career ? batter.StealPercentage() : batter.SeasonStealPercentage())) + "%";
    case Batting::Defense:
        return std::to_string(batter.DefenseRating / 10);
    case Batting::Ab:
        return WholeText(career ? batter.AtBat() : batter.seasonAtBat);
    case Batting::Hits:
        return WholeText(career ? batter.Hits() : batter.seasonHits);
    case Batting::Runs:
        return WholeText(career ? batter.Runs() : batter.seasonRuns);
    case Batting::Hand:
        return HandAcronym(batter);
    case Batting::Age:
        return std::to_string(batter.Age);
    case Batting::Doubles:
        return WholeText(career ? batter.DoubleHits() : batter.seasonDoubleHits);
    case Batting::Triples:
        return WholeText(career ? batter.TripleHits() : batter.seasonTripleHits);
    case Batting::Salary:
        return Salary(batter, isFreeAgent);
    case Batting::ContractYears:
        return ContractYears(batter, isFreeAgent);
    // The three grades are computed from the player's ratings, so they do not depend on
    // isFreeAgent, just like hand, age and defense.
    case Batting::Grade1:
        return Letter(BaseballRatingHelper::GetHittingRating(batter));
    case Batting::Grade2:
        return Letter(BaseballRatingHelper::GetPowerRating(batter));
    case Batting::Grade3:
        return Letter(BaseballRatingHelper::GetSpeedRating(batter));
    // Serves Avg and also any enumerator without a case of its own, so a display value added to
    // the engine shows the average until it gets a branch here.
    default:
        return FigureFormat::Average(career ? batter.Average() : batter.SeasonAverage());
    }
}

// Mirrors BatterValue with the pitcher's enumeration: the same number can mean another statistic
// there, so a code must go to the method that matches the player's kind. Out-of-range codes and
// enumerators without a case show the earned run average.
std::string RosterColumns::PitcherValue(const BaseballPitcher& pitcher, bool isFreeAgent, int code) {
    const bool career = isFreeAgent;
    switch (code < 0 || code >= PITCHER_CODES ? Pitching::Era : static_cast<Pitching>(code)) {
    case Pitching::K:
        return WholeText(career ? pitcher.Strikeouts() : pitcher.seasonStrikeouts);
    case Pitching::Whip:
        return NumberExtensions::ToPercentageString(career ? pitcher.Whip() : pitcher.SeasonWhip());
    case Pitching::K9:
        return NumberExtensions::ToSimplePercentageString(career ? pitcher.CareerK9() : pitcher.SeasonK9());
    case Pitching::BB9:
        return NumberExtensions::ToSimplePercentageString(career ? pitcher.CareerBb9() : pitcher.SeasonBb9());
    case Pitching::FIP:
        return NumberExtensions::ToDoublePercentageString(career ? pitcher.CareerFip() : pitcher.SeasonFip());
    case Pitching::Hand:
        return HandAcronym(pitcher);
    case Pitching::Age:
        return std::to_string(pitcher.Age);
    case Pitching::Salary:
        return Salary(pitcher, isFreeAgent);
    case Pitching::ContractYears:
        return ContractYears(pitcher, isFreeAgent);
    case Pitching::Grade1:
        return Letter(BaseballRatingHelper::GetEraRating(pitcher));
    case Pitching::Grade2:
        return Letter(BaseballRatingHelper::GetCommandRating(pitcher));
    case Pitching::Grade3:
        return Letter(BaseballRatingHelper::GetStrikeoutsRating(pitcher));
    case Pitching::Ip:
        return Strings::formatInningsPitcher(career ? pitcher.inningsPlayed() : pitcher.SeasonInningsPlayed);
    case Pitching::Defense:
        return std::to_string(pitcher.DefenseRating / 10);
    default:
        return FigureFormat::Era(career ? pitcher.Era() : pitcher.SeasonEra());
    }
}

int RosterColumns::EnergyBand(int value) {
    // Each band is 20 points wide: 45 gives 2, while 100 is first cut to 99 and gives 4. The clamp
    // keeps negative input in band 0, as -30 / 20 would yield -1.
    return std::clamp(std::min(99, value) / 20, 0, ENERGY_BANDS - 1);
}

std::string RosterColumns::HandAcronym(const BaseballPlayer& player) {
    return player.hand == BaseballPlayer::HAND_LEFT ? "L" : "R";
}

} // namespace xb
