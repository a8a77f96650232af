#pragma once
// The figures of a club's summary and of the league's team rankings: the ten
// team statistics with their league order and shown text, a club's place as
// an ordinal, and the club's leader in six player statistics.

#include "sports/baseball/BaseballStatsEngine.h"

#include <memory>
#include <string>

namespace xb {

class BaseballPlayer;
class BaseballSeason;
class BaseballTeam;

class TeamSummaryRules {
public:
    enum class Ranking { BattingAverage, Runs, HomeRuns, Ops, Era, BullpenEra, Steals, Defense, RunsAllowed,
                         Popularity };
    static constexpr int RANKING_TABS = 10;

    // Tabs 9 and above rank by popularity.
    static Ranking RankingOfTab(int tab);
    // Clubs with equal values keep the league's order.
    static BaseballStatsEngine::Teams SortedTeams(const BaseballSeason& season, Ranking ranking);
    static std::string ValueText(const BaseballTeam& team, Ranking ranking);
    // " (12th)": the club's place from 1, or 0 when it is not ranked.
    static std::string RankSuffix(const BaseballStatsEngine::Teams& ranking, const std::string& teamId);

    enum class Leader { Average, HomeRuns, Ops, Steals, Era, Strikeouts };
    struct LeaderLine {
        std::shared_ptr<BaseballPlayer> Player;
        std::string ValueText;
    };
    static const char* LabelKey(Leader leader);
    // Over the whole roster without a minimum of at-bats or innings; the first
    // in roster order wins a tie, and a pitcher without innings has an ERA of 0.
    static LeaderLine FindLeader(const BaseballTeam& team, Leader leader);
};

} // namespace xb
