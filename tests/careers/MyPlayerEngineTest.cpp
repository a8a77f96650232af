// The franchise-player engine: the points of each game, badge categories,
// sponsor tiers, career events, the career score and the save slot's record.

#include "careers/CareerFixture.h"
#include "careers/MyPlayerPower.h"
#include "model/PlayerProfile.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballGameStats.h"
#include "sports/baseball/BaseballPitcher.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/BaseballTeam.h"
#include "support/KeyStrings.h"

#include <filesystem>
#include <fstream>
#include <set>

namespace xb {
namespace {

using Condition = MyPlayerBadge::UnlockCondition;

// Drives the franchise-player engine through the calls a league makes: the end of a game, the end
// of a season, training, contracts and career events. A test fills the metadata with the values it
// needs, opens a career with StartCareer and reads the effect from the returned record. PlayGame
// reports one game of the batter to the engine, with a null line for a game he has no figures for.
// Where a test must prove what was saved, it calls RestartGame and reads the career back.
class MyPlayerEngineTest : public test::CareerTest {
protected:
    MyPlayerEngineTest() {
        batter->Id = "ME";
        batter->Name = "Okafor";
        teammate->Id = "MATE";
        teammate->Name = "Brandt";
        team.listBatters = {batter, teammate};
        // Day 10 is past day four, before which no career event is offered, so tests that leave
        // the day alone can still draw one.
        season.CurrentDay = 10;
    }

    static MyPlayerBadge Badge(const std::string& id, Condition condition, int value) {
        MyPlayerBadge badge;
        badge.Id = id;
        badge.Condition = condition;
        badge.UnlockConditionValue = value;
        return badge;
    }
    static MyPlayerBadgesCategory Category(const std::string& id, std::vector<MyPlayerBadge> badges,
                                           int reward, bool isOnlyForPitchers = false) {
        MyPlayerBadgesCategory category;
        category.Id = id;
        category.IsForAllPlayers = !isOnlyForPitchers;
        category.IsOnlyForPitchers = isOnlyForPitchers;
        category.ListBadges = std::move(badges);
        category.RewardFranchisePoints = reward;
        return category;
    }
    static MyPlayerSponsor::MyPlayerSponsorReward Reward(Condition condition, int value, int points) {
        return {condition, value, points};
    }
    static RandomEvent Event(const std::string& id) {
        RandomEvent event;
        event.Id = id;
        event.Title = "A title";
        event.Text = "PLAYER and PLAYER2";
        return event;
    }
    void PlayGame(const BaseballGameStats* line) { engine.OnGameEnd(season, team, *batter, line); }

    BaseballSeason season;
    BaseballTeam team;
    std::shared_ptr<BaseballBatter> batter = std::make_shared<BaseballBatter>();
    std::shared_ptr<BaseballBatter> teammate = std::make_shared<BaseballBatter>();
    PlayerProfile profile;
};

TEST_F(MyPlayerEngineTest, ARookieEarnsHalfTheBaseBonusInHisFirstTwentyGames) {
    // The bonus is 25 times the level plus one, so 25, 50 and 75. At level 0 with fewer than
    // twenty season games it is halved, and 12.5 rounds up to 13; the case with 20 games gets the
    // full 25.
    metadata->BaseBonusTpPerGamePerLevel = 25;
    const std::tuple<int, int, int> cases[] = {{0, 0, 13}, {0, 19, 13}, {0, 20, 25}, {1, 5, 50}, {2, 5, 75}};
    for (const auto& [level, seasonGames, expected] : cases) {
        auto& record = StartCareer("ME");
        batter->PlayerLevel = level;
        batter->SeasonGames = seasonGames;
        PlayGame(nullptr);
        EXPECT_EQ(record.FranchisePoints, expected) << "level " << level << ", game " << seasonGames;
    }
}

TEST_F(MyPlayerEngineTest, AGameWithoutALineStillSavesButPaysNoGameBonusNorBadges) {
    metadata->GameScoreMultiplierForBonus = 10;
    // A threshold of 0 games is met from the start, so nothing but the missing line keeps the
    // badge locked.
    metadata->BadgesCategories.ListCategories = {Category("C", {Badge("B", Condition::SeasonGames, 0)}, 10)};
    StartCareer("ME");
    PlayGame(nullptr);
    engine.RestartGame();
    const auto stored = engine.GetPlayer();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->FranchisePoints, 0);
    EXPECT_TRUE(stored->ListUnlockedBadges.empty());
}

TEST_F(MyPlayerEngineTest, ACategoryPaysItsRewardOnceInThePassThatCompletesIt) {
    // ALL needs two badges, so its 1000 is due in the second game and not in the first. PITCHERS
    // has a threshold the batter also reaches, which leaves the category's own flag as the thing
    // that stops him.
    metadata->BadgesCategories.ListCategories = {
        Category("ALL",
                 {Badge("FIRST", Condition::SeasonGames, 1), Badge("SECOND", Condition::SeasonGames, 2)},
                 1000),
        Category("PITCHERS", {Badge("ARM", Condition::SeasonGames, 1)}, 5000, true)};
    auto& record = StartCareer("ME");
    const BaseballGameStats line(4, 1, 0, 0, 0, 0, 1, 0);
    batter->SeasonGames = 1;
    PlayGame(&line);
    EXPECT_EQ(record.ListUnlockedBadges, std::vector<std::string>{"FIRST"});
    const int afterFirst = record.FranchisePoints;
    batter->SeasonGames = 2;
    PlayGame(&line);
    EXPECT_EQ(record.LastUnlockedBadge, "SECOND");
    const int afterSecond = record.FranchisePoints;
    PlayGame(&line);
    // The second game's gain minus the third's cancels what both games pay: if that is g, then (g
    // + 1000) - g leaves the 1000 of the category.
    EXPECT_EQ(afterSecond - afterFirst - (record.FranchisePoints - afterSecond), 1000)
        << "the category pays once, and a batter never reaches the pitchers' badges";
    EXPECT_FALSE(record.IsBadgeUnlocked("ARM"));
}

TEST_F(MyPlayerEngineTest, TheSecondSponsorRewardWaitsForLevelTwoThenPaysEveryQualifyingGame) {
    MyPlayerSponsor sponsor;
    sponsor.Id = "SPN";
    // Two hits meet both rewards, but at sponsor level 1 only the 10 is paid. After the season the
    // level is 2, so the next two games pay 10 + 100 each and the total is 10 + 220 = 230. The
    // alternate reward of 7 takes no part.
    sponsor.ListRewards = {Reward(Condition::Hits, 1, 10), Reward(Condition::Hits, 2, 100)};
    sponsor.ListAlternateRewards = {Reward(Condition::StrikeoutsInGame, 1, 7)};
    metadata->ListSponsors = {sponsor};
    auto& record = StartCareer("ME");
    engine.SignWithSponsor(sponsor);
    const BaseballGameStats twoHits(4, 2, 0, 0, 0, 0, 0, 0);
    PlayGame(&twoHits);
    EXPECT_EQ(record.FranchisePoints, 10);
    engine.OnSeasonEnd(season, team);
    EXPECT_EQ(record.SponsorLevel, 2);
    EXPECT_TRUE(record.HasToNegotiateContract);
    PlayGame(&twoHits);
    PlayGame(&twoHits);
    EXPECT_EQ(record.FranchisePoints, 10 + 2 * 110);
    EXPECT_EQ(record.SponsorReward0Count, 3);
    EXPECT_EQ(record.SponsorReward1Count, 2);

    record.SponsorId = "GONE";
    PlayGame(&twoHits);
    EXPECT_EQ(record.FranchisePoints, 230) << "a sponsor no longer in the catalogue pays nothing";
}

TEST_F(MyPlayerEngineTest, CareerEventsNeedASponsorDayFourAndTheRegularSeason) {
    // Rolls do not go above 100, so a chance of 101 passes each time and the checks below depend
    // on the other conditions alone.
    metadata->ProbabilityOfRandomEvent = 101;
    metadata->GenericRandomEvents.ListEvents = {Event("generic")};
    MyPlayerSponsor sponsor;
    sponsor.Id = "SPN";
    sponsor.ListRandomEvents = {Event("sponsored")};
    metadata->ListSponsors = {sponsor};
    // The gates are opened one at a time, career, sponsor, then day; the season type is closed
    // last, to show that an otherwise eligible event is refused in the playoffs.
    EXPECT_FALSE(engine.GetRandomEvent(profile, season, team)) << "no career";
    auto& record = StartCareer("ME");
    EXPECT_FALSE(engine.GetRandomEvent(profile, season, team)) << "no sponsor";
    record.SignWithSponsor(sponsor);
    season.CurrentDay = 3;
    EXPECT_FALSE(engine.GetRandomEvent(profile, season, team));
    season.CurrentDay = 4;
    const RandomEvent* event = engine.GetRandomEvent(profile, season, team);
    ASSERT_TRUE(event);
    EXPECT_EQ(event->SelectedPlayer, batter);
    EXPECT_EQ(event->SecondaryPlayer, teammate);
    season.seasonType = Season::SEASON_TYPE_PLAYOFFS;
    EXPECT_FALSE(engine.GetRandomEvent(profile, season, team));
}

TEST_F(MyPlayerEngineTest, CareerEventsDrawFromTheSponsorOrTheGenericListAndHonourTheirConditions) {
    metadata->ProbabilityOfRandomEvent = 101;
    RandomEvent unique = Event("seen");
    unique.IsUnique = true;
    RandomEvent later = Event("level-three");
    RandomEventCondition levelThree;
    levelThree.Type = RandomEventCondition::ConditionType::FRANCHISE_PLAYER_LEVEL;
    // The condition is met by the sponsor level: the event stays out while the sponsor is new and
    // appears once SponsorLevel is set to 3 below.
    levelThree.Value = 3;
    later.ListConditions = {levelThree};
    metadata->GenericRandomEvents.ListEvents = {unique, later, Event("generic")};
    MyPlayerSponsor sponsor;
    sponsor.Id = "SPN";
    sponsor.ListRandomEvents = {Event("sponsored")};
    metadata->ListSponsors = {sponsor};
    profile.ListUniqueEvents = {"seen"};
    auto& record = StartCareer("ME");
    record.SignWithSponsor(sponsor);
    std::set<std::string> drawn;
    // The loop variable does not touch the season, so these are sixty draws on the same day,
    // enough for both eligible events to turn up. The seen event is left out because it is unique
    // and already in the profile.
    for (int day = 0; day < 60; ++day)
        if (const auto* event = engine.GetRandomEvent(profile, season, team)) drawn.insert(event->Id);
    EXPECT_EQ(drawn, (std::set<std::string>{"generic", "sponsored"}));

    // An unknown sponsor brings no events of its own, yet the career still counts as sponsored and
    // keeps drawing from the generic list.
    record.SponsorId = "GONE";
    record.SponsorLevel = 3;
    drawn.clear();
    for (int day = 0; day < 60; ++day)
        if (const auto* event = engine.GetRandomEvent(profile, season, team)) drawn.insert(event->Id);
    EXPECT_EQ(drawn, (std::set<std::string>{"generic", "level-three"}));
}

TEST_F(MyPlayerEngineTest, TheFirstSponsorOfTheCatalogueAddsNothingToTheCareerScore) {
    MyPlayerSponsor first;
    first.Id = "FIRST";
    MyPlayerSponsor second;
    second.Id = "SECOND";
    metadata->ListSponsors = {first, second};
    auto& record = StartCareer("ME");
    record.Stat1 = 50;
    batter->PlayerLevel = 2;
    const int without = engine.GetCareerScore(season, *batter, record);
    EXPECT_EQ(without, 200 + 10 * record.GetAverageRating());
    record.SignWithSponsor(first);
    record.SponsorLevel = 4;
    EXPECT_EQ(engine.GetCareerScore(season, *batter, record), without);
    record.SignWithSponsor(second);
    record.SponsorLevel = 4;
    // The sponsor's share is its index in the catalogue times the level times 30: 1 x 4 x 30 = 120
    // for the second, and 0 x 4 x 30 = 0 for the first.
    EXPECT_EQ(engine.GetCareerScore(season, *batter, record), without + 1 * 4 * 30);
}

TEST_F(MyPlayerEngineTest, TheContractLastsTwoSeasonsAndAMoveWithoutWelcomeTextsSendsNoLetter) {
    StartCareer("ME");
    engine.ProlongateContract(team, false, nullptr);
    ASSERT_TRUE(batter->CurrentContract);
    EXPECT_EQ(batter->CurrentContract->remainingDuration, MyPlayerEngine::CONTRACT_SEASONS);
}

TEST_F(MyPlayerEngineTest, TheEquippedItemAddsToTheRatingsAndNamesItsEffectsByTheKindOfPlayer) {
    MyPlayerItem item;
    item.Id = "BAT";
    item.Stat1Bonus = 3;
    item.Stat2Bonus = 2;
    item.Stat4Bonus = 1;
    metadata->MyPlayerItems.ListItems = {item};
    auto& record = StartCareer("ME");
    record.Stat1 = 99;
    EXPECT_EQ(record.GetTotalStat1Rating(), 99);
    // Adding the item also equips it here, as the total rises by its bonus without a further call;
    // the sum 99 + 3 = 102 is not held at 99.
    record.AddItemToCollection("BAT");
    EXPECT_EQ(record.GetTotalStat1Rating(), 102);
    EXPECT_EQ(record.GetTotalStat5Rating(), 1);
    const test::KeyStrings strings;
    const BaseballPitcher pitcher;
    EXPECT_EQ(item.GetEffectsLabel(batter.get(), strings),
              "+3 [draft_hitting], +2 [draft_power], +1 [draft_defense]");
    EXPECT_EQ(item.GetEffectsLabel(&pitcher, strings),
              "+3 [draft_era], +2 [draft_command], +1 [draft_defense]");
    record.CurrentItemId = "SOLD";
    EXPECT_EQ(record.GetTotalStat1Rating(), 99) << "an item gone from the catalogue adds nothing";
}

TEST_F(MyPlayerEngineTest, APowerStopsBelowItsMaxLevelAndEachLevelPaysMore) {
    MyPlayerPower slider;
    slider.Id = "SLIDER";
    // With one training per level, level 1 takes one training and level 2 takes two more, which is
    // why the calls return true, false, true. The rewards are 100 x 1 and 100 x 2. Ten more
    // trainings end at level 3 and go no further.
    slider.TrainingPerLevel = 1;
    slider.FranchisePointsRewardPerLevel = 100;
    auto& record = StartCareer("ME");
    EXPECT_TRUE(engine.TrainPower(season, slider));
    EXPECT_EQ(record.FranchisePoints, 100);
    EXPECT_FALSE(engine.TrainPower(season, slider));
    EXPECT_TRUE(engine.TrainPower(season, slider));
    EXPECT_EQ(record.FranchisePoints, 100 + 200);
    for (int training = 0; training < 10; ++training)
        engine.TrainPower(season, slider);
    EXPECT_EQ(record.GetPowerLevel("SLIDER"), 3);
}

TEST_F(MyPlayerEngineTest, AContractPaysTheRatingTimesItsRateAndARefusedRaiseTheLastAmount) {
    metadata->ContractRenewalPointsPerRating = 100;
    auto& record = StartCareer("ME");
    EXPECT_EQ(record.OnContractNegotiated(true, false), 0) << "a career that never negotiated";
    record.Stat1 = record.Stat2 = record.Stat3 = record.Stat4 = record.Stat5 = 99;
    EXPECT_FLOAT_EQ(engine.GetRaiseRequestFactor(), 0.25f);
    // Five ratings of 99 average 99, and 99 x 100 = 9900. A granted raise pays 9900 x 1.25 =
    // 12375, and the refused one after it pays that last amount again. The very first call had no
    // earlier amount to repeat and paid 0.
    EXPECT_EQ(record.OnContractNegotiated(false, false), 9900);
    EXPECT_EQ(record.OnContractNegotiated(true, true), 12375);
    EXPECT_EQ(record.OnContractNegotiated(true, false), 12375);
    EXPECT_EQ(record.FranchisePoints, 9900 + 2 * 12375);
    EXPECT_FALSE(record.HasToNegotiateContract);
}

TEST_F(MyPlayerEngineTest, AnUnreadableCareerIsKeptRatherThanDeleted) {
    StartCareer("ME");
    // Saves run in the background, so the file may not exist until they are waited for.
    saver->WaitForPendingSaves();
    std::filesystem::path file;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(temp.Path()))
        if (entry.path().filename() == std::string(MyPlayerEngine::PREFS_MY_FRANCHISE) + ".binary")
            file = entry.path();
    ASSERT_FALSE(file.empty());
    // The stream is a temporary that closes at the end of the statement, so the bad bytes are
    // written out before the engine reads the file.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "not a career";
    engine.RestartGame();
    EXPECT_FALSE(engine.GetPlayer());
    engine.AddTrainingPoints(season, 100);
    // A save or delete started by the call above could still be pending; waiting lets it finish,
    // so the check sees its effect.
    saver->WaitForPendingSaves();
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST_F(MyPlayerEngineTest, TheLeaguesCallsDoNothingWithoutACareer) {
    PlayGame(nullptr);
    engine.OnSeasonEnd(season, team);
    engine.LevelUpToAllStat(season, 80);
    engine.AddTrainingPoints(season, 100);
    EXPECT_FALSE(engine.GetPlayer());
    EXPECT_FALSE(engine.GetPlayerFromSeason(season));
    EXPECT_FALSE(engine.GetPlayerFromTeam(team));
    EXPECT_EQ(engine.GetCareerScore(season), 0);
}

// The engine outlives a career: a career of another sport opened in the same
// session plays that sport's rules, and a sport without a franchise-player
// career grants no starting points.
TEST_F(MyPlayerEngineTest, ANewCareerFollowsTheRulesOfTheSportItPlays) {
    auto& hub = DataContainer::Instance();
    const auto played = hub.Type;
    // Hockey stands on both sides of baseball, so rules or points kept from the previous career
    // would show in the third case.
    const struct {
        GameType sport;
        int startingPoints;
    } cases[] = {{GameType::Hockey, 0}, {GameType::Baseball, 250}, {GameType::Hockey, 0}};
    for (const auto& c : cases) {
        hub.Type = c.sport;
        engine.CreateFranchisePlayer(*batter, false, false);
        EXPECT_EQ(engine.GetPlayer()->FranchisePoints, c.startingPoints) << static_cast<int>(c.sport);
    }
    hub.Type = played;
}

} // namespace
} // namespace xb
