// The shipped franchise-player catalogue: every list the career reads is
// there, every id it looks up resolves, every condition and number is in
// range, and every text list has enough variants for a season.

#include "careers/MyFranchisePlayer.h"
#include "careers/MyPlayerMetadata.h"
#include "model/JsonConverter.h"
#include "model/Resources.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <set>

namespace xb {
namespace {

using Condition = MyPlayerBadge::UnlockCondition;
using Rarity = MyPlayerItem::ItemRarity;
using Type = MyPlayerItem::ItemType;

// The smallest number of entries accepted for generic events, powers, friends, famous fans, cars
// and every text list.
constexpr std::size_t VARIANTS = 5;

// Loads the real catalogue and gives the tests two range helpers. The tests only read it, so they
// can share one copy and run in any order.
class MyPlayerCatalogueTest : public ::testing::Test {
protected:
    // The catalogue is loaded on first use and then kept for the whole run. Since every call
    // returns the same object, tests can compare the addresses of its entries and keep pointers
    // into it.
    static const MyPlayerMetadata& Catalogue() {
        static const MyPlayerMetadata catalogue = [] {
            // The root has to be set before the read, because the resource path is resolved
            // against it.
            Resources::SetRoot(test::AssetsDir());
            return JsonConverter::FromResFile<MyPlayerMetadata>(MyPlayerMetadata::RESOURCE_PATH);
        }();
        return catalogue;
    }
    // A number read from the data can lie outside the enum, so it is compared as an integer. The
    // count itself is already out of range.
    static bool InRange(Condition condition) {
        const auto value = static_cast<std::int32_t>(condition);
        return value >= 0 && value < MyPlayerBadge::UNLOCK_CONDITION_COUNT;
    }
    // Both bounds are inclusive, and the name tells which setting failed, since a bare number
    // would not.
    static void ExpectPercent(int value, const char* name) {
        EXPECT_GE(value, 0) << name;
        EXPECT_LE(value, 100) << name;
    }
};

TEST_F(MyPlayerCatalogueTest, TuningValuesAreInRange) {
    const auto& c = Catalogue();
    EXPECT_GT(c.BaseBonusTpPerGamePerLevel, 0);
    EXPECT_GT(c.GameScoreMultiplierForBonus, 0);
    EXPECT_GT(c.BaseUpgradePrice, 0);
    // A coefficient of exactly 1.0 would keep the upgrade price flat, so it must be larger.
    EXPECT_GT(c.UpgradePriceCoefficient, 1.0);
    EXPECT_GT(c.LegendaryPlayerPrice, 0);
    // A player cannot hold more than the maximum, so a higher price could never be paid.
    EXPECT_LE(c.LegendaryPlayerPrice, MyFranchisePlayer::MAX_FRANCHISE_POINTS);
    EXPECT_GT(c.ContractRenewalPointsPerRating, 0);
    ExpectPercent(c.ProbabilityToGetFriendAtSeasonEnd, "friend at season end");
    ExpectPercent(c.ProbabilityToGetFriendWinMessage, "friend win letter");
    ExpectPercent(c.ProbabilityOfRandomEvent, "career event");
    ExpectPercent(c.ProbabilityToSendConvincingMessages, "persuasion letters");
    ExpectPercent(c.ProbabilityToGetAFanPostGame, "famous fan");
    // The rival may not appear in the first season.
    EXPECT_GT(c.RivalIntroductionSeason, 1);
    EXPECT_GT(c.RivalIntroductionDay, 0);
    EXPECT_FALSE(c.RivalName.empty());
    EXPECT_FALSE(c.RivalIntroductionMessage.empty());
}

TEST_F(MyPlayerCatalogueTest, BadgesServeBattersPitchersAndEveryone) {
    const auto& categories = Catalogue().BadgesCategories.ListCategories;
    // Categories and badges share one set, so a badge may not reuse the id of a category either.
    std::set<std::string> ids;
    bool forAll = false, forBatters = false, forPitchers = false;
    for (const auto& category : categories) {
        EXPECT_FALSE(category.Name.empty()) << category.Id;
        EXPECT_FALSE(category.ListBadges.empty()) << category.Id;
        EXPECT_GT(category.RewardFranchisePoints, 0) << category.Id;
        EXPECT_TRUE(ids.insert(category.Id).second) << category.Id;
        // The flag for all players takes precedence: a category that has it counts neither for
        // batters nor for pitchers, whatever its pitcher flag says. Each of the three groups needs
        // at least one category.
        forAll |= category.IsForAllPlayers;
        forBatters |= !category.IsForAllPlayers && !category.IsOnlyForPitchers;
        forPitchers |= !category.IsForAllPlayers && category.IsOnlyForPitchers;
        for (const auto& badge : category.ListBadges) {
            EXPECT_TRUE(ids.insert(badge.Id).second) << badge.Id;
            EXPECT_FALSE(badge.Name.empty()) << badge.Id;
            EXPECT_FALSE(badge.Icon.empty()) << badge.Id;
            EXPECT_FALSE(badge.GetCompleteDescription().empty()) << badge.Id;
            EXPECT_TRUE(InRange(badge.Condition)) << badge.Id;
            EXPECT_GE(badge.UnlockConditionValue, 0) << badge.Id;
            EXPECT_LE(static_cast<int>(badge.Difficulty), 3) << badge.Id;
            // Comparing addresses is stricter than comparing ids: the lookup must return this very
            // entry, which needs the loops to use references and not copies.
            EXPECT_EQ(Catalogue().BadgesCategories.GetBadgeById(badge.Id), &badge);
        }
    }
    EXPECT_TRUE(forAll);
    EXPECT_TRUE(forBatters);
    EXPECT_TRUE(forPitchers);
}

TEST_F(MyPlayerCatalogueTest, ItemsComeInEveryTypeAndRarityFromOurBrands) {
    const auto& items = Catalogue().MyPlayerItems.ListItems;
    std::set<std::pair<int, int>> kinds;
    std::set<std::string> ids;
    for (const auto& item : items) {
        EXPECT_TRUE(ids.insert(item.Id).second) << item.Id;
        EXPECT_FALSE(item.Name.empty()) << item.Id;
        EXPECT_FALSE(item.Description.empty()) << item.Id;
        EXPECT_FALSE(item.Logo.empty()) << item.Id;
        // Like the conditions, these enums are checked as integers, here against their highest
        // accepted value.
        EXPECT_LE(static_cast<int>(item.Type), static_cast<int>(Type::Glove)) << item.Id;
        EXPECT_LE(static_cast<int>(item.Rarity), static_cast<int>(Rarity::Brilmont)) << item.Id;
        EXPECT_LE(static_cast<int>(item.Collection), 9) << item.Id;
        // Only the sum has to be positive, so an item may leave some ratings without a bonus but
        // must improve the player overall.
        const int bonuses =
            item.Stat1Bonus + item.Stat2Bonus + item.Stat3Bonus + item.Stat4Bonus + item.Stat5Bonus;
        EXPECT_GT(bonuses, 0) << item.Id;
        EXPECT_GE(item.FansBonus, 0) << item.Id;
        kinds.insert({static_cast<int>(item.Type), static_cast<int>(item.Rarity)});
        EXPECT_EQ(Catalogue().MyPlayerItems.GetItemById(item.Id), &item);
    }
    // The set keeps each pair of type and rarity once, so a second item of the same pair does not
    // help. All 20 combinations must be present.
    EXPECT_EQ(kinds.size(), 4u * 5u) << "every type in every rarity";
}

TEST_F(MyPlayerCatalogueTest, SponsorsHaveBatterAndPitcherTiersAndTheirOwnEvents) {
    const auto& c = Catalogue();
    ASSERT_GE(c.ListSponsors.size(), 2u);
    for (const auto& sponsor : c.ListSponsors) {
        EXPECT_FALSE(sponsor.Name.empty()) << sponsor.Id;
        EXPECT_FALSE(sponsor.Description.empty()) << sponsor.Id;
        EXPECT_FALSE(sponsor.RewardsHint.empty()) << sponsor.Id;
        EXPECT_FALSE(sponsor.AlternateRewardsHint.empty()) << sponsor.Id;
        // The label must show the number the player has to reach: with a value of 25, the text has
        // to contain "25".
        EXPECT_NE(
            sponsor.GetUnlockConditionCompleteLabel().find(std::to_string(sponsor.UnlockConditionValue)),
            std::string::npos)
            << sponsor.Id;
        EXPECT_TRUE(InRange(sponsor.UnlockCondition)) << sponsor.Id;
        // A sponsor may bring no friend, but an id that is given must lead to an entry in the
        // friends list.
        EXPECT_TRUE(sponsor.SigningNewFriendId.empty() || c.GetFriendById(sponsor.SigningNewFriendId))
            << sponsor.Id;
        // Batters and pitchers have separate reward lists, and each must hold exactly three tiers.
        for (const bool isPitcher : {false, true}) {
            const auto& rewards = sponsor.GetListRewards(isPitcher);
            EXPECT_EQ(rewards.size(), 3u) << sponsor.Id << (isPitcher ? " pitcher" : " batter");
            for (const auto& reward : rewards) {
                EXPECT_TRUE(InRange(reward.UnlockCondition)) << sponsor.Id;
                EXPECT_GT(reward.FranchisePointsReward, 0) << sponsor.Id;
            }
        }
        EXPECT_FALSE(sponsor.ListRandomEvents.empty()) << sponsor.Id;
        EXPECT_EQ(c.GetSponsorById(sponsor.Id), &sponsor);
    }
}

TEST_F(MyPlayerCatalogueTest, CareerEventsHaveTextsAndAnswers) {
    const auto& c = Catalogue();
    // The pointers refer to entries of the shared catalogue, so they stay valid for the whole
    // test.
    std::vector<const RandomEvent*> events;
    for (const auto& event : c.GenericRandomEvents.ListEvents)
        events.push_back(&event);
    // Counted before the sponsors' events join the list, so the generic ones must reach the
    // minimum on their own.
    EXPECT_GE(events.size(), VARIANTS);
    for (const auto& sponsor : c.ListSponsors)
        for (const auto& event : sponsor.ListRandomEvents)
            events.push_back(&event);
    // One set covers generic and sponsor events, so an id may not repeat between two sponsors or
    // between a sponsor and the generic list.
    std::set<std::string> ids;
    for (const auto* event : events) {
        EXPECT_TRUE(ids.insert(event->Id).second) << event->Id;
        EXPECT_FALSE(event->Title.empty()) << event->Id;
        EXPECT_FALSE(event->Text.empty()) << event->Id;
        // Without this check an event with no answers would pass, because the loop over its
        // choices would simply not run.
        ASSERT_FALSE(event->ListChoices.empty()) << event->Id;
        for (const auto& choice : event->ListChoices) {
            EXPECT_FALSE(choice.Text.empty()) << event->Id;
            EXPECT_FALSE(choice.Consequence.empty()) << event->Id;
        }
    }
}

TEST_F(MyPlayerCatalogueTest, PowersFriendsFansAndCarsAreComplete) {
    const auto& c = Catalogue();
    EXPECT_GE(c.ListPowers.size(), VARIANTS);
    for (const auto& power : c.ListPowers) {
        EXPECT_FALSE(power.Name.empty()) << power.Id;
        // A power needs at least two levels, otherwise there would be nothing to raise.
        EXPECT_GT(power.MaxLevel, 1) << power.Id;
        EXPECT_GT(power.TrainingPerLevel, 0) << power.Id;
    }
    EXPECT_GE(c.ListFriends.size(), VARIANTS);
    for (const auto& friendEntry : c.ListFriends) {
        EXPECT_FALSE(friendEntry.Name.empty()) << friendEntry.Id;
        EXPECT_FALSE(friendEntry.Subtitle.empty()) << friendEntry.Id;
        EXPECT_FALSE(friendEntry.BecomeFriendMessage.empty()) << friendEntry.Id;
        // Friends' pictures must lie under the default folder; a bare file name fails.
        EXPECT_TRUE(friendEntry.Avatar.starts_with("default/")) << friendEntry.Id;
    }
    EXPECT_GE(c.ListFamousFans.size(), VARIANTS);
    for (const auto& fan : c.ListFamousFans) {
        EXPECT_FALSE(fan.GetCompleteName().empty()) << fan.Id;
        EXPECT_FALSE(fan.Bio.empty()) << fan.Id;
    }
    EXPECT_GE(c.ListCars.size(), VARIANTS);
    for (const auto& car : c.ListCars) {
        EXPECT_FALSE(car.Name.empty()) << car.Id;
        // The search is case-sensitive, so the text must contain PLAYER in capitals.
        EXPECT_NE(car.PersonaText.find("PLAYER"), std::string::npos) << car.Id;
        EXPECT_GT(car.FranchisePointsPrice, 0) << car.Id;
    }
}

TEST_F(MyPlayerCatalogueTest, EveryTextListHasFiveVariants) {
    const auto& c = Catalogue();
    // The lists are named by hand, so a text list added to the metadata is checked only once it is
    // entered here. Pointers avoid copying the texts.
    const std::pair<const char*, const std::vector<std::string>*> lists[] = {
        {"ListAskForTradeLowApproval", &c.ListAskForTradeLowApproval},
        {"ListAskForTradeAverageApproval", &c.ListAskForTradeAverageApproval},
        {"ListAskForTradeHighApproval", &c.ListAskForTradeHighApproval},
        {"ListNewFriendGenericMessages", &c.ListNewFriendGenericMessages},
        {"ListPostGameFriendMessages", &c.ListPostGameFriendMessages},
        {"ListConvincingTeammatesMessages", &c.ListConvincingTeammatesMessages},
        {"ListConvincingOpponentMessages", &c.ListConvincingOpponentMessages},
        {"ListNewTeamWelcomeMessages", &c.ListNewTeamWelcomeMessages},
        {"RivalCoachChampionMessages", &c.RivalCoachChampionMessages},
        {"RivalChampionMessages", &c.RivalChampionMessages},
        {"RivalSeasonEndMessages", &c.RivalSeasonEndMessages},
        {"ListFamousFanUnlockMessages", &c.ListFamousFanUnlockMessages},
    };
    for (const auto& [name, list] : lists) {
        EXPECT_GE(list->size(), VARIANTS) << name;
        // A set drops repeated texts, so five entries with one duplicate give 4 against 5 and
        // fail. Without this, copies could make up the minimum number of variants.
        EXPECT_EQ(std::set<std::string>(list->begin(), list->end()).size(), list->size()) << name;
        for (const auto& text : *list)
            EXPECT_FALSE(text.empty()) << name;
    }
}

} // namespace
} // namespace xb
