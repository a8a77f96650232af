// The league between two regular seasons: the end of the off-season fills
// every roster and opens spring training, whose eighth day leads into the
// regular calendar; the international pick and the special player.

#include "baseball/CalendarFixtures.h"
#include "model/ScoutingMetadata.h"
#include "sports/baseball/BaseballOffseason.h"

#include <gtest/gtest.h>
#include <set>

namespace xb {
namespace {

// The season, the feed, FinishDay and the other helpers used below come from the base fixture.
// This class adds only the roster check, shared by the tests that end the off-season and spring
// training.
class OffseasonCalendarTest : public test::CalendarTest {
protected:
    // The counts are floors, not exact sizes, and they apply to the user's team as well. EXPECT
    // rather than ASSERT lets one run name each short team by its city.
    void ExpectFullRosters() const {
        for (const auto& team : season->ListTeams) {
            EXPECT_GE(team->listBatters.size(), 12u) << team->City;
            EXPECT_GE(team->ListStarters().size(), 4u) << team->City;
            EXPECT_GE(team->ListRelievers().size(), 2u) << team->City;
        }
    }
};

TEST_F(OffseasonCalendarTest, EndingTheOffseasonFillsRostersAndOpensSpringTraining) {
    // An early and a late start day must end the same way. The second pass runs on the league that
    // the first one left in spring training, so the off-season flag and day are set again by hand.
    for (const int startDay : {3, 35}) {
        season->IsOffseason = true;
        season->OffseasonDay = startDay;
        // Nine batters is below the floor of twelve, so the roster check further down passes only
        // if EndOffseason brings in at least three for each team.
        for (const auto& team : season->ListTeams)
            team->listBatters.resize(9);

        season->EndOffseason(Day(), nullptr);

        EXPECT_FALSE(season->IsOffseason);
        EXPECT_EQ(season->OffseasonDay, 0);
        EXPECT_TRUE(season->IsPreseason);
        EXPECT_EQ(season->ListGamedaysIds.size(), 8u);
        ExpectFullRosters();
    }
    EXPECT_EQ(feed->endOffseasonPosts, 2);
}

TEST_F(OffseasonCalendarTest, FreeAgencyOpensOnTheThirdPress) {
    season->IsOffseason = true;
    season->OffseasonDay = 0;
    BaseballTeam& computerTeam = *season->ListTeams[1];
    const auto leaving = computerTeam.listBatters.front();
    // With a contract of duration 1 and no offer left to replace it, nothing ties the batter to
    // the club once free agency opens.
    leaving->CurrentContract = std::make_shared<SportsContract>(1, 1.0, false, false, computerTeam.Id,
                                                                SportsContract::DEFAULT_FAN_FACTOR);
    leaving->ListOfferedContract.clear();
    // The id is looked up anew at each call, so the answer reflects the roster after the latest
    // press.
    const auto onTheRoster = [&] { return computerTeam.getPlayerById(leaving->Id) != nullptr; };

    // These are the presses before free agency. With the constant at 3, as the test name has it,
    // presses 1 and 2 leave him on the roster and the one after the loop lets him go.
    for (int press = 1; press < BaseballOffseason::FREE_AGENCY_DAY; ++press) {
        season->AdvanceOffseason(Day(), nullptr);
        EXPECT_TRUE(onTheRoster()) << "press " << press;
    }
    season->AdvanceOffseason(Day(), nullptr);

    EXPECT_EQ(season->OffseasonDay, BaseballOffseason::FREE_AGENCY_DAY);
    EXPECT_FALSE(onTheRoster());
    EXPECT_EQ(leaving->LastTeamId, computerTeam.Id);
}

TEST_F(OffseasonCalendarTest, SpringTrainingDayEightLeadsToRegularDayZero) {
    season->StartSpringTraining(feed.get(), postman.get());
    ASSERT_TRUE(season->IsInternationalPickDay());
    // The preseason flag is asserted before each FinishDay, so the switch may come only out of the
    // last one. With eight days the checks run at days 0 to 7, and the eighth FinishDay opens the
    // regular calendar.
    for (int day = 0; day < BaseballOffseason::SPRING_TRAINING_DAYS; ++day) {
        ASSERT_TRUE(season->IsPreseason) << day;
        FinishDay();
    }

    EXPECT_FALSE(season->IsPreseason);
    EXPECT_EQ(season->CurrentDay, 0);
    EXPECT_EQ(static_cast<int>(season->ListGamedaysIds.size()), BaseballSeason::DAYS_IN_SEASON);
    ASSERT_TRUE(season->CurrentGameDay());
    EXPECT_EQ(season->CurrentGameDay()->listGameScores.size(), 3u);
    EXPECT_EQ(feed->newSeasonPosts, 1);
    EXPECT_EQ(seasonEnd->preseasonUpgrades, 1);
    ExpectFullRosters();
}

// The failures are how often the postman fails before a letter gets through, and the letters count
// attempts, failed ones included. One failure gives two attempts and no exception; two failures
// also give two attempts, and the second error reaches the caller.
struct RetryCase {
    int failures;
    bool throws;
    int letters;
};

class SpringTrainingEndRetryTest : public OffseasonCalendarTest,
                                   public ::testing::WithParamInterface<RetryCase> {};

TEST_P(SpringTrainingEndRetryTest, ARetryRepeatsNoStepAndASecondFailureIsReported) {
    const RetryCase c = GetParam();
    auto failing = std::make_shared<test::FailingSpringPostman>(saver);
    failing->BaseballPostmanEngine::Init();
    failing->failures = c.failures;
    season->StartSpringTraining(feed.get(), failing.get());

    auto day = Day();
    // This is a bare pointer, so the shared pointer above must outlive the call to
    // EndSpringTraining.
    day.mail = failing.get();
    if (c.throws)
        EXPECT_THROW(season->EndSpringTraining(day), std::runtime_error);
    else
        season->EndSpringTraining(day);

    EXPECT_EQ(failing->springEndLetters, c.letters);
    // The steps around the letter happen once whatever the outcome. Even when the second failure
    // is thrown, the post, the upgrade and the full calendar are in place, and the retry has not
    // doubled them.
    EXPECT_EQ(feed->newSeasonPosts, 1);
    EXPECT_EQ(seasonEnd->preseasonUpgrades, 1);
    EXPECT_EQ(static_cast<int>(season->ListGamedaysIds.size()), BaseballSeason::DAYS_IN_SEASON);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpringTrainingEndRetryTest,
                         ::testing::Values(RetryCase{0, false, 1}, RetryCase{1, false, 2},
                                           RetryCase{2, true, 2}));

TEST_F(OffseasonCalendarTest, ThePickDayGivesEveryOtherTeamAnInternationalPlayer) {
    ScoutingMetadata metadata;
    Continent continent;
    // A single continent with one name and one city makes the generated players recognisable,
    // which the count at the end relies on.
    continent.Id = 4;
    continent.ListNames = {"Okonwe"};
    continent.ListCities = {"Port Avelle"};
    metadata.ListContinents = {continent};
    for (const bool withProspect : {true, false}) {
        std::vector<std::size_t> sizes;
        for (const auto& team : season->ListTeams)
            sizes.push_back(team->listBatters.size() + team->listPitchers.size());
        // Cleared so that the second pass also starts with the pick still to be made.
        season->HasPickedInternationalProspect = false;
        const auto prospect = withProspect ? std::make_shared<BaseballBatter>() : nullptr;

        season->OnInternationalPickDone(UserTeam(), prospect, metadata);

        EXPECT_TRUE(season->HasPickedInternationalProspect);
        for (std::size_t i = 0; i < season->ListTeams.size(); ++i) {
            const auto& team = *season->ListTeams[i];
            // The user's team, at index 0, gains a player only when a prospect was picked; the
            // others gain one in both passes.
            const bool gains = i > 0 || withProspect;
            EXPECT_EQ(team.listBatters.size() + team.listPitchers.size(), sizes[i] + (gains ? 1 : 0)) << i;
        }
        if (prospect) {
            ASSERT_TRUE(prospect->CurrentContract);
            EXPECT_EQ(prospect->CurrentContract->duration, 1);
        }
    }
    int internationals = 0;
    for (const auto& player : season->GetAllListPlayers())
        if (player->ContinentId == 4 && player->OriginCity == "Port Avelle") ++internationals;
    // Two passes, with one player for each team but the user's: six teams would give 2 * 5 = 10.
    // The prospect handed to the user is outside this count.
    EXPECT_EQ(internationals, 2 * static_cast<int>(season->ListTeams.size() - 1));
}

TEST_F(OffseasonCalendarTest, ASpecialPlayerIsAFreshCopyOfTheCatalogue) {
    auto catalogue = std::make_shared<test::FixedCatalogue>();
    auto legend = std::make_shared<BaseballBatter>();
    legend->Name = "Corvin Halloway";
    auto ace = std::make_shared<BaseballPitcher>();
    ace->Name = "Idris Fenmore";
    catalogue->batters[SportsTeam::SPECIAL_TEAM_NAME] = {legend};
    catalogue->pitchers[SportsTeam::SPECIAL_TEAM_NAME] = {ace};
    auto day = Day();
    day.catalogue = catalogue.get();
    const std::set<std::string> catalogueIds = {legend->Id, ace->Id};

    std::set<std::string> given;
    // Six grants from a catalogue of one batter and one pitcher force repeats, so the id checks
    // below also cover a second copy of the same entry.
    for (int i = 0; i < 6; ++i) {
        const auto before = UserTeam().GetListAllPlayers();
        season->GiveSpecialPlayer(day);
        const auto after = UserTeam().GetListAllPlayers();
        ASSERT_EQ(after.size(), before.size() + 1);
        for (const auto& player : after) {
            // Players are compared by pointer, so only the one this grant added is examined.
            if (std::find(before.begin(), before.end(), player) != before.end()) continue;
            EXPECT_NE(player.get(), legend.get());
            EXPECT_NE(player.get(), ace.get());
            EXPECT_FALSE(catalogueIds.count(player->Id));
            EXPECT_TRUE(given.insert(player->Id).second);
            ASSERT_TRUE(player->CurrentContract);
            EXPECT_EQ(player->CurrentContract->duration, 2);
        }
    }
    // The contract belongs to the copy; the catalogue's own entries must stay without one, since
    // later grants copy from them again.
    EXPECT_FALSE(legend->CurrentContract);
    EXPECT_FALSE(ace->CurrentContract);
}

} // namespace
} // namespace xb
