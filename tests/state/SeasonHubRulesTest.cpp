// The hub's reading of the season: the next step of the calendar, the days
// that back the slot up, the user's elimination, standings places by the
// league's own conferences, and when a run of automatic days halts.
#include "ControllerFixture.h"
#include "sports/baseball/AutoDayRun.h"
#include "sports/baseball/BaseballGameDay.h"
#include "sports/baseball/BaseballGameScore.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballSeasonConfig.h"
#include "sports/baseball/SeasonHubRules.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

// A league of `conferences` × `perConference` teams, team i in conference i % conferences.
std::shared_ptr<BaseballSeason> League(int conferences, int perConference) {
    auto season = std::make_shared<BaseballSeason>();
    season->SetConfig(std::make_shared<BaseballSeasonConfig>());
    season->StartSeason();
    for (int i = 0; i < conferences * perConference; ++i) {
        auto team = std::make_shared<BaseballTeam>("City" + std::to_string(i), "Owls", "#224466");
        // The drawn id is replaced before the team joins, so the season knows it by a name the
        // tests can write out, such as "t0".
        team->Id = "t" + std::to_string(i);
        // Teams are dealt out in turn: with two conferences, t0, t2 and t4 fall in the first and
        // t1, t3 and t5 in the second.
        team->Conference = i % conferences;
        season->AddNewTeam(team);
    }
    return season;
}

// Appends a day with a single game. A day's number is its place in the list, so the order of the
// calls makes the calendar.
void AddDay(BaseballSeason& season, const std::string& home, const std::string& visitor) {
    auto day = std::make_shared<BaseballGameDay>();
    auto game = std::make_shared<BaseballGameScore>();
    game->homeTeamId = home;
    game->visitorTeamId = visitor;
    day->AddGameScore(game);
    season.AddGameDay(day);
}

// Days count from 0 inside the season and from 1 on screen. A step stays the next one through its
// own day: day 19 is shown as 20 and still names the draft opening, and day 20 moves on to the
// all-star step.
TEST(SeasonHubRules, NextStepFollowsTheCalendar) {
    const struct {
        int day;
        bool college;
        bool playoffs;
        HubText title;
        HubText text;
    } cases[] = {
        {0, false, false, {"next_step_draft_opening"}, {"next_step_draft_opening_hint", {20}}},
        {19, false, false, {"next_step_draft_opening"}, {"next_step_draft_opening_hint", {20}}},
        {20, false, false, {"next_step_all_star"}, {"next_step_all_star_hint", {40}}},
        {44, false, false, {"next_step_trade_deadline"}, {"next_step_trade_deadline_hint", {45}}},
        {45, false, false, {"next_step_draft"}, {"next_step_draft_hint", {BaseballSeason::DRAFT_DAY + 1}}},
        {BaseballSeason::DRAFT_DAY, false, false, {"next_step_playoffs"}, {"next_step_playoffs_hint", {82}}},
        {27, true, false, {"next_step_college_awards"}, {"next_step_college_awards_hint", {28}}},
        {28, true, false, {"next_step_playoffs"}, {"next_step_playoffs_hint", {32}}},
        {70, false, true, {"next_step_playoffs_in_progress"}, {"next_step_playoffs_in_progress_hint"}},
    };
    for (const auto& c : cases) {
        // Each case gets a new season, so a college or playoff setting does not carry over to the
        // next.
        auto season = League(1, 2);
        if (c.college) season->SeasonConfig->SpecialSelectedGameMode = SeasonConfig::SpecialGameMode::College;
        if (c.playoffs) season->seasonType = Season::SEASON_TYPE_PLAYOFFS;
        season->CurrentDay = c.day;
        const auto step = SeasonHubRules::GetNextStep(*season);
        ASSERT_TRUE(step) << c.day;
        EXPECT_EQ(step->title, c.title) << c.day;
        EXPECT_EQ(step->text, c.text) << c.day;
        // Day 27 reads as 28 of the season's days. In the playoffs a title takes the place of the
        // count.
        const HubText dayLine = c.playoffs ? HubText{"playoffs_title"}
                                           : HubText{"next_step_day_progression", {c.day + 1, season->DaysInSeason()}};
        EXPECT_EQ(step->dayLine, dayLine) << c.day;
    }
}

TEST(SeasonHubRules, SpringTrainingCountsEightDaysAndTheOffseasonHasNoStep) {
    auto season = League(1, 2);
    season->IsPreseason = true;
    season->CurrentDay = 2;
    // Spring training has a count of its own: day 2 reads as 3 of 8, and the next step is opening
    // day, shown as 8.
    EXPECT_EQ(SeasonHubRules::GetNextStep(*season),
              (HubNextStep{{"next_step_opening_day"}, {"next_step_opening_day_hint", {8}},
                           {"next_step_day_progression", {3, 8}}}));
    // The preseason flag is still set, so this also shows that the offseason wins over it.
    season->IsOffseason = true;
    EXPECT_FALSE(SeasonHubRules::GetNextStep(*season));
}

// The label names what the tap opens: a pick day without a prospect to sign
// passes to the cup, as the tap does.
TEST(SeasonHubRules, ThePlayButtonNamesWhatItsTapOpens) {
    // The rows fix an order: the international pick comes first, then the cup, then the plain
    // game. A franchise player gets the plain game even when both others are due.
    struct LabelCase {
        bool pickDay;
        bool prospect;
        bool cupDue;
        bool franchisePlayer;
        const char* key;
    };
    const LabelCase cases[] = {
        {true, true, true, false, "international_pick_next_game_button"},
        {true, false, true, false, "world_cup_title"},
        {true, false, false, false, "play_the_game"},
        {false, true, true, false, "world_cup_title"},
        {true, true, true, true, "play_the_game"},
    };
    for (const auto& c : cases) {
        auto season = League(1, 2);
        season->IsPreseason = true;
        season->CurrentDay = 0;
        // On day 0 of the preseason, a pick that has not been made yet is what makes it a pick
        // day.
        season->HasPickedInternationalProspect = !c.pickDay;
        // Zero seasons left means the cup is due now. The alumni cup is kept two seasons away so
        // that it cannot take the button.
        season->SeasonsBeforeWorldCup = c.cupDue ? 0 : 2;
        season->SeasonsBeforeAlumniCup = 2;
        EXPECT_EQ(SeasonHubRules::PlayButtonKey(*season, c.franchisePlayer, c.prospect), c.key)
            << c.pickDay << c.prospect << c.cupDue << c.franchisePlayer;
    }
}

TEST(SeasonHubRules, BacksUpOnEveryTenthDayButNeverOnDayZero) {
    // Day 0 divides by ten as well, so it has to be left out by a rule of its own.
    for (const auto& [day, backsUp] : {std::pair{0, false}, {1, false}, {9, false}, {10, true}, {20, true}, {25, false}})
        EXPECT_EQ(SeasonHubRules::ShouldBackUp(day), backsUp) << day;
}

// The lists fill up as the rounds begin, and the latest one that has teams decides who is still
// in.
TEST(SeasonHubRules, ATeamIsOutOnceARoundBeginsWithoutIt) {
    auto season = League(1, 4);
    EXPECT_FALSE(SeasonHubRules::IsEliminated(*season, "t0")) << "not in the playoffs yet";
    season->seasonType = Season::SEASON_TYPE_PLAYOFFS;
    season->ListPlayoffsTeamIds = {"t0", "t1", "t2", "t3"};
    EXPECT_FALSE(SeasonHubRules::IsEliminated(*season, "t0"));
    EXPECT_TRUE(SeasonHubRules::IsEliminated(*season, "t9"));
    // t0 reached the playoffs but is missing from the second round, so it is out from here on.
    season->ListPlayoffsSecondRoundTeamIds = {"t1", "t2"};
    EXPECT_TRUE(SeasonHubRules::IsEliminated(*season, "t0"));
    // t1 was in the second round and is not in the final, so the earlier list no longer keeps it
    // in.
    season->ListPlayoffsFinaleTeamIds = {"t2", "t3"};
    EXPECT_TRUE(SeasonHubRules::IsEliminated(*season, "t1"));
    EXPECT_FALSE(SeasonHubRules::IsEliminated(*season, "t2"));
}

TEST(SeasonHubRules, PlacesCountWithinTheLeaguesOwnConferences) {
    // Sixteen teams in two conferences of eight: the last of a conference is 8th.
    auto season = League(2, 8);
    // Wins fall from 16 for t0 to 1 for t15. Even numbers share one conference and odd numbers the
    // other, so t0 and t1 each lead theirs and t14 and t15 are each 8th, although t15 is 16th
    // overall.
    EXPECT_EQ(SeasonHubRules::TeamsPerConference(*season), 8);
    for (int i = 0; i < 16; ++i)
        season->GetTeamStatsById("t" + std::to_string(i))->Wins = 16 - i;
    EXPECT_EQ(SeasonHubRules::ConferencePlaces(*season, {"t0", "t1", "t14", "t15"}), (std::vector<int>{1, 1, 8, 8}));
    EXPECT_EQ(SeasonHubRules::TeamsPerConference(*League(3, 10)), 10);
    // The ending follows the number, 3rd but 11th, and the wins come before the losses.
    EXPECT_EQ(SeasonHubRules::RecordLine(3, 12, 9), "3rd - 12-9");
    EXPECT_EQ(SeasonHubRules::RecordLine(11, 0, 1), "11th - 0-1");
}

// Uses the fixture's season and user team in place of the small leagues above, since a plan
// depends on whose games are on the calendar.
class CareerRulesTest : public test::ControllerTest {};

TEST_F(CareerRulesTest, AutomaticDaysStopBeforeTheDaysThePlayerDecides) {
    using Stop = AutoDayRun::Stop;
    using Target = AutoDayRun::Target;
    const std::string user = UserTeam().Id;
    const std::string other = season->ListTeams[2]->Id;
    // Takes the user's place in the game of day 12, which gives the user's team its one day off.
    const std::string third = season->ListTeams[3]->Id;
    // The user's team plays every day of the season but day 12.
    while (season->ListGamedaysIds.size() < static_cast<std::size_t>(season->DaysInSeason()))
        AddDay(*season, season->ListGamedaysIds.size() == 12 ? third : user, other);

    // The number in a plan is the count of days to play from `day` until the stop, not the day of
    // the stop itself.
    struct PlanCase {
        int day;
        bool preseason;
        Target target;
        AutoDayRun::Plan plan;
        HubText label;
    };
    // The nearest stop wins. From day 9 a week would reach 16, but the day off on 12 halts it
    // after 3 days, and from day 14 the scouting on day 20 leaves 6. A run to the end of the
    // season passes over the day off: from day 0 it plays 20 days. Near the end the season cuts
    // the week short, 82 - 78 = 4.
    const PlanCase cases[] = {
        {0, false, Target::Week, {Stop::Week, 7}, {"hub_auto_days_days", {7}}},
        {9, false, Target::Week, {Stop::OffDay, 3}, {"hub_auto_days_off_day"}},
        {14, false, Target::Week, {Stop::DraftScouting, 6}, {"hub_auto_days_draft_scouting"}},
        {0, false, Target::EndOfRegularSeason, {Stop::DraftScouting, 20}, {"hub_auto_days_draft_scouting"}},
        {20, false, Target::EndOfRegularSeason, {Stop::AllStarDay, 20}, {"hub_auto_days_all_star"}},
        {40, false, Target::Week, {Stop::TradeDeadline, 4}, {"hub_auto_days_deadline"}},
        {44, false, Target::EndOfRegularSeason, {Stop::Draft, 16}, {"hub_auto_days_draft"}},
        // On the draft day itself a run plays on, the league drafting for the user.
        {60, false, Target::EndOfRegularSeason, {Stop::EndOfRegularSeason, 22}, {"hub_auto_days_season"}},
        {78, false, Target::Week, {Stop::EndOfRegularSeason, 4}, {"hub_auto_days_season"}},
        {3, true, Target::Week, {Stop::OpeningDay, 5}, {"hub_auto_days_opening_day"}},
        {1, true, Target::EndOfRegularSeason, {Stop::OpeningDay, 7}, {"hub_auto_days_opening_day"}},
    };
    // A generic lambda, because the two tables are arrays of different length. A failed
    // ASSERT_TRUE leaves only the lambda, and the test goes on after it.
    const auto expectPlans = [&](const auto& table) {
        for (const auto& c : table) {
            season->CurrentDay = c.day;
            season->IsPreseason = c.preseason;
            // With the pick still open, no plan would be made on the pick day.
            season->HasPickedInternationalProspect = true;
            const auto plan = AutoDayRun::PlanFor(*season, c.target, user);
            ASSERT_TRUE(plan) << "day " << c.day;
            EXPECT_EQ(*plan, c.plan) << "day " << c.day;
            EXPECT_EQ(AutoDayRun::ButtonText(*plan), c.label) << "day " << c.day;
        }
    };
    expectPlans(cases);

    // A college season has its own days to see.
    const auto mode = season->SeasonConfig->SpecialSelectedGameMode;
    season->SeasonConfig->SpecialSelectedGameMode = SeasonConfig::SpecialGameMode::College;
    // The stops lie on days 15, 24 and 28, and the season ends at 32. The week from day 10 runs
    // the full 5 days to the showcase, so the day off on 12 does not halt it here.
    const PlanCase college[] = {
        {10, false, Target::Week, {Stop::CollegeShowcase, 5}, {"hub_auto_days_college_showcase"}},
        {0,
         false,
         Target::EndOfRegularSeason,
         {Stop::CollegeShowcase, 15},
         {"hub_auto_days_college_showcase"}},
        {15, false, Target::EndOfRegularSeason, {Stop::ProScouts, 9}, {"hub_auto_days_pro_scouts"}},
        {24, false, Target::Week, {Stop::CollegeAwards, 4}, {"hub_auto_days_college_awards"}},
        {28, false, Target::EndOfRegularSeason, {Stop::EndOfRegularSeason, 4}, {"hub_auto_days_season"}},
    };
    expectPlans(college);
    season->SeasonConfig->SpecialSelectedGameMode = mode;

    // The tables leave their last day and flags in the season, so both are set again before a run
    // is played through.
    season->IsPreseason = false;
    season->CurrentDay = 0;
    AutoDayRun week(*AutoDayRun::PlanFor(*season, Target::Week, user));
    for (int played = 0; played < AutoDayRun::WEEK_DAYS; ++played) {
        EXPECT_TRUE(week.ShouldPlayAnotherDay(*season));
        // The run counts finished days by these calls while the season's day is moved on
        // separately; a caller has to do both.
        week.OnDayFinished();
        ++season->CurrentDay;
    }
    EXPECT_FALSE(week.ShouldPlayAnotherDay(*season)) << "a week is seven days";
    // This plan still has 20 days to play, so only the request can end it.
    AutoDayRun stopped(*AutoDayRun::PlanFor(*season, Target::EndOfRegularSeason, user));
    stopped.RequestStop();
    EXPECT_FALSE(stopped.ShouldPlayAnotherDay(*season)) << "a stop asked for ends the run";

    // No run starts where there is nothing to run to, or the pick is to make first.
    season->seasonType = Season::SEASON_TYPE_PLAYOFFS;
    // In the playoffs the regular season is already over, so there is no end to run to.
    EXPECT_FALSE(AutoDayRun::PlanFor(*season, Target::EndOfRegularSeason, user));
    EXPECT_TRUE(AutoDayRun::PlanFor(*season, Target::Week, user)) << "the playoffs go on a week at a time";
    season->seasonType = Season::SEASON_TYPE_LEAGUE;
    season->IsPreseason = true;
    season->CurrentDay = 0;
    // Day 0 of the preseason with the pick still open is the user's to decide, so no run may pass
    // over it.
    season->HasPickedInternationalProspect = false;
    EXPECT_FALSE(AutoDayRun::PlanFor(*season, Target::Week, user)) << "the international pick day";
    season->IsPreseason = false;
    season->IsOffseason = true;
    EXPECT_FALSE(AutoDayRun::PlanFor(*season, Target::Week, user));
}

TEST_F(CareerRulesTest, ALogoIsFetchedAgainOnlyFromAPictureAddress) {
    BaseballTeam& team = UserTeam();
    // The tag means that the logo's address is stored as the team's avatar in the hub and not in
    // this field.
    team.CustomLogoUrl = SeasonHubRules::CUSTOM_LOGO_AVATAR_TAG;
    // Being stored is not enough: a mail address and plain text are both kept as avatars but give
    // nothing to fetch.
    const struct {
        const char* stored;
        bool isFetched;
    } cases[] = {
        {"https://pictures.example.com/crests/tacoma.png", true},
        {"coach.tacoma@example.com", false},
        {"not an address", false},
    };
    for (const auto& c : cases) {
        // Stored under the same team id each time, so each case is judged by its own text and not
        // by the one before.
        hub.AddNewAvatar(team.Id, c.stored, false);
        EXPECT_EQ(SeasonHubRules::CustomLogoRefreshAddress(team).has_value(), c.isFetched) << c.stored;
    }
    // Without the tag the field is taken as the id of a logo, and no address is returned.
    team.CustomLogoUrl = "cached-logo-id";
    EXPECT_FALSE(SeasonHubRules::CustomLogoRefreshAddress(team)) << "a logo already in the cache";
}

} // namespace
} // namespace xb
