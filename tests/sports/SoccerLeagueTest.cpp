// A soccer league of twenty clubs and the user's youth team, generated and
// taken through a season of game records and every season change, keeping the
// line minima; a save slot holding them reloads them field for field. Beside
// it, the shared trade verdict in its soccer form.

#include "SoccerTestPlayers.h"
#include "franchise/Trader.h"
#include "model/MinorTeam.h"
#include "model/PlayerProfile.h"
#include "model/RandomExtension.h"
#include "model/Resources.h"
#include "model/SeasonConfig.h"
#include "sports/soccer/SoccerGameStats.h"
#include "sports/soccer/SoccerMinorTeam.h"
#include "sports/soccer/SoccerTeam.h"
#include "sports/soccer/SoccerTeamStats.h"
#include "state/DataContainer.h"
#include "store/DataSaver.h"
#include "store/RecordCodec.h"
#include "store/WorkerPool.h"
#include "support/TestEnvironment.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <tuple>
#include <memory>
#include <string>
#include <vector>

namespace xb {
namespace {

using Teams = std::vector<std::shared_ptr<SoccerTeam>>;
using Position = SoccerPlayer::PositionType;

// CLUBS has to be even: the season pairs each even index with the one after it, so an odd count
// would read past the end of the list.
constexpr int CLUBS = 20;
// One youth team result is played per day as well, so this is also the sum of its wins and losses
// at the end of the season.
constexpr int GAMES = 40;
const std::vector<std::string> LAST_NAMES = {"Adebayo", "Brannock", "Castellane", "Dossou", "Eriksdal",
                                             "Falkner", "Garroway", "Holmquist", "Ilunga", "Jessup"};

// Players without a contract count as nothing. Only the club's own list is added up, which lets
// the payroll check add the youth team's share separately.
double OwnPayroll(const SoccerTeam& team) {
    double payroll = 0;
    for (const auto& player : team.ListPlayers)
        if (player->CurrentContract) payroll += player->CurrentContract->money;
    return payroll;
}

// One game of every player of the club, as the match would record it.
void PlayGame(SoccerTeam& team, int goalsFor, int goalsAgainst) {
    const bool isTie = goalsFor == goalsAgainst;
    for (const auto& player : team.ListPlayers) {
        // Everyone on the roster gets a record, and those not playing hand theirs in empty, so
        // that the result reaches the bench too without counting as a game played.
        SoccerGameStats record(player->Id, player->Position);
        if (player->IsPlaying()) {
            if (player->IsGoalie()) {
                record.HasStoodInGoal = true;
                // In a goalkeeper's record Goals holds the goals he let in, whereas a field
                // player's holds those he scored.
                record.Goals = goalsAgainst;
                record.Stops = RandomExtension::NextInt(0, 6);
            } else {
                // The number of passes is drawn once, in the loop's initialiser, and a roll of up
                // to 80 makes a pass a completed one.
                for (int pass = RandomExtension::NextInt(5, 40); pass > 0; --pass)
                    record.OnPass(RandomExtension::RollD100() <= 80);
                record.Shots = RandomExtension::NextInt(0, 3);
                // The roll is only drawn if the player shot at all. It ignores goalsFor, so the
                // field players' goals need not add up to the club's score.
                if (record.Shots > 0 && RandomExtension::RollD100() <= 15) record.OnShot(true, true);
                if (RandomExtension::RollD100() <= 10) record.OnFoul(RandomExtension::RollD100() <= 20, false);
                record.Interceptions = RandomExtension::NextInt(0, 4);
            }
        }
        // After a 2-0 the winners get true, false, true and the losers false, false, false. A 0-0
        // gives both sides a tie with a clean sheet.
        player->FinishGame(goalsFor > goalsAgainst, isTie, goalsAgainst == 0, record);
    }
}

// Both tests work on the one DataContainer instance, so the fixture lends it a saver on a
// temporary folder and hands the old one back. Member order matters: hub is bound before previous
// reads from it, and folder exists before saver asks for its path and outlives the fixture's hold
// on the saver.
class SoccerLeagueTest : public ::testing::Test {
protected:
    SoccerLeagueTest()
        : saver(std::make_shared<DataSaver>(folder.Path(), std::make_shared<WorkerPool>(1))), previous(hub.DataSaver) {
        Resources::SetRoot(test::AssetsDir());
        saver->Init();
        saver->SetCurrentGameId(RandomExtension::GenerateId());
        // The old saver was already kept in the initialiser list; taken after this line, previous
        // would hold the temporary one.
        hub.DataSaver = saver;
    }
    ~SoccerLeagueTest() override {
        // Saves run on a worker thread, so they have to finish before the state is reset and the
        // temporary folder goes away.
        saver->WaitForPendingSaves();
        hub.RestartGame();
        hub.DataSaver = previous;
        // The trade test leaves the shared container set to soccer, which would otherwise leak
        // into whichever test runs next.
        hub.Type = GameType::Baseball;
    }

    DataContainer& hub = DataContainer::Instance();
    test::TempDir folder;
    std::shared_ptr<DataSaver> saver;
    std::shared_ptr<IDataSaver> previous;
};

TEST_F(SoccerLeagueTest, ALeagueAndItsYouthTeamLiveThroughASeasonAndReloadFromTheirSlot) {
    // The rosters, scores and retirements below are all drawn at random; a fixed seed makes a
    // failure repeatable.
    RandomExtension::Seed(110);
    Teams teams;
    std::vector<std::shared_ptr<SoccerTeamStats>> records;
    for (int index = 0; index < CLUBS; ++index) {
        auto team = std::make_shared<SoccerTeam>("Eastmere " + std::to_string(index + 1), "Rovers", "#2A5C8F");
        team->GenerateTeam(LAST_NAMES, nullptr, true, nullptr);
        ASSERT_TRUE(team->MeetsPositionMinima());
        ASSERT_EQ(team->GetListPlayingPlayers().size(), 11u);
        teams.push_back(team);
        // records[i] belongs to teams[i]. Nothing but the position links the two lists here, so
        // any reordering has to be applied to both.
        records.push_back(std::make_shared<SoccerTeamStats>(team->Id));
    }
    // This refers to the club itself and not to its place in the list, and the daily rotation
    // leaves the first place alone, so club and teams.front() stay the same team.
    SoccerTeam& club = *teams.front();
    // The profile names the first club as the user's, and that is the one club whose payroll is
    // expected to include the youth team further down.
    hub.SavePlayer(std::make_shared<PlayerProfile>(club.Id));
    const std::vector<TeamName> youthNames = {{"Colts", "logo_colts"}, {"Wrens", "logo_wrens"}};
    const std::vector<City> youthCities = {City("Millbrook", "", "#445566", 0), City("Oakvale", "", "#664455", 1)};
    const auto youth = MinorTeam::CreateNewMinorTeam<SoccerMinorTeam>(youthNames, youthCities, LAST_NAMES);
    youth->GenerateTeam(SeasonConfig());
    ASSERT_EQ(youth->ListPlayers.size(), 10u);
    hub.SetMinorTeam(youth);

    // Players go down until a line would fall below its minimum; none goes past it.
    for (const Position line : {Position::Goalkeeper, Position::Defense, Position::Middle, Position::Attack})
        while (youth->AddPlayerToMinorTeam(club, club.GetListPlayersAtPosition(line).back())) {
        }
    EXPECT_TRUE(club.MeetsPositionMinima());
    // The loop above stopped at the minimum of each line, so even the last goalkeeper in the list
    // can no longer be let go.
    EXPECT_FALSE(club.ReleasePlayer(*club.GetGoaliePlayers().back()));
    EXPECT_GT(youth->ListPlayers.size(), 10u);
    // The club pays its youth team; the other clubs pay only their own.
    EXPECT_DOUBLE_EQ(club.currentPayroll(), OwnPayroll(club) + youth->GetCurrentPayroll());
    EXPECT_DOUBLE_EQ(teams[1]->currentPayroll(), OwnPayroll(*teams[1]));

    for (int day = 0; day < GAMES; ++day) {
        // Neighbours in the list play each other. The first club is always at home to whoever
        // stands second, and over 40 days the rotation brings it each of the other 19 twice and
        // two of them a third time.
        for (int index = 0; index < CLUBS; index += 2) {
            const int home = RandomExtension::NextInt(0, 4);
            const int away = RandomExtension::NextInt(0, 3);
            PlayGame(*teams[index], home, away);
            PlayGame(*teams[index + 1], away, home);
            // Each side is booked from its own point of view: a 3-1 adds 3 scored, 1 taken and a
            // win to the home record, and 1 scored, 3 taken and a loss to the visitors'. The
            // tuples copy the pointers, so the stored records themselves change.
            for (const auto& [record, scored, conceded] :
                 {std::tuple{records[index], home, away}, std::tuple{records[index + 1], away, home}}) {
                record->GoalsScored += scored;
                record->GoalsTaken += conceded;
                if (scored == conceded)
                    ++record->Ties;
                else if (scored > conceded)
                    ++record->Wins;
                else
                    ++record->Loses;
            }
        }
        youth->HandleMinorTeam(club, RandomExtension::GetRandomBool(), nullptr);
        // Index 0, the user's club, is left out: the lineup repair is applied to the other clubs
        // only.
        for (std::size_t index = 1; index < teams.size(); ++index) {
            teams[index]->CheckLineupSanity();
            EXPECT_EQ(teams[index]->GetListPlayingPlayers().size(), 11u);
        }
        // The first club stays put while the others move up one place and the second goes to the
        // end, which changes the pairings. Both lists turn by the same step, or results would land
        // in another club's record.
        std::rotate(teams.begin() + 1, teams.begin() + 2, teams.end());
        std::rotate(records.begin() + 1, records.begin() + 2, records.end());
    }
    EXPECT_EQ(youth->Wins + youth->Losses, GAMES);
    for (const auto& team : teams) {
        const auto keepers = team->GetGoaliePlayers();
        // A goalkeeper's wins, draws and losses only grow when he stood in goal, so a sum above
        // zero proves that the lineup had a real keeper in at least one game.
        const bool someKeeperPlayed = std::any_of(keepers.begin(), keepers.end(), [](const auto& keeper) {
            return keeper->GoalieSeasonWins + keeper->GoalieSeasonDraws + keeper->GoalieSeasonLoses > 0;
        });
        EXPECT_TRUE(someKeeperPlayed) << team->City;
    }

    for (const auto& team : teams) {
        // The last argument is false for the real end of season and true for the preseason change
        // below. The second one singles out the user's club.
        team->UpgradeTeamAfterSeason(true, team.get() != &club, false);
        for (const auto& player : team->ListPlayers) {
            // These checks come before retirement and refilling, which change the list being
            // looked at. One season has been closed, so each player holds exactly one WAR.
            EXPECT_EQ(player->SeasonGames, 0);
            EXPECT_EQ(player->SeasonGoals, 0);
            EXPECT_EQ(player->ListSeasonWars.size(), 1u);
        }
        // The order counts: retirement opens gaps, the refill brings the lines back to their
        // minima, and only then can eleven starters be placed.
        team->RetireOldPlayers(team.get() == &club);
        team->FillEmptyPlayerSpots(LAST_NAMES);
        team->OrganizePositions();
        EXPECT_TRUE(team->MeetsPositionMinima()) << team->City;
        EXPECT_EQ(team->GetListPlayingPlayers().size(), 11u);
        EXPECT_DOUBLE_EQ(team->MoneyPayrollToTransferBalance, 0);
    }
    // The off-season brings the computer clubs three youngsters each, and a keeper to a club whose best is weak.
    for (std::size_t index = 1; index < teams.size(); ++index) {
        SoccerTeam& team = *teams[index];
        team.OffersExtensionToBestPlayers();
        // Measured after the extensions and right before the youngsters come, so that the
        // difference is down to that one call.
        const std::size_t rosterSize = team.ListPlayers.size();
        const auto generated = team.AddFakeMinorPlayers(SeasonConfig(), 3, true, LAST_NAMES, nullptr);
        // Ten are generated but only some join: three by request, and a fourth when a goalkeeper
        // is added, hence the bounds of three and four below.
        EXPECT_EQ(generated.size(), 10u);
        EXPECT_GE(team.ListPlayers.size(), rosterSize + 3);
        EXPECT_LE(team.ListPlayers.size(), rosterSize + 4);
    }
    // The preseason's change keeps ages and ratings and the minima.
    for (const auto& team : teams) {
        // Read before the change, because the update works on the same player object.
        const int age = team->ListPlayers.front()->Age;
        team->UpgradeTeamAfterSeason(true, false, true);
        team->OrganizePositions();
        EXPECT_EQ(team->ListPlayers.front()->Age, age);
        EXPECT_TRUE(team->MeetsPositionMinima());
        EXPECT_EQ(team->GetListPlayingPlayers().size(), 11u);
    }
    for (const auto& record : records)
        record->ReinitStats();
    MinorTeamServices services;
    // Services hold a plain pointer to the names, so the list has to outlive both calls; this one
    // is a constant of the file.
    services.lastNames = &LAST_NAMES;
    // The call with false is the one that ages the players and refills the roster. The call with
    // true then runs on that new roster, so the size and age limits below must survive both.
    youth->UpgradeTeamAfterSeason(false, services);
    youth->UpgradeTeamAfterSeason(true, services);
    EXPECT_EQ(youth->Wins, 0);
    EXPECT_GE(youth->ListPlayers.size(), 10u);
    for (const auto& player : youth->ListPlayers)
        EXPECT_LE(player->Age, SoccerMinorTeam::MAX_AGE);

    const std::string key = "PREFS_SOCCER_TEAMS";
    // The saved list is a new vector, but its pointers lead to the same clubs, so nothing may
    // change them before the comparison.
    saver->Save(key, std::make_shared<Teams>(teams));
    hub.SaveMinorTeam();
    // Loading follows saving without a wait, so the saver has to answer with what was just handed
    // to it.
    const auto reloadedTeams = saver->Load<Teams>(key);
    const auto reloadedYouth = saver->Load<MinorTeam>(DataContainer::PREFS_MINOR_TEAM);
    ASSERT_TRUE(reloadedTeams);
    ASSERT_TRUE(reloadedYouth);
    ASSERT_EQ(reloadedTeams->size(), teams.size());
    // The reloaded clubs are different objects, so the pointers cannot be compared. Their encoded
    // forms can, and these cover whatever the codec writes.
    for (std::size_t index = 0; index < teams.size(); ++index)
        EXPECT_EQ(RecordCodec::Encode((*reloadedTeams)[index]), RecordCodec::Encode(teams[index])) << index;
    // The team was asked for as a plain MinorTeam; the cast shows that its soccer type came back
    // too.
    ASSERT_TRUE(std::dynamic_pointer_cast<SoccerMinorTeam>(reloadedYouth));
    // The cast gives both sides the same static type, so that they are encoded in the same way.
    EXPECT_EQ(RecordCodec::Encode(reloadedYouth), RecordCodec::Encode(std::shared_ptr<MinorTeam>(youth)));
}

TEST_F(SoccerLeagueTest, ASoccerClubMayBuyForTransferMoneyAlone) {
    const auto star = test::SoccerRatedAt(Position::Attack, 75, "star");
    hub.Type = GameType::Baseball;
    // The second team would give up its star for nothing. Baseball turns that down outright.
    EXPECT_EQ(Trader::IsTradeAcceptableForSecondTeam({star}, {}, nullptr, nullptr, nullptr, -1, -1, 0),
              Trader::REFUSED);
    hub.Type = GameType::Soccer;
    // In soccer the same offer is answered with the missing value as a negative number, which
    // transfer money can then cover.
    EXPECT_EQ(Trader::IsTradeAcceptableForSecondTeam({star}, {}, nullptr, nullptr, nullptr, -1, -1, 0),
              -Trader::GetCoachTradeValueFromRating(75, 0));
    // With the sides swapped the second team receives the star for nothing, and the verdict is his
    // full trade rating, above zero.
    EXPECT_EQ(Trader::IsTradeAcceptableForSecondTeam({}, {star}, nullptr, nullptr, nullptr, -1, -1, 0),
              Trader::GetPlayerTradeRating(*star, false));
}

} // namespace
} // namespace xb
