/*
 * Runs the scouting engine through whole scouting days on a small tuning, then checks both what it
 * holds in memory and what reaches the save slot. A day creates the scouts when there are none and
 * may give a free scout a prospect, who then waits for a decision; the accuracy decided on sets
 * how many more days pass before the report. RestartGame makes the engine read the slot again,
 * which is how storage is proved, and a new game id on top of it gives an empty slot. Extreme
 * probabilities, lists of one entry and fixed seeds keep chance out of the results.
 */
#include "ScoutingFixture.h"
#include "state/DataContainer.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace xb::test {
namespace {

using Accuracy = ScoutingReport::ScoutingReportAccuracy;

constexpr int kSeasonLength = 80;
constexpr int kFirstScoutingDay = 46;

class InternationalScoutingTest : public ScoutingTest {
protected:
    // One continent, and a scout who finds a prospect on every day he is free.
    InternationalScoutingTest() {
        tuning.ListContinents.resize(1);
        tuning.ProspectProbability = 101;
        // Hands the edited tuning on. A test that edits it further repeats this call before it
        // uses the engine.
        UseTuning();
    }

    // The day defaults to one on which a free scout can find somebody, so only tests about the
    // calendar pass their own.
    void ScoutingDay(int day = kFirstScoutingDay) {
        engine.GenerateScoutingDay(GameType::Baseball, coachTeam, &letters, day, kSeasonLength);
    }
    // The list holds pointers, so the reference leads to the engine's own scout and a change made
    // through it counts on the next scouting day. Fetch it again after RestartGame, which replaces
    // the scouts.
    Scout& OnlyScout() {
        const auto scouts = engine.GetListScouts();
        EXPECT_EQ(scouts.size(), 1u);
        return *scouts.front();
    }
};

// The bounds are hundredths of the multiplier, both inclusive: 69 and 130 stand for 0.69 and 1.30.
struct SpreadCase {
    int level;
    Accuracy accuracy;
    int lowest;
    int highest;
};

// The multiplier's hundredths span 99 - a .. 100 + a, with a = max(spread - 5 x level + 5, 0).
TEST_F(InternationalScoutingTest, TheScoutsLevelNarrowsTheRandomSpreadOfHisRating) {
    // Level 3 at MEDIUM gives 84 to 115, so a is 15 and the spread 15 + 5 x 3 - 5 = 25. At level 5
    // a HIGH report would get a negative a; it is held at 0, which leaves just 99 and 100.
    const std::vector<SpreadCase> cases = {
        {5, Accuracy::LOW, 69, 130},    {5, Accuracy::HIGH, 99, 100}, {1, Accuracy::LOW, 49, 150},
        {3, Accuracy::MEDIUM, 84, 115}, {1, Accuracy::HIGH, 89, 110},
    };
    const auto prospect = Prospect();
    const int draftRating = BaseballRatingHelper::GetDraftRating(*prospect);
    for (const auto& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " accuracy " +
                     std::to_string(static_cast<int>(c.accuracy)));
        // A new scout for each case carries no first rating. With one set, a LOW report would
        // repeat it and the rating check below would fail.
        Scout scout("Amsel", 0, "Lagos");
        scout.Level = c.level;
        std::set<int> hundredths;
        // The widest case has 102 possible values, 49 to 150. With even draws each turns up about
        // 39 times in 4000, so missing an end is practically impossible.
        for (int draw = 0; draw < 4000; ++draw) {
            const auto [rating, multiplier] = engine.GetProspectRating(scout, *prospect, c.accuracy);
            // Rounds instead of truncating, because a product such as 1.15 * 100 can land just
            // under 115 in floating point and would be counted as 114.
            const int hundredth = static_cast<int>(std::lround(multiplier * 100));
            hundredths.insert(hundredth);
            // The rating drops its fraction: a draft rating of 60 with a multiplier of 0.99 gives
            // 59.4 and is reported as 59.
            EXPECT_EQ(rating, static_cast<int>(draftRating * multiplier));
        }
        // The set is sorted, so its first and last elements are the smallest and largest
        // multipliers drawn.
        EXPECT_EQ(*hundredths.begin(), c.lowest);
        EXPECT_EQ(*hundredths.rbegin(), c.highest);
    }
}

TEST_F(InternationalScoutingTest, ALowReportRepeatsTheFirstRatingYetStillDrawsItsMultiplier) {
    const auto prospect = Prospect();
    Scout scout("Amsel", 0, "Lagos");
    scout.ScoutedPlayerBaseRating = 33;
    // Both calls start from the same seed, so any difference between them comes from the first
    // rating alone.
    RandomExtension::Seed(5);
    const auto repeated = engine.GetProspectRating(scout, *prospect, Accuracy::LOW);
    // The number drawn next shows how far the call moved the random sequence. If the repeating
    // call skipped its multiplier, this draw would differ from the one after the fresh call.
    const int afterRepeat = RandomExtension::NextInt(0, 1'000'000);
    // 0 means that there is no first rating to repeat.
    scout.ScoutedPlayerBaseRating = 0;
    RandomExtension::Seed(5);
    const auto fresh = engine.GetProspectRating(scout, *prospect, Accuracy::LOW);

    EXPECT_EQ(repeated.first, 33);
    // The multiplier is returned even when the rating ignores it, and it equals the one a fresh
    // rating gets.
    EXPECT_EQ(repeated.second, fresh.second);
    EXPECT_EQ(RandomExtension::NextInt(0, 1'000'000), afterRepeat);
    // At a higher accuracy the first rating is not repeated.
    scout.ScoutedPlayerBaseRating = 33;
    const auto medium = engine.GetProspectRating(scout, *prospect, Accuracy::MEDIUM);
    EXPECT_EQ(medium.first,
              static_cast<int>(BaseballRatingHelper::GetDraftRating(*prospect) * medium.second));
}

struct DecisionCase {
    Accuracy decision;
    // Scouting days after the decision before the report stands; 0 for at once.
    int daysToReport;
};

TEST_F(InternationalScoutingTest, TheDecisionSetsWhenAndHowSharplyTheScoutReports) {
    for (const DecisionCase c : {DecisionCase{Accuracy::LOW, 0}, DecisionCase{Accuracy::MEDIUM, 1},
                                 DecisionCase{Accuracy::HIGH, 3}}) {
        SCOPED_TRACE("decision " + std::to_string(static_cast<int>(c.decision)));
        // The restart drops the scouts and reports in memory and the new id leads to an empty
        // slot. Without both, the report of the previous decision would still be there and the
        // count of one below would fail.
        engine.RestartGame();
        saver->SetCurrentGameId(RandomExtension::GenerateId());
        // No scouts exist yet, so this day creates the scout and then gives him his prospect.
        ScoutingDay();
        Scout& scout = OnlyScout();
        ASSERT_TRUE(scout.IsWaitingADecision);
        // Both values are copied before the decision, because finishing the report clears the
        // scout's assignment and sets his first rating back to 0.
        const std::string prospectId = *scout.ScoutedPlayerId;
        const int firstRating = scout.ScoutedPlayerBaseRating;

        engine.SetScoutingDecision(GameType::Baseball, coachTeam, scout, c.decision, &letters);
        // The list has to be empty before each day is played. For HIGH that means before days 47,
        // 48 and 49, with the report there after 49; for LOW the loop does not run, as the
        // decision itself writes the report.
        for (int day = 1; day <= c.daysToReport; ++day) {
            EXPECT_TRUE(engine.GetListScoutingReports().empty()) << "day " << day;
            ScoutingDay(kFirstScoutingDay + day);
        }

        const auto& reports = engine.GetListScoutingReports();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].AccuracyLevel, c.decision);
        EXPECT_EQ(reports[0].PlayerId, prospectId);
        EXPECT_EQ(reports[0].ScoutId, scout.Id);
        EXPECT_LE(reports[0].Rating, ScoutingEngine::MAX_REPORT_RATING);
        EXPECT_FALSE(reports[0].ReportText.empty());
        // A LOW report repeats the first rating but still obeys the cap: a first rating of 86 is
        // reported as 80, one of 57 stays 57.
        if (c.decision == Accuracy::LOW) {
            EXPECT_EQ(reports[0].Rating, std::min(firstRating, 80));
        }
        EXPECT_EQ(scout.ScoutedPlayers, 1);
        // Finishing the report frees the scout at once, so he can find somebody on the next day.
        EXPECT_FALSE(scout.IsBusy());
        EXPECT_EQ(scout.ScoutedPlayerBaseRating, 0);
        // Stored as it stands.
        const auto stored = saver->Load<ScoutingEngine::ReportList>(ScoutingEngine::PREFS_SCOUTING_REPORTS);
        // Loading yields an empty result when nothing was saved, so this has to hold before the
        // list is read.
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->size(), 1u);
    }
}

TEST_F(InternationalScoutingTest, ScoutsWhoLevelledUpAreKeptWhenNoProspectIsStored) {
    tuning.ListContinents.resize(3);
    // With no chance of a prospect the day has nobody to store, yet it must still save the scouts.
    tuning.ProspectProbability = 0;
    UseTuning();
    engine.GenerateListScouts();
    auto scouts = engine.GetListScouts();
    ASSERT_EQ(scouts.size(), 3u);
    // The level changes only in memory here. The scouting day that follows is what has to write it
    // to the slot.
    scouts[1]->Level = 4;
    const std::string id = scouts[1]->Id;

    ScoutingDay();
    // After the restart the second day must read the saved scouts. New ones would have other ids
    // and lose the level, so the id is compared as well.
    engine.RestartGame();
    ScoutingDay();

    scouts = engine.GetListScouts();
    ASSERT_EQ(scouts.size(), 3u);
    EXPECT_EQ(scouts[1]->Id, id);
    EXPECT_EQ(scouts[1]->Level, 4);
    EXPECT_TRUE(engine.GetListAllProspects(GameType::Baseball).empty());
}

TEST_F(InternationalScoutingTest, WithoutContinentsADayMakesAnEmptyStaffAndNothingElse) {
    tuning.ListContinents.clear();
    UseTuning();
    ScoutingDay();
    EXPECT_TRUE(engine.GetListScouts().empty());
    const auto stored = saver->Load<ScoutingEngine::ScoutList>(ScoutingEngine::PREFS_SCOUTS);
    // An empty list was saved, which differs from nothing saved: the staff counts as created, with
    // nobody in it.
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->empty());
    EXPECT_FALSE(
        IsStored<BaseballScoutedProspects::BatterList>(BaseballScoutedProspects::PREFS_SCOUTING_BATTERS));
    EXPECT_TRUE(engine.GetListScoutingReports().empty());
}

TEST_F(InternationalScoutingTest, ASportWhoseScoutsFindNobodyHasNoScoutingDayAndDrawsNothing) {
    // The refusal has to come before any random draw. The first number after the throw must
    // therefore equal the first number after seeding with 5 again.
    RandomExtension::Seed(5);
    EXPECT_THROW(
        engine.GenerateScoutingDay(GameType::Hockey, coachTeam, &letters, kFirstScoutingDay, kSeasonLength),
        std::logic_error);
    const int drawn = RandomExtension::NextInt(0, 1'000'000);
    RandomExtension::Seed(5);
    EXPECT_EQ(RandomExtension::NextInt(0, 1'000'000), drawn);
    EXPECT_TRUE(engine.GetListScouts().empty());
}

TEST_F(InternationalScoutingTest, AFreeScoutFindsNobodyInTheSeasonsLastThreeDays) {
    engine.GenerateListScouts();
    // With a season of 80 days these are days 77, 79 and 80; day 76 below is the last on which a
    // free scout finds somebody.
    for (const int day : {kSeasonLength - 3, kSeasonLength - 1, kSeasonLength}) {
        ScoutingDay(day);
        EXPECT_FALSE(OnlyScout().IsBusy()) << "day " << day;
    }
    // This comes last because the scout must still be free for the days above, and here he gets a
    // prospect.
    ScoutingDay(kSeasonLength - 4);
    EXPECT_TRUE(OnlyScout().IsWaitingADecision);
}

TEST_F(InternationalScoutingTest, AScoutKeepsOnlyProspectsAboveHisMinimumLevel) {
    for (const auto level : {Scout::MinPlayerLevel::MEDIUM, Scout::MinPlayerLevel::HIGH}) {
        engine.RestartGame();
        saver->SetCurrentGameId(RandomExtension::GenerateId());
        engine.GenerateListScouts();
        OnlyScout().MinPlayerSkillLevel = level;
        const int threshold = level == Scout::MinPlayerLevel::HIGH ? tuning.ScoutSkillHighThreshold
                                                                   : tuning.ScoutSkillMediumThreshold;
        int kept = 0;
        // The same day is played sixty times, since each prospect's rating is random and many
        // attempts are needed to meet both kept and dropped ones.
        for (int day = 0; day < 60; ++day) {
            ScoutingDay();
            Scout& scout = OnlyScout();
            // A prospect below the threshold is dropped and the scout stays free, so the next pass
            // tries again.
            if (!scout.IsWaitingADecision) continue;
            ++kept;
            EXPECT_GE(scout.ScoutedPlayerBaseRating, threshold);
            // A LOW decision reports at once and frees the scout for the next pass. A higher one
            // would keep him busy for days.
            engine.SetScoutingDecision(GameType::Baseball, coachTeam, scout, Accuracy::LOW, &letters);
        }
        // Dropped prospects leave no trace: one stored prospect per report.
        EXPECT_EQ(engine.GetListAllProspects(GameType::Baseball).size(), static_cast<std::size_t>(kept));
        // The HIGH threshold may keep nobody in sixty tries, so only MEDIUM has to keep at least
        // one.
        if (level == Scout::MinPlayerLevel::MEDIUM) {
            EXPECT_GT(kept, 0);
        }
    }
}

TEST_F(InternationalScoutingTest, ANewProspectComesFromTheScoutsContinentWithoutAClub) {
    tuning.ListContinents[0].Id = 0;
    // One name and one city leave the random choice a single outcome, which the checks below can
    // name.
    tuning.ListContinents[0].ListNames = {"Valtorre"};
    tuning.ListContinents[0].ListCities = {"Castamar"};
    UseTuning();
    ScoutingDay();
    const auto prospect = BaseballScouting::GetScoutProspect(engine, OnlyScout());
    ASSERT_TRUE(prospect);
    EXPECT_EQ(prospect->Name, "Valtorre");
    EXPECT_EQ(prospect->OriginCity, "Castamar");
    EXPECT_EQ(prospect->ContinentId, 0);
    EXPECT_GE(prospect->Age, 20);
    EXPECT_LE(prospect->Age, 26);
    EXPECT_FALSE(prospect->CurrentContract);
    // A followed prospect is not available; without scouts every prospect is.
    EXPECT_TRUE(BaseballScouting::GetListAvailableProspects(engine).empty());
    EXPECT_TRUE(engine.IsAnyScoutBusy());
    EXPECT_TRUE(engine.IsAnyScoutWaiting());
    // Only the stored scouts go. The engine above still has its own in memory, so a second engine
    // on the same slot is needed to see prospects without scouts.
    saver->Delete(ScoutingEngine::PREFS_SCOUTS);
    ScoutingEngine other{DataContainer::Instance().FranchiseHost()};
    other.LoadProspects();
    EXPECT_EQ(BaseballScouting::GetListAvailableProspects(other).size(), 1u);
    EXPECT_FALSE(other.IsAnyScoutBusy());
}

TEST_F(InternationalScoutingTest, ThePickDayCreditsTheScoutAndClearsTheSeasonsProspectsAndReports) {
    tuning.ListContinents.resize(2);
    UseTuning();
    ScoutingDay();
    const auto scouts = engine.GetListScouts();
    // The two decisions leave one scout finished and the other still on his assignment, so closing
    // the season has to deal with both.
    engine.SetScoutingDecision(GameType::Baseball, coachTeam, *scouts[0], Accuracy::LOW, &letters);
    engine.SetScoutingDecision(GameType::Baseball, coachTeam, *scouts[1], Accuracy::HIGH, &letters);
    engine.LoadProspects();
    auto otherSport = Prospect();
    // This prospect is on the engine's own list and not among the baseball batters or pitchers, so
    // closing the baseball season must leave him there.
    engine.ListScoutedPlayers()->push_back(otherSport);
    ASSERT_EQ(engine.GetListScoutingReports().size(), 1u);

    // The work goes to the pool; get() waits for it, so the checks below see the finished state.
    engine.CloseScoutingSeason(scouts[0], &letters, *pool).get();

    EXPECT_EQ(scouts[0]->DraftedPlayers, 1);
    for (const auto& scout : scouts) {
        EXPECT_FALSE(scout->IsBusy());
        EXPECT_EQ(scout->ScoutedPlayerBaseRating, 0);
        EXPECT_EQ(scout->DaysRemainingToScout, 0);
    }
    // The lists are read back from the slot, which proves that the clearing and the credit were
    // saved.
    engine.RestartGame();
    engine.LoadProspects();
    EXPECT_TRUE(BaseballScoutedProspects::Of(engine).Batters()->empty());
    EXPECT_TRUE(BaseballScoutedProspects::Of(engine).Pitchers()->empty());
    ASSERT_EQ(engine.ListScoutedPlayers()->size(), 1u);
    EXPECT_EQ(engine.ListScoutedPlayers()->front()->Id, otherSport->Id);
    EXPECT_TRUE(engine.GetListScoutingReports().empty());
    EXPECT_EQ(engine.GetListScouts()[0]->DraftedPlayers, 1);
}

TEST_F(InternationalScoutingTest, TheMinimumLevelReachesEveryScoutAndTheStore) {
    tuning.ListContinents.resize(3);
    UseTuning();
    engine.GenerateListScouts();
    // Waits for the pool before the restart, which would otherwise race with the saving.
    engine.SetMinSkillLevel(Scout::MinPlayerLevel::HIGH, *pool).get();
    engine.RestartGame();
    for (const auto& scout : engine.GetListScouts())
        EXPECT_EQ(scout->MinPlayerSkillLevel, Scout::MinPlayerLevel::HIGH);
}

struct QualifierCase {
    double rating;
    const char* expected;
};

TEST_F(InternationalScoutingTest, TheReportTextJoinsItsPhrasesWithTheRightQualifiers) {
    // With a single phrase or adjective in each list, the qualifier in the text depends on the
    // rating alone.
    tuning.ListReportIntroductions = {"Seen twice: "};
    tuning.ListRatingContactReports = {"{0} contact"};
    tuning.ListRatingPowerReports = {"{0} power"};
    tuning.ListRatingSpeedReports = {"{0} speed"};
    tuning.ListRatingDefenseReports = {"{0} glove"};
    tuning.ListRatingBadAdjectives = {"poor"};
    tuning.ListRatingBelowAverageAdjectives = {"fair"};
    tuning.ListRatingGreatAdjectives = {"plus"};
    tuning.ListRatingReportLabel = {"I give HER {0}, {really|truly}."};
    UseTuning();
    // The limits belong to the lower band: 20 is still poor and 20.5 fair, 40 is still fair and
    // 40.01 plus.
    for (const QualifierCase c :
         {QualifierCase{0, "poor"}, QualifierCase{20, "poor"}, QualifierCase{20.5, "fair"},
          QualifierCase{40, "fair"}, QualifierCase{40.01, "plus"}, QualifierCase{80, "plus"}})
        EXPECT_EQ(engine.GetRatingQualifier(c.rating), c.expected) << c.rating;

    auto batter = Prospect();
    // The gender decides what the token HER in the label turns into, here "her".
    batter->Gender = SportsPlayer::GENDER_FEMALE;
    ScoutingReport report("scout", batter->Id);
    report.Rating = 57;
    const double multiplier = 1.1;
    const std::string text = engine.GenerateReportText(*batter, report, multiplier);
    // The text judges each skill as the scout saw it, after the multiplier: a skill of 19 counts
    // as 20.9 and reads "fair", though 19 itself is "poor". The report's own rating of 57 is
    // printed as it stands.
    const auto qualifier = [&](int rating) { return engine.GetRatingQualifier(rating * multiplier); };
    const std::string phrases = "Seen twice: " + qualifier(BaseballRatingHelper::GetHittingRating(*batter)) +
                                " contact, " + qualifier(BaseballRatingHelper::GetPowerRating(*batter)) +
                                " power, " + qualifier(BaseballRatingHelper::GetSpeedRating(*batter)) +
                                " speed, " + qualifier(BaseballRatingHelper::GetDefenseRating(*batter)) +
                                " glove. I give her 57, ";
    // The braces with a bar offer two words and one is picked at random, so both endings are
    // right.
    EXPECT_TRUE(text == phrases + "really." || text == phrases + "truly.") << text;
}

} // namespace
} // namespace xb::test
