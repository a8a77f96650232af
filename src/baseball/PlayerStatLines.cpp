/*
 * Turns a player's numbers into display text for one row of a statistics table. Season and career
 * rows read the live player, history rows read a stored past season, and all of them go through
 * the same three small formatters. The results are filled by position, so each list must keep the
 * field order of its struct, and a column without a figure holds nullopt rather than being left
 * out.
 */
#include "baseball/PlayerStatLines.h"

#include "model/NumberExtensions.h"
#include "model/Strings.h"

namespace xb {
namespace {

std::string Whole(double value) {
    // The cast cuts toward zero instead of rounding, so 12.9 shows as 12. The value must be finite
    // and fit a long long.
    return std::to_string(static_cast<long long>(value));
}

std::string Rate(double value) {
    return NumberExtensions::ToPercentageString(value);
}

std::string Tenths(double value) {
    return NumberExtensions::ToSimplePercentageString(value);
}

} // namespace

// averageRunsPerOut serves only the WAR column. Steals are shown as made over attempted, so 3 of 5
// reads "3/5", where the career and history rows show a percentage.
BatterStatLine PlayerStatLines::BatterSeason(const BaseballBatter& batter, double averageRunsPerOut) {
    return {Whole(batter.seasonAtBat),
            Whole(batter.seasonHits),
            Whole(batter.seasonHomeruns),
            Whole(batter.seasonRuns),
            Whole(batter.seasonRbi),
            Whole(batter.seasonWalks),
            Rate(batter.SeasonAverage()),
            Rate(batter.SeasonObp()),
            Rate(batter.SeasonSluggingAverage()),
            Rate(batter.SeasonOps()),
            Tenths(batter.SeasonRunsCreated()),
            Tenths(batter.GetSeasonWar(averageRunsPerOut)),
            Whole(batter.seasonSteals) + "/" + Whole(batter.seasonStealsAttempts)};
}

// The twelfth place, WAR in the season row, is empty here. StealPercentage() is a fraction scaled
// by 100 before the cut, so 0.75 reads "75%".
BatterStatLine PlayerStatLines::BatterCareer(const BaseballBatter& batter) {
    // Truncated in double precision: a rate of 0.29 shows 28%.
    return {Whole(batter.AtBat()),
            Whole(batter.Hits()),
            Whole(batter.Homeruns()),
            Whole(batter.Runs()),
            Whole(batter.Rbi()),
            Whole(batter.Walks()),
            Rate(batter.Average()),
            Rate(batter.Obp()),
            Rate(batter.SluggingAverage()),
            Rate(batter.CareerOps()),
            Tenths(batter.CareerRunsCreated()),
            std::nullopt,
            Whole(batter.StealPercentage() * 100) + "%"};
}

// Here the eleventh place, runs created, is the empty one, while WAR comes from the stored record
// rather than being computed against a league average. SeasonStealsPercentage() is printed without
// scaling, unlike the career figure, so it has to be on a 0 to 100 scale already.
BatterStatLine PlayerStatLines::BatterHistory(const BaseballPlayerHistory& history) {
    return {Whole(history.SeasonAtBat),
            Whole(history.SeasonHits),
            Whole(history.SeasonHomeruns),
            Whole(history.SeasonRuns),
            Whole(history.SeasonRbis),
            Whole(history.SeasonWalks),
            Rate(history.SeasonAverage()),
            Rate(history.SeasonObp()),
            Rate(history.SeasonSluggingAverage()),
            Rate(history.SeasonOps()),
            std::nullopt,
            Tenths(history.SeasonWar),
            Whole(history.SeasonStealsPercentage()) + "%"};
}

// The first value tells the reader of the row what the next two mean: saves and save attempts for
// a reliever, wins and losses for a starter. A starter at 10 and 5 gives false, 10, 5.
// leagueAverageRa9 is used for WAR alone.
PitcherStatLine PlayerStatLines::PitcherSeason(const BaseballPitcher& pitcher, double leagueAverageRa9) {
    const bool saves = !pitcher.IsStarter;
    return {saves,
            saves ? pitcher.SeasonSaves : pitcher.SeasonWins,
            saves ? pitcher.SeasonSavesAttempts : pitcher.SeasonLoses,
            Whole(pitcher.seasonHits),
            Strings::formatInningsPitcher(pitcher.SeasonInningsPlayed),
            Whole(pitcher.seasonStrikeouts),
            Whole(pitcher.seasonWalks),
            Rate(pitcher.SeasonWhip()),
            Rate(pitcher.SeasonEra()),
            Tenths(pitcher.SeasonK9()),
            Tenths(pitcher.SeasonBb9()),
            Tenths(pitcher.GetSeasonWar(leagueAverageRa9))};
}

// The role is the pitcher's present one and covers the whole career: a former starter now in the
// bullpen shows his saves, not his wins. WAR, the last place, has no career figure.
PitcherStatLine PlayerStatLines::PitcherCareer(const BaseballPitcher& pitcher) {
    const bool saves = !pitcher.IsStarter;
    return {saves,
            saves ? pitcher.CareerSaves() : pitcher.CareerWins(),
            saves ? pitcher.CareerSaveAttempts() : pitcher.CareerLoses(),
            Whole(pitcher.Hits()),
            Strings::formatInningsPitcher(pitcher.inningsPlayed()),
            Whole(pitcher.Strikeouts()),
            Whole(pitcher.Walks()),
            Rate(pitcher.Whip()),
            Rate(pitcher.Era()),
            Tenths(pitcher.CareerK9()),
            Tenths(pitcher.CareerBb9()),
            std::nullopt};
}

// The role comes from the caller, since this method does not read one from the record.
// BatterHistory takes the same record type and reads some of the same fields, such as SeasonHits,
// so the caller must also choose the method that suits the player.
PitcherStatLine PlayerStatLines::PitcherHistory(const BaseballPlayerHistory& history, bool isReliever) {
    return {isReliever,
            isReliever ? history.SeasonSaves : history.SeasonWins,
            isReliever ? history.SeasonSaveAttempts : history.SeasonLoses,
            Whole(history.SeasonHits),
            Strings::formatInningsPitcher(history.SeasonInnings),
            Whole(history.SeasonStrikeouts),
            Whole(history.SeasonWalks),
            Rate(history.SeasonWhip()),
            Rate(history.SeasonEra()),
            Tenths(history.SeasonK9()),
            Tenths(history.SeasonBb9()),
            Tenths(history.SeasonWar)};
}

} // namespace xb
