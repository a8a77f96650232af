/*
 * Works out the numbers behind a player's charts by setting his season figures against the
 * league's. Pie slices divide his value by that of a leader taken from BaseballStatsEngine, or the
 * other way round where lower is better. Balance and comparison bars instead scan the season's
 * player lists for their ends. Each chart goes through the same small helpers, which take the
 * statistic as a callable, so the player and the league are measured by one formula. Balance and
 * CompareFraction then turn a value and a range into a fill. Nothing is kept between calls.
 */
#include "sports/baseball/PlayerChartRules.h"

#include "model/DotNetFormat.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballStatsEngine.h"
#include "sports/baseball/PlayerRankings.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <type_traits>

namespace xb {
namespace {

// A missing leader counts as 0, which both DirectShare and InverseShare turn into an empty slice.
// The value is narrowed to float here, as the player's own value is before the division.
template <class Player>
float LeaderValue(const std::shared_ptr<Player>& leader, const std::function<double(const Player&)>& value) {
    return leader ? static_cast<float>(value(*leader)) : 0.F;
}

PieSlice Slice(std::string key, float share, std::string shown, int tab) {
    return PieSlice{std::move(key), share, std::move(shown), tab};
}

std::string Decimals3(double value) {
    return DotNetFormat::Format("{0:0.000}", {value});
}

// Scans the list once for the smallest and largest figure. An empty list gives 0 and 0, so the
// starting extremes never leak into a chart. Entries are dereferenced unchecked and must not be
// null.
template <class Player, class Figure>
std::pair<double, double> Range(const std::vector<std::shared_ptr<Player>>& players, Figure figure) {
    if (players.empty()) return {0, 0};
    double low = std::numeric_limits<double>::max();
    // lowest() is the most negative double; min() would be the smallest positive one and would
    // hide a league whose figures are all negative.
    double high = std::numeric_limits<double>::lowest();
    for (const auto& player : players) {
        const double value = figure(*player);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    return {low, high};
}

// The top of a comparison bar: the league's highest figure, or 0 for an empty list.
template <class Player, class Figure>
double Largest(const std::vector<std::shared_ptr<Player>>& players, Figure figure) {
    return players.empty() ? 0 : Range(players, figure).second;
}

template <class Player, class Figure>
BalanceBarFigure Ascending(const char* key, const std::vector<std::shared_ptr<Player>>& league, const Player& player,
                           Figure figure) {
    const auto [low, high] = Range(league, figure);
    return {key, low, high, figure(player)};
}

// Hands the range over with its ends swapped, which is how Balance learns that lower is better.
// With a league between 1.0 and 2.0 the bar runs from 2.0 to 1.0.
template <class Player, class Figure>
BalanceBarFigure Descending(const char* key, const std::vector<std::shared_ptr<Player>>& league,
                            const Player& player, Figure figure) {
    const auto [low, high] = Range(league, figure);
    return {key, high, low, figure(player)};
}

// A player without a contract counts as 0 money, so he still takes part in the league maximum.
double ContractMoney(const BaseballPlayer& player) {
    return player.CurrentContract ? player.CurrentContract->money : 0;
}

} // namespace

// The zero test prevents a division by zero, and the clamp holds a negative value at 0. 20 home
// runs against a leader's 40 give 0.5.
float PlayerChartRules::DirectShare(float playerValue, float leaderValue) {
    if (leaderValue == 0) return 0;
    return std::clamp(playerValue / leaderValue, 0.F, 1.F);
}

// The quotient is turned round, so a smaller player value gives a larger share: 4.00 against a
// leader's 2.00 gives 0.5. The player is now the divisor, so his value is the one tested for zero.
float PlayerChartRules::InverseShare(float playerValue, float leaderValue) {
    if (playerValue == 0) return 0;
    return std::clamp(leaderValue / playerValue, 0.F, 1.F);
}

std::array<PieSlice, PlayerChartRules::SLICES> PlayerChartRules::BatterSlices(const BaseballSeason& season,
                                                                              const BaseballBatter& batter) {
    using E = BaseballStatsEngine;
    using Figure = std::function<double(const BaseballBatter&)>;
    // These are std::function objects rather than bare lambdas because LeaderValue deduces its
    // Player type from that parameter, which a lambda would not allow.
    const Figure average = [](const BaseballBatter& b) { return b.SeasonAverage(); };
    const Figure obp = [](const BaseballBatter& b) { return b.SeasonObp(); };
    const Figure homeRuns = [](const BaseballBatter& b) { return static_cast<double>(b.seasonHomeruns); };
    const Figure steals = [](const BaseballBatter& b) { return static_cast<double>(b.seasonSteals); };
    const Figure ops = [](const BaseballBatter& b) { return b.SeasonOps(); };
    // Applies one figure to both the batter and the leader. The leader passed in has to be the one
    // for that same statistic, or the share compares unlike things.
    const auto share = [&](const Figure& figure, const std::shared_ptr<BaseballBatter>& leader) {
        return DirectShare(static_cast<float>(figure(batter)), LeaderValue(leader, figure));
    };
    return {Slice("avg", share(average, E::GetBestBattingAveragePlayerSync(season)), Decimals3(batter.SeasonAverage()),
                  PlayerRankings::BATTER_TAB_AVERAGE),
            Slice("obp", share(obp, E::GetBestObpSync(season)), Decimals3(batter.SeasonObp()),
                  PlayerRankings::BATTER_TAB_OBP),
            Slice("hr", share(homeRuns, E::GetBestHrPlayerSync(season)), std::to_string(batter.seasonHomeruns),
                  PlayerRankings::BATTER_TAB_HOME_RUNS),
            Slice("league_stats_steals", share(steals, E::GetBestStealsPlayerSync(season)), std::to_string(batter.seasonSteals),
                  PlayerRankings::BATTER_TAB_STEALS),
            Slice("ops", share(ops, E::GetBestOpsSync(season)), Decimals3(batter.SeasonOps()),
                  PlayerRankings::BATTER_TAB_OPS)};
}

std::array<PieSlice, PlayerChartRules::SLICES> PlayerChartRules::PitcherSlices(const BaseballSeason& season,
                                                                               const BaseballPitcher& pitcher) {
    using E = BaseballStatsEngine;
    using Figure = std::function<double(const BaseballPitcher&)>;
    const Figure era = [](const BaseballPitcher& p) { return p.SeasonEra(); };
    const Figure whip = [](const BaseballPitcher& p) { return p.SeasonWhip(); };
    const Figure strikeouts = [](const BaseballPitcher& p) { return static_cast<double>(p.seasonStrikeouts); };
    const Figure walks = [](const BaseballPitcher& p) { return static_cast<double>(p.seasonWalks); };
    const Figure wins = [](const BaseballPitcher& p) { return static_cast<double>(p.SeasonWins); };
    const Figure saves = [](const BaseballPitcher& p) { return static_cast<double>(p.SeasonSaves); };
    // Strikeouts, wins and saves use this form, where more is better; ERA, WHIP and walks go
    // through the inverse form below.
    const auto direct = [&](const Figure& figure, const std::shared_ptr<BaseballPitcher>& leader) {
        return DirectShare(static_cast<float>(figure(pitcher)), LeaderValue(leader, figure));
    };
    const auto inverse = [&](const Figure& figure, const std::shared_ptr<BaseballPitcher>& leader) {
        return InverseShare(static_cast<float>(figure(pitcher)), LeaderValue(leader, figure));
    };
    // Decides both the ERA tab the caption opens and whether the last slice shows wins or saves,
    // so the slice count stays the same for both kinds of pitcher.
    const bool isStarter = pitcher.IsStarter;
    return {Slice("league_stats_era", inverse(era, E::GetBestEraPlayerSync(season)),
                  DotNetFormat::Format("{0:0.00}", {pitcher.SeasonEra()}),
                  isStarter ? PlayerRankings::PITCHER_TAB_STARTERS_ERA : PlayerRankings::PITCHER_TAB_RELIEVERS_ERA),
            Slice("whip", inverse(whip, E::GetBestWhipPlayerSync(season)),
                  DotNetFormat::Format("{0:0.00}", {pitcher.SeasonWhip()}), PlayerRankings::PITCHER_TAB_WHIP),
            Slice("strikeouts", direct(strikeouts, E::GetBestStrikeoutsPlayerSync(season)),
                  std::to_string(pitcher.seasonStrikeouts), PlayerRankings::PITCHER_TAB_STRIKEOUTS),
            // The rankings have no walks tab: the caption opens the first one.
            Slice("walks", inverse(walks, E::GetBestWalksPlayerSync(season)), std::to_string(pitcher.seasonWalks),
                  PlayerRankings::PITCHER_TAB_STARTERS_ERA),
            isStarter ? Slice("league_stats_wins", direct(wins, E::GetBestWinsPlayerSync(season)),
                              std::to_string(pitcher.SeasonWins), PlayerRankings::PITCHER_TAB_WINS)
                      : Slice("saves", direct(saves, E::GetBestSavesPlayerSync(season)), std::to_string(pitcher.SeasonSaves),
                              PlayerRankings::PITCHER_TAB_SAVES)};
}

BalanceRatio PlayerChartRules::Balance(float min, float max, float value) {
    float ratio = 0;
    // The order of the ends chooses the direction. From 0.5 up to 1.0, a value of 0.75 gives 0.75
    // / 1.0 and scores 75.
    if (min < max) {
        const float kept = std::clamp(value, min, max);
        if (max != 0) ratio = kept / max;
    } else {
        // Here max is the lower end, so the clamp bounds are swapped; std::clamp requires its low
        // bound first. From 2.0 down to 0.5, a value of 0.5 gives 1 - 0.5 / 2.0 = 0.75 and scores
        // 75. Equal ends also land here and give 0, as the kept value then equals min.
        const float kept = std::clamp(value, max, min);
        if (min != 0) ratio = 1 - kept / min;
    }
    // A range reaching below zero would put the marker off the bar.
    ratio = std::clamp(ratio, 0.F, 1.F);
    // The score is read from the single-precision ratio widened, so 0.29 scores 28.
    return {ratio, static_cast<int>(static_cast<double>(ratio) * 100.0)};
}

float PlayerChartRules::CompareFraction(float value, float min, float max) {
    // Written as a negated comparison so that an empty or reversed range, and also a NaN bound,
    // returns 0 before the division.
    if (!(max > min)) return 0;
    // The value is raised to min first and the quotient capped at 1, which keeps the result in
    // 0..1. A value of 15 between 10 and 20 gives 0.5.
    return std::min((std::max(value, min) - min) / (max - min), 1.F);
}

std::array<BalanceBarFigure, PlayerChartRules::BALANCE_BARS> PlayerChartRules::BalanceBars(
    const BaseballSeason& season, const BaseballPlayer& player) {
    // The kind of player picks the set of bars, and he is measured only against the league's
    // players of his own kind.
    if (const auto* batter = dynamic_cast<const BaseballBatter*>(&player)) {
        const auto league = season.AllListBatters();
        return {Ascending("ops", league, *batter, [](const BaseballBatter& b) { return b.SeasonOps(); }),
                Ascending("hr", league, *batter,
                          [](const BaseballBatter& b) { return static_cast<double>(b.seasonHomeruns); }),
                Ascending("woba", league, *batter, [](const BaseballBatter& b) { return b.SeasonWoba(); }),
                Ascending("rc", league, *batter, [](const BaseballBatter& b) { return b.SeasonRunsCreated(); })};
    }
    // The reference cast throws std::bad_cast for a player who is neither a batter nor a pitcher.
    const auto& pitcher = dynamic_cast<const BaseballPitcher&>(player);
    const auto league = season.AllListPitchers();
    // Strikeouts per nine innings is the one pitching bar of the four on which higher is better,
    // so it alone keeps its range ascending.
    return {Descending("whip", league, pitcher, [](const BaseballPitcher& p) { return p.SeasonWhip(); }),
            Descending("era", league, pitcher, [](const BaseballPitcher& p) { return p.SeasonEra(); }),
            Ascending("k9", league, pitcher, [](const BaseballPitcher& p) { return p.SeasonK9(); }),
            Descending("bb9", league, pitcher, [](const BaseballPitcher& p) { return p.SeasonBb9(); })};
}

std::array<CompareBarFigure, PlayerChartRules::COMPARE_BARS> PlayerChartRules::CompareBars(
    BaseballSeason& season, const BaseballPlayer& first, const BaseballPlayer& second) {
    std::vector<std::shared_ptr<BaseballPlayer>> everybody;
    // The cast drops null entries and players of another type, which Largest could not
    // dereference.
    for (const auto& player : season.GetAllListPlayers())
        if (auto baseball = std::dynamic_pointer_cast<BaseballPlayer>(player)) everybody.push_back(std::move(baseball));
    // Builds one bar: both players' figures and the league's highest as the top. The player type
    // comes from the list's element type; front() is only named inside decltype and never runs, so
    // an empty list is fine. Both players are cast to that type, so comparing a batter with a
    // pitcher throws std::bad_cast.
    const auto bar = [&](const char* key, const auto& league, auto figure, const char* format) {
        using Player = std::remove_cvref_t<decltype(*league.front())>;
        return CompareBarFigure{key, figure(dynamic_cast<const Player&>(first)),
                                figure(dynamic_cast<const Player&>(second)), Largest(league, figure), format};
    };
    // Built ahead of the branch because both kinds end with it, and measured against everybody
    // rather than one kind.
    const auto contract = bar("contract_title", everybody, ContractMoney, "{0:0.0}");
    // The first player alone decides which set is built; the second must be of the same kind.
    if (dynamic_cast<const BaseballBatter*>(&first)) {
        const auto batters = season.AllListBatters();
        // The league average is computed once and captured by value, instead of being worked out
        // again for each batter while the maximum is sought.
        const double perOut = BaseballStatsEngine::GetAverageRunsPerOut(season);
        return {bar("ops", batters, [](const BaseballBatter& b) { return b.SeasonOps(); }, "{0:0.000}"),
                bar("hr", batters, [](const BaseballBatter& b) { return static_cast<double>(b.seasonHomeruns); },
                    "{0:0}"),
                bar("woba", batters, [](const BaseballBatter& b) { return b.SeasonWoba(); }, "{0:0.000}"),
                bar("war", batters, [perOut](const BaseballBatter& b) { return b.GetSeasonWar(perOut); }, "{0:0.0}"),
                bar("league_stats_defense", everybody,
                    [](const BaseballPlayer& p) { return static_cast<double>(p.DefenseRating / 10); }, "{0:0}"),
                contract};
    }
    const auto pitchers = season.AllListPitchers();
    // Both averages are league-wide baselines shared by the relative figures below; runs9 also
    // feeds the WAR bar.
    const double runs9 = BaseballStatsEngine::GetAverageRuns9Average(season);
    const double whip = BaseballStatsEngine::GetAverageWhip(season);
    return {bar("player_details_advanced_era_plus", pitchers,
                [runs9](const BaseballPitcher& p) { return p.GetEraPlus(runs9); }, "{0:0}"),
            bar("player_details_advanced_whip_plus", pitchers,
                [whip](const BaseballPitcher& p) { return p.GetWhipPlus(whip); }, "{0:0}"),
            bar("k9", pitchers, [](const BaseballPitcher& p) { return p.SeasonK9(); }, "{0:0.0}"),
            bar("bb9", pitchers, [](const BaseballPitcher& p) { return p.SeasonBb9(); }, "{0:0.0}"),
            bar("war", pitchers, [runs9](const BaseballPitcher& p) { return p.GetSeasonWar(runs9); }, "{0:0.0}"),
            contract};
}

} // namespace xb
