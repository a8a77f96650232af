// The controller's single-screen operations: the coach's and the franchise
// player's moves, the logo unlock, the names import and the picture test.

#include "ControllerFixture.h"
#include "careers/MyFranchisePlayer.h"
#include "careers/MyPlayerEngine.h"
#include "model/ImportData.h"
#include "model/RetiredPlayer.h"
#include "model/TeamData.h"
#include "sports/baseball/BaseballMinorTeam.h"
#include "sports/baseball/BaseballNeverendingEngine.h"
#include "sports/baseball/BaseballVornEngine.h"

#include <gtest/gtest.h>

namespace xb::test {
namespace {

class TeamChangesTest : public ControllerTest {
protected:
    // The player engine is a shared instance, and the franchise test puts a player into it, so it
    // is emptied after each test.
    ~TeamChangesTest() override { MyPlayerEngine::GetInstance().RestartGame(); }

    // Waits for pending writes and then loads a separate copy from storage. Checks on it are about
    // what was saved, while season shows what is in memory.
    std::shared_ptr<BaseballSeason> Saved() {
        saver->WaitForPendingSaves();
        return saver->Load<BaseballSeason>(DataContainer::PREFS_SEASON);
    }
    static std::string FullName(const SportsPlayer& player) { return player.FirstName + " " + player.Name; }
    // Returns the live player of the season, so changes made through it are what the import sees.
    // The indexes are not checked and must exist.
    SportsPlayer& Batter(std::size_t team, std::size_t index) {
        return *season->ListTeams[team]->listBatters[index];
    }
};

TEST(VornEngineImageUrl, OnlySecureJpgAndPngAddressesPass) {
    struct Case {
        const char* url;
        bool valid;
    };
    // Each refused row breaks one rule or more: the scheme must be https, the ending must be .jpg
    // or .png in lower case, and neither a resource path nor an empty string will do.
    for (const Case& c :
         {Case{"https://pics.example/a.jpg", true}, Case{"https://pics.example/a.png", true},
          Case{"http://pics.example/a.png", false}, Case{"https://pics.example/a.jpeg", false},
          Case{"https://pics.example/a.PNG", false}, Case{"default/npc_portrait_male_3", false},
          Case{"", false}}) {
        EXPECT_EQ(VornEngine::ValidateImageUrl(c.url), c.valid) << c.url;
    }
    // Scheme and ending are right here, so the refusal is down to the length: 8 + 3000 + 4 = 3012
    // characters.
    EXPECT_FALSE(VornEngine::ValidateImageUrl("https://" + std::string(3000, 'a') + ".png"));
    EXPECT_FALSE(VornEngine::IsDesktop());
}

TEST_F(TeamChangesTest, NamesImportRenamesPlayersAndTeamsWithinTheRules) {
    SportsPlayer& renamed = Batter(0, 0);
    SportsPlayer& reservedByNewName = Batter(0, 1);
    SportsPlayer& reservedByOldName = Batter(1, 0);
    // The reserved name is given before the full name is read below, so the import entry built
    // from it matches this player.
    reservedByOldName.Name = BaseballNeverendingEngine::MORVATH_VETERAN_NAME;
    const std::string keptName = FullName(reservedByNewName);
    const std::string oldReserved = FullName(reservedByOldName);

    ImportData data;
    // The first two entries name the same player. The second replaces the first as a whole,
    // picture included: its http address is refused, and the earlier https picture is not used in
    // its place.
    data.ListPlayers = {
        {FullName(renamed), "Early Entry", "https://pics.example/first.png", 3},
        {FullName(renamed), "  Corey Lindqvist ", "http://pics.example/plain.png", 44},
        {keptName, std::string("Dale ") + SportsTeam::RIVAL_COACH_SURNAME, "https://pics.example/dale.jpg",
         12},
        {oldReserved, "Someone Else", "", 9},
    };
    // Four clubs: names of 1, 2, 31 and 32 characters.
    const std::vector<std::string> names = {"A", "Ox", std::string(31, 'n'), std::string(32, 'x')};
    std::vector<std::string> before;
    // Each entry finds its club by city. The first also has a plain http logo, so that refusal is
    // tested along with its too-short name.
    for (std::size_t i = 0; i < names.size(); ++i) {
        before.push_back(season->ListTeams[i]->Name);
        data.ListTeams.push_back({CITIES[i], names[i], "", "",
                                  i == 0 ? "http://logos.example/l.png" : "https://logos.example/l.png"});
    }

    VornEngine::ImportNames(data);

    EXPECT_EQ(renamed.FirstName, "Corey");
    EXPECT_EQ(renamed.Name, "Lindqvist") << "the later entry wins, trimmed";
    EXPECT_EQ(renamed.JerseyNumber, 44);
    EXPECT_FALSE(hub.GetPlayerAvatar(renamed.Id)) << "a plain address is no picture to fetch";
    EXPECT_EQ(FullName(reservedByNewName), keptName) << "no one takes the storyline's names";
    // A refused name does not discard the rest of the entry: the number and the picture are still
    // taken over.
    EXPECT_EQ(reservedByNewName.JerseyNumber, 12);
    EXPECT_EQ(hub.GetPlayerAvatar(reservedByNewName.Id), "https://pics.example/dale.jpg");
    EXPECT_EQ(FullName(reservedByOldName), oldReserved) << "nor loses them";
    EXPECT_EQ(reservedByOldName.JerseyNumber, 9);

    // Names of 1 and 32 characters leave the old name in place, while 2 and 31 are accepted, which
    // puts the allowed length at 2 to 31.
    const std::vector<std::string> expected = {before[0], "Ox", names[2], before[3]};
    const auto saved = Saved();
    ASSERT_TRUE(saved);
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(season->ListTeams[i]->Name, expected[i]) << names[i].size() << " characters";
        EXPECT_EQ(saved->ListTeams[i]->Name, expected[i]) << "saved";
    }
    EXPECT_TRUE(season->ListTeams[0]->CustomLogoUrl.empty());
    EXPECT_EQ(season->ListTeams[1]->CustomLogoUrl, "https://logos.example/l.png");
    const auto avatars = saver->Load<std::map<std::string, std::string>>(DataContainer::PREFS_AVATARS);
    ASSERT_TRUE(avatars) << "the portraits were saved";
    EXPECT_EQ(avatars->count(reservedByNewName.Id), 1u);
}

TEST_F(TeamChangesTest, ALogoCostsItsExactPriceOnce) {
    const TeamName logo{"Owls", "logo_owls", true, false, 40};
    // Taking off the current points and adding 39 sets the balance to exactly 39, whatever it was,
    // one below the logo's price of 40.
    UserTeam().AddTrainingPoints(-UserTeam().TrainingPoints() + 39);
    Await(BaseballVornEngine::UnlockLogo(season, Profile(), UserTeam(), logo));
    EXPECT_FALSE(Profile().HasUnlockedLogo(logo)) << "one point short";
    EXPECT_EQ(UserTeam().TrainingPoints(), 39);

    // The balance is now exactly 40, which is enough, and the purchase brings it to 0.
    UserTeam().AddTrainingPoints(1);
    Await(BaseballVornEngine::UnlockLogo(season, Profile(), UserTeam(), logo));
    EXPECT_TRUE(Profile().HasUnlockedLogo(logo));
    EXPECT_EQ(UserTeam().TrainingPoints(), 0);
    EXPECT_EQ(Saved()->getTeamById(UserTeam().Id)->TrainingPoints(), 0) << "paid and saved";

    UserTeam().AddTrainingPoints(100);
    // The files are compared before and after, so even a save that wrote nothing but a changed
    // field would be noticed.
    const auto files = StoredFiles();
    Await(BaseballVornEngine::UnlockLogo(season, Profile(), UserTeam(), logo));
    EXPECT_EQ(UserTeam().TrainingPoints(), 100) << "an unlocked logo is free";
    EXPECT_EQ(StoredFiles(), files) << "and saves nothing";
}

TEST_F(TeamChangesTest, TheCareerCoachMovesWithHisNameAndLeavesTheRetiredBehind) {
    BaseballTeam& oldTeam = UserTeam();
    BaseballTeam& newTeam = *season->ListTeams[2];
    // The two coaches get different names so that the checks can tell which one moved.
    oldTeam.CoachName = "Haverty";
    newTeam.CoachName = "Lund";
    hub.SaveListRetiredPlayers({std::make_shared<RetiredPlayer>("r1", "Old Timer")});
    const auto farm = hub.GetMinorTeam<BaseballMinorTeam>();
    ASSERT_TRUE(farm);
    // The farm team starts in the old club's city, so finding the new city afterwards shows that
    // it moved. The pointer comes from the hub, and the stored copy is checked separately.
    farm->City = oldTeam.City;

    BaseballVornEngine::ChangeTeamInCareerMode(season, oldTeam, newTeam);

    EXPECT_EQ(newTeam.CoachName, "Haverty");
    EXPECT_NE(oldTeam.CoachName, "Haverty") << "the old club gets a new coach";
    EXPECT_FALSE(oldTeam.CoachName.empty());
    EXPECT_EQ(Profile().TeamId, newTeam.Id);
    EXPECT_TRUE(hub.GetListRetiredPlayers().empty());
    EXPECT_EQ(farm->City, newTeam.City) << "the farm team follows the coach";
    const auto storedFarm = saver->Load<MinorTeam>(DataContainer::PREFS_MINOR_TEAM);
    ASSERT_TRUE(storedFarm);
    EXPECT_EQ(storedFarm->City, newTeam.City);
    EXPECT_EQ(Saved()->getTeamById(newTeam.Id)->CoachName, "Haverty");
    const auto calls = log.Calls();
    const std::vector<std::string> letters = {"letter.NewCoachWelcome " + newTeam.Id,
                                              "letter.CoachChangedTeam " + newTeam.Id};
    std::vector<std::string> sent;
    // Filtering by "Coach" keeps every logged call with that word, so the comparison checks the
    // order, the welcome before the change of team, and also that no further such call was made.
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(sent),
                 [](const std::string& call) { return call.find("Coach") != std::string::npos; });
    EXPECT_EQ(sent, letters);
}

TEST_F(TeamChangesTest, TheFranchisePlayerTakesHisTitleAndSkillPointsAlong) {
    struct Case {
        bool champion;
        int oldPoints;
        int newPoints;
        int cupTitles;
        int oldAfter;
        int newAfter;
    };
    // With 30 points against 5, the new club ends on 30, not 35, and the old one on 0. With 5
    // against 30, both stay as they are. The title counts only if the club he leaves is the
    // champion.
    for (const Case& c : {Case{true, 30, 5, 1, 0, 30}, Case{false, 5, 30, 0, 5, 30}}) {
        BaseballTeam& oldTeam = *season->ListTeams[1];
        BaseballTeam& newTeam = *season->ListTeams[3];
        // The first pass moves the front batter away, so the second pass works with a different
        // player. This is why titles are compared as a difference.
        const auto player = oldTeam.listBatters.front();
        const int titles = player->CupTitles;
        season->PlayoffsChampionTeamId = c.champion ? oldTeam.Id : newTeam.Id;
        // Adding the difference sets each club to exactly the points of the case, whatever the
        // previous pass left.
        oldTeam.AddSkillPoints(c.oldPoints - oldTeam.SkillPoints());
        newTeam.AddSkillPoints(c.newPoints - newTeam.SkillPoints());
        MyPlayerEngine::GetInstance().ImportGameSave(std::make_shared<MyFranchisePlayer>(player->Id));

        ASSERT_TRUE(VornEngine::ChangeTeamInFranchiseMode(*season, *MyPlayerEngine::GetInstance().GetPlayer(),
                                                          oldTeam, newTeam));

        EXPECT_EQ(player->CupTitles - titles, c.cupTitles);
        EXPECT_FALSE(oldTeam.getPlayerById(player->Id));
        // The same object changes clubs, so pointers to the player held elsewhere still refer to
        // him.
        EXPECT_EQ(newTeam.getPlayerById(player->Id), player);
        EXPECT_EQ(oldTeam.SkillPoints(), c.oldAfter);
        EXPECT_EQ(newTeam.SkillPoints(), c.newAfter);
        ASSERT_TRUE(player->CurrentContract);
        EXPECT_EQ(player->CurrentContract->duration, MyPlayerEngine::CONTRACT_SEASONS);
        EXPECT_EQ(Profile().TeamId, newTeam.Id);
    }

    const std::string before = SeasonRecord();
    // No team has a player with this id, so the move is refused with false and the season's record
    // must be unchanged.
    EXPECT_FALSE(VornEngine::ChangeTeamInFranchiseMode(*season, MyFranchisePlayer("nobody"), UserTeam(),
                                                        *season->ListTeams[2]));
    EXPECT_EQ(SeasonRecord(), before) << "an unknown player moves nothing";
}

} // namespace
} // namespace xb::test
