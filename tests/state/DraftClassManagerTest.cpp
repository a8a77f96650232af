/*
 * Checks how a college draft class is generated, placed at universities, titled, stored and
 * revealed, and how a league's players leave for the college draft. The fixture puts a store in a
 * temporary folder and three universities behind process-wide singletons, then seeds the random
 * rolls. Tests hand ratings to the fake class through a static list, run the draft code, and read
 * the results from the prospects, the universities and the recording career and scouting engines.
 * The league tests reuse that fixture with a fake season.
 */
#include "sports/baseball/DraftClassManager.h"

#include "careers/MyUniversityData.h"
#include "careers/UniversityEngine.h"
#include "model/FakeSeason.h"
#include "model/FakeSports.h"
#include "model/RandomExtension.h"
#include "model/UniversityData.h"
#include "sports/baseball/BaseballPostmanEngine.h"
#include "state/DataContainer.h"
#include "state/SeasonCollegeDraft.h"
#include "store/DataSaver.h"
#include "store/RecordRegistration.h"
#include "support/IdleEngines.h"
#include "support/SeededRolls.h"
#include "support/TestEnvironment.h"
#include "text/BaseProceduralTextEngine.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace xb::test {

// A class of fake prospects, rated by the test.
class FakeDraftClass : public DraftClass {
public:
    // GenerateDraftClass creates the class itself and takes no ratings, so they reach it through
    // this static. The value outlives a test, so set it before each call that leads to
    // GeneratePlayers.
    static inline std::vector<int> ratings;

    // An id that no prospect carries gives null, not an error.
    std::shared_ptr<SportsPlayer> GetPlayerById(const std::string& playerId) const override {
        for (const auto& prospect : prospects)
            if (prospect->Id == playerId) return prospect;
        return nullptr;
    }
    int GetDraftPickQuality(const SportsPlayer&, int) const override { return 0; }
    int GetPlayersCount() const override { return static_cast<int>(prospects.size()); }
    // Appends to prospects without clearing, so a second call on the same object would add a
    // second batch. The returned list shares the same player objects, which is why an age or
    // university set on them later shows in prospects.
    PlayerList GeneratePlayers() override {
        for (const int rating : ratings) {
            auto prospect = std::make_shared<FakePlayer>();
            prospect->rating = rating;
            // Starts as female so that the male gender expected after generation must have been
            // written by the draft code.
            prospect->Gender = SportsPlayer::GENDER_FEMALE;
            prospects.push_back(prospect);
        }
        return {prospects.begin(), prospects.end()};
    }

    std::vector<std::shared_ptr<FakePlayer>> prospects;

    // The titles live in the base class and the players here; both parts must be archived for a
    // class read back to match the generated one.
    template <class Archive> void serialize(Archive& ar) {
        ar(cereal::base_class<DraftClass>(this), prospects);
    }
};

} // namespace xb::test

// The registrations stand at global scope with full names, so the namespace is closed before them
// and opened again afterwards.
XB_REGISTER_RECORD(xb::test::FakeDraftClass)
XB_REGISTER_RECORD(xb::test::FakePlayer)

namespace xb::test {
namespace {

// Hands out the universities through shared pointers, so counts the draft code writes on them can
// be read back from this object. With myUniversity left null the coach has no university of their
// own.
class DraftCareers : public test::IdleCareers {
public:
    std::vector<std::shared_ptr<UniversityData>> GetListUniversities() override { return universities; }
    std::shared_ptr<MyUniversityData> GetMyUniversityData() override { return myUniversity; }
    // Keeps one entry per call, so comparing the whole vector also shows that the draft was
    // reported exactly once.
    void OnCollegeModeDraftPlayed(int coachDraftedPlayers) override {
        draftedCounts.push_back(coachDraftedPlayers);
    }

    std::vector<std::shared_ptr<UniversityData>> universities;
    std::shared_ptr<MyUniversityData> myUniversity;
    std::vector<int> draftedCounts;
};

class DraftScouting : public test::IdleFranchise {
public:
    // Answers each request with a report and notes the id, so a test can tell a prospect who was
    // never scouted from one who was.
    std::optional<ScoutingReport> OnDraftProspectScouted(const SportsPlayer& player, const SportsTeam*,
                                                         IPostmanEngine*) override {
        scouted.push_back(player.Id);
        return ScoutingReport("scout", player.Id);
    }

    std::vector<std::string> scouted;
};

// The inbox with the one letter a friendly university writes.
class UniversityLetters : public BaseballPostmanEngine {
public:
    // Builds the text data in memory with a single letter, so no text file is needed and the inbox
    // counts do not depend on real texts.
    UniversityLetters(std::shared_ptr<IDataSaver> saver, std::shared_ptr<const BaseProceduralTextEngine> text)
        : BaseballPostmanEngine(std::move(saver), std::move(text)) {
        PostmanData data;
        PostmanMessage letter;
        letter.sender = "Coach";
        letter.subject = "A prospect to watch";
        letter.body = "Keep an eye on PLAYER.";
        data.listUniversityBestPlayerMessages = {letter};
        postmanData = std::make_shared<const PostmanData>(std::move(data));
    }
    // Does nothing, so a call leaves the letter set in the constructor in place.
    void Init() override {}
};

class DraftClassTest : public ::testing::Test {
protected:
    // Each catalogue entry and its university share an id from 1 to 3, which is the range the
    // placement checks rely on.
    void SetUp() override {
        saver = std::make_shared<DataSaver>(temp.Path(), std::make_shared<WorkerPool>(1));
        saver->Init();
        saver->SetCurrentGameId(RandomExtension::GenerateId());
        DataContainer::Instance().DataSaver = saver;
        auto catalogue = std::make_shared<UniversityMetadatas>();
        for (int id = 1; id <= 3; ++id) {
            catalogue->ListMetadatas.push_back(
                {id, "College " + std::to_string(id), "Tulsa", "", "", "#123456", -1});
            careers->universities.push_back(std::make_shared<UniversityData>(id, "Coach", id, true));
        }
        UniversityEngine::GetInstance().InitMetadata(catalogue);
        // Seeding comes last so that nothing drawn during set-up shifts the rolls a test starts
        // from.
        RandomExtension::Seed(7);
    }
    // Both singletons outlive the fixture; without the reset, the next test would see this one's
    // catalogue and a saver on a folder that is going away.
    void TearDown() override {
        UniversityEngine::GetInstance().InitMetadata(nullptr);
        DataContainer::Instance().DataSaver = nullptr;
    }

    // Passes careersEngine instead of careers, so a test can set that pointer to null and generate
    // without career data. Without a postman argument the class is made with no inbox.
    std::shared_ptr<FakeDraftClass> Generate(std::vector<int> ratings, IPostmanEngine* postman = nullptr) {
        FakeDraftClass::ratings = std::move(ratings);
        return DraftClassManager::GenerateDraftClass<FakeDraftClass>(nullptr, postman, false, careersEngine,
                                                                     scouting.get());
    }

    // Declared before the saver so that it is destroyed after it, and the folder is still there
    // while the saver shuts down.
    TempDir temp;
    std::shared_ptr<DataSaver> saver;
    // Must stay above careersEngine, which is initialised from it in declaration order.
    std::shared_ptr<DraftCareers> careers = std::make_shared<DraftCareers>();
    std::shared_ptr<DraftScouting> scouting = std::make_shared<DraftScouting>();
    // The career engine the draft is given; none leaves the universities out.
    ICareerEngines* careersEngine = careers.get();
};

TEST_F(DraftClassTest, AScoutingAttemptTriesOnlyTheFirstUnrevealedProspect) {
    struct Case {
        int roll;
        bool revealed;
    };
    // A roll must be below 75 to succeed: 74 reveals and 75 does not.
    for (const auto& c : {Case{75, false}, Case{74, true}, Case{1, true}, Case{100, false}}) {
        FakeDraftClass draftClass;
        FakeDraftClass::ratings = {40, 50, 60, 70};
        draftClass.GeneratePlayers();
        draftClass.listRevealedPlayers = {draftClass.prospects[0]->Id};
        // Filled directly, because AddFavoritePlayer shuffles the list and the first unrevealed
        // prospect would no longer be known.
        for (const auto& prospect : draftClass.prospects)
            draftClass.listFavoritePlayers.push_back(prospect->Id);
        scouting->scouted.clear();

        // Set right before the attempt; a draw in between, such as one made while creating
        // players, could use up the chosen roll.
        SeedForRolls({c.roll});
        EXPECT_EQ(DraftClassManager::PotentiallySendScoutReport(draftClass, nullptr, nullptr, scouting.get()),
                  c.revealed)
            << c.roll;

        const auto& second = *draftClass.prospects[1];
        EXPECT_EQ(draftClass.IsRevealed(second), c.revealed) << c.roll;
        // The attempt ends with the second prospect whether or not the roll succeeds; it never
        // moves on to the third.
        EXPECT_FALSE(draftClass.IsRevealed(*draftClass.prospects[2])) << c.roll;
        EXPECT_EQ(draftClass.GetRevealedPlayersCount(), c.revealed ? 2 : 1) << c.roll;
        EXPECT_EQ(draftClass.GetProspectScoutingReport(second).has_value(), c.revealed) << c.roll;
        EXPECT_EQ(scouting->scouted.size(), c.revealed ? 1u : 0u) << c.roll;
    }
}

TEST_F(DraftClassTest, AWatchListWithNothingLeftToRevealAnswersFalse) {
    FakeDraftClass draftClass;
    EXPECT_FALSE(DraftClassManager::PotentiallySendScoutReport(draftClass, nullptr, nullptr, scouting.get()));
    draftClass.listFavoritePlayers = {"gone"};
    // A roll of 1 succeeds for a real prospect, so the false answer here comes from the id
    // matching nobody, and the id is not recorded as revealed.
    SeedForRolls({1});
    EXPECT_FALSE(DraftClassManager::PotentiallySendScoutReport(draftClass, nullptr, nullptr, scouting.get()));
    EXPECT_EQ(draftClass.GetRevealedPlayersCount(), 0);
}

TEST_F(DraftClassTest, TheWatchListIsShuffledOnEveryAddition) {
    FakeDraftClass draftClass;
    // Equal ratings rule out sorting as the cause of a new order. A shuffle of 12 keeps the
    // original order once in about 479 million, and the fixed seed makes each run repeat the same
    // result.
    FakeDraftClass::ratings = std::vector<int>(12, 50);
    draftClass.GeneratePlayers();
    for (const auto& prospect : draftClass.prospects)
        draftClass.AddFavoritePlayer(*prospect);
    std::vector<std::string> inOrder;
    for (const auto& prospect : draftClass.prospects)
        inOrder.push_back(prospect->Id);
    EXPECT_NE(draftClass.listFavoritePlayers, inOrder);
    EXPECT_EQ(draftClass.GetFavoritesCount(), 12);
    draftClass.RemoveFavoritePlayer(*draftClass.prospects[0]);
    EXPECT_FALSE(draftClass.IsFavorite(*draftClass.prospects[0]));
    EXPECT_TRUE(draftClass.IsFavorite(*draftClass.prospects[1]));
    // The class was filled without the manager, so nobody has a title, and -1 stands for none.
    EXPECT_EQ(draftClass.GetPlayerTitleId(draftClass.prospects[0]->Id), -1);
}

TEST_F(DraftClassTest, ANewClassIsPlacedTitledAndStored) {
    std::vector<int> ratings;
    // Ratings run from 20 to 49 without repeats, so the five best are exactly those from 45 to 49.
    for (int i = 0; i < 30; ++i)
        ratings.push_back(20 + i);
    const auto draftClass = Generate(ratings);

    int allStars = 0;
    int xbn = 0;
    for (const auto& [id, title] : draftClass->MapPlayerIdAndTitles) {
        const auto prospect = draftClass->GetPlayerById(id);
        ASSERT_TRUE(prospect);
        EXPECT_GE(prospect->GetPlayerRating(), 45) << "only the five best are titled";
        allStars += title == DraftClass::TITLE_ALL_STAR;
        xbn += title == DraftClass::TITLE_XBN_PLAYER;
    }
    EXPECT_GE(allStars, 1);
    EXPECT_LE(allStars, 3);
    EXPECT_EQ(xbn, 1);

    // Each title must also be counted once at a university, so the sum over the three equals the
    // size of the title map.
    int awarded = 0;
    for (const auto& university : careers->universities)
        awarded += university->StatsPlayersWithTitles;
    EXPECT_EQ(awarded, static_cast<int>(draftClass->MapPlayerIdAndTitles.size()));
    for (const auto& prospect : draftClass->prospects) {
        EXPECT_GE(prospect->UniversityId, 1);
        EXPECT_LE(prospect->UniversityId, 3);
        EXPECT_GE(prospect->Age, 17);
        EXPECT_LE(prospect->Age, 21);
        EXPECT_EQ(prospect->Gender, SportsPlayer::GENDER_MALE);
    }

    // Generate is given no store, so finding the class here shows that generation saved it through
    // the container's saver.
    const auto stored = DataContainer::Instance().GetDraftClass<FakeDraftClass>();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->GetPlayersCount(), 30);
    EXPECT_EQ(stored->MapPlayerIdAndTitles, draftClass->MapPlayerIdAndTitles);
}

TEST_F(DraftClassTest, TheOwnUniversityTakesProspectsUpToItsHiringBudgetOnceChanceSentOne) {
    careers->myUniversity = std::make_shared<MyUniversityData>();
    careers->myUniversity->UniversityId = 2;
    careers->myUniversity->BudgetHiring = 4;
    // All forty are rated alike, so rating cannot explain who goes where.
    const auto draftClass = Generate(std::vector<int>(40, 50));

    std::vector<int> placements;
    for (const auto& prospect : draftClass->prospects)
        placements.push_back(prospect->UniversityId);
    // Chance decides where the run starts, so the test looks for the first prospect at university
    // 2 and measures from there.
    const auto first = std::find(placements.begin(), placements.end(), 2);
    ASSERT_NE(first, placements.end());
    ASSERT_LE(std::distance(first, placements.end()), 40);
    // The chance draw, then three redirected in a row, then no more redirection.
    ASSERT_GE(std::distance(first, placements.end()), 4);
    EXPECT_TRUE(std::all_of(first, first + 4, [](int id) { return id == 2; }));
    // After four, the budget of 4 is used up, but chance may still pick university 2, so the check
    // asks only for at least one prospect elsewhere.
    const auto others = std::count_if(first + 4, placements.end(), [](int id) { return id != 2; });
    EXPECT_GT(others, 0);
}

TEST_F(DraftClassTest, AnEmptyUniversityListLeavesTheProspectsUnplaced) {
    careers->universities.clear();
    // Titles are still given when there is no university to credit them to.
    const auto draftClass = Generate({50, 60, 70});
    EXPECT_EQ(draftClass->GetPlayersCount(), 3);
    EXPECT_FALSE(draftClass->MapPlayerIdAndTitles.empty());

    // Covers the null engine together with an empty rating list: the result is an empty class, not
    // a null one.
    careersEngine = nullptr;
    EXPECT_EQ(Generate({})->GetPlayersCount(), 0);
}

TEST_F(DraftClassTest, FriendlyUniversitiesRevealTheirBestProspects) {
    UniversityLetters postman(saver, std::make_shared<BaseProceduralTextEngine>());
    struct Case {
        int friendship;
        int bestRevelations;
        int revelations;
        std::size_t letters;
    };
    // Friendship 2 reveals nothing, while 3 and 4 reveal the best prospect once. At 5 the best is
    // listed twice and the other once; with only two prospects, a count of 3 shows that repeats
    // are counted.
    for (const auto& c : {Case{2, 0, 0, 0}, Case{3, 1, 1, 0}, Case{4, 1, 1, 0}, Case{5, 2, 3, 1}}) {
        // The inbox is shared by the cases, so it is emptied to count only the current case's
        // letters.
        postman.GetListAllMessages().clear();
        careers->universities[0]->SetFriendship(c.friendship);
        FakeDraftClass draftClass;
        FakeDraftClass::ratings = {60, 80};
        draftClass.GeneratePlayers();
        // Placed by hand, so the random placement plays no part and the prospect rated 80 is known
        // to be the best.
        const DraftClass::UniversityProspectsList placed = {
            {careers->universities[0], {draftClass.prospects[0], draftClass.prospects[1]}}};
        DraftClassManager::SendUniversityReportFromDraftClass(draftClass, &postman, placed, careers.get(),
                                                              scouting.get());

        const auto& best = draftClass.prospects[1]->Id;
        EXPECT_EQ(
            std::count(draftClass.listRevealedPlayers.begin(), draftClass.listRevealedPlayers.end(), best),
            c.bestRevelations)
            << c.friendship;
        EXPECT_EQ(draftClass.GetRevealedPlayersCount(), c.revelations) << c.friendship;
        EXPECT_EQ(postman.GetListAllMessages().size(), c.letters) << c.friendship;
    }
}

// A league whose free agents and early draftees go to the college draft.
class CollegeDraftTest : public DraftClassTest {
protected:
    // An empty lastTeamId means the player counts for no club when the coach's drafted players are
    // tallied.
    std::shared_ptr<FakePlayer> Add(FakeTeam& team, int age, int rating, const std::string& lastTeamId = {}) {
        auto player = std::make_shared<FakePlayer>();
        player->Age = age;
        player->rating = rating;
        player->LastTeamId = lastTeamId;
        team.players.push_back(player);
        return player;
    }

    FakeSeason season;
};

TEST_F(CollegeDraftTest, ASmallPoolIsDraftedWholeAndLeavesTheLeague) {
    const auto coach = season.AddTeam("coach", 0);
    const auto other = season.AddTeam("other", 0);
    // Each pair differs so that age decides: the 19-year-old stays despite the higher rating of
    // 99, and the free agent of 21 stays although rated above the graduate of 22.
    const auto early = Add(*other, 20, 95);
    const auto young = Add(*other, 19, 99);
    const auto graduate = Add(*season.freeAgents, 22, 60, "coach");
    const auto stays = Add(*season.freeAgents, 21, 70, "other");

    const auto drafted =
        SeasonCollegeDraft::OrganizeDraftInCollegeMode(season, *coach, nullptr, careers.get());

    ASSERT_EQ(drafted.size(), 2u);
    EXPECT_EQ(drafted[0], early);
    EXPECT_EQ(drafted[1], graduate);
    EXPECT_EQ(other->players, (std::vector<std::shared_ptr<SportsPlayer>>{young}));
    EXPECT_EQ(season.freeAgents->players, (std::vector<std::shared_ptr<SportsPlayer>>{stays}));
    // Only the graduate last played for the coach's team, so one of the two drafted players is
    // counted.
    EXPECT_EQ(careers->draftedCounts, (std::vector<int>{1}));
}

TEST_F(CollegeDraftTest, AtMostSixtyAreDraftedAndTheRestOfTheGraduatesLeaveToo) {
    const auto coach = season.AddTeam("coach", 0);
    // Seventy graduates, rated 10 to 79, exceed the cap by ten; those ten are not returned as
    // drafted but are removed from the free agents too.
    for (int i = 0; i < 70; ++i)
        Add(*season.freeAgents, 23, 10 + i);
    const auto drafted =
        SeasonCollegeDraft::OrganizeDraftInCollegeMode(season, *coach, nullptr, careers.get());
    EXPECT_EQ(drafted.size(), 60u);
    EXPECT_TRUE(season.freeAgents->players.empty());
    // None of them had a last team, so the coach's count is 0, yet the draft is still reported.
    EXPECT_EQ(careers->draftedCounts, (std::vector<int>{0}));
}

} // namespace
} // namespace xb::test
