/*
 * Builds the shared roster text in one pass: the club, one line per batter in list order, one per
 * pitcher, then the team power. Rookies are shown with their season numbers, other players with
 * career numbers. The rating function comes from the caller, so the printed power follows
 * whichever one was given.
 */
#include "sports/baseball/LineupShareText.h"

#include "franchise/Trader.h"
#include "model/NumberExtensions.h"

namespace xb {
namespace {

// Index 8 is the last numbered batter, "9. "; index 9 and up is the bench.
constexpr std::size_t BATTING_ORDER = 9;

std::string Join(std::initializer_list<double> values) {
    std::string text;
    for (const double value : values) {
        if (!text.empty()) text += ", ";
        text += NumberExtensions::ToPercentageString(value);
    }
    return text;
}

std::string BatterLine(const BaseballBatter& batter, std::size_t index) {
    std::string line = index < BATTING_ORDER ? std::to_string(index + 1) + ". " : std::string();
    line += batter.Name;
    if (index >= BATTING_ORDER) line += " (Bench)";
    if (batter.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE)
        return line + "(R), " +
               Join({batter.SeasonAverage(), batter.SeasonObp(), batter.SeasonSluggingAverage(), batter.SeasonOps(),
                     batter.SeasonWoba()});
    return line + ", " +
           Join({batter.Average(), batter.Obp(), batter.SluggingAverage(), batter.CareerOps(), batter.CareerWoba()});
}

std::string PitcherLine(const BaseballPitcher& pitcher) {
    // IsSetAsReliever wins over IsStarter, so a pitcher with both flags is listed as a reliever.
    const char* role = pitcher.IsSetAsReliever ? "Reliever" : pitcher.IsStarter ? "Starter" : "Reliever";
    const std::string line = pitcher.Name + " (" + role;
    if (pitcher.PlayerLevel == SportsPlayer::PLAYER_LEVEL_ROOKIE)
        return line + ")(R), " + Join({pitcher.SeasonWhip(), pitcher.SeasonEra()});
    return line + "), " + Join({pitcher.Whip(), pitcher.Era()});
}

} // namespace

std::string LineupShareText::Build(const BaseballTeam& team, const std::string& battersTitle,
                                   const std::string& pitchersTitle, const Rating& rating) {
    std::string text = team.teamCompleteName() + "\n" + battersTitle + "\n" + "Name, AVG, OBP, SLG, OPS, WOBA\n";
    for (std::size_t i = 0; i < team.listBatters.size(); ++i)
        text += BatterLine(*team.listBatters[i], i) + "\n";
    text += "\n" + pitchersTitle + "\n" + "Name, WHIP, ERA\n";
    for (const auto& pitcher : team.listPitchers)
        text += PitcherLine(*pitcher) + "\n";
    return text + "\nTotal team power: " + std::to_string(TeamPower(team, rating));
}

int LineupShareText::TeamPower(const BaseballTeam& team, const Rating& rating) {
    int batters = 0;
    for (const auto& batter : team.listBatters)
        batters += rating(*batter);
    int starters = 0;
    for (const auto& starter : team.ListStarters())
        starters += rating(*starter);
    int relievers = 0;
    for (const auto& reliever : team.ListRelievers())
        relievers += rating(*reliever) / 2;
    // Halving is done per reliever, so an odd rating loses its half: 51 and 51 add 25 + 25 = 50.
    // With batters and starters at 4321 together, 8642 + 50 = 8692, and the integer division drops
    // it to 8600.
    return ((batters + starters) * 2 + relievers) / 100 * 100;
}

int LineupShareText::TradeRating(const SportsPlayer& player) {
    return Trader::GetPlayerTradeRating(player, false);
}

} // namespace xb
