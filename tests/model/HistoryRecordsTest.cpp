/*
 * Checks the records that outlive a season: the season row, a player's record and history line,
 * and the retired player. The first tests show which values are copied out of a team or player
 * when a record is made. The last one ages a retired player and sends it through DataSaver in a
 * temporary directory.
 */
#include "FakeSports.h"
#include "model/AbstractPlayerHistory.h"
#include "model/HistoryRecord.h"
#include "model/RandomExtension.h"
#include "model/RetiredPlayer.h"
#include "model/SportsSeasonHistory.h"
#include "store/DataSaver.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

// Adds nothing but a constructor that forwards to the base, so that a test can build a season row
// directly.
class SeasonRow : public SportsSeasonHistory {
public:
    SeasonRow(int year, std::string championId, bool madePlayoffs, std::string coachTeamId, int wins,
              int loses)
        : SportsSeasonHistory(year, std::move(championId), madePlayoffs, std::move(coachTeamId), wins,
                              loses) {}
};

// Forwards to the abstract history in the same way; the base constructor does the copying that is
// tested below.
class PlayerLine : public AbstractPlayerHistory {
public:
    PlayerLine(const SportsPlayer& player, std::string teamId)
        : AbstractPlayerHistory(player, std::move(teamId)) {}
};

TEST(HistoryRecords, SeasonRowNamesTheCoachOfTheYearNotHisTeam) {
    test::FakeTeam team;
    team.Name = "Harbor Owls";
    team.CoachName = "Wendeline Crake";
    SeasonRow row(3, "champ", true, "coach", 50, 32);
    row.SetCoachOfYear(team);

    EXPECT_EQ(row.Year, 3);
    EXPECT_EQ(row.ChampionId, "champ");
    EXPECT_TRUE(row.DidCoachMadePlayoffs);
    EXPECT_EQ(row.CoachWins, 50);
    EXPECT_EQ(row.CoachLoses, 32);
    EXPECT_EQ(row.CoachYearTeamId, team.Id);
    // Despite its name, this field holds the coach's name. The team is identified by the id
    // checked above.
    EXPECT_EQ(row.CoachYearTeamName, "Wendeline Crake");
}

TEST(HistoryRecords, PlayerRecordsKeepTheNameAndGamesOfTheMoment) {
    test::FakePlayer player;
    player.Name = "Brannock";
    player.SeasonGames = 41;
    const HistoryRecord record(player, "team", 7.5, SportsSeasonHistory::HistoryType::CareerHr);
    const PlayerLine line(player, "team");
    // Changed after both records were made, so the checks below fail if a record reads the live
    // player instead of its own copy.
    player.Name = "Renamed";
    player.SeasonGames = 80;

    EXPECT_EQ(record.PlayerId, player.Id);
    EXPECT_EQ(record.PlayerName, "Brannock");
    EXPECT_EQ(record.RecordValue, 7.5);
    EXPECT_EQ(record.Type, SportsSeasonHistory::HistoryType::CareerHr);
    EXPECT_EQ(line.PlayerId, player.Id);
    EXPECT_EQ(line.TeamId, "team");
    EXPECT_EQ(line.SeasonGames, 41);
}

TEST(HistoryRecords, RetiredPlayersKeepTheirIdAndSurviveTheStore) {
    // A fixed seed makes the generated player the same on each run.
    RandomExtension::Seed(11);
    const RetiredPlayer generated;
    EXPECT_EQ(generated.Id.size(), 7u);
    EXPECT_GE(generated.Personality, Npc::Innocent);
    EXPECT_LE(generated.Personality, Npc::Creator);

    auto retired = std::make_shared<RetiredPlayer>("player-id", "Vasquez-Orme");
    retired->FirstName = "Dario";
    retired->Position = "SS";
    retired->JerseyNumber = 12;
    retired->IsNumberRetired = true;
    retired->IsHallOfFame = true;
    retired->Age = 38;
    EXPECT_EQ(retired->Id, "player-id");
    EXPECT_EQ(retired->GetCompleteName(), "Dario Vasquez-Orme");
    // The end of a season adds one year, 38 to 39. This happens before the save, so the loaded
    // copy must show 39 as well.
    retired->OnSeasonEnded();
    EXPECT_EQ(retired->Age, 39);

    // Declared before the saver and so destroyed after it: the directory still exists while the
    // saver shuts down.
    test::TempDir temp;
    DataSaver saver(temp.Path(), std::make_shared<WorkerPool>(1));
    saver.Init();
    saver.SetCurrentGameId(RandomExtension::GenerateId());
    using List = std::vector<std::shared_ptr<RetiredPlayer>>;
    saver.Save("PREFS_RETIRED_PLAYERS", std::make_shared<List>(List{retired}));
    // Nothing waits between Save and Load, so the test relies on Load returning a list that was
    // saved just before.
    const auto loaded = saver.Load<List>("PREFS_RETIRED_PLAYERS");
    ASSERT_TRUE(loaded);
    ASSERT_EQ(loaded->size(), 1u);
    const auto& copy = *loaded->front();
    EXPECT_EQ(copy.Id, "player-id");
    EXPECT_EQ(copy.Name, "Vasquez-Orme");
    EXPECT_EQ(copy.Position, "SS");
    EXPECT_EQ(copy.JerseyNumber, 12);
    EXPECT_TRUE(copy.IsNumberRetired);
    EXPECT_TRUE(copy.IsHallOfFame);
    EXPECT_FALSE(copy.IsMvp);
    EXPECT_EQ(copy.Age, 39);
}

} // namespace
} // namespace xb
