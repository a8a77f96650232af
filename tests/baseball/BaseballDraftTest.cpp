/*
 * Tests how a draft class is generated, ranked, scouted, stored and picked from by computer teams.
 * The fixture puts fake careers and franchise engines behind ControllerEngines and a real saver on
 * a temporary folder behind DataContainer, so the code under test reaches them through those
 * shared instances. Calls that leave the draft code end up in one CallLog, whose order the tests
 * compare. Where the outcome hangs on dice, the generator is seeded, or set up to give a chosen
 * roll, right before the call.
 */
#include "sports/baseball/BaseballDraftClass.h"
#include "sports/baseball/BaseballDraftEngine.h"
#include "sports/baseball/BaseballPlayerGenerator.h"
#include "sports/baseball/BaseballRatingHelper.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballStatsEngine.h"
#include "baseball/StatsFixtures.h"
#include "model/DraftScouts.h"
#include "model/Resources.h"
#include "state/ControllerEngines.h"
#include "state/DataContainer.h"
#include "store/DataSaver.h"
#include "sports/baseball/DraftClassManager.h"
#include "support/ControllerFakes.h"
#include "support/SeededRolls.h"
#include "support/TestEnvironment.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace xb::test {
namespace {

// Holds the graduates in a plain list, so a test can tell how many were drafted by how much the
// list shrinks.
struct DraftCareers : RecordingCareers {
    using RecordingCareers::RecordingCareers;
    std::vector<std::shared_ptr<SportsPlayer>> GetHighSchoolGraduates() override { return graduates; }
    void RemoveHighSchoolGraduates(const std::vector<std::shared_ptr<SportsPlayer>>& leaving) override {
        // Compares pointers, not ids: the draft class has to hand back the very objects it was
        // given, or nobody is removed.
        std::erase_if(graduates, [&](const auto& player) {
            return std::find(leaving.begin(), leaving.end(), player) != leaving.end();
        });
    }
    std::vector<std::shared_ptr<SportsPlayer>> graduates;
};

struct DraftFranchise : RecordingFranchise {
    using RecordingFranchise::RecordingFranchise;
    // Returns null until a test fills the staff, which is one of the states the draft code must
    // cope with.
    std::shared_ptr<DraftScouts> GetDraftScouts() override { return scouts; }
    void SaveDraftScouts() override { log.Add("franchise.SaveDraftScouts"); }
    std::shared_ptr<DraftScouts> scouts;
};

// Stands in for the mail engine and only logs the letter about a hall-of-famer's child, as
// "letter.HofChild <father id> <child name>". The log is kept by reference and so has to outlive
// this object.
struct HofLetters : BaseballPostmanEngine {
    HofLetters(CallLog& log, std::shared_ptr<IDataSaver> saver)
        : BaseballPostmanEngine(std::move(saver), nullptr), log(log) {}
    void Init() override {}
    void SendDraftHofChildMessage(const SportsPlayer& hofer, const SportsPlayer& child) override {
        log.Add("letter.HofChild " + hofer.Id + " " + child.Name);
    }
    CallLog& log;
};

std::shared_ptr<DraftScout> Scout(int leader, int pitching, int batting,
                                  ScoutingReport::ScoutingReportAccuracy accuracy) {
    // Three skills are independent, and a scout normally gets only the one his job uses; zeros in
    // the others would expose code that reads the wrong one.
    auto scout = std::make_shared<DraftScout>();
    scout->Name = "Orlen";
    scout->LeaderSkill = leader;
    scout->PitchingSkill = pitching;
    scout->BattingSkill = batting;
    scout->ScoutingAccuracy = accuracy;
    return scout;
}

class BaseballDraftTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::SetRoot(AssetsDir());
        saver->Init();
        // A fresh id gives each test a slot of its own, and it must be set before the saver is
        // published to the hub.
        saver->SetCurrentGameId(RandomExtension::GenerateId());
        DataContainer::Instance().DataSaver = saver;
        ControllerEngines::Attach({.careers = careers, .franchise = franchise});
        // Seeding comes last, so that whatever the lines above draw cannot shift the dice a test
        // starts with.
        RandomExtension::Seed(11);
    }
    void TearDown() override {
        ControllerEngines::Attach({});
        // Pending writes must end before the fixture's members are destroyed, since the temporary
        // folder goes with them.
        saver->WaitForPendingSaves();
        DataContainer::Instance().DataSaver.reset();
    }

    // A staff with all three jobs filled.
    void HireStaff(ScoutingReport::ScoutingReportAccuracy accuracy, int skill = 100) {
        franchise->scouts = std::make_shared<DraftScouts>();
        // Each scout is skilled in his own job only. With skill 100 the leader has no pitching or
        // batting skill, so asking the wrong scout yields 0.
        franchise->scouts->LeaderScout = Scout(skill, 0, 0, accuracy);
        franchise->scouts->PitchingScout = Scout(0, skill, 0, accuracy);
        franchise->scouts->BattingScout = Scout(0, 0, skill, accuracy);
    }

    // Declared before the saver that writes into it, so it is destroyed after the saver.
    TempDir temp;
    std::shared_ptr<DataSaver> saver =
        std::make_shared<DataSaver>(temp.Path(), std::make_shared<WorkerPool>(1));
    // Has to stand above the two fakes: members are initialized in the order of declaration, and
    // both fakes are built with this log.
    CallLog log;
    std::shared_ptr<DraftCareers> careers = std::make_shared<DraftCareers>(log);
    std::shared_ptr<DraftFranchise> franchise = std::make_shared<DraftFranchise>(log);
};

TEST_F(BaseballDraftTest, AClassHoldsSeventyBattersThirtyPitchersAndAFewGraduatesAllRanked) {
    struct Case {
        int available;
        int minTaken;
        int maxTaken;
    };
    // With no graduates none is taken, a single one is always taken, and of six between two and
    // four are. If three of the six go, the class has 103 prospects and three graduates stay
    // behind.
    for (const Case c : {Case{0, 0, 0}, Case{1, 1, 1}, Case{6, 2, 4}}) {
        careers->graduates.clear();
        for (int i = 0; i < c.available; ++i) {
            // Even places become batters and odd ones pitchers, three of each out of six. The
            // shared name "Grad" later tells them apart from the rookies.
            if (i % 2 == 0)
                careers->graduates.push_back(BaseballPlayerGenerator::GenerateBatter("Grad", "SS", 0, 0));
            else
                careers->graduates.push_back(BaseballPlayerGenerator::GeneratePitcher("Grad", 0, true, 0));
        }
        // Copied before the class is generated, because generation removes the drafted graduates
        // from the careers list.
        const auto available = careers->graduates;
        BaseballDraftClass draftClass;
        const auto prospects = draftClass.GeneratePlayers();

        // The class has a fixed 70 batters and 30 pitchers of its own, so whatever exceeds 100
        // came from the graduates.
        const int taken = static_cast<int>(prospects.size()) - 100;
        EXPECT_GE(taken, c.minTaken) << c.available;
        EXPECT_LE(taken, c.maxTaken) << c.available;
        EXPECT_EQ(careers->graduates.size(), available.size() - static_cast<std::size_t>(taken));
        EXPECT_EQ(draftClass.GetPlayersCount(), static_cast<int>(prospects.size()));
        int rookieBatters = 0;
        for (const auto& batter : draftClass.listBatters)
            rookieBatters += batter->Name != "Grad";
        EXPECT_EQ(rookieBatters, 70);
        EXPECT_EQ(draftClass.listPitchers.size() + draftClass.listBatters.size(), prospects.size());
        for (const auto& graduate : available) {
            // A graduate must be in exactly one place: gone from the careers list and found in the
            // class, or the reverse.
            const bool isTaken = std::find(careers->graduates.begin(), careers->graduates.end(), graduate) ==
                                 careers->graduates.end();
            EXPECT_EQ(draftClass.GetPlayerById(graduate->Id) != nullptr, isTaken);
        }

        // Every prospect once, ordered by draft rating within the noise of 5%
        // (a poor record can make a rating negative).
        const auto highest = [](int rating) { return rating * (rating >= 0 ? 1.05 : 0.95); };
        const auto lowest = [](int rating) { return rating * (rating >= 0 ? 0.95 : 1.05); };
        const auto& ranked = draftClass.listRankedPlayers;
        // A set drops duplicates, so equal sizes here and below mean that no prospect is ranked
        // twice or left out.
        EXPECT_EQ(std::set<std::string>(ranked.begin(), ranked.end()).size(), prospects.size());
        EXPECT_EQ(ranked.size(), prospects.size());
        for (std::size_t i = 1; i < ranked.size(); ++i) {
            const auto& better =
                dynamic_cast<const BaseballPlayer&>(*draftClass.GetPlayerById(ranked[i - 1]));
            const auto& worse = dynamic_cast<const BaseballPlayer&>(*draftClass.GetPlayerById(ranked[i]));
            // Only neighbours are compared, and only as far as noise allows. A 96 ahead of a 100
            // passes, since 100.8 reaches 95; an 80 ahead of a 100 fails with 84.
            EXPECT_GE(highest(BaseballDraftClass::GetDraftRating(better)),
                      lowest(BaseballDraftClass::GetDraftRating(worse)));
        }
        // Ranks count from 0, so the fourth id has rank 3.
        EXPECT_EQ(draftClass.getDraftRankingByXbStaff(*draftClass.GetPlayerById(ranked[3])), 3);
    }
}

TEST_F(BaseballDraftTest, AHallOfFamersSonIsAJuniorRankedLast) {
    // A null son name marks the case in which no son appears. Rolls 19 and 20 sit on both sides of
    // the limit, and a father who is already a Jr must not produce a "Jr Jr".
    struct Case {
        const char* fatherName;
        bool isBatter;
        int roll;
        const char* sonName;
    };
    const Case cases[] = {
        {"Halvorsen", true, 19, "Halvorsen Jr"},
        {"Halvorsen Jr", true, 1, "Halvorsen Jr"},
        {"Quade Jr", false, 7, "Quade Jr"},
        {"Quade", false, 20, nullptr},
    };
    auto letters = std::make_shared<HofLetters>(log, saver);
    for (const auto& c : cases) {
        log.Clear();
        BaseballSeason season;
        std::shared_ptr<BaseballPlayer> father;
        if (c.isBatter)
            father = BaseballPlayerGenerator::GenerateBatter(c.fatherName, "CF", 2, 0);
        else
            father = BaseballPlayerGenerator::GeneratePitcher(c.fatherName, 2, false, 0);
        father->Name = c.fatherName;
        season.AddPlayerToHallOfFame("team", father);
        BaseballDraftClass draftClass;
        // Two ids are ranked beforehand, so the son's place at the end can be told from a list
        // that only he is in. They belong to no player, and the player count leaves them out.
        draftClass.listRankedPlayers = {"a", "b"};

        // A single hall-of-famer is drawn without dice: the roll is the first draw.
        SeedForRolls({c.roll});
        draftClass.AddProspectsFromHallOfFame(season, letters.get());
        if (!c.sonName) {
            EXPECT_EQ(draftClass.GetPlayersCount(), 0) << c.fatherName;
            EXPECT_TRUE(log.Calls().empty()) << c.fatherName;
            continue;
        }
        ASSERT_EQ(draftClass.GetPlayersCount(), 1) << c.fatherName;
        const auto son = draftClass.GetPlayerById(draftClass.listRankedPlayers.back());
        ASSERT_TRUE(son) << c.fatherName;
        EXPECT_EQ(son->Name, c.sonName);
        EXPECT_EQ(draftClass.listRankedPlayers.size(), 3u);
        EXPECT_GE(son->Age, 17);
        EXPECT_LE(son->Age, 21);
        if (c.isBatter) {
            ASSERT_EQ(draftClass.listBatters.size(), 1u);
            // The son takes over his father's position.
            EXPECT_EQ(draftClass.listBatters[0]->preferedPosition, "CF");
        } else {
            ASSERT_EQ(draftClass.listPitchers.size(), 1u);
            EXPECT_TRUE(draftClass.listPitchers[0]->IsStarter);
        }
        // Exactly one letter, naming the father by id and the son by name; equality of the whole
        // log also rules out a second one.
        EXPECT_EQ(log.Calls(), (std::vector<std::string>{"letter.HofChild " + father->Id + " " + c.sonName}));
    }

    log.Clear();
    // Without anyone in the hall there is neither a son nor a letter, whatever the dice say.
    BaseballSeason emptyHall;
    BaseballDraftClass draftClass;
    draftClass.AddProspectsFromHallOfFame(emptyHall, letters.get());
    EXPECT_EQ(draftClass.GetPlayersCount(), 0);
    EXPECT_TRUE(log.Calls().empty());
}

TEST_F(BaseballDraftTest, TheRevealChanceComesFromTheScoutOfTheRolledKind) {
    using Accuracy = ScoutingReport::ScoutingReportAccuracy;
    struct Case {
        const char* what;
        bool hasLeader;
        bool hasPitching;
        bool hasBatting;
        int roll;
        int chance;
    };
    // Leader skill 35 gives 3; the pitching scout 50 + 7 (low accuracy), the batting scout 60 - 7 (high).
    const Case cases[] = {
        {"pitching scout", true, true, true, 49, 60},    {"batting scout", true, true, true, 50, 56},
        {"no batting scout", true, true, false, 50, 43}, {"no pitching scout", true, false, true, 1, 43},
        {"no leader", false, true, true, 49, 57},        {"no staff", false, false, false, 80, 40},
    };
    BaseballDraftClass draftClass;
    // The roll picks the kind of scout: 49 still asks for the pitching one, 50 for the batting
    // one. That scout's chance plus the leader's 3 is the result, so 50 + 7 + 3 = 60 and 60 - 7 +
    // 3 = 56. If the wanted scout is missing, 40 takes his place, giving 43 with a leader and 40
    // without; the other scout does not step in.
    for (const auto& c : cases) {
        franchise->scouts = std::make_shared<DraftScouts>();
        if (c.hasLeader) franchise->scouts->LeaderScout = Scout(35, 0, 0, Accuracy::MEDIUM);
        if (c.hasPitching) franchise->scouts->PitchingScout = Scout(0, 50, 0, Accuracy::LOW);
        if (c.hasBatting) franchise->scouts->BattingScout = Scout(0, 0, 60, Accuracy::HIGH);
        SeedForRolls({c.roll});
        EXPECT_EQ(draftClass.ChanceToRevealProspect(), c.chance) << c.what;
    }
    // With the engines detached there is no franchise to ask for scouts, and the plain 40 has to
    // come back instead of a crash.
    ControllerEngines::Attach({});
    EXPECT_EQ(draftClass.ChanceToRevealProspect(), 40);
}

TEST_F(BaseballDraftTest, AutomaticScoutingMarksTheBestByTheLeadersAccuracy) {
    using Accuracy = ScoutingReport::ScoutingReportAccuracy;
    BaseballDraftClass generated;
    generated.GeneratePlayers();
    // Takes the list by value, so the class keeps its own order. The stable sort leaves players of
    // equal rating in class order, which settles ties in the expected lists.
    const auto byRating = [](auto players) {
        std::stable_sort(players.begin(), players.end(), [](const auto& a, const auto& b) {
            return BaseballDraftClass::GetDraftRating(*a) > BaseballDraftClass::GetDraftRating(*b);
        });
        return players;
    };
    const auto bestBatters = byRating(generated.listBatters);
    const auto bestPitchers = byRating(generated.listPitchers);

    // Twenty players are marked in each case and the leader's accuracy shifts the split: 5 batters
    // with 15 pitchers when low, the reverse when high.
    struct Case {
        Accuracy accuracy;
        std::size_t batters;
        std::size_t pitchers;
    };
    for (const Case c :
         {Case{Accuracy::LOW, 5, 15}, Case{Accuracy::MEDIUM, 10, 10}, Case{Accuracy::HIGH, 15, 5}}) {
        // Each case works on a copy of the one generated class, so marks set in one case cannot
        // leak into the next.
        BaseballDraftClass draftClass = generated;
        // Already watched: the best batter, then two more ids.
        draftClass.listFavoritePlayers = {bestBatters[0]->Id, "x"};
        // Skills of 100 leave no noise: the order is the draft rating's.
        HireStaff(c.accuracy);
        ASSERT_TRUE(draftClass.AutoScoutDraft());
        EXPECT_TRUE(draftClass.HasUsedAutoScouting);
        // The ids already watched keep their places in front. The best batter counts towards the
        // batters but is not listed twice, hence the loop from 1: in the low case 2 + 4 + 15 = 21
        // ids.
        std::vector<std::string> expected = {bestBatters[0]->Id, "x"};
        for (std::size_t i = 1; i < c.batters; ++i)
            expected.push_back(bestBatters[i]->Id);
        for (std::size_t i = 0; i < c.pitchers; ++i)
            expected.push_back(bestPitchers[i]->Id);
        EXPECT_EQ(draftClass.listFavoritePlayers, expected);
    }

    BaseballDraftClass draftClass = generated;
    HireStaff(Accuracy::HIGH);
    // One missing scout is enough to refuse the whole request, and a refusal must leave the watch
    // list and the used flag as they were.
    franchise->scouts->BattingScout = nullptr;
    EXPECT_FALSE(draftClass.AutoScoutDraft());
    EXPECT_FALSE(draftClass.HasUsedAutoScouting);
    EXPECT_TRUE(draftClass.listFavoritePlayers.empty());
}

TEST_F(BaseballDraftTest, PickQualityRewardsLaterRoundsAndNeverDropsBelowZero) {
    // The values sit around the steps: 0.6 already leaves the -20 band, while 0.8 and 0.85 still
    // belong to the band below the next step.
    const struct {
        double value;
        int points;
    } bases[] = {{0.59, -20}, {0.6, 0}, {0.7, 20}, {0.75, 40}, {0.8, 40}, {0.81, 60}, {0.85, 60}, {0.86, 70}};
    for (const auto& b : bases)
        EXPECT_EQ(BaseballDraftClass::GetBatterPickBasePoints(b.value), b.points) << b.value;

    // No record, no defense and no speed: -20 - 20 - 10, lifted to 0 until the third round.
    BaseballDraftClass draftClass;
    BaseballBatter poor;
    poor.DefenseRating = 0;
    // Each round is worth 20 points. The -50 becomes -10 in round 2 and is lifted to 0; in round 3
    // it is -50 + 60 = 10.
    const struct {
        int round;
        int quality;
    } rounds[] = {{0, 0}, {2, 0}, {3, 10}};
    // The cast passes the batter as a plain SportsPlayer, so the method has to find out for itself
    // whether it rates a batter or a pitcher.
    for (const auto& r : rounds)
        EXPECT_EQ(draftClass.GetDraftPickQuality(static_cast<const SportsPlayer&>(poor), r.round), r.quality);

    const auto pitcher = BaseballPlayerGenerator::GeneratePitcher("Arkwell", 1, true, 0);
    // Round 1 adds its 20 points to a pitcher as well; the remainder is his ERA rating and his
    // potential.
    EXPECT_EQ(draftClass.GetDraftPickQuality(static_cast<const SportsPlayer&>(*pitcher), 1),
              BaseballRatingHelper::GetEraRating(*pitcher) + 20 + pitcher->Potential());
}

TEST_F(BaseballDraftTest, StrategySortersFallBackToTheDefaultKeys) {
    const auto batter = BaseballPlayerGenerator::GenerateBatter("Voss", "2B", 2, 0);
    const auto pitcher = BaseballPlayerGenerator::GeneratePitcher("Voss", 2, true, 0);
    const int hitting = BaseballRatingHelper::GetHittingRating(*batter);
    const int power = BaseballRatingHelper::GetPowerRating(*batter);
    const int era = BaseballRatingHelper::GetEraRating(*pitcher);
    // Only the OPS part is cut to a whole number, before the potential is added: an OPS of 0.856
    // with potential 10 gives 85 + 20 = 105.
    const int batterDefault = static_cast<int>(batter->CareerOps() * 100) + batter->Potential() * 2;
    const int pitcherDefault = era + pitcher->Potential() * 2;
    // Strategies 0 to 3 have keys of their own, while 4 and the first number past it, 5, both use
    // the default. In strategy 0 the sum is cut as a whole: hitting 75 and power 60 give 187.5 +
    // 60, so 247.
    const struct {
        int strategy;
        int batterKey;
        int pitcherKey;
    } cases[] = {
        {0, static_cast<int>(hitting * 2.5 + power), era},
        {1, power,
         era + BaseballRatingHelper::GetCommandRating(*pitcher) +
             BaseballRatingHelper::GetStrikeoutsRating(*pitcher)},
        {2, hitting + power + BaseballRatingHelper::GetDefenseRating(*batter),
         era * 2 + BaseballRatingHelper::GetDefenseRating(*pitcher)},
        {3, batter->GetPlayerRating(), BaseballRatingHelper::GetDraftRating(*pitcher)},
        {4, batterDefault, pitcherDefault},
        {5, batterDefault, pitcherDefault},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BaseballDraftClass::GetBattersStrategySorter(*batter, c.strategy), c.batterKey)
            << c.strategy;
        EXPECT_EQ(BaseballDraftClass::GetPitchersStrategySorter(*pitcher, c.strategy), c.pitcherKey)
            << c.strategy;
    }
}

// A team whose weakest area is the bullpen, and one too short to field a lineup.
BaseballTeam& BullpenTeam(StatsLeague& league) {
    // Nine batters fill a lineup, and their identical figures keep any single one from standing
    // out as the need.
    for (int i = 0; i < 9; ++i) {
        const auto batter = league.AddBatter(0);
        SetHitting(*batter, 100, 37);
        batter->seasonDoubleHits = 1;
        // Gives each batter a career of 271 hits in 1000 at-bats beside his season figures.
        batter->initialAtBat = 1000;
        batter->initialHits = 271;
    }
    SetPitching(*league.AddPitcher(0, true), 900, 400);
    // The reliever differs from the starter in the last figure, 500 against 400, and that makes
    // the bullpen the weak spot.
    SetPitching(*league.AddPitcher(0, false), 900, 500);
    // The reference points into the league, so the league must outlive it.
    return league.Team(0);
}

TEST_F(BaseballDraftTest, AComputerTeamDraftsWhatItNeedsUnlessTheOtherIsFarBetter) {
    StatsLeague league(2);
    BaseballTeam& bullpenTeam = BullpenTeam(league);
    // Checks the set-up itself: if the advice rules change, the test stops here and not with a
    // puzzling wrong pick further down.
    ASSERT_EQ(BaseballStatsEngine::GetAdviceType(bullpenTeam, false),
              BaseballStatsEngine::ADVICE_TYPE_BULLPEN);
    // Nobody was added to this team, so it cannot field a lineup and needs batters.
    const BaseballTeam& shortTeam = league.Team(1);

    // Prospects of every level, to find pairs on both sides of the margin.
    std::vector<std::shared_ptr<BaseballBatter>> batters;
    std::vector<std::shared_ptr<BaseballPitcher>> pitchers;
    // Four levels with four players each make 16 batters and 16 pitchers; index 15 is the last one
    // of level 3.
    for (int level = 0; level <= 3; ++level)
        for (int i = 0; i < 4; ++i) {
            batters.push_back(BaseballPlayerGenerator::GenerateBatter("Bat", "C", level, 0));
            pitchers.push_back(BaseballPlayerGenerator::GeneratePitcher("Arm", level, true, 0));
        }
    // Returns the first pair whose margin, batter rating minus pitcher rating, is accepted. It
    // throws when there is none, so a set of prospects that misses a range ends the test with a
    // clear message and no case is silently skipped.
    const auto pairWhere = [&](auto accepts) {
        for (const auto& batter : batters)
            for (const auto& pitcher : pitchers)
                if (accepts(batter->GetPlayerRating() - pitcher->GetPlayerRating()))
                    return std::make_pair(batter, pitcher);
        throw std::logic_error("no such pair");
    };
    const auto farBetterBatter = pairWhere([](int margin) { return margin >= 20; });
    // A margin strictly between -20 and 20 is close, and the need of the team decides. From 20 on,
    // either way, the better player wins over the need.
    const auto closeBatter = pairWhere([](int margin) { return margin < 20 && margin > -20; });
    const auto farBetterPitcher = pairWhere([](int margin) { return margin <= -20; });

    BaseballDraftEngine engine;
    struct Case {
        const char* what;
        const BaseballTeam& team;
        std::pair<std::shared_ptr<BaseballBatter>, std::shared_ptr<BaseballPitcher>> pair;
        bool takesBatter;
    };
    const Case cases[] = {
        {"bullpen need", bullpenTeam, closeBatter, false},
        {"bullpen need, far better batter", bullpenTeam, farBetterBatter, true},
        {"batting need", shortTeam, closeBatter, true},
        {"batting need, far better pitcher", shortTeam, farBetterPitcher, false},
    };
    // The class offers one batter and one pitcher, so the pick shows only which kind was
    // preferred. A team short of relievers takes the pitcher at a margin of 12 but the batter at
    // 25.
    for (const auto& c : cases) {
        BaseballDraftClass draftClass;
        draftClass.listBatters = {c.pair.first};
        draftClass.listPitchers = {c.pair.second};
        const auto chosen =
            engine.ChoosePlayerToDraft(static_cast<const DraftClass&>(draftClass), nullptr, c.team);
        // Both branches are converted to the same pointer type, because the conditional operator
        // cannot unite a batter pointer and a pitcher pointer by itself.
        EXPECT_EQ(chosen, c.takesBatter ? std::shared_ptr<SportsPlayer>(c.pair.first)
                                        : std::shared_ptr<SportsPlayer>(c.pair.second))
            << c.what;
    }

    // The short team needs batters, but none are left, so it must settle for a pitcher.
    BaseballDraftClass onlyPitchers;
    onlyPitchers.listPitchers = {pitchers[0], pitchers[15]};
    // Strategy 3 ranks pitchers by draft rating.
    league.Team(1).draftPitchersStrategy = 3;
    // Worked out at run time because the two pitchers are generated. On a tie the first one in the
    // list is expected.
    const auto expected =
        BaseballDraftClass::GetDraftRating(*pitchers[15]) > BaseballDraftClass::GetDraftRating(*pitchers[0])
            ? pitchers[15]
            : pitchers[0];
    EXPECT_EQ(engine.ChoosePlayerToDraft(onlyPitchers, shortTeam), expected);
    // An empty class yields null, so a caller has to be ready for a round without a pick.
    EXPECT_EQ(engine.ChoosePlayerToDraft(BaseballDraftClass{}, shortTeam), nullptr);
}

TEST_F(BaseballDraftTest, TheStoredClassKeepsItsProspectsAndGetsItsDailyScoutingTry) {
    auto draftClass = std::make_shared<BaseballDraftClass>();
    draftClass->GeneratePlayers();
    const auto drafted = draftClass->listBatters[0];
    draftClass->RemovePlayerFromList(*drafted);
    EXPECT_EQ(draftClass->GetPlayerById(drafted->Id), nullptr);
    // A drafted player can no longer be looked up but keeps his rank, so the ranking may name ids
    // for which the lookup returns null.
    EXPECT_GE(draftClass->getDraftRankingByXbStaff(*drafted), 0);
    const auto favourite = draftClass->listPitchers[2];
    // With a single watched prospect, the daily try has one possible target and the expected log
    // is exact.
    draftClass->listFavoritePlayers = {favourite->Id};
    auto& hub = DataContainer::Instance();

    // No class stored: nothing is written.
    DraftClassManager::ManageDraftClass<BaseballDraftClass>(nullptr, nullptr, franchise.get());
    EXPECT_EQ(hub.GetDraftClass<BaseballDraftClass>(), nullptr);

    hub.SaveDraftClass(draftClass);
    // Scouts without skill never reveal anyone.
    HireStaff(ScoutingReport::ScoutingReportAccuracy::HIGH, 0);
    DraftClassManager::ManageDraftClass<BaseballDraftClass>(nullptr, nullptr, franchise.get());
    EXPECT_TRUE(log.Calls().empty());
    // The best scouts always do; the report and the staff are stored.
    HireStaff(ScoutingReport::ScoutingReportAccuracy::LOW, 100);
    DraftClassManager::ManageDraftClass<BaseballDraftClass>(nullptr, nullptr, franchise.get());
    // The prospect is reported first and the staff is saved after it. The log was still empty
    // before this call, so both entries belong to this one try.
    EXPECT_EQ(log.Calls(), (std::vector<std::string>{"franchise.OnDraftProspectScouted " + favourite->Id,
                                                     "franchise.SaveDraftScouts"}));

    const auto stored = hub.GetDraftClass<BaseballDraftClass>();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->listRevealedPlayers, (std::vector<std::string>{favourite->Id}));
    EXPECT_EQ(stored->listScoutingReports.size(), 1u);
    EXPECT_EQ(stored->GetPlayersCount(), draftClass->GetPlayersCount());
    // The ranking still contains the batter removed above, while the player count no longer
    // includes him.
    EXPECT_EQ(stored->listRankedPlayers, draftClass->listRankedPlayers);
    EXPECT_EQ(stored->listPitchers[2]->Id, favourite->Id);
}

} // namespace
} // namespace xb::test
