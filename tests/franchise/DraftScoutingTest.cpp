/*
 * Places scouts with chosen skills straight into the staff, then runs the engine through scouting
 * a prospect, the letter after the draft, a change of season and a retirement. A report's factor
 * is random within limits, so the tests either repeat the scouting and check the bounds, or choose
 * a skill high enough to make the factor exactly 1. Changed tuning is handed over with UseTuning
 * before it is relied on. Letters are caught by the recorder, and what was saved is read through a
 * second engine on the same host.
 */
#include "ScoutingFixture.h"
#include "sports/baseball/BaseballDraftClass.h"
#include "sports/football/FootballPlayer.h"
#include "sports/football/FootballRatingHelper.h"
#include "sports/hockey/HockeyPlayer.h"
#include "state/DataContainer.h"
#include "support/StubSportsPlayer.h"

namespace xb::test {
namespace {

using Accuracy = ScoutingReport::ScoutingReportAccuracy;

// A player of another sport rated 75 unless the test says otherwise.
template <class Sport> class SportProspect : public StubSportsPlayer<Sport> {
public:
    // The rating sits in a base class that depends on the template parameter, so the compiler
    // finds it only through this->.
    SportProspect() { this->rating = 75; }
};

// Sets each value that shapes a report, so that a test depends on no generated skill. The order is
// leader, pitching, batting.
std::shared_ptr<DraftScout> StaffScout(int leader, int pitching, int batting, Accuracy accuracy,
                                       Npc::PersonalityArchetype personality = Npc::Sage) {
    auto scout = std::make_shared<DraftScout>();
    scout->LeaderSkill = leader;
    scout->PitchingSkill = pitching;
    scout->BattingSkill = batting;
    scout->ScoutingAccuracy = accuracy;
    scout->Personality = personality;
    return scout;
}

class DraftScoutingTest : public ScoutingTest {
protected:
    DraftScoutingTest() {
        // No rumours: the feed is not part of these tests.
        tuning.ProbabilityToSendRumorMessage = 0;
        UseTuning();
    }
    // Returns the engine's own staff, so an assignment through it changes what the engine uses
    // next. It is looked up on each call, which keeps it current after a restart.
    DraftScouts& Staff() { return *engine.GetDraftScouts(); }
    // An empty result means that the prospect was scouted without a report being made.
    std::optional<ScoutingReport> Scouted(const SportsPlayer& player) {
        return engine.OnDraftProspectScouted(player, &coachTeam, &letters);
    }
};

TEST_F(DraftScoutingTest, WithoutAPitchingScoutAPitcherGetsAGenericLowReport) {
    // With the pitching job vacant, neither this MEDIUM scout nor the HIGH batting scout may lend
    // the report his accuracy.
    Staff().LeaderScout = StaffScout(40, 40, 40, Accuracy::MEDIUM);
    Staff().BattingScout = StaffScout(40, 40, 90, Accuracy::HIGH);
    const auto pitcher = BaseballPlayerGenerator::GeneratePitcher("Ruiz", 2, true, 0);
    const int draftRating = BaseballRatingHelper::GetDraftRating(*pitcher);
    // The factor is drawn anew each time, so many rounds are needed to give the limits and the cap
    // a fair trial.
    for (int reveal = 0; reveal < 200; ++reveal) {
        const auto report = Scouted(*pitcher);
        ASSERT_TRUE(report);
        EXPECT_EQ(report->AccuracyLevel, Accuracy::LOW);
        EXPECT_TRUE(report->ScoutId.empty());
        EXPECT_GE(report->VariationFactor, 0.5f);
        EXPECT_LE(report->VariationFactor, 1.5f);
        // The product loses its fraction and is capped at 80: a draft rating of 60 with factor 1.5
        // would be 90 and is reported as 80.
        EXPECT_EQ(report->Rating,
                  std::min(80, static_cast<int>(report->VariationFactor * static_cast<float>(draftRating))));
        EXPECT_EQ(report->PlayerId, pitcher->Id);
    }
    // The leader is credited with the work although the report carries no scout's id.
    EXPECT_EQ(Staff().LeaderScout->ScoutedPlayers, 200);
    EXPECT_EQ(Staff().BattingScout->ScoutedPlayers, 0);
}

// The two limits apply to the factor, not to the rating, and both ends are allowed.
struct FactorCase {
    const char* name;
    int skill;
    Npc::PersonalityArchetype personality;
    Accuracy accuracy;
    float lowest;
    float highest;
};

// From skill 99 upwards the factor is 1 at each accuracy. At skill 50 the attitude decides the
// side: the two doubters, Sage and Ruler, stay below 1, while Hero may also go above it, up to
// 1.155. Higher accuracy moves the doubter's range closer to 1, from 0.855 to 0.945 at MEDIUM to
// 0.905 to 0.995 at HIGH.
TEST_F(DraftScoutingTest, TheReportsFactorFollowsTheScoutsSkillAttitudeAndAccuracy) {
    const std::vector<FactorCase> cases = {
        {"perfect eye at LOW", 99, Npc::Hero, Accuracy::LOW, 1, 1},
        {"perfect eye at MEDIUM", 100, Npc::Sage, Accuracy::MEDIUM, 1, 1},
        {"perfect eye at HIGH", 99, Npc::Sage, Accuracy::HIGH, 1, 1},
        {"doubter at MEDIUM", 50, Npc::Sage, Accuracy::MEDIUM, 0.855f, 0.945f},
        {"doubter at HIGH", 50, Npc::Ruler, Accuracy::HIGH, 0.905f, 0.995f},
        {"optimist at MEDIUM", 50, Npc::Hero, Accuracy::MEDIUM, 0.855f, 1.155f},
    };
    auto batter = Prospect();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The other two skills are 0, so a report that used one of them for a batter would miss
        // the rows that expect exactly 1.
        Staff().BattingScout = StaffScout(0, 0, c.skill, c.accuracy, c.personality);
        // Both start outside the range a factor can have, so the first report replaces them.
        float lowest = 2;
        float highest = 0;
        for (int reveal = 0; reveal < 400; ++reveal) {
            const auto report = Scouted(*batter);
            ASSERT_TRUE(report);
            EXPECT_EQ(report->ScoutId, Staff().BattingScout->Id);
            EXPECT_EQ(report->AccuracyLevel, c.accuracy);
            EXPECT_LE(report->Rating, 80);
            lowest = std::min(lowest, report->VariationFactor);
            highest = std::max(highest, report->VariationFactor);
        }
        // The small margin allows for float rounding. The test checks that the range is not left,
        // not that its ends are reached.
        EXPECT_GE(lowest, c.lowest - 1e-5f);
        EXPECT_LE(highest, c.highest + 1e-5f);
    }
}

TEST_F(DraftScoutingTest, TheLeadersSkillSharpensEverySpecialist) {
    // 90 + 95 / 10 reaches a perfect eye.
    Staff().LeaderScout = StaffScout(95, 0, 0, Accuracy::LOW);
    // Skill 90 with the optimist's attitude could stray to either side of 1. Exactly 1 therefore
    // shows that the leader's share lifted it to 99, where the factor no longer varies.
    Staff().BattingScout = StaffScout(0, 0, 90, Accuracy::MEDIUM, Npc::Hero);
    const auto report = Scouted(*Prospect());
    ASSERT_TRUE(report);
    EXPECT_EQ(report->VariationFactor, 1.0f);
}

TEST_F(DraftScoutingTest, AFootballProspectIsJudgedByTheSkillOfTheScoutWhoReportsOnHim) {
    // A perfect pitching eye and no batting eye: any other skill would blur the report.
    Staff().PitchingScout = StaffScout(0, 99, 0, Accuracy::MEDIUM);
    SportProspect<FootballPlayer> defender;
    defender.playerPosition = 12;
    SportProspect<FootballPlayer> receiver;
    receiver.playerPosition = 6;
    // The two objects have the same base but the list needs one element type, hence the casts.
    for (const FootballPlayer* player :
         {static_cast<FootballPlayer*>(&defender), static_cast<FootballPlayer*>(&receiver)}) {
        const auto report = Scouted(*player);
        ASSERT_TRUE(report);
        // Without a batting scout the offence is the pitching scout's too.
        EXPECT_EQ(report->ScoutId, Staff().PitchingScout->Id);
        EXPECT_EQ(report->VariationFactor, 1.0f);
    }
    EXPECT_EQ(Staff().PitchingScout->ScoutedPlayers, 2);

    // This scout has the same skills as the pitching scout but holds the batting job, so the
    // receiver passes to him. He is judged by his batting skill of 0, and the factor leaves 1;
    // using his pitching skill of 99 would have kept it there.
    Staff().BattingScout = StaffScout(0, 99, 0, Accuracy::MEDIUM);
    const auto report = Scouted(receiver);
    ASSERT_TRUE(report);
    EXPECT_EQ(report->ScoutId, Staff().BattingScout->Id);
    EXPECT_NE(report->VariationFactor, 1.0f);
}

TEST_F(DraftScoutingTest, AHockeyProspectCreditsHisSpecialistButGetsNoReport) {
    Staff().PitchingScout = StaffScout(0, 60, 60, Accuracy::MEDIUM);
    Staff().BattingScout = StaffScout(0, 60, 60, Accuracy::MEDIUM);
    SportProspect<HockeyPlayer> forward;
    forward.PreferedPosition = HockeyPlayer::POSITION_CENTER;
    SportProspect<HockeyPlayer> defender;
    defender.PreferedPosition = HockeyPlayer::POSITION_DEFENSE;
    SportProspect<HockeyPlayer> goalie;
    goalie.PreferedPosition = HockeyPlayer::POSITION_GOALIE;
    EXPECT_FALSE(Scouted(forward));
    EXPECT_FALSE(Scouted(defender));
    EXPECT_FALSE(Scouted(goalie));
    // Three prospects were scouted but just two credits given, one to each specialist. The third
    // goes uncredited, as no leader is on the staff.
    EXPECT_EQ(Staff().BattingScout->ScoutedPlayers, 1);
    EXPECT_EQ(Staff().PitchingScout->ScoutedPlayers, 1);
}

TEST_F(DraftScoutingTest, TheFootballDraftRatingMapsTheRatingOntoTheDraftScale) {
    SportProspect<FootballPlayer> player;
    // The scale runs in a straight line from 50, which maps to 1, up to 99, which maps to 80. A
    // rating of 75 gives 1 + 25 * 79 / 49, about 41.3 and so 41; 60 gives about 17.1 and so 17.
    for (const auto& [rating, expected] :
         std::vector<std::pair<int, int>>{{50, 1}, {99, 80}, {75, 41}, {60, 17}}) {
        player.rating = rating;
        EXPECT_EQ(FootballRatingHelper::GetDraftRating(player), expected) << rating;
    }
}

// The offset is added to the true rating to make the reported one. An offset of -1000 ends at 0
// after the clamp, which counts as no rating and brings no letter.
struct LetterCase {
    const char* name;
    int reportOffset;
    bool sent;
    bool positive;
};

TEST_F(DraftScoutingTest, TheLeadersLetterComparesHisReportsWithTheTrueRatings) {
    const std::vector<LetterCase> cases = {
        {"exact report", 0, true, true},
        {"seven points high", 7, true, true},
        {"eight points high", 8, true, false},
        {"no rating reported", -1000, false, false},
    };
    auto batter = Prospect();
    const int trueRating = BaseballRatingHelper::GetDraftRating(*batter);
    // The exact report is shown as one point lower, so the true rating must be above 1 for that
    // number to remain a real rating.
    ASSERT_GT(trueRating, 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder lives through the whole loop, so letters of earlier cases would spoil the
        // count.
        letters.postDraftLetters.clear();
        Staff().LeaderScout = StaffScout(50, 50, 50, Accuracy::MEDIUM);
        Staff().LeaderScout->FirstName = "Mara";
        Staff().LeaderScout->Name = "Lindqvist";
        BaseballDraftClass draftClass;
        ScoutingReport report("scout", batter->Id);
        report.Rating = std::max(0, trueRating + c.reportOffset);
        draftClass.AddScoutingReport(report);
        engine.GeneratePostDraftScoutingReport(coachTeam, draftClass, {batter}, &letters);
        ASSERT_EQ(letters.postDraftLetters.size(), c.sent ? 1u : 0u);
        if (!c.sent) continue;
        const auto& letter = letters.postDraftLetters.front();
        EXPECT_EQ(letter.author, "Mara Lindqvist");
        // The limit lies between the two middle cases: seven points too high still reads as a good
        // result, eight no longer does.
        EXPECT_EQ(letter.isPositive, c.positive);
        EXPECT_EQ(letter.averageRating, trueRating);
        // Equal averages would read as no difference at all: the reported one is lowered.
        EXPECT_EQ(letter.averageReportRating,
                  c.reportOffset == 0 ? trueRating - 1 : trueRating + c.reportOffset);
    }
    Staff().LeaderScout = nullptr;
    BaseballDraftClass draftClass;
    draftClass.AddScoutingReport(ScoutingReport("scout", batter->Id));
    engine.GeneratePostDraftScoutingReport(coachTeam, draftClass, {batter}, &letters);
    EXPECT_TRUE(letters.postDraftLetters.empty());
}

TEST_F(DraftScoutingTest, TheSeasonChangeAgesTheStaffAndTopsUpThePool) {
    // Each pair is the pool's size before the season change and after it. Anything below seven is
    // filled up to seven, while nine stays nine, so a larger pool is not cut.
    for (const auto& [pool, expected] :
         std::vector<std::pair<std::size_t, std::size_t>>{{3, 7}, {6, 7}, {7, 7}, {9, 9}}) {
        // Each round needs a save of its own. A new game id keeps the staff stored by the round
        // before from being read again.
        engine.RestartGame();
        saver->SetCurrentGameId(RandomExtension::GenerateId());
        Staff().ListAvailableScouts = engine.GenerateListDraftScouts({"Ferro"}, {"Omaha"}, 3);
        // Pools of up to seven are taken from the generated list; the loop below adds plain scouts
        // to reach nine.
        Staff().ListAvailableScouts.resize(std::min<std::size_t>(pool, 7));
        while (Staff().ListAvailableScouts.size() < pool)
            Staff().ListAvailableScouts.push_back(StaffScout(1, 1, 1, Accuracy::LOW));
        Staff().LeaderScout = StaffScout(50, 50, 50, Accuracy::MEDIUM);
        Staff().LeaderScout->Age = 40;

        engine.OnSeasonEnds({"Okoye"}, {"Tulsa"}, 5, &letters);

        EXPECT_EQ(Staff().ListAvailableScouts.size(), expected) << pool;
        // New candidates are appended, so they start at the old size. Their name and city come
        // from the lists given to this season change, which tells them from the Ferro scouts
        // already there. For sizes 7 and 9 the loop does not run.
        for (std::size_t i = pool; i < expected; ++i) {
            const auto& candidate = *Staff().ListAvailableScouts[i];
            EXPECT_EQ(candidate.Name, "Okoye");
            EXPECT_EQ(candidate.OriginCity, "Tulsa");
            EXPECT_GE(candidate.Age, 32);
            EXPECT_LE(candidate.Age, 64);
            // The 5 passed to the season change is the highest id allowed, not the first one
            // beyond the range.
            EXPECT_LE(candidate.UniversityId, 5);
            EXPECT_FALSE(candidate.Bio.empty());
        }
        // Reading through another engine shows that the new age and the filled pool were saved,
        // not just changed in memory.
        ScoutingEngine reader{DataContainer::Instance().FranchiseHost()};
        EXPECT_EQ(reader.GetDraftScouts()->LeaderScout->Age, 41);
        EXPECT_EQ(reader.GetDraftScouts()->ListAvailableScouts.size(), expected);
    }
}

TEST_F(DraftScoutingTest, TheScoutOfTheYearIsNamedOnlyInAFilledJob) {
    // With the three jobs vacant there is nobody to name, so no letter may go out.
    engine.AddScoutOfYearTitle(coachTeam, &letters);
    EXPECT_TRUE(letters.scoutsOfYear.empty());
    Staff().LeaderScout = StaffScout(50, 50, 50, Accuracy::MEDIUM);
    Staff().PitchingScout = StaffScout(50, 50, 50, Accuracy::MEDIUM);
    Staff().BattingScout = StaffScout(50, 50, 50, Accuracy::MEDIUM);
    engine.AddScoutOfYearTitle(coachTeam, &letters);
    ASSERT_EQ(letters.scoutsOfYear.size(), 1u);
    // Any of the three may win, so the winner is found by the id in the letter instead of being
    // assumed.
    const auto winner = Staff().GetScoutById(letters.scoutsOfYear.front());
    ASSERT_TRUE(winner);
    EXPECT_EQ(winner->ListTitles, std::vector<std::int32_t>{DraftScout::TITLE_SCOUT_YEAR});
    // The title has to be saved as well as set, or it would be lost on the next load.
    ScoutingEngine reader{DataContainer::Instance().FranchiseHost()};
    EXPECT_EQ(reader.GetDraftScouts()->GetScoutById(winner->Id)->ListTitles, winner->ListTitles);
}

TEST_F(DraftScoutingTest, ARetiringStarMayJoinThePoolWithHisNicknameAndTitles) {
    // 100 makes the move into the pool certain and the 0 further down rules it out, so the test
    // needs no seed.
    tuning.ProbabilityForRetiredToScout = 100;
    // With a single bio to choose from, the finished text can be compared word for word.
    tuning.ListRetiredPlayerScoutBios = {"\"NICKNAME\" NAME of OCITY, AGE"};
    UseTuning();
    auto pitcher = BaseballPlayerGenerator::GeneratePitcher("Castell", 3, true, 0);
    pitcher->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    pitcher->Nickname = "Hammer";
    pitcher->OriginCity = "";
    ASSERT_TRUE(engine.OnPlayerRetires(*pitcher, {"Boise"}));

    ASSERT_EQ(Staff().ListAvailableScouts.size(), 1u);
    const auto& scout = *Staff().ListAvailableScouts.front();
    EXPECT_EQ(scout.Name, "Castell");
    EXPECT_EQ(scout.Nickname, "Hammer");
    EXPECT_EQ(scout.OriginCity, "Boise");
    EXPECT_EQ(scout.Age, pitcher->Age);
    // NICKNAME contains NAME, so it has to be replaced first; the other order would leave
    // "NICKCastell" between the quotes.
    EXPECT_EQ(scout.Bio, "\"Hammer\" Castell of Boise, " + std::to_string(pitcher->Age));
    // The title comes from the level the player held when he retired, so his career remains
    // visible on the scout.
    EXPECT_NE(std::find(scout.ListTitles.begin(), scout.ListTitles.end(), DraftScout::TITLE_ALL_STAR),
              scout.ListTitles.end());
    EXPECT_GE(scout.LeaderSkill, 15);
    EXPECT_GE(scout.PitchingSkill, 21);

    tuning.ProbabilityForRetiredToScout = 0;
    UseTuning();
    EXPECT_FALSE(engine.OnPlayerRetires(*pitcher, {"Boise"}));
    // The pool still holds the one scout from before, so a refused move leaves nothing behind.
    EXPECT_EQ(Staff().ListAvailableScouts.size(), 1u);
}

} // namespace
} // namespace xb::test
