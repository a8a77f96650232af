// Retirements: the hall team chosen from the last five seasons, the letters,
// feed posts and souvenir of an admission, the retired-players list and its
// limit, and a player the user retires.

#include "baseball/ContractFixtures.h"
#include "model/GameConsts.h"
#include "model/Resources.h"
#include "model/RetiredPlayer.h"
#include "support/FixedTextEngines.h"
#include "support/TestEnvironment.h"
#include "text/BasePersonaEngine.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace xb {
namespace {

using RetiredList = std::vector<std::shared_ptr<RetiredPlayer>>;

// Stands in for the feed and keeps each call as "playerId@teamId" in call order. Comparing a whole
// vector then checks the player, the club and the number of posts at once.
class RetirementFeed : public BasePersonaEngine {
public:
    using BasePersonaEngine::BasePersonaEngine;
    // Left empty so that the base engine's own setup doesn't run; the two overrides below need
    // none.
    void Init() override {}
    void AddRetiringPlayerMessages(const SportsTeam& team, const SportsPlayer& player) override {
        retirements.push_back(player.Id + "@" + team.Id);
    }
    void AddHofMessages(const SportsTeam& team, const SportsPlayer& player) override {
        hofPosts.push_back(player.Id + "@" + team.Id);
    }
    std::vector<std::string> retirements;
    std::vector<std::string> hofPosts;
};

// Joins the contract league to the recording feed. The feed is reachable in two ways, through the
// day's context and through the hub's text engines, and both lead to the same object, so a post is
// recorded whichever way it comes.
class RetirementTest : public test::ContractLeagueTest {
protected:
    // The members declared at the bottom of the class, feed included, are already initialised when
    // this body runs, so the feed can be handed to the engines here.
    RetirementTest() {
        Resources::SetRoot(test::AssetsDir());
        // The hub's feed, for a retirement outside the day.
        auto textEngines = std::make_shared<test::FixedTextEngines>();
        textEngines->feed = feed;
        hub.TextEngineFactory = textEngines;
        auto profile = std::make_shared<PlayerProfile>("A");
        // Must stay one above the year StoreSeasons starts from: with a count of 6, last season is
        // year 5.
        profile->SeasonsCount = 6;
        hub.SavePlayer(profile);
    }
    // The hub is a singleton and outlives the fixture. Without the reset it would keep this test's
    // engines, and through them the feed, into the next test.
    ~RetirementTest() override { hub.TextEngineFactory.reset(); }

    // The day of the hub's profile, with the feed.
    GameDayContext Day() override {
        // Profile and feed go in as raw pointers, so the context must not be kept beyond the
        // fixture that made it.
        auto day = ContractLeagueTest::Day();
        day.profile = hub.GetPlayer().get();
        day.feed = feed.get();
        return day;
    }

    // An all-star with five all-star titles, who passes the hall-of-fame test.
    std::shared_ptr<BaseballBatter> AddLegend(BaseballTeam& team) {
        auto legend = AddBatter(team);
        legend->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
        // Replaces whatever titles the batter had with five equal entries, so the count is exactly
        // five.
        legend->ListTitles.assign(5, BaseballBatter::BATTER_TITLE_ALL_STAR);
        legend->SeasonsCount = 10;
        return legend;
    }

    // The yearly snapshots from last season back, the player's team in each.
    void StoreSeasons(const SportsPlayer& player, const std::vector<std::string>& teamIds) {
        // The first team in the list belongs to the latest season. {"B", "C", "C"} stores B for
        // year 5 and C for years 4 and 3, and saves nothing for years 2 and 1.
        int year = 5;
        for (const auto& teamId : teamIds) {
            auto snapshot = std::make_shared<BaseballSeasonStatsHistory>();
            snapshot->Year = year;
            snapshot->MapPlayerIdAndHistory[player.Id].TeamId = teamId;
            // The postfix decrement matters: the key takes the same year as the snapshot's Year
            // field, and only then does the year step back.
            saver->Save(BaseballDataContainer::SeasonStatsHistoryKey(year--), snapshot);
        }
    }

    // Gives a copy of the list as it was saved. A list that was never stored and a stored empty
    // one both come back empty.
    RetiredList StoredList() {
        const auto list = saver->Load<RetiredList>(DataContainer::PREFS_RETIRED_PLAYERS);
        return list ? *list : RetiredList{};
    }

    DataContainer& hub = DataContainer::Instance();
    std::shared_ptr<RetirementFeed> feed = std::make_shared<RetirementFeed>(saver);
};

// In each case the legend retires from B, so a hall other than B must come from the stored
// seasons. Two C seasons beat the one latest B season in {"B", "C", "C"}, while {"C"} alone leaves
// him with B.
TEST_F(RetirementTest, HallTeamIsTheOneOfMostOfTheLastFiveSeasons) {
    const struct {
        std::vector<std::string> seasons;
        std::string hallTeam;
    } cases[] = {
        {{"C", "C", "C", "C", "C"}, "C"},
        {{"B", "C", "B", "C", "B"}, "B"},
        {{"C", "C", "B", "B", "B"}, "B"},
        // Counting stops at the first season he is missing from.
        {{"B", "C", "C"}, "C"},
        {{"C"}, "B"},
    };
    for (const auto& c : cases) {
        store->RestartGame();
        const auto legend = AddLegend(Team("B"));
        StoreSeasons(*legend, c.seasons);
        season->AddPlayerToHallOfFame(Day(), Team("B"), Team("A"), legend, false);
        // The lookup adds an empty hall if the team has none, so the emptiness check has to come
        // before back().
        const auto& hall = season->MapHallOfFame[c.hallTeam];
        EXPECT_TRUE(!hall.empty() && hall.back() == legend) << c.hallTeam;
    }
    // Letters only go out on request or for the user's own hall.
    EXPECT_TRUE(postman->hofLetters.empty());
}

// He retires from C after five seasons with A. The letter and the post must therefore name the
// hall's team A, not the club he leaves.
TEST_F(RetirementTest, AdmissionToTheUsersHallIsAnnounced) {
    const auto legend = AddLegend(Team("C"));
    StoreSeasons(*legend, {"A", "A", "A", "A", "A"});

    // The return value tells whether he entered the hall; the ordinary pitcher in
    // RetiredPlayerIsListedAndPosted gets false.
    EXPECT_TRUE(season->OnPlayerRetiring(Day(), Team("C"), Team("A"), legend, false));

    EXPECT_EQ(season->MapHallOfFame["A"], std::vector<std::shared_ptr<SportsPlayer>>{legend});
    EXPECT_EQ(postman->hofLetters, std::vector<std::string>{legend->Id + "@A"});
    EXPECT_EQ(feed->hofPosts, std::vector<std::string>{legend->Id + "@A"});
    EXPECT_EQ(recorder->souvenirs, std::vector<std::string>{"0:" + legend->Id});
    EXPECT_EQ(recorder->forgotten, std::vector<std::string>{legend->Id});
    EXPECT_EQ(keeper->saves, 1);
    // Without the message flag the retirement itself is quiet.
    EXPECT_TRUE(feed->retirements.empty());
    EXPECT_TRUE(StoredList().empty());
}

// Four players cover the ways out: a pool player with a former club, one without, and an old
// player each at the user's club and at a computer club.
TEST_F(RetirementTest, TheOffseasonRetiresLastYearsFreeAgentsAndTheOldWithLettersForTheUsersOwn) {
    const auto legend = AddLegend(Pool());
    // This test stores no seasons for him, so this field is what ties the pool player to B, the
    // club expected in his hall entry.
    legend->LastTeamId = "B";
    const auto neverSigned = AddBatter(Pool());
    const auto veteran = AddBatter(Team("A"));
    // Set exactly to the limit, which checks that the limit itself already retires a player.
    // Computer clubs have a limit of their own, used below.
    veteran->Age = GameConsts::AGE_TO_RETIRE_FOR_GOOD;
    const auto computerVeteran = AddBatter(Team("C"));
    computerVeteran->Age = GameConsts::AGE_TO_RETIRE_FOR_GOOD_AI;

    season->StartOffseason(Day());

    EXPECT_TRUE(Pool().GetListAllPlayers().empty());
    EXPECT_FALSE(Team("A").getPlayerById(veteran->Id));
    EXPECT_FALSE(Team("C").getPlayerById(computerVeteran->Id));
    EXPECT_EQ(postman->retiringLetters, std::vector<std::string>{veteran->Id + "@A"});
    EXPECT_EQ(postman->newHofPlayers, std::vector<std::string>{legend->Id + "@B"});
    // Only the user's own players make the retired list and the feed.
    const auto list = StoredList();
    ASSERT_EQ(list.size(), 1U);
    EXPECT_EQ(list[0]->Id, veteran->Id);
    EXPECT_EQ(feed->retirements, std::vector<std::string>{veteran->Id + "@A"});
    // A pool player who never had a club just leaves.
    EXPECT_EQ(std::count(recorder->forgotten.begin(), recorder->forgotten.end(), neverSigned->Id), 0);
}

TEST_F(RetirementTest, RetiredPlayerIsListedAndPosted) {
    const auto pitcher = std::make_shared<BaseballPitcher>();
    pitcher->Name = "Brannock";
    pitcher->IsStarter = true;
    pitcher->JerseyNumber = 41;
    Team("B").listPitchers.push_back(pitcher);

    EXPECT_FALSE(season->OnPlayerRetiring(Day(), Team("B"), Team("A"), pitcher, true));

    const auto list = StoredList();
    ASSERT_EQ(list.size(), 1U);
    EXPECT_EQ(list[0]->Id, pitcher->Id);
    EXPECT_EQ(list[0]->Name, "Brannock");
    EXPECT_EQ(list[0]->JerseyNumber, 41);
    EXPECT_EQ(list[0]->Position, "SP");
    EXPECT_TRUE(list[0]->IsStarter);
    EXPECT_FALSE(list[0]->IsHallOfFame);
    EXPECT_FALSE(list[0]->IsAllStar);
    EXPECT_EQ(feed->retirements, std::vector<std::string>{pitcher->Id + "@B"});
    // Holds only while nothing before it looks up a hall with operator[], which would insert an
    // empty one.
    EXPECT_TRUE(season->MapHallOfFame.empty());
}

// The newcomer makes 51 entries, so one has to go. p0 and p1 are kept for their retired numbers,
// which makes p2 the oldest that may leave; p3 moves up to index 2 and the newcomer ends the list.
TEST_F(RetirementTest, RetiredListKeepsFiftyBesidesRetiredNumbers) {
    auto stored = std::make_shared<RetiredList>();
    for (int i = 0; i < 50; ++i) {
        stored->push_back(std::make_shared<RetiredPlayer>("p" + std::to_string(i), "Elder"));
        stored->back()->IsNumberRetired = i < 2;
    }
    saver->Save(DataContainer::PREFS_RETIRED_PLAYERS, stored);
    const auto newcomer = AddBatter(Team("B"));

    season->AddRetiredPlayerToList(*newcomer, false);

    const auto list = StoredList();
    ASSERT_EQ(list.size(), 50U);
    EXPECT_EQ(list[0]->Id, "p0");
    EXPECT_EQ(list[1]->Id, "p1");
    EXPECT_EQ(list[2]->Id, "p3");
    EXPECT_EQ(list.back()->Id, newcomer->Id);
}

TEST_F(RetirementTest, UnreadableRetiredListIsLeftAlone) {
    saver->Save(DataContainer::PREFS_RETIRED_PLAYERS, std::make_shared<RetiredList>());
    // Saves may still be pending here. Without the wait the file might not exist yet, or a late
    // write could replace the text put in below.
    saver->WaitForPendingSaves();
    std::filesystem::path file;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(temp.Path()))
        if (entry.path().filename() == std::string(DataContainer::PREFS_RETIRED_PLAYERS) + ".binary")
            file = entry.path();
    ASSERT_FALSE(file.empty());
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // the list is next loaded.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "not a record";

    season->AddRetiredPlayerToList(*AddBatter(Team("B")), false);

    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not a record");
}

// Outside college the player leaves for the retired list and keeps his contract. In college he
// goes to the pool without a contract and stays off that list.
TEST_F(RetirementTest, UserRetiresAPlayerOrReleasesHimInCollege) {
    const struct {
        bool isCollege;
        bool joinsPool;
    } cases[] = {{false, false}, {true, true}};
    for (const auto& c : cases) {
        season->SeasonConfig->SpecialSelectedGameMode =
            c.isCollege ? SeasonConfig::SpecialGameMode::College : SeasonConfig::SpecialGameMode::None;
        const auto player = AddBatter(Team("A"));
        // He needs a contract to begin with, or the null check below would prove nothing.
        player->CurrentContract = std::make_shared<SportsContract>(2, 3, false, false, "A", 50);
        season->RetireAndReleasePlayer(season->ListTeams[0], season->ListTeams[0], player, postman.get(),
                                       false);

        EXPECT_TRUE(std::none_of(Team("A").listBatters.begin(), Team("A").listBatters.end(),
                                 [&](const auto& batter) { return batter == player; }));
        const bool inPool = Pool().getBatterById(player->Id) != nullptr;
        EXPECT_EQ(inPool, c.joinsPool);
        EXPECT_EQ(player->CurrentContract == nullptr, c.joinsPool);
        const auto list = StoredList();
        // The first case's player may still be listed during the second, so the last entry's Id is
        // compared rather than the list's size.
        EXPECT_EQ(!list.empty() && list.back()->Id == player->Id, !c.joinsPool);
    }
}

} // namespace
} // namespace xb
