/*
 * Builds small season histories by hand, one object per league year, and checks the record rows
 * that LeagueRecordsBook::Of derives from them. Season records are set straight on the history's
 * own fields, while career and some batter and pitcher records go in as typed entries, and the
 * book reads both sources. The rows are looked up by label key and compared by holder, year and
 * formatted text. The histories are passed oldest first, so in the tie cases the earlier season is
 * also the earlier element.
 */
#include "sports/baseball/LeagueRecordsBook.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

using HistoryType = SportsSeasonHistory::HistoryType;

std::shared_ptr<BaseballSeasonHistory> SeasonHistory(int year) {
    auto season = std::make_shared<BaseballSeasonHistory>();
    season->Year = year;
    return season;
}

// Ids are derived from the name, so one name used in two seasons is one player: Okafor's career
// hits of years 1 and 3 belong to the same man.
void Entry(BaseballSeasonHistory& season, HistoryType type, double value, const std::string& name) {
    HistoryRecord record;
    record.PlayerId = "id-" + name;
    record.PlayerName = name;
    record.TeamId = "team-" + name;
    record.RecordValue = value;
    record.Type = type;
    season.ListHistoryRecords.push_back(record);
}

// An empty name also leaves the player id empty, which is how a season without an ERA leader is
// set up here; the team id still reads "team-".
void Era(BaseballSeasonHistory& season, double era, const std::string& name) {
    season.BestEra = era;
    season.EraChampionName = name;
    season.EraChampionAndTeamId = {name.empty() ? "" : "id-" + name, "team-" + name};
}

// The pointer refers into `rows`, so the vector has to be a named one that outlives it; with a
// temporary it would dangle. A key without a row gives null.
const LeagueRecord* Row(const std::vector<LeagueRecord>& rows, const std::string& key) {
    for (const auto& row : rows)
        if (row.LabelKey == key) return &row;
    return nullptr;
}

TEST(LeagueRecordsBookTest, TheFirstSeasonToSetARecordKeepsItAndLowerIsBetterForRates) {
    auto first = SeasonHistory(1);
    auto second = SeasonHistory(2);
    auto third = SeasonHistory(3);
    first->BestAvg = 0.331;
    first->AvgChampionName = "Okafor";
    first->AvgChampionAndTeamId = {"id-okafor", "team-a"};
    second->BestAvg = 0.331;
    second->AvgChampionName = "Brandt";
    second->AvgChampionAndTeamId = {"id-brandt", "team-b"};
    // The lowest of 2.45, 2.10 and 2.80 sits in the middle season, so taking the first or the
    // latest entry would fail.
    Entry(*first, HistoryType::CareerEra, 2.45, "Vance");
    Entry(*second, HistoryType::CareerEra, 2.10, "Lisle");
    Entry(*third, HistoryType::CareerEra, 2.80, "Marrow");
    Entry(*first, HistoryType::CareerHits, 1480, "Okafor");
    Entry(*third, HistoryType::CareerHits, 1512, "Okafor");
    Era(*first, 2.71, "Vance");
    // Year 2 lowers 2.71 to 2.39 and year 3 only equals it. A less-or-equal comparison would hand
    // the row to Marrow.
    Era(*second, 2.39, "Lisle");
    Era(*third, 2.39, "Marrow");

    const auto book = LeagueRecordsBook::Of({first, second, third});
    const auto batters = book.Batters();
    const auto pitchers = book.Pitchers();

    const LeagueRecord* average = Row(batters, "records_best_avg");
    ASSERT_TRUE(average);
    EXPECT_EQ(average->PlayerName, "Okafor") << "an earlier season wins a tie";
    EXPECT_EQ(average->Year, 1);
    EXPECT_EQ(average->ValueText, "0.331");
    EXPECT_EQ(average->TeamId, "team-a");
    EXPECT_TRUE(average->PlayerId.empty()) << "a season leader's row opens no card";

    const LeagueRecord* careerEra = Row(pitchers, "records_best_era_career");
    ASSERT_TRUE(careerEra);
    EXPECT_EQ(careerEra->ValueText, "2.10");
    // Unlike the season leader's row above, a career row carries the player id of its entry.
    EXPECT_EQ(careerEra->PlayerId, "id-Lisle");
    EXPECT_EQ(careerEra->Year, 2);

    const LeagueRecord* era = Row(pitchers, "records_best_era");
    ASSERT_TRUE(era);
    EXPECT_EQ(era->PlayerName, "Lisle") << "a tie on the lowest rate also stays with the earlier season";

    const LeagueRecord* hits = Row(batters, "records_most_hits_career");
    ASSERT_TRUE(hits);
    EXPECT_EQ(hits->ValueText, "1512") << "plain numbers show no decimals";
    EXPECT_EQ(hits->Year, 3);
}

TEST(LeagueRecordsBookTest, ASeasonWithoutALeaderNeverHoldsALowestRecord) {
    // A season too short for anyone to qualify stores 0 and no leader.
    auto empty = SeasonHistory(1);
    auto played = SeasonHistory(2);
    // Compared as a bare number, 0 would beat 3.05, so the missing leader has to rule this season
    // out.
    Era(*empty, 0, "");
    Era(*played, 3.05, "Quint");
    played->BestWhip = 1.12;
    played->WhipChampionName = "Quint";
    played->WhipChampionAndTeamId = {"id-quint", "team-q"};
    played->BestBb9 = 2.25;
    played->Bb9ChampionName = "Quint";
    played->Bb9ChampionAndTeamId = {"id-quint", "team-q"};

    const auto pitchers = LeagueRecordsBook::Of({empty, played}).Pitchers();
    for (const char* key : {"records_best_era", "records_best_whip", "records_best_bb9"}) {
        const LeagueRecord* row = Row(pitchers, key);
        ASSERT_TRUE(row) << key;
        EXPECT_EQ(row->PlayerName, "Quint") << key;
        EXPECT_EQ(row->Year, 2) << key;
    }
    EXPECT_EQ(Row(pitchers, "records_best_whip")->ValueText, "1.120");
    // 2.25 is exact in binary, so the text 2.3 pins a half rounding up; rounding to the even digit
    // would show 2.2.
    EXPECT_EQ(Row(pitchers, "records_best_bb9")->ValueText, "2.3");

    // A leader's spotless season is a value like any other, and the best one;
    // a career entry of 0 is still no career record.
    auto spotless = SeasonHistory(3);
    Era(*spotless, 0, "Ruiz");
    // If zero were accepted here, this entry would beat Quint's 2.9 as the lowest career ERA.
    Entry(*spotless, HistoryType::CareerEra, 0, "Ruiz");
    Entry(*played, HistoryType::CareerEra, 2.9, "Quint");
    const auto withSpotless = LeagueRecordsBook::Of({empty, played, spotless}).Pitchers();
    EXPECT_EQ(Row(withSpotless, "records_best_era")->PlayerName, "Ruiz");
    EXPECT_EQ(Row(withSpotless, "records_best_era")->ValueText, "0.00");
    EXPECT_EQ(Row(withSpotless, "records_best_era_career")->PlayerName, "Quint");
}

TEST(LeagueRecordsBookTest, RecordsNobodySetAddNoRowAndTheRowsKeepTheirOrder) {
    auto first = SeasonHistory(1);
    auto second = SeasonHistory(2);
    // Both entries name a player, yet a value of 0 counts as unset, so no doubles row may appear.
    Entry(*first, HistoryType::BatterDoubles, 0, "Nobody");
    Entry(*second, HistoryType::BatterDoubles, 0, "Nobody");
    first->MostHomeruns = 41;
    first->HomerunsChampionName = "Pike";
    first->HomerunsChampionAndTeamId = {"id-pike", "team-p"};
    Entry(*second, HistoryType::BatterWar, 7.46, "Pike");
    Entry(*second, HistoryType::PitcherWar, 6.04, "Lisle");

    const auto book = LeagueRecordsBook::Of({first, second});
    std::vector<std::string> batterKeys;
    for (const auto& row : book.Batters())
        batterKeys.push_back(row.LabelKey);
    // The home runs come from a history field and the WAR from an entry, yet both land in one list
    // with the home runs first.
    EXPECT_EQ(batterKeys, (std::vector<std::string>{"records_most_hr", "records_most_war"}));
    EXPECT_EQ(book.Batters()[0].ValueText, "41");
    EXPECT_EQ(book.Batters()[1].ValueText, "7.5");
    ASSERT_EQ(book.Pitchers().size(), 1U);
    // Batters and pitchers share this label key, so only the list a row comes from tells the two
    // records apart.
    EXPECT_EQ(book.Pitchers()[0].LabelKey, "records_most_war");
    EXPECT_TRUE(LeagueRecordsBook::Of({}).Batters().empty());
}

TEST(LeagueRecordsBookTest, TheCalendarYearCountsFromTheOriginYear) {
    // League years count from 1, so the result is origin + year - 1: 2023 + 3 - 1 = 2025.
    EXPECT_EQ(LeagueRecordsBook::CalendarYear(2023, 1), 2023);
    EXPECT_EQ(LeagueRecordsBook::CalendarYear(2023, 2), 2024);
    EXPECT_EQ(LeagueRecordsBook::CalendarYear(2023, 3), 2025);
}

} // namespace
} // namespace xb
