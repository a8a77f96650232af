// The franchise player's college cup on a small league: six university teams
// built from a copy of the league, one group day, the first round and the
// final, the pick drawn once at the end, the order of the draft show, and a
// career that reaches the cup without a university.

#include "careers/CareerFixture.h"
#include "careers/UniversityEngine.h"
#include "model/JsonConverter.h"
#include "model/ScoutingMetadata.h"
#include "model/TeamData.h"
#include "model/UniversityMetadatas.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballTeamBuilder.h"
#include "sports/baseball/MyPlayerCollegeCup.h"
#include "sports/baseball/PlayerNames.h"
#include "sports/baseball/WorldCupEngine.h"

#include <algorithm>
#include <set>

namespace xb {
namespace {

// Builds a league of eight generated clubs, makes the first batter of the first club the career
// player, and plays his college cup from team generation to the draft pick. NewCup builds the six
// teams, StartCup lays out the group day, and PlayDay carries the cup through the first round and
// the final. The career, the university catalogue and the stored cup sit in shared engines, so the
// fixture fills what a test needs and clears catalogue and cup afterwards. The two draft tests at
// the end call static functions and use no fixture.
constexpr int LEAGUE_TEAMS = 8;

class MyPlayerCollegeCupTest : public test::CareerTest {
protected:
    MyPlayerCollegeCupTest() {
        catalogue = std::make_shared<UniversityMetadatas>(
            JsonConverter::FromResFile<UniversityMetadatas>(UniversityMetadatas::RESOURCE_PATH));
        // GenerateTeams takes its universities from this shared engine and throws when the
        // catalogue there is empty, so it has to be filled before a test asks for a cup.
        UniversityEngine::GetInstance().InitMetadata(catalogue);
        const auto names = PlayerNames::LoadPackaged();
        for (int i = 0; i < LEAGUE_TEAMS; ++i) {
            auto team = std::make_shared<BaseballTeam>("City " + std::to_string(i), "Club", "#224466");
            BaseballTeamBuilder::FillEmptyPlayerSpots(*team, names, false);
            season.ListTeams.push_back(team);
        }
        // me is the very object on the club's roster, not a copy, so what a test changes through
        // me is what GenerateTeams finds in the season.
        me = season.ListTeams.front()->listBatters.front();
        me->PlayerLevel = SportsPlayer::PLAYER_LEVEL_NORMAL;
        // The fourth entry is the player's university, and later checks read the same index; at()
        // throws if the catalogue holds fewer than four.
        me->UniversityId = catalogue->ListMetadatas.at(3).Id;
        StartCareer(me->Id);
    }
    ~MyPlayerCollegeCupTest() override {
        // Both engines outlive the fixture, so a catalogue or a cup left in them would reach the
        // next test.
        UniversityEngine::GetInstance().InitMetadata(nullptr);
        WorldCupEngine::GetInstance().RestartGame();
    }

    std::shared_ptr<MyPlayerCollegeCup> NewCup() {
        auto cup = std::make_shared<MyPlayerCollegeCup>();
        cup->GenerateTeams(season, scouting);
        return cup;
    }

    // Plays the current day and moves the cup on, as the cup screen does.
    void PlayDay(MyPlayerCollegeCup& cup) {
        cup.GenerateCurrentDayGames();
        cup.StartNextStep(season, nullptr, nullptr);
    }

    // An id that is not in the cup gives the size of the list, 6 for six teams, which is one past
    // the last real index.
    std::size_t IndexOf(const MyPlayerCollegeCup& cup, const std::string& teamId) const {
        const auto ids = cup.GetListTeamIds();
        return static_cast<std::size_t>(std::find(ids.begin(), ids.end(), teamId) - ids.begin());
    }

    BaseballSeason season;
    ScoutingMetadata scouting;
    std::shared_ptr<UniversityMetadatas> catalogue;
    std::shared_ptr<BaseballBatter> me;
};

TEST_F(MyPlayerCollegeCupTest, SixUniversityTeamsAreBuiltFromACopyOfTheLeague) {
    me->SetPopularity(5);
    const auto titlesBefore = me->ListTitles;
    const auto cup = NewCup();
    ASSERT_EQ(cup->ListTeams.size(), 6u);
    ASSERT_EQ(cup->ListTeamStats.size(), 6u);
    EXPECT_TRUE(cup->listGameDays.empty());
    EXPECT_TRUE(cup->GetListInterestedTeamsForCoach(season, *season.ListTeams.front()).empty());
    EXPECT_FALSE(cup->IsWorldCup());

    const auto& mine = *cup->ListTeams.front();
    const UniversityMetadata& university = catalogue->ListMetadatas.at(3);
    EXPECT_EQ(cup->GetCoachTeam().get(), &mine);
    EXPECT_EQ(cup->playerTeamId, mine.Id);
    EXPECT_EQ(mine.Name, university.Name);
    EXPECT_TRUE(mine.City.empty());
    // Seven characters are the # and six hex digits, as in #224466; the team colour drops whatever
    // the catalogue has after them.
    EXPECT_EQ(mine.Color, university.Color.substr(0, 7));
    const auto copy = std::dynamic_pointer_cast<BaseballBatter>(mine.getPlayerById(me->Id));
    ASSERT_TRUE(copy);
    EXPECT_NE(copy.get(), me.get());
    EXPECT_EQ(copy->PlayerLevel, SportsPlayer::PLAYER_LEVEL_ALL_STAR);
    EXPECT_EQ(me->PlayerLevel, SportsPlayer::PLAYER_LEVEL_NORMAL) << "only the cup's copy is an all-star";
    EXPECT_EQ(me->Popularity(), 5);
    EXPECT_EQ(me->ListTitles, titlesBefore);
    EXPECT_EQ(season.ListTeams.front()->getPlayerById(me->Id).get(), me.get());

    std::set<std::string> ids;
    std::set<std::string> logos;
    const auto teamData = DataContainer::Instance().GetTeamData();
    for (const auto& name : teamData->listTeamNames)
        if (!name.isLocked) logos.insert(name.logo);
    for (const auto& team : cup->ListTeams) {
        ids.insert(team->Id);
        EXPECT_TRUE(logos.count(team->Logo)) << team->Logo;
        EXPECT_GE(team->listBatters.size(), 12u);
        EXPECT_GE(team->ListStarters().size(), 4u);
        // mine refers to the first team in this same list, so comparing addresses skips it and
        // leaves the five opponents.
        if (team.get() != &mine) {
            EXPECT_NE(team->Name, university.Name) << "opponents come from other universities";
        }
    }
    EXPECT_EQ(ids.size(), 6u);
}

TEST_F(MyPlayerCollegeCupTest, TheUniversityAlwaysReachesTheFirstRoundAndTheCupEndsOnItsPick) {
    // The test sets no seed, so the winner may differ from run to run; each run checks the pick
    // range of the branch it lands in.
    for (int run = 0; run < 10; ++run) {
        const auto cup = NewCup();
        cup->StartCup(nullptr);
        ASSERT_EQ(cup->listGameDays.size(), 1u) << "one group day";
        const auto& groupDay = *cup->listGameDays.front();
        ASSERT_EQ(groupDay.listGameScores.size(), 3u);
        EXPECT_EQ(groupDay.listGameScores.front()->homeTeamId, cup->playerTeamId);
        PlayDay(*cup);

        ASSERT_EQ(cup->CurrentStep, WorldCup::FIRST_ROUND);
        ASSERT_EQ(cup->listGameDays.size(), 2u);
        const auto& semifinalists = cup->ListFirstRoundPlayoffs;
        EXPECT_TRUE(std::count(semifinalists.begin(), semifinalists.end(), cup->playerTeamId)) << "run " << run;
        PlayDay(*cup);

        ASSERT_EQ(cup->CurrentStep, WorldCup::FINALE);
        const auto& final = *cup->listGameDays.back()->listGameScores.front();
        EXPECT_LT(IndexOf(*cup, final.homeTeamId), IndexOf(*cup, final.visitorTeamId))
            << "the finalist earlier in the list is at home";
        EXPECT_EQ(cup->DraftPick, MyPlayerCollegeCup::NO_DRAFT_PICK);
        PlayDay(*cup);

        ASSERT_EQ(cup->CurrentStep, WorldCup::FINISHED);
        EXPECT_EQ(cup->GetCurrentGameDay(), nullptr);
        // The first round and the final make the two playoff wins; a win on the group day is not
        // among them.
        EXPECT_EQ(cup->GetTeamStatsById(cup->ChampionTeamId)->PlayoffsWins, 2);
        // With eight clubs a champion can go anywhere from 1 to 8, while a beaten player goes
        // between the fifth and the seventh pick.
        if (cup->IsPlayerTeamChampion()) {
            EXPECT_GE(cup->DraftPick, 1);
            EXPECT_LE(cup->DraftPick, LEAGUE_TEAMS);
        } else {
            EXPECT_GE(cup->DraftPick, MyPlayerCollegeCup::LOSER_FIRST_PICK);
            EXPECT_LE(cup->DraftPick, LEAGUE_TEAMS - 1);
        }
        const int pick = cup->DraftPick;
        cup->FinishWorldCup(season, nullptr, nullptr);
        EXPECT_EQ(cup->DraftPick, pick) << "the pick is drawn once";
    }
}

TEST_F(MyPlayerCollegeCupTest, TheSlotKeepsTheCupWithItsPick) {
    auto& store = WorldCupEngine::GetInstance();
    const auto cup = store.CreateWorldCup<MyPlayerCollegeCup>();
    cup->GenerateTeams(season, scouting);
    cup->DraftPick = 7;
    store.SaveWorldCup();
    // Restarting drops the cup held in memory, so the next read has to come from the save; loaded
    // and cup being different objects confirms it.
    store.RestartGame();
    const auto loaded = store.GetCurrentWorldCup<MyPlayerCollegeCup>();
    ASSERT_TRUE(loaded);
    EXPECT_NE(loaded, cup);
    EXPECT_EQ(loaded->DraftPick, 7);
    EXPECT_EQ(loaded->playerTeamId, cup->playerTeamId);
    ASSERT_TRUE(loaded->GetCoachTeam());
    EXPECT_TRUE(loaded->GetCoachTeam()->getPlayerById(me->Id));
    const auto asBaseballCup = store.GetCurrentWorldCup<BaseballWorldCup>();
    ASSERT_TRUE(asBaseballCup) << "the score screen reads cup games through the baseball cup";
    EXPECT_FALSE(asBaseballCup->IsWorldCup()) << "the world cup screen leaves it alone";
    store.DeleteWorldCup();
}

TEST_F(MyPlayerCollegeCupTest, APlayerWithoutAUniversityGetsOneOfTheCatalogue) {
    // No university of the catalogue is meant to have this id, so GenerateTeams has to draw one
    // and write it back to the league player.
    me->UniversityId = 999;
    const auto cup = NewCup();
    const auto* university = catalogue->GetMetadataById(me->UniversityId);
    ASSERT_TRUE(university) << "the league player keeps the drawn university";
    EXPECT_EQ(cup->GetCoachTeam()->Name, university->Name);
}

TEST_F(MyPlayerCollegeCupTest, OneOtherUniversityFieldsEveryOpponent) {
    auto pair = std::make_shared<UniversityMetadatas>();
    pair->ListMetadatas = {catalogue->ListMetadatas.at(3), catalogue->ListMetadatas.at(4)};
    // This replaces the fixture's catalogue in the engine: entry 0 is the player's own university,
    // entry 1 the only one left for the opponents.
    UniversityEngine::GetInstance().InitMetadata(pair);
    const auto cup = NewCup();
    std::set<std::string> ids;
    for (std::size_t i = 1; i < cup->ListTeams.size(); ++i) {
        EXPECT_EQ(cup->ListTeams[i]->Name, pair->ListMetadatas[1].Name);
        ids.insert(cup->ListTeams[i]->Id);
    }
    EXPECT_EQ(ids.size(), 5u) << "namesakes are still five teams";
}

TEST_F(MyPlayerCollegeCupTest, ACupNeedsTheFranchisePlayerAndTheCatalogue) {
    StartCareer("NOBODY");
    EXPECT_THROW(NewCup(), std::invalid_argument);
    // The career is valid again, so the second throw can come only from the empty catalogue.
    StartCareer(me->Id);
    UniversityEngine::GetInstance().InitMetadata(std::make_shared<UniversityMetadatas>());
    EXPECT_THROW(NewCup(), std::invalid_argument);
}

TEST(MyPlayerCollegeDraftTest, PicksStayInTheirRanges) {
    struct Case {
        bool isChampion;
        int teams;
        int lowest;
        int highest;
    };
    // In these cases a champion draws from 1 up to 15 or the number of clubs, whichever is
    // smaller, and a loser from 5 up to one less than the number of clubs. With four clubs that
    // would be 5 to 3, and the only pick left is 4.
    const Case cases[] = {{true, 30, 1, 15}, {false, 30, 5, 29}, {true, 16, 1, 15}, {false, 16, 5, 15},
                          {true, 8, 1, 8},   {false, 8, 5, 7},   {false, 4, 4, 4}};
    RandomExtension::Seed(11);
    for (const auto& c : cases) {
        int lowest = 1000;
        int highest = -1;
        // Equality needs both ends of a range to turn up. The widest has 25 values, 5 to 29, and
        // 600 even draws would miss one given end with a chance of 0.96 to the power 600, far
        // below one in a billion; the seed makes the outcome repeat.
        for (int draw = 0; draw < 600; ++draw) {
            const int pick = MyPlayerCollegeCup::DrawDraftPick(c.isChampion, c.teams);
            lowest = std::min(lowest, pick);
            highest = std::max(highest, pick);
        }
        EXPECT_EQ(lowest, c.lowest) << c.isChampion << " of " << c.teams;
        EXPECT_EQ(highest, c.highest) << c.isChampion << " of " << c.teams;
    }
}

TEST(MyPlayerCollegeDraftTest, TheUsersClubPicksAtItsPlace) {
    std::vector<std::shared_ptr<SportsTeam>> league;
    for (int i = 0; i < 10; ++i) {
        league.push_back(std::make_shared<BaseballTeam>());
        league.back()->Id = "T" + std::to_string(i);
    }
    for (const int pick : {1, 4, 10, 25}) {
        const auto order = MyPlayerCollegeCup::DraftOrder(league, "T3", pick);
        ASSERT_EQ(order.size(), league.size());
        // A pick beyond the league falls back to the last place: 25 among ten clubs gives min(25,
        // 10) - 1 = 9. Pick 4 gives index 3, where T3 already stands.
        const auto place = std::min(pick, 10) - 1;
        EXPECT_EQ(order[static_cast<std::size_t>(place)]->Id, "T3") << "pick " << pick;
        std::set<std::string> ids;
        for (const auto& team : order)
            ids.insert(team->Id);
        EXPECT_EQ(ids.size(), league.size()) << "every club picks once";
    }
    EXPECT_TRUE(MyPlayerCollegeCup::DraftOrder(league, "ELSEWHERE", 3).empty());
}

} // namespace
} // namespace xb
