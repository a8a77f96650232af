// The season hub's story events: which days and conditions allow a draw, who
// an event is about, the texts with their tokens, what a choice remembers
// and what its rewards give.

#include "franchise/RandomEvents.h"

#include "careers/MyFranchisePlayer.h"
#include "careers/MyPlayerEngine.h"
#include "franchise/PeopleFixture.h"
#include "franchise/RandomEventRewards.h"
#include "model/PlayerProfile.h"
#include "model/SportsTeamStats.h"
#include "sports/baseball/BaseballMinorTeam.h"
#include "sports/baseball/BaseballSeason.h"
#include "stadium/Stadium.h"
#include "state/FranchisePlayerRewards.h"
#include "support/ControllerFakes.h"

#include <gtest/gtest.h>
#include <set>

namespace xb {
namespace {

using Condition = RandomEventCondition::ConditionType;
using Reward = RandomEventReward::RewardType;

// Fixture for a team in its second season on day 10 of the schedule. That day is past the early
// limit and is not the special first-season day, so a test sees a refusal only from what it sets
// up itself.
class RandomEventsTest : public test::PeopleTest {
protected:
    RandomEventsTest() {
        coachTeam.Id = "tacoma";
        season.CurrentDay = 10;
        stats->TeamId = coachTeam.Id;
        // The season holds the same stats object as the fixture, so a test that changes
        // stats->Streak changes what the next draw reads.
        season.ListTeamsStats = {stats};
        profile.TeamId = coachTeam.Id;
        profile.SeasonsCount = 2;
    }

    // Builds the smallest event that can be drawn, with texts and a single choice at index 0.
    // Tests add only the flag or condition they are about, and several of them use that choice by
    // its index.
    static RandomEvent Event(const std::string& id, std::vector<RandomEventCondition> conditions = {}) {
        RandomEvent event;
        event.Id = id;
        event.Title = "A title";
        event.Text = "A text";
        event.ListConditions = std::move(conditions);
        RandomEventChoice choice;
        choice.Text = "Go";
        event.ListChoices = {choice};
        return event;
    }
    static RandomEventCondition If(Condition type, int value, const std::string& text = {}) {
        RandomEventCondition condition;
        condition.Type = type;
        condition.Value = value;
        condition.StringValue = text;
        return condition;
    }

    // Returns a pointer to the drawn event, or null when nothing may be drawn. The default of 100
    // takes the first roll out of play, so a null then comes from a rule and not from luck. The
    // draw also fills in the event's SelectedPlayer.
    RandomEvent* Draw(int probability = 100) {
        return catalogue.GetRandomEvent(profile, season, coachTeam, &farm, will, probability,
                                        DataContainer::Instance().SlotServices());
    }
    // Whether the catalogue's only event can be drawn today.
    bool Drawable(RandomEvent event) {
        // The event comes in by value and replaces the whole catalogue, so the caller's own object
        // stays as it was. A test that wants the picked player must therefore read
        // catalogue.ListEvents[0] and not the event it passed.
        catalogue.ListEvents = {std::move(event)};
        return Draw() != nullptr;
    }

    BaseballSeason season;
    std::shared_ptr<SportsTeamStats> stats = std::make_shared<SportsTeamStats>();
    PlayerProfile profile;
    BaseballMinorTeam farm;
    RandomEvents catalogue;
};

TEST_F(RandomEventsTest, NoEventBeforeDayFourNorInThePlayoffsAndOneOnTheFirstSeasonsDayFive) {
    catalogue.ListEvents = {Event("any")};
    // Each row is day, season count, probability and expected result. Day 3 refuses even a sure
    // roll, while day 5 of the first season gives an event at probability 0. The same zero roll
    // refuses on day 5 of season two and on day 6 of season one, so the gift needs both the day
    // and the season.
    const std::tuple<int, int, int, bool> days[] = {
        {3, 1, 100, false}, {4, 2, 100, true}, {5, 1, 0, true}, {5, 2, 0, false}, {6, 1, 0, false}};
    for (const auto& [day, seasonsCount, probability, expected] : days) {
        season.CurrentDay = day;
        profile.SeasonsCount = seasonsCount;
        EXPECT_EQ(Draw(probability) != nullptr, expected) << "day " << day << ", season " << seasonsCount;
    }
    // Day 10 with the default probability of 100 would give an event, so only the season type is
    // left to refuse it.
    season.CurrentDay = 10;
    season.seasonType = Season::SEASON_TYPE_PLAYOFFS;
    EXPECT_FALSE(Draw());
}

TEST_F(RandomEventsTest, EveryConditionMustHold) {
    profile.SeasonsCount = 2;
    stats->Streak = "W5";
    profile.ListUniqueEvents = {"first"};
    // The saved entry holds the event id, the choice id and the tokens. The choice id "yes" stands
    // only here, so the PREVIOUS_CHOICE rows can be met from this list alone.
    profile.ListSavedEventsData = {{"first", "yes", {}}};
    farm.Losses = 3;
    // Most limits are inclusive: on day 10 both MIN_DAY 10 and MAX_DAY 10 hold, a streak of W5
    // meets 5 but not 6, and 3 losses meet 3 but not 4. MIN_SEASONS_COUNT is strict, so a count of
    // 2 passes 1 but fails 2. INJURY holds here although the test injures nobody.
    const std::tuple<RandomEventCondition, bool> cases[] = {
        {If(Condition::MIN_DAY, 10), true},
        {If(Condition::MIN_DAY, 11), false},
        {If(Condition::MAX_DAY, 10), true},
        {If(Condition::MAX_DAY, 9), false},
        {If(Condition::SPRING_TRAINING, 0), false},
        {If(Condition::WINNING_STREAK, 5), true},
        {If(Condition::WINNING_STREAK, 6), false},
        {If(Condition::PREVIOUS_EVENT, 0, "first"), true},
        {If(Condition::PREVIOUS_EVENT, 0, "other"), false},
        {If(Condition::PREVIOUS_CHOICE, 0, "yes"), true},
        {If(Condition::PREVIOUS_CHOICE, 0, "no"), false},
        {If(Condition::MINOR_TEAM_LOSSES, 3), true},
        {If(Condition::MINOR_TEAM_LOSSES, 4), false},
        {If(Condition::MIN_SEASONS_COUNT, 1), true},
        {If(Condition::MIN_SEASONS_COUNT, 2), false},
        {If(Condition::DUZEVURIDI_MIN_WINS, 1), false},
        {If(Condition::INJURY, 99), true}};
    for (const auto& [condition, expected] : cases)
        EXPECT_EQ(Drawable(Event("e", {condition})), expected)
            << static_cast<int>(condition.Type) << " " << condition.Value << " " << condition.StringValue;
    // A losing streak does not count by its length: L2 is longer than the 1 asked for, so the
    // letter decides.
    stats->Streak = "L2";
    EXPECT_FALSE(Drawable(Event("e", {If(Condition::WINNING_STREAK, 1)})));
    // The strict comparison again, from the other side: a count of 1 is not more than 1.
    profile.SeasonsCount = 1;
    EXPECT_FALSE(Drawable(Event("e", {If(Condition::MIN_SEASONS_COUNT, 1)})));
}

TEST_F(RandomEventsTest, AUniqueEventNeverReturnsOnceAnswered) {
    auto unique = Event("once");
    unique.IsUnique = true;
    EXPECT_TRUE(Drawable(unique));
    // The test writes the id itself, in place of an answered popup. The unique flag alone does not
    // block the event, as the draw before this line shows.
    profile.ListUniqueEvents.push_back("once");
    // Repeated so that one unlucky roll cannot pass for the rule.
    for (int day = 0; day < 20; ++day)
        EXPECT_FALSE(Drawable(unique));
}

TEST_F(RandomEventsTest, TheEventsPlayerFitsWhatItAsksForAndWithoutOneThereIsNoEvent) {
    auto pitching = Event("pitching");
    pitching.RequiresAPlayer = pitching.RequiresAPitcher = true;
    // A single draw could land on a pitcher by chance even if the requirement were ignored, so the
    // draw is repeated. Each round starts from a fresh copy without the player picked in the round
    // before.
    for (int draw = 0; draw < 10; ++draw) {
        catalogue.ListEvents = {pitching};
        const auto* event = Draw();
        ASSERT_TRUE(event);
        const auto& selected = event->SelectedPlayer;
        // This compares pointers, so the selected player must be the roster's own object. A copy
        // with equal fields would fail, and changes made to it would not reach the team.
        EXPECT_TRUE(std::any_of(coachTeam.listPitchers.begin(), coachTeam.listPitchers.end(),
                                [&](const auto& pitcher) { return pitcher == selected; }));
    }
    auto star = Event("star");
    star.RequiresAPlayer = star.RequiresABatter = star.RequiresAnAllStar = true;
    // No batter of the fixture is an all-star, so an event that needs one is dropped rather than
    // shown without a player.
    EXPECT_FALSE(Drawable(star));
    // With exactly one all-star batter the pick is certain, and the test can name the player it
    // expects.
    coachTeam.listBatters[4]->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    catalogue.ListEvents = {star};
    ASSERT_TRUE(Draw());
    EXPECT_EQ(catalogue.ListEvents[0].SelectedPlayer, coachTeam.listBatters[4]);

    // A TRAIT condition is put to the player and not to the team: it narrows who can be selected,
    // and with nobody left there is no event.
    auto byTrait = Event("trait", {If(Condition::TRAIT, 0, "trait-early-bird")});
    byTrait.RequiresAPlayer = byTrait.RequiresABatter = true;
    EXPECT_FALSE(Drawable(byTrait));
    WillTraitMetadata early;
    early.Id = "trait-early-bird";
    // Only this batter gets the trait, which again leaves one possible pick.
    will.AddTraitToPlayer(*coachTeam.listBatters[2], coachTeam, early);
    catalogue.ListEvents = {byTrait};
    ASSERT_TRUE(Draw());
    EXPECT_EQ(catalogue.ListEvents[0].SelectedPlayer, coachTeam.listBatters[2]);

    auto byPersonality = Event("personality", {If(Condition::PERSONALITY, 12)});
    byPersonality.RequiresAPlayer = byPersonality.RequiresAPitcher = true;
    // Every pitcher is set to 3 so that none can happen to have the 12 the event asks for.
    for (const auto& pitcher : coachTeam.listPitchers)
        pitcher->Personality = 3;
    EXPECT_FALSE(Drawable(byPersonality));
}

TEST_F(RandomEventsTest, ARareEventNeedsASecondRoll) {
    auto rare = Event("rare");
    rare.IsRareEvent = true;
    // Draw passes 100 for the first roll, so the zero here can only act through the second one.
    rare.RareEventProbability = 0;
    EXPECT_FALSE(Drawable(rare));
    // Drawable stored a copy, so the chance has to be raised on the catalogue's event. Changing
    // the local one would have no effect.
    catalogue.ListEvents[0].RareEventProbability = 100;
    EXPECT_TRUE(Draw());
}

TEST_F(RandomEventsTest, NamesGoInAfterTheExpansionEscapedAndUntouchedByTokens) {
    auto event = Event("names");
    event.SelectedPlayer = coachTeam.listBatters[0];
    // The markup in this name must come out as text, not as a bold tag.
    event.SelectedPlayer->Name = "Heath <b>";
    event.SecondaryPlayer = coachTeam.listBatters[1];
    // Coachman, Teamworth and Cityfield each begin like a token in different case. A replacement
    // that ignored case and ran over names already put in would damage them.
    event.SecondaryPlayer->Name = "Coachman";
    event.MapTokensAndValues = {{"NAME", "Teamworth"}, {"BAND", "The Rosin Bags"}};
    farm.CoachName = "Cityfield";
    coachTeam.City = "Tacoma & Co";
    // Several tokens contain shorter ones: PLAYER2 holds PLAYER, MINORCOACH holds COACH and UTEAM
    // holds TEAM. If the short one were replaced first, PLAYER2 would become the first player's
    // name followed by a 2. UTEAM differs from TEAM by its capital article, as a sentence start
    // needs.
    const std::string text = "PLAYER2 and PLAYER met NAME at the BAND show; HEA told MINORCOACH and COACH "
                             "that UTEAM of CITY beat TEAM.";
    EXPECT_EQ(
        event.GetTransformedText(*DataContainer::Instance().ProceduralTextEngine, text, coachTeam, &farm),
        "Coachman and Heath &lt;b&gt; met Teamworth at the The Rosin Bags show; he told Cityfield and "
        "Whitcombe that The Tacoma &amp; Co Comets of Tacoma &amp; Co beat the Tacoma &amp; Co Comets.");
    // A missing player and a null minor team both leave an empty text, so only the punctuation and
    // the space remain.
    event.SelectedPlayer.reset();
    EXPECT_EQ(event.GetTransformedText(*DataContainer::Instance().ProceduralTextEngine, "PLAYER! MINORCOACH.",
                                       coachTeam, nullptr),
              "! .");
}

TEST_F(RandomEventsTest, AChoiceRemembersItsTokensForTheEventThatFollowsIt) {
    auto concert = Event("concert");
    concert.Text = "BAND wants to play, says NAME.";
    concert.ListChoices[0].ShouldSaveForLater = true;
    // Only BAND is listed, so NAME is left out of the saved entry although the event has a value
    // for it.
    concert.ListChoices[0].ListTokensToSave = {"BAND"};
    concert.ListChoices[0].ChoiceId = "booked";
    // Lists of one entry make the drawn names certain.
    concert.GenerateTokens(profile, {"Ortega"}, {"Dust Bowl Parade"}, nullptr);
    EXPECT_EQ(concert.MapTokensAndValues,
              (std::map<std::string, std::string>{{"BAND", "Dust Bowl Parade"}, {"NAME", "Ortega"}}));
    concert.SelectedPlayer = coachTeam.listBatters[0];
    // Picking a choice returns the data to remember and lets go of the selected player. The call
    // gets no profile, so storing the result is up to the caller, as the push_back below does.
    const auto saved = concert.OnChoicePicked(0);
    EXPECT_FALSE(concert.SelectedPlayer);
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, (RandomEventSavedData{"concert", "booked", {{"BAND", "Dust Bowl Parade"}}}));
    profile.ListSavedEventsData.push_back(*saved);

    // The PREVIOUS_EVENT condition links the two events: through its id "concert" the new event
    // finds the saved BAND, which wins over the band offered in its own list.
    auto encore = Event("encore", {If(Condition::PREVIOUS_EVENT, 0, "concert")});
    encore.Text = "BAND is back.";
    encore.GenerateTokens(profile, {"Ortega"}, {"Seventh Inning Static"}, nullptr);
    EXPECT_EQ(encore.MapTokensAndValues.at("BAND"), "Dust Bowl Parade");
    // This choice does not ask to be saved, so there is nothing to return.
    EXPECT_FALSE(encore.OnChoicePicked(0));
}

TEST_F(RandomEventsTest, RewardsGoToThePlayerOrTheTeamAndNameTheFollowUp) {
    const auto player = coachTeam.listBatters[0];
    WillTraitMetadata owl;
    owl.Id = "owl";
    owl.Name = "Night owl";
    RandomEventChoice choice;
    const auto reward = [](Reward type, int value, const std::string& text = {}) {
        RandomEventReward r;
        r.RewardValueType = type;
        r.RewardValue = value;
        r.RewardStringValue = text;
        // A follow-up carries its id in RandomEventId, and the other rewards leave that field
        // empty.
        r.RandomEventId = type == Reward::OTHER_EVENT ? text : "";
        return r;
    };
    // The order matters below, where the trait is attached to the reward at index 3. Both nickname
    // alternatives are the same, so the random pick has one outcome.
    choice.ListRewards = {reward(Reward::TRAINING_POINTS, 20),
                          reward(Reward::MORALE, -10),
                          reward(Reward::NICKNAME, 0, "{The Hammer|The Hammer}"),
                          reward(Reward::TRAIT, 0),
                          reward(Reward::INJURY, 3),
                          reward(Reward::OTHER_EVENT, 0, "next"),
                          reward(Reward::DUZEVURIDI_CHALLENGE, 0)};
    choice.ListRewards[3].Trait = std::make_shared<const WillTraitMetadata>(owl);
    // Points and morale are read beforehand, so the checks measure the change and do not depend on
    // the fixture's starting values.
    const int points = coachTeam.TrainingPoints();
    const int morale = player->Morale();
    const auto followUp =
        RandomEventRewards::Apply(choice, {.team = coachTeam,
                                           .player = player.get(),
                                           .profile = &profile,
                                           .traits = &will,
                                           .text = DataContainer::Instance().ProceduralTextEngine.get()});
    EXPECT_EQ(followUp, "next");
    EXPECT_EQ(coachTeam.TrainingPoints(), points + 20);
    EXPECT_EQ(player->Morale(), morale - 10);
    EXPECT_EQ(player->Nickname, "The Hammer");
    EXPECT_TRUE(will.HasPlayerTrait(*player, "owl"));
    EXPECT_EQ(player->InjuryDays, 3);
    EXPECT_TRUE(profile.IsNextGameDuzevuridiChallenge);

    // Without a player the morale goes to the whole team and the player's rewards to nobody.
    const int otherMorale = coachTeam.listPitchers[0]->Morale();
    // The follow-up id is returned even when there is no player, profile or text to work with.
    EXPECT_FALSE(RandomEventRewards::Apply(choice, {.team = coachTeam, .traits = &will}) == std::nullopt);
    // otherMorale was read after the first Apply, so this drop of 10 belongs to the second call
    // alone. A pitcher is checked because the first call was aimed at a batter.
    EXPECT_EQ(coachTeam.listPitchers[0]->Morale(), otherMorale - 10);
}

// The popup names the nickname before the answer gives it: both are the one
// the showing picked, and each showing picks its own.
TEST_F(RandomEventsTest, TheNicknameShownIsTheNicknameGiven) {
    RandomEvent event = Event("nickname");
    RandomEventReward reward;
    reward.RewardValueType = Reward::NICKNAME;
    reward.RewardStringValue = "{The Hammer|Big Ticket|The Express|Mister October}";
    event.ListChoices.front().ListRewards = {reward};
    const auto& text = *DataContainer::Instance().ProceduralTextEngine;
    const auto player = coachTeam.listBatters[0];
    std::set<std::string> shown;
    // Four names over twelve showings make it very unlikely that the same one is picked each time,
    // which the last check relies on.
    for (int showing = 0; showing < 12; ++showing) {
        // Preparing the event makes the pick for this showing. It has to come before the label is
        // read and the reward applied, since both take their name from it.
        catalogue.PrepareRandomEvent(event, profile, player, DataContainer::Instance().SlotServices());
        const std::string label = event.GetRewardNickname(text, reward);
        // A nickname reward does not replace one the player already has, so without this the
        // second showing would still find the first name.
        player->Nickname.clear();
        // Passing the event lets Apply find the nickname already picked, where the reward by
        // itself holds only the list of alternatives.
        RandomEventRewards::Apply(
            event.ListChoices.front(),
            {.team = coachTeam, .player = player.get(), .text = &text, .event = &event});
        EXPECT_EQ(player->Nickname, label);
        event.OnChoicePicked(0);
        shown.insert(label);
    }
    EXPECT_GT(shown.size(), 1u);
}

TEST_F(RandomEventsTest, StadiumMoneyNeverGoesBelowNothingAndAPostNamesThePlayerOrNobody) {
    test::CallLog log;
    test::RecordingStadiums stadiums(log);
    stadiums.BuildFor({coachTeam.Id});
    const auto stadium = stadiums.GetStadiumOfTeam(coachTeam.Id);
    stadium->Money = 1000;
    RandomEventReward fine;
    fine.RewardValueType = Reward::STADIUM_MONEY;
    // 1000 less 2500 would be -1500, and the balance stops at 0.
    fine.RewardValue = -2500;
    RandomEventRewards::Apply(std::vector{fine}, {.team = coachTeam, .stadiums = &stadiums});
    EXPECT_EQ(stadium->Money, 0);
    EXPECT_TRUE(stadium->ListSeasonEarnings.empty()) << "a reward is no game earning";
    // The new balance is saved exactly once.
    EXPECT_EQ(log.Count("stadium.Save"), 1);

    RandomEventReward post;
    post.RewardValueType = Reward::PERSONA_MESSAGE;
    post.PersonaMessageToPost = "Seen at the pier: PLAYER signing caps.";
    const auto player = coachTeam.listBatters[0];
    // Without a player the token becomes an empty text, which leaves two spaces in the second
    // expected post.
    const struct {
        SportsPlayer* player;
        std::string text;
    } cases[] = {{player.get(), "Seen at the pier: " + player->Name + " signing caps."},
                 {nullptr, "Seen at the pier:  signing caps."}};
    for (const auto& c : cases) {
        RandomEventRewards::Apply(std::vector{post}, {.team = coachTeam, .player = c.player, .feed = feed.get()});
        // An assertion that stops the test, because back() on an empty list is undefined.
        ASSERT_FALSE(feed->GetListMessages().empty());
        EXPECT_EQ(feed->GetListMessages().back().Content, c.text);
    }
    // Pending writes are finished first, so that a save still on its way cannot be mistaken for no
    // save.
    saver->WaitForPendingSaves();
    EXPECT_EQ((saver->Load<std::vector<PersonaMessage>>(BasePersonaEngine::PREFS_PERSONA, true)), nullptr)
        << "the feed is stored with its next save";
}

TEST_F(RandomEventsTest, ANicknameGoesToTheFranchisePlayerWhateverHeWasCalledAndElseNeverReplacesOne) {
    const auto eventPlayer = coachTeam.listBatters[0];
    const auto franchisePlayer = coachTeam.listPitchers[0];
    // The pointer is built on an empty owner, so it refers to the fixture's team without owning
    // it. An ordinary shared_ptr would try to delete an object it did not allocate.
    season.ListTeams = {std::shared_ptr<BaseballTeam>(std::shared_ptr<void>(), &coachTeam)};
    season.SetConfig(std::make_shared<SeasonConfig>());
    auto& careers = MyPlayerEngine::GetInstance();
    careers.ImportGameSave(std::make_shared<MyFranchisePlayer>(franchisePlayer->Id));
    RandomEventChoice choice;
    RandomEventReward reward;
    reward.RewardValueType = Reward::NICKNAME;
    reward.RewardStringValue = "{The Lamplighter|The Lamplighter}";
    choice.ListRewards = {reward};
    // Each answer starts with both players already named, so any change comes from that one Apply
    // and not from the round before.
    const auto answer = [&] {
        eventPlayer->Nickname = "Ace";
        franchisePlayer->Nickname = "Smokey";
        RandomEventRewards::Apply(choice, {.team = coachTeam,
                                           .player = eventPlayer.get(),
                                           .season = &season,
                                           .text = DataContainer::Instance().ProceduralTextEngine.get(),
                                           .franchisePlayer = FranchisePlayerRewards()});
    };

    // Outside the franchise player mode the reward goes to the event's player, who keeps the name
    // he has.
    answer();
    EXPECT_EQ(eventPlayer->Nickname, "Ace");
    EXPECT_EQ(franchisePlayer->Nickname, "Smokey");

    // In this mode the same reward moves to the franchise player and overwrites his old name,
    // while the event's player is left alone.
    season.SeasonConfig->IsMyFranchisePlayerMode = true;
    answer();
    EXPECT_EQ(eventPlayer->Nickname, "Ace");
    EXPECT_EQ(franchisePlayer->Nickname, "The Lamplighter");
    // The engine is a shared instance that outlives the test, so the imported career must not stay
    // in it for the tests that follow.
    careers.RestartGame();
}

} // namespace
} // namespace xb
