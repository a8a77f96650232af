/*
 * Turns the figures of a batter, a pitcher or a past-season record into the ready-made texts of
 * one stats row. Each method reads its source, passes the figures through the three small
 * formatters and returns a filled line struct; nothing is stored or changed. The structs are
 * filled by position, so the order inside the braces must follow the field order in the header.
 * Most fields are strings, and two swapped neighbours would still compile and show under the wrong
 * label.
 */
#include "sports/baseball/PlayerStatLines.h"

#include "model/NumberExtensions.h"
#include "model/Strings.h"

namespace xb {
namespace {

// The cast drops the fraction towards zero, so 12.9 reads "12" and -0.5 reads "0". The value must
// be finite and fit a long long, since the cast is undefined otherwise.
std::string WholeFigure(double value) {
    return std::to_string(static_cast<long long>(value));
}

std::string Rate(double value) {
    return NumberExtensions::ToPercentageString(value);
}

std::string Tenths(double value) {
    return NumberExtensions::ToSimplePercentageString(value);
}

} // namespace

// The only batter row with both runs created and WAR. The runs-per-out average feeds the WAR
// figure alone.
BatterStatLine PlayerStatLines::BatterSeason(const BaseballBatter& batter, double averageRunsPerOut) {
    return {WholeFigure(batter.seasonAtBat),
            WholeFigure(batter.seasonHits),
            WholeFigure(batter.seasonHomeruns),
            WholeFigure(batter.seasonRuns),
            WholeFigure(batter.seasonRbi),
            WholeFigure(batter.seasonWalks),
            Rate(batter.SeasonAverage()),
            Rate(batter.SeasonObp()),
            Rate(batter.SeasonSluggingAverage()),
            Rate(batter.SeasonOps()),
            Tenths(batter.SeasonRunsCreated()),
            Tenths(batter.GetSeasonWar(averageRunsPerOut)),
            WholeFigure(batter.seasonSteals) + "/" + WholeFigure(batter.seasonStealsAttempts)};
}

BatterStatLine PlayerStatLines::BatterCareer(const BaseballBatter& batter) {
    // Truncated in double precision: a rate of 0.29 shows 28%.
    return {WholeFigure(batter.AtBat()),
            WholeFigure(batter.Hits()),
            WholeFigure(batter.Homeruns()),
            WholeFigure(batter.Runs()),
            WholeFigure(batter.Rbi()),
            WholeFigure(batter.Walks()),
            Rate(batter.Average()),
            Rate(batter.Obp()),
            Rate(batter.SluggingAverage()),
            Rate(batter.CareerOps()),
            Tenths(batter.CareerRunsCreated()),
            std::nullopt,
            WholeFigure(batter.StealPercentage() * 100) + "%"};
}

// WAR is read from the record as stored, so no league average is needed here. The steals
// percentage is used as it comes, while the career row multiplies its rate by 100 first.
BatterStatLine PlayerStatLines::BatterHistory(const BaseballPlayerHistory& history) {
    return {WholeFigure(history.SeasonAtBat),
            WholeFigure(history.SeasonHits),
            WholeFigure(history.SeasonHomeruns),
            WholeFigure(history.SeasonRuns),
            WholeFigure(history.SeasonRbis),
            WholeFigure(history.SeasonWalks),
            Rate(history.SeasonAverage()),
            Rate(history.SeasonObp()),
            Rate(history.SeasonSluggingAverage()),
            Rate(history.SeasonOps()),
            std::nullopt,
            Tenths(history.SeasonWar),
            WholeFigure(history.SeasonStealsPercentage()) + "%"};
}

// One flag drives the first three fields, which keeps the label and both counts in step. A
// reliever with 12 saves in 15 attempts gives true, 12, 15; a starter at 9 and 4 gives false, 9,
// 4.
PitcherStatLine PlayerStatLines::PitcherSeason(const BaseballPitcher& pitcher, double leagueAverageRa9) {
    const bool saves = !pitcher.IsStarter;
    return {saves,
            saves ? pitcher.SeasonSaves : pitcher.SeasonWins,
            saves ? pitcher.SeasonSavesAttempts : pitcher.SeasonLoses,
            WholeFigure(pitcher.seasonHits),
            Strings::formatInningsPitcher(pitcher.SeasonInningsPlayed),
            WholeFigure(pitcher.seasonStrikeouts),
            WholeFigure(pitcher.seasonWalks),
            Rate(pitcher.SeasonWhip()),
            Rate(pitcher.SeasonEra()),
            Tenths(pitcher.SeasonK9()),
            Tenths(pitcher.SeasonBb9()),
            Tenths(pitcher.GetSeasonWar(leagueAverageRa9))};
}

// The pitcher's present role decides the columns for the whole career: someone who starts now
// shows career wins and losses, whatever he saved earlier.
PitcherStatLine PlayerStatLines::PitcherCareer(const BaseballPitcher& pitcher) {
    const bool saves = !pitcher.IsStarter;
    return {saves,
            saves ? pitcher.CareerSaves() : pitcher.CareerWins(),
            saves ? pitcher.CareerSaveAttempts() : pitcher.CareerLoses(),
            WholeFigure(pitcher.Hits()),
            Strings::formatInningsPitcher(pitcher.inningsPlayed()),
            WholeFigure(pitcher.Strikeouts()),
            WholeFigure(pitcher.Walks()),
            Rate(pitcher.Whip()),
            Rate(pitcher.Era()),
            Tenths(pitcher.CareerK9()),
            Tenths(pitcher.CareerBb9()),
            std::nullopt};
}

// The caller supplies the role, which must describe the season of the record; the other figures
// come out the same for either role.
PitcherStatLine PlayerStatLines::PitcherHistory(const BaseballPlayerHistory& history, bool isReliever) {
    return {isReliever,
            isReliever ? history.SeasonSaves : history.SeasonWins,
            isReliever ? history.SeasonSaveAttempts : history.SeasonLoses,
            WholeFigure(history.SeasonHits),
            Strings::formatInningsPitcher(history.SeasonInnings),
            WholeFigure(history.SeasonStrikeouts),
            WholeFigure(history.SeasonWalks),
            Rate(history.SeasonWhip()),
            Rate(history.SeasonEra()),
            Tenths(history.SeasonK9()),
            Tenths(history.SeasonBb9()),
            Tenths(history.SeasonWar)};
}

} // namespace xb
