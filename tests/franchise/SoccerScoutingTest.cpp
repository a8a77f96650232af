// The international scouting day, ratings, reports and records with soccer prospects.

#include "ScoutingFixture.h"
#include "sports/soccer/ScoutingSoccerTuning.h"
#include "sports/soccer/SoccerPlayer.h"
#include "sports/soccer/SoccerRatingHelper.h"
#include "support/ScoutingRecords.h"

#include <algorithm>
#include <set>

namespace xb::test {
namespace {

using Accuracy = ScoutingReport::ScoutingReportAccuracy;

// The tests play day 20 and at most three days after it, which keeps them well inside a season of
// 38.
constexpr int kSeasonLength = 38;
constexpr int kFirstDay = 20;

class SoccerScoutingTest : public ScoutingTest {
protected:
    // One continent, and a scout who finds a soccer prospect on every day he is free.
    SoccerScoutingTest() {
        // Replaces the baseball tuning that the base constructor has already loaded, so it must
        // come before the changes below or they would be overwritten.
        tuning = ScoutingSoccerTuning::Load();
        // One continent means one scout, which OnlyScout relies on.
        tuning.ListContinents.resize(1);
        // With one name and one city to draw from, the tests know both in advance.
        tuning.ListContinents[0].ListNames = {"Oyelaran"};
        tuning.ListContinents[0].ListCities = {"Port Hallam"};
        tuning.ProspectProbability = 101;
        UseTuning();
    }

    void ScoutingDay(int day = kFirstDay) {
        engine.GenerateScoutingDay(GameType::Soccer, coachTeam, &letters, day, kSeasonLength);
    }
    Scout& OnlyScout() {
        const auto scouts = engine.GetListScouts();
        EXPECT_EQ(scouts.size(), 1u);
        // The engine owns the scout too, so the reference outlives the local list. It should be
        // taken again after a restart or a change of club, when the engine's scouts are read anew
        // or replaced.
        return *scouts.front();
    }
    // The prospects as the soccer players they are.
    static std::vector<std::shared_ptr<SoccerPlayer>>
    AsSoccerPlayers(const std::vector<std::shared_ptr<SportsPlayer>>& prospects) {
        // Keeps the order and the length of the input; a prospect that is not a soccer player
        // would become a null entry.
        std::vector<std::shared_ptr<SoccerPlayer>> players;
        for (const auto& prospect : prospects)
            players.push_back(std::dynamic_pointer_cast<SoccerPlayer>(prospect));
        return players;
    }
    // A waiting scout's prospect reported at once.
    void ReportAtOnce() {
        // The scout must already have a prospect from a scouting day. LOW files the report within
        // this call and leaves him free to find another on the next day.
        engine.SetScoutingDecision(GameType::Soccer, coachTeam, OnlyScout(), Accuracy::LOW, &letters);
    }
};

TEST_F(SoccerScoutingTest, AProspectIsARookieOfAnyPositionFromTheScoutsContinent) {
    std::set<int> positions;
    // The same day of the season is played forty times. Each pass ends with a report that frees
    // the scout, so each brings a new prospect, enough draws to meet all four positions.
    for (int day = 0; day < 40; ++day) {
        ScoutingDay();
        const auto prospect = std::dynamic_pointer_cast<SoccerPlayer>(
            engine.GetScoutProspectAsGeneric(GameType::Soccer, OnlyScout()));
        ASSERT_TRUE(prospect);
        positions.insert(static_cast<int>(prospect->Position));
        EXPECT_EQ(prospect->Name, "Oyelaran");
        EXPECT_EQ(prospect->OriginCity, "Port Hallam");
        EXPECT_EQ(prospect->PlayerLevel, SportsPlayer::PLAYER_LEVEL_ROOKIE);
        EXPECT_TRUE(prospect->ListBadges.empty());
        EXPECT_GE(prospect->Age, 20);
        EXPECT_LE(prospect->Age, 26);
        EXPECT_FALSE(prospect->CurrentContract);
        ReportAtOnce();
    }
    EXPECT_EQ(positions, (std::set<int>{0, 1, 2, 3}));
    // Soccer prospects are kept with the other sports', never as baseball's.
    EXPECT_EQ(engine.ListScoutedPlayers()->size(), 40u);
    EXPECT_TRUE(BaseballScoutedProspects::Of(engine).Batters()->empty());
    EXPECT_TRUE(BaseballScoutedProspects::Of(engine).Pitchers()->empty());
    EXPECT_TRUE(engine.GetListAllProspects(GameType::Baseball).empty());
}

TEST_F(SoccerScoutingTest, TheRatingDistortsTheSoccerDraftRatingAndAReportStaysWithin80) {
    auto prospect = SoccerPlayer::GeneratePlayer("Brannock", SoccerPlayer::PositionType::Attack, 3, 1.3, nullptr);
    const int draftRating = SoccerRatingHelper::GetDraftRating(*prospect);
    // With a rating of zero the comparison below would hold for any multiplier.
    ASSERT_GT(draftRating, 0);
    Scout scout("Amsel", 0, "Lagos");
    for (int draw = 0; draw < 500; ++draw) {
        const auto [rating, multiplier] = engine.GetProspectRating(scout, *prospect, Accuracy::LOW);
        // The product is cut down to a whole number, not rounded: a draft rating of 57 with a
        // multiplier of 1.1 gives 62.7 and is reported as 62.
        EXPECT_EQ(rating, static_cast<int>(draftRating * multiplier));
    }
    // The best a prospect can be, graded with the widest spread, is still reported at 80 at most.
    prospect->ShootingRating = prospect->PassingRating = prospect->TechnicityRating =
        prospect->DefenseRating = SoccerPlayer::MAX_RATING;
    scout.ScoutedPlayerDaysSpent = 1;
    for (int report = 0; report < 200; ++report)
        engine.GenerateScoutingReport(coachTeam, scout, *prospect);
    for (const auto& report : engine.GetListScoutingReports())
        EXPECT_LE(report.Rating, ScoutingEngine::MAX_REPORT_RATING);
    // Proves that the limit is reached, since the check above would also pass if all ratings
    // stayed far below it. The two iterators come from separate calls, which works because the
    // getter returns a reference to one list.
    EXPECT_TRUE(std::any_of(engine.GetListScoutingReports().begin(), engine.GetListScoutingReports().end(),
                            [](const ScoutingReport& report) { return report.Rating == 80; }));
}

// A position with the complete text expected for a player who has the same ratings in every case.
struct PhraseCase {
    SoccerPlayer::PositionType position;
    const char* expected;
};

// A goalkeeper is graded on the pitching phrase with his goalkeeping, a field
// player on the contact phrase with his shooting; then passing, technique and defending.
TEST_F(SoccerScoutingTest, TheReportTextGradesAGoalkeeperOnHisGoalkeeping) {
    // One phrase in each list takes the chance out of the wording, so the whole text can be
    // compared.
    tuning.ListReportIntroductions = {"Seen: "};
    tuning.ListRatingPitchingReports = {"{0} keeping"};
    tuning.ListRatingContactReports = {"{0} finishing"};
    tuning.ListRatingPowerReports = {"{0} passing"};
    tuning.ListRatingSpeedReports = {"{0} touch"};
    tuning.ListRatingDefenseReports = {"{0} tackling"};
    // The ratings below are chosen to fall into these three grades, with a distinct word for each.
    tuning.ListRatingBadAdjectives = {"poor"};
    tuning.ListRatingBelowAverageAdjectives = {"fair"};
    tuning.ListRatingGreatAdjectives = {"plus"};
    tuning.ListRatingReportLabel = {"Grade {0}."};
    UseTuning();
    for (const PhraseCase c : {
             PhraseCase{SoccerPlayer::PositionType::Goalkeeper,
                        "Seen: plus keeping, fair passing, poor touch, plus tackling. Grade 44."},
             PhraseCase{SoccerPlayer::PositionType::Defense,
                        "Seen: poor finishing, fair passing, poor touch, plus tackling. Grade 44."},
             PhraseCase{SoccerPlayer::PositionType::Middle,
                        "Seen: poor finishing, fair passing, poor touch, plus tackling. Grade 44."},
             PhraseCase{SoccerPlayer::PositionType::Attack,
                        "Seen: poor finishing, fair passing, poor touch, plus tackling. Grade 44."},
         }) {
        SoccerPlayer player;
        player.Position = c.position;
        // 50 x 0.88 is 44, a plus, while the shooting of 15 comes to 13.2, a poor. The two differ
        // on purpose, so grading a player on the wrong one changes the first word.
        player.GoalkeeperRating = 50;
        player.ShootingRating = 15;
        // 30 x 0.88 is 26.4, between the poor and the plus grades, hence fair.
        player.PassingRating = 30;
        player.TechnicityRating = 22;
        player.DefenseRating = 47;
        ScoutingReport report("scout", player.Id);
        // The grade at the end of the text is this number as it stands; it is not worked out from
        // the player's ratings.
        report.Rating = 44;
        // Every graded rating is taken on the draft's scale (x 0.8) and scaled by the
        // multiplier: 47 x 0.88 is above 40, 22 x 0.88 still at most 20.
        EXPECT_EQ(engine.GenerateReportText(player, report, 1.1), c.expected) << "position " << static_cast<int>(c.position);
    }
}

// daysToReport counts the scouting days after the decision until the report exists; 0 means that
// it is filed during the decision itself.
struct DecisionCase {
    Accuracy decision;
    int daysToReport;
};

TEST_F(SoccerScoutingTest, TheDecisionSetsWhenTheScoutReportsOnHisSoccerProspect) {
    for (const DecisionCase c : {DecisionCase{Accuracy::LOW, 0}, DecisionCase{Accuracy::MEDIUM, 1},
                                 DecisionCase{Accuracy::HIGH, 3}}) {
        SCOPED_TRACE("decision " + std::to_string(static_cast<int>(c.decision)));
        // A restart and a fresh slot id give every decision an empty start. Otherwise the report
        // of the previous case would still be in the list when the next one expects none.
        engine.RestartGame();
        saver->SetCurrentGameId(RandomExtension::GenerateId());
        ScoutingDay();
        Scout& scout = OnlyScout();
        ASSERT_TRUE(scout.IsWaitingADecision);
        // Copied while the scout still holds the prospect, because he is free again when the
        // report is compared.
        const std::string prospectId = *scout.ScoutedPlayerId;
        engine.SetScoutingDecision(GameType::Soccer, coachTeam, scout, c.decision, &letters);
        for (int day = 1; day <= c.daysToReport; ++day) {
            // Checked before each day is played, so a report that comes too early fails. For HIGH
            // the list must be empty ahead of days 1, 2 and 3 and hold one report after the third;
            // for LOW the loop does not run.
            EXPECT_TRUE(engine.GetListScoutingReports().empty()) << "day " << day;
            ScoutingDay(kFirstDay + day);
        }
        const auto& reports = engine.GetListScoutingReports();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].AccuracyLevel, c.decision);
        EXPECT_EQ(reports[0].PlayerId, prospectId);
        EXPECT_FALSE(reports[0].ReportText.empty());
        EXPECT_FALSE(scout.IsBusy());
    }
}

TEST_F(SoccerScoutingTest, SoccerProspectsAndTheirReportsReloadEqual) {
    tuning.ListContinents.resize(2);
    // A copy of the first continent gives a second scout with the same single name and city.
    tuning.ListContinents[1] = tuning.ListContinents[0];
    UseTuning();
    ScoutingDay();
    const auto scouts = engine.GetListScouts();
    engine.SetScoutingDecision(GameType::Soccer, coachTeam, *scouts[0], Accuracy::LOW, &letters);
    engine.SetScoutingDecision(GameType::Soccer, coachTeam, *scouts[1], Accuracy::HIGH, &letters);
    // The first scout is free after his report and finds another prospect, while the second is
    // still following his. That makes two prospects from the first day and one from this day,
    // three in all.
    ScoutingDay(kFirstDay + 1);
    const auto before = EncodedScoutingRecords(engine);
    const auto prospects = AsSoccerPlayers(engine.GetListAllProspects(GameType::Soccer));
    ASSERT_EQ(prospects.size(), 3u);

    // From here on the engine has to rebuild its lists from the slot, so the comparisons below
    // test what was stored.
    engine.RestartGame();
    EXPECT_EQ(EncodedScoutingRecords(engine), before);
    const auto reloaded = AsSoccerPlayers(engine.GetListAllProspects(GameType::Soccer));
    ASSERT_EQ(reloaded.size(), prospects.size());
    for (std::size_t i = 0; i < prospects.size(); ++i) {
        EXPECT_EQ(reloaded[i]->Id, prospects[i]->Id);
        EXPECT_EQ(reloaded[i]->Position, prospects[i]->Position);
        // The draft rating is worked out from the player's ratings, so comparing it covers them
        // without naming each one.
        EXPECT_EQ(SoccerRatingHelper::GetDraftRating(*reloaded[i]),
                  SoccerRatingHelper::GetDraftRating(*prospects[i]));
    }
    // The followed prospects are found again; only the reported one is available for the pick.
    EXPECT_TRUE(engine.GetScoutProspectAsGeneric(GameType::Soccer, *engine.GetListScouts()[1]));
    // Of the three prospects, the first has a report, the second is still being followed and the
    // third awaits a decision, so one is left to pick.
    const auto available = engine.GetListAvailableProspectsAsGeneric(GameType::Soccer);
    ASSERT_EQ(available.size(), 1u);
    EXPECT_EQ(available[0]->Id, prospects[0]->Id);
}

TEST_F(SoccerScoutingTest, AClubChangeClearsOnlyTheSoccerProspects) {
    ScoutingDay();
    ReportAtOnce();
    // The scouting day above has loaded the prospect lists; before a load Batters() would be null.
    // The batter is added to show that a soccer club change leaves baseball's list alone.
    BaseballScoutedProspects::Of(engine).Batters()->push_back(Prospect());
    engine.ChangeTeamInCareerMode(GameType::Soccer);
    EXPECT_TRUE(engine.ListScoutedPlayers()->empty());
    EXPECT_EQ(BaseballScoutedProspects::Of(engine).Batters()->size(), 1u);
    EXPECT_TRUE(engine.GetListScoutingReports().empty());
    // The scout is asked for again because the club change puts new scouts in place of the old
    // ones.
    EXPECT_FALSE(OnlyScout().IsBusy());
}

// The draft staff grades baseball and football only: a soccer prospect counts for
// the leader, names no specialist and gets no report.
TEST_F(SoccerScoutingTest, ARevealedSoccerProspectGetsNoDraftReport) {
    // The engine keeps the staff, so the reference stays valid and shows the counts that the
    // engine changes below.
    auto& staff = *engine.GetDraftScouts();
    // The loop goes over the addresses of the three posts, so that it fills the posts themselves.
    // Each gets a scout of his own, which keeps their counts apart.
    for (auto* job : {&staff.LeaderScout, &staff.PitchingScout, &staff.BattingScout}) {
        *job = std::make_shared<DraftScout>();
        (*job)->LeaderSkill = (*job)->PitchingSkill = (*job)->BattingSkill = 60;
    }
    for (const auto position : {SoccerPlayer::PositionType::Goalkeeper, SoccerPlayer::PositionType::Attack}) {
        const auto prospect = SoccerPlayer::GeneratePlayer("Adeyemi", position, 1, 0, nullptr);
        EXPECT_FALSE(engine.OnDraftProspectScouted(*prospect, &coachTeam, &letters)) << static_cast<int>(position);
    }
    // One for each of the two prospects. The goalkeeper does not count for the pitching scout,
    // although the report text grades him on the pitching phrase.
    EXPECT_EQ(staff.LeaderScout->ScoutedPlayers, 2);
    EXPECT_EQ(staff.PitchingScout->ScoutedPlayers, 0);
    EXPECT_EQ(staff.BattingScout->ScoutedPlayers, 0);
}

TEST_F(SoccerScoutingTest, TheSoccerTuningWordsEveryGradedListAndSharesTheRest) {
    const auto base = JsonConverter::FromResFile<ScoutingMetadata>(ScoutingMetadata::RESOURCE_PATH);
    const auto soccer = ScoutingSoccerTuning::Load();
    // Each entry pairs a soccer list with the baseball list it replaces, under a name used in the
    // failure messages. The entries hold pointers, so both tunings must outlive the loop.
    for (const auto& [name, list, baseball] : std::vector<
             std::tuple<std::string, const std::vector<std::string>*, const std::vector<std::string>*>>{
             {"goalkeeping", &soccer.ListRatingPitchingReports, &base.ListRatingPitchingReports},
             {"shooting", &soccer.ListRatingContactReports, &base.ListRatingContactReports},
             {"passing", &soccer.ListRatingPowerReports, &base.ListRatingPowerReports},
             {"technique", &soccer.ListRatingSpeedReports, &base.ListRatingSpeedReports},
             {"defending", &soccer.ListRatingDefenseReports, &base.ListRatingDefenseReports}}) {
        EXPECT_GE(list->size(), 5u) << name;
        // A set drops duplicates, so equal sizes mean that no phrase is repeated.
        EXPECT_EQ(std::set<std::string>(list->begin(), list->end()).size(), list->size()) << name;
        for (const auto& phrase : *list) {
            EXPECT_NE(phrase.find("{0}"), std::string::npos) << name << ": " << phrase;
            // Together with the check above, this leaves {0} as the one placeholder, the one that
            // takes the adjective.
            EXPECT_EQ(std::count(phrase.begin(), phrase.end(), '{'), 1) << name << ": " << phrase;
            // A phrase also found in the baseball list would mean that its wording had not been
            // replaced for soccer.
            EXPECT_EQ(std::find(baseball->begin(), baseball->end(), phrase), baseball->end())
                << name << ": " << phrase;
        }
    }
    // From here on the soccer tuning must match the base, so a change to the packaged
    // introductions, labels or accuracy reaches both sports.
    EXPECT_EQ(soccer.ListReportIntroductions, base.ListReportIntroductions);
    EXPECT_EQ(soccer.ListRatingReportLabel, base.ListRatingReportLabel);
    EXPECT_EQ(soccer.ListContinents.size(), base.ListContinents.size());
    EXPECT_EQ(soccer.ScoutRatingLowAccuracy, base.ScoutRatingLowAccuracy);
}

} // namespace
} // namespace xb::test
