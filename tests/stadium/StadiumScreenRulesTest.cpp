// The rules behind the ballpark's screens: typed names, what the shop lists
// show and refuse, the event booking steps, the league rankings and jersey
// sales, the retired numbers and the report's extension card.

#include "StadiumFixture.h"
#include "model/JsonConverter.h"
#include "model/Resources.h"
#include "model/Strings.h"
#include "sports/baseball/BaseballTeam.h"
#include "stadium/RetiredNumberRules.h"
#include "stadium/StadiumEventBooking.h"
#include "stadium/StadiumExtensionCard.h"
#include "stadium/StadiumRankingRules.h"
#include "stadium/StadiumShopRules.h"
#include "stadium/StadiumTypedName.h"
#include "support/TestEnvironment.h"
#include "text/ProceduralTextMetadata.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace xb {
namespace {

using Mode = StadiumShopRules::Mode;
using ShopType = StadiumShop::ShopType;

// A tag disappears whole with its brackets, while a bracket that belongs to no tag disappears
// alone. "Gate > 5 <" therefore keeps the two blanks that stood round the first sign: runs of
// blanks inside a name are not collapsed, only the ends are trimmed. The trim covers tabs and line
// ends too, and the two-byte accented letter must come through unchanged.
TEST(StadiumTypedNameTest, QuotesSlashesAndMarkupGoAndTheOuterBlanksAreTrimmed) {
    struct Case {
        const char* typed;
        const char* cleaned;
    };
    const Case cases[] = {
        {"  Harbor \"Lights\" Park  ", "Harbor Lights Park"},
        {"North/South\\Field", "NorthSouthField"},
        {"<b>Bold</b> Park", "Bold Park"},
        {"Gate > 5 <", "Gate  5"},
        {"\tPier\n", "Pier"},
        {"Caf\xC3\xA9 Field", "Caf\xC3\xA9 Field"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StadiumTypedName::Clean(c.typed), c.cleaned) << c.typed;
}

// Both limits are inclusive: 2 and 48 characters pass, 1 and 49 do not.
TEST(StadiumTypedNameTest, NamesNeedTwoToFortyEightCharactersCountedAsTheyRead) {
    EXPECT_FALSE(StadiumTypedName::IsValid("A"));
    EXPECT_TRUE(StadiumTypedName::IsValid("Al"));
    EXPECT_TRUE(StadiumTypedName::IsValid(std::string(48, 'x')));
    EXPECT_FALSE(StadiumTypedName::IsValid(std::string(49, 'x')));
    // 48 accented letters are 96 bytes but 48 characters.
    std::string accented;
    // The escape is one UTF-8 letter made of two bytes, so a check on the string's size() would
    // refuse this name.
    for (int i = 0; i < 48; ++i)
        accented += "\xC3\xA9";
    EXPECT_TRUE(StadiumTypedName::IsValid(accented));
    // Capping never splits a character.
    EXPECT_EQ(StadiumTypedName::Capped(accented + "\xC3\xA9"), accented);
    // Capping a name of 60 leaves the longest one that IsValid still accepts.
    EXPECT_EQ(StadiumTypedName::Capped(std::string(60, 'y')), std::string(48, 'y'));
}

// A catalogue with room to fill a size-0 park: 30 food shops of level 0, two
// of level 1 that need size 1, and ten decorations, one of which needs size 1.
class ShopRulesTest : public test::StadiumCatalogueTest {
protected:
    // Edits in place the catalogue that the base constructor has already handed to the engine, so
    // InitStadiumData is not called again. The base destructor puts the previous catalogue back.
    ShopRulesTest() {
        catalogue->ListShops.clear();
        const auto add = [this](int id, ShopType type, int level, int sizeRequired) {
            StadiumShop shop;
            shop.Id = id;
            shop.Type = type;
            shop.Level = level;
            shop.SizeRequired = sizeRequired;
            catalogue->ListShops.push_back(shop);
        };
        for (int id = 1; id <= 30; ++id)
            add(id, ShopType::TYPE_FOOD, 0, -1);
        add(31, ShopType::TYPE_MEMORABILIA, 1, 1);
        add(32, ShopType::TYPE_FOOD, 1, 1);
        // Only id 50 asks for size 1, which leaves nine decorations on offer in a size-0 park.
        for (int id = 41; id <= 50; ++id)
            add(id, ShopType::TYPE_DECORATIONS, 0, id == 50 ? 1 : 0);
        // A shop's level is the index of its generator, so the order of this list matters. The
        // next price is the initial cost times the coefficient raised to the number already built:
        // level 0 stays at 10 because its coefficient is 1, while level 1 goes 50, 100, 200.
        IdleGenerator level0;
        level0.initialCost = 10;
        level0.coefficient = 1;
        IdleGenerator level1;
        level1.initialCost = 50;
        level1.coefficient = 2;
        catalogue->ListGenerators = {level0, level1};
        // Decorations have one generator of their own, whatever their level: 20, 40, 80 and so on.
        catalogue->MonumentGenerator.initialCost = 20;
        catalogue->MonumentGenerator.coefficient = 2;
        // Enough for any purchase tried here, so a test meets the money refusal only after
        // lowering this itself.
        stadium.Money = 100000;
    }

    // Made anew on each call, so a test can change the stadium and ask again without keeping an
    // old rules object.
    StadiumShopRules Rules() const { return StadiumShopRules(engine, *catalogue, stadium); }
    // Builds ids 1 to count, which are level-0 food shops as long as count is at most 30. It
    // appends, so a second call without clearing the list would store the same ids twice.
    void BuildShops(int count) {
        for (int id = 1; id <= count; ++id)
            stadium.ListShops.push_back(id);
    }
    // Builds from id 41 upwards, at most ten. Decorations share ListShops with the real shops,
    // which is why the rules have to tell them apart by type.
    void BuildDecorations(int count) {
        for (int id = 41; id < 41 + count; ++id)
            stadium.ListShops.push_back(id);
    }
    // The id must be in the catalogue, 1 to 32 or 41 to 50, because the search result is
    // dereferenced without a check. The reference points into the catalogue's vector and lasts
    // only while that vector is not changed.
    const StadiumShop& Shop(int id) const {
        return *std::find_if(catalogue->ListShops.begin(), catalogue->ListShops.end(),
                             [id](const StadiumShop& shop) { return shop.Id == id; });
    }
    // Reduces a list to its ids, so that order and content can be compared in one step.
    static std::vector<int> Ids(const std::vector<StadiumShop>& shops) {
        std::vector<int> ids;
        for (const auto& shop : shops)
            ids.push_back(shop.Id);
        return ids;
    }

    Stadium stadium{"home", "Harbor Park"};
};

TEST_F(ShopRulesTest, ListsFollowTheSizeAndSortByLevelWithCatalogueOrderOnTies) {
    EXPECT_EQ(Rules().ListFor(Mode::Shops).size(), 30u) << "a size-0 park lists no shop that needs size 1";
    EXPECT_EQ(Rules().ListFor(Mode::Decorations).size(), 9u);
    EXPECT_TRUE(Rules().ListFor(Mode::Visiting).empty());

    // At size 1 all 32 shops fit the park. Two of them are built, so 30 remain on offer, the same
    // count as before but with 32 in and 3 out.
    stadium.Size = 1;
    stadium.ListShops = {3, 31};
    const auto shops = Ids(Rules().ListFor(Mode::Shops));
    // An assertion, not an expectation: the indexing below needs the entries to exist.
    ASSERT_EQ(shops.size(), 30u);
    EXPECT_EQ(shops[0], 32) << "the higher level first";
    EXPECT_EQ(shops[1], 1);
    EXPECT_EQ(shops[2], 2);
    EXPECT_EQ(shops[3], 4) << "built shops are not offered again";
    // The visiting list is the reverse selection, built shops only, and follows the same sort: 31
    // has level 1 and comes before 3 although it was built later.
    EXPECT_EQ(Ids(Rules().ListFor(Mode::Visiting)), (std::vector<int>{31, 3}));
}

// Two decorations built make the next one 20 x 2 x 2 = 80, also for id 50 with its larger size
// requirement. The memorabilia shop 31 raises the price of the food shop 32 to 50 x 2 = 100, so
// shops are counted by level and not by type. No level-0 shop is built, which leaves 10.
TEST_F(ShopRulesTest, EveryDecorationCostsTheSameAndShopsCostTheirLevel) {
    BuildDecorations(2);
    stadium.ListShops.push_back(31);
    stadium.Size = 1;
    const auto rules = Rules();
    EXPECT_DOUBLE_EQ(rules.PriceOf(Shop(43)), 80);
    EXPECT_DOUBLE_EQ(rules.PriceOf(Shop(50)), 80);
    EXPECT_DOUBLE_EQ(rules.PriceOf(Shop(32)), 100) << "one level-1 shop is built";
    EXPECT_DOUBLE_EQ(rules.PriceOf(Shop(5)), 10);
}

// ListShops holds 14 ids here, yet only the 10 real shops count against the limit of 10. With no
// extra spot bought so far, the list still offers one to unlock, and the refusal is the one about
// the shop limit.
TEST_F(ShopRulesTest, TenShopsOnASizeZeroParkFillItAndDecorationsNeverCount) {
    BuildShops(10);
    BuildDecorations(4);
    const auto rules = Rules();
    EXPECT_EQ(rules.BuiltShopsCount(), 10);
    EXPECT_EQ(stadium.GetMaxShopsCount(), 10);
    EXPECT_TRUE(rules.ShowsUnlockSpot());
    EXPECT_EQ(rules.NewShopRefusal(false), "stadium_max_shops_error");
    EXPECT_EQ(rules.PurchaseRefusal(Shop(11)), "stadium_max_shops_error");
    // The fifth decoration costs 20 x 2^4 = 320, well within the money, so an empty answer, which
    // means no refusal, depends on the limit alone.
    EXPECT_EQ(rules.PurchaseRefusal(Shop(45)), "") << "decorations are bought beyond the shop limit";
    EXPECT_EQ(rules.NewDecorationRefusal(false), "");
}

TEST_F(ShopRulesTest, AllSpotsBoughtAndFilledAnswerWithTheSpotsError) {
    // The 5 bought spots add to the 10 that size 0 gives, so 15 shops fill the park. Nothing is
    // left to unlock, and the refusal changes its key to say so.
    stadium.UnlockedShopsSpots = 5;
    BuildShops(15);
    const auto rules = Rules();
    EXPECT_FALSE(rules.ShowsUnlockSpot());
    EXPECT_EQ(rules.NewShopRefusal(false), "stadium_max_spots_error");
}

TEST_F(ShopRulesTest, RefusalsComeInTheirOrder) {
    // The argument tells whether a game is in progress. Nothing else stands in the way at this
    // point, so the answer comes from that flag alone.
    EXPECT_EQ(Rules().NewShopRefusal(true), "stadium_error_game_progress");
    EXPECT_EQ(Rules().NewDecorationRefusal(true), "stadium_error_game_progress");
    EXPECT_EQ(Rules().NewShopRefusal(false), "");
    stadium.Money = 10;
    EXPECT_EQ(Rules().PurchaseRefusal(Shop(1)), "") << "money equal to the price buys";
    stadium.Money = 9.99;
    EXPECT_EQ(Rules().PurchaseRefusal(Shop(1)), "stadium_new_shop_error_money");
    // Money is still 9.99, so both the money and the building refusal apply to this purchase. The
    // building one has to win, which fixes the order of the two checks.
    stadium.IsBuilding = true;
    EXPECT_EQ(Rules().PurchaseRefusal(Shop(1)), "stadium_shop_already_building");
    EXPECT_EQ(Rules().NewShopRefusal(false), "stadium_shop_already_building");
    EXPECT_EQ(Rules().NewDecorationRefusal(false), "stadium_shop_already_building");
}

// The counts exclude the item being bought: with 3 decorations standing, the purchase makes the
// fourth and unlocks. The smaller achievement is returned again together with the larger one, so
// the thresholds mean "at least", and a caller may get an achievement it has seen before. Shops
// and decorations are counted apart: 4 shops and 9 decorations unlock nothing for a new shop.
TEST_F(ShopRulesTest, AchievementsCountWhatWasBuiltBeforeThePurchase) {
    struct Case {
        int shopsBuilt;
        int decorationsBuilt;
        int buying;
        std::vector<int> unlocked;
    };
    const Case cases[] = {
        {0, 3, 45, {StadiumShopRules::ACHIEVEMENT_FOUR_DECORATIONS}},
        {0, 2, 45, {}},
        {0,
         7,
         49,
         {StadiumShopRules::ACHIEVEMENT_FOUR_DECORATIONS, StadiumShopRules::ACHIEVEMENT_MANY_DECORATIONS}},
        {5, 0, 6, {StadiumShopRules::ACHIEVEMENT_SIX_SHOPS}},
        {4, 9, 6, {}},
        {25, 0, 26, {StadiumShopRules::ACHIEVEMENT_SIX_SHOPS, StadiumShopRules::ACHIEVEMENT_MANY_SHOPS}},
    };
    for (const Case& c : cases) {
        // The build helpers append, so the previous row's park has to go first.
        stadium.ListShops.clear();
        BuildShops(c.shopsBuilt);
        BuildDecorations(c.decorationsBuilt);
        EXPECT_EQ(Rules().AchievementsOfPurchase(Shop(c.buying)), c.unlocked)
            << c.shopsBuilt << " shops, " << c.decorationsBuilt << " decorations";
    }
}

TEST(StadiumEventBookingTest, AttractionNamesComeFromTheUserOrTheEventsKind) {
    // Each word list has a single entry, which makes the random draw predictable. A film title
    // joins one entry of each of its two lists with a blank.
    ProceduralTextMetadata metadata;
    metadata.ListBands.ListWords = {"The Rain Delays"};
    metadata.ListComplexMovies.Type = ProceduralTextSample::TWO_WORDS;
    metadata.ListComplexMovies.ListWords = {"Return of the"};
    metadata.ListComplexMovies.ListSecondWords = {"Lighthouse"};
    StadiumEvent event;
    event.Name = "Player Meet and Greet";

    event.type = StadiumEvent::EventType::TYPE_CONCERT;
    EXPECT_EQ(StadiumEventBooking::AttractionName(event, "", {}, &metadata), "The Rain Delays");
    // A name typed by the user is cleaned like any other typed name before it is used.
    EXPECT_EQ(StadiumEventBooking::AttractionName(event, "  <i>Neon</i> \"Owls\" ", {}, &metadata),
              "Neon Owls");
    event.type = StadiumEvent::EventType::TYPE_MOVIE;
    // A lone blank cleans to nothing, so it counts as no name and the draw takes over.
    EXPECT_EQ(StadiumEventBooking::AttractionName(event, " ", {}, &metadata), "Return of the Lighthouse");
    event.type = StadiumEvent::EventType::TYPE_PLAYER_PROMO;
    // The name from the player list leads the attraction's name, which is not the event's full
    // name here.
    EXPECT_EQ(StadiumEventBooking::AttractionName(event, "", {"Rico Vance"}, &metadata), "Rico Vance Player");
    event.type = StadiumEvent::EventType::TYPE_PROMO;
    EXPECT_EQ(StadiumEventBooking::AttractionName(event, "Ignored", {}, &metadata), "Player Meet and Greet")
        << "a promotion keeps its own name";
}

// The packaged lists an unnamed concert or film draws from.
TEST(StadiumEventBookingTest, TheShippedBandAndFilmListsOfferVariety) {
    // The root has to be set before the read, because the metadata is loaded by its resource path.
    Resources::SetRoot(test::AssetsDir());
    const auto metadata =
        JsonConverter::FromResFile<ProceduralTextMetadata>(ProceduralTextMetadata::RESOURCE_PATH);
    EXPECT_GE(metadata.ListBands.ListWords.size(), 5u);
    EXPECT_EQ(metadata.ListComplexMovies.Type, ProceduralTextSample::TWO_WORDS);
    // Five entries in each of the two lists already give 25 different film titles.
    EXPECT_GE(metadata.ListComplexMovies.ListWords.size(), 5u);
    EXPECT_GE(metadata.ListComplexMovies.ListSecondWords.size(), 5u);
}

// The second argument is the number of foods on the menu. With 3 the audience step leads to the
// food question, with 2 it jumps straight to the ending. After the ending comes STEPS, a value
// past the last step that tells the caller the booking is complete.
TEST(StadiumEventBookingTest, TheFoodQuestionNeedsThreeFoodsOnTheMenu) {
    EXPECT_EQ(StadiumEventBooking::NextStep(StadiumEventBooking::STEP_AUDIENCE, 3),
              StadiumEventBooking::STEP_FOOD);
    EXPECT_EQ(StadiumEventBooking::NextStep(StadiumEventBooking::STEP_AUDIENCE, 2),
              StadiumEventBooking::STEP_ENDING);
    EXPECT_EQ(StadiumEventBooking::NextStep(StadiumEventBooking::STEP_FOOD, 3),
              StadiumEventBooking::STEP_ENDING);
    EXPECT_EQ(StadiumEventBooking::NextStep(StadiumEventBooking::STEP_ENDING, 0), StadiumEventBooking::STEPS);
}

class RankingRulesTest : public test::StadiumCatalogueTest {
protected:
    // Appends to the list, so the order of the Add calls is the store order on which ties depend.
    // The returned pointer is the stored stadium itself, and a test can still set more fields
    // through it.
    std::shared_ptr<Stadium> Add(const std::string& teamId, std::vector<int> attendances, int foodPoints) {
        auto stadium = std::make_shared<Stadium>(teamId, teamId + " Park");
        stadium->ListSeasonAttendances = std::move(attendances);
        stadium->FoodFansPoints = foodPoints;
        stadiums.push_back(stadium);
        return stadium;
    }
    // Ranks the stadiums for one tab and returns only their team ids.
    std::vector<std::string> Order(int tab) const {
        std::vector<std::string> ids;
        for (const auto& stadium : StadiumRankingRules::Sort(stadiums, tab, *catalogue))
            ids.push_back(stadium->TeamId);
        return ids;
    }

    IStadiumContainer::StadiumList stadiums;
};

TEST_F(RankingRulesTest, HighestFirstWithTiesInStoreOrder) {
    Add("a", {20000, 20001}, 5);
    Add("b", {30000}, 9);
    const auto user = Add("c", {20001, 20000}, 7);
    // No attendance at all has to rank as 0 and not divide by an empty list.
    Add("d", {}, 9);
    EXPECT_EQ(Order(StadiumRankingRules::ATTENDANCE), (std::vector<std::string>{"b", "a", "c", "d"}))
        << "20000.5 truncates to 20000 for a and c, which keep the store's order";
    EXPECT_EQ(Order(StadiumRankingRules::FOOD), (std::vector<std::string>{"b", "d", "c", "a"}));
    EXPECT_EQ(Order(17), (std::vector<std::string>{"a", "b", "c", "d"}))
        << "an unknown tab keeps the store's order";
    // For an unknown tab the list stays unsorted, but the stat falls back to the average
    // attendance, truncated from 20000.5.
    EXPECT_EQ(StadiumRankingRules::StatOf(*user, 17, *catalogue), 20000);
    // Places start at 1 and follow the position in the sorted list. The user's stadium has the
    // same 20000 as "a" and still gets 3, not a shared second place.
    EXPECT_EQ(StadiumRankingRules::PlaceOf(stadiums, *user, StadiumRankingRules::ATTENDANCE, *catalogue), 3);
    EXPECT_EQ(Strings::getOrdinalFor(3), "3rd");
}

TEST_F(RankingRulesTest, LeagueJerseySalesMergeInStoreOrderAndTiesKeepIt) {
    std::vector<std::shared_ptr<SportsTeam>> teams;
    const auto team = [&](const std::string& id, std::vector<std::string> playerIds) {
        auto club = std::make_shared<BaseballTeam>("Portland", "Comets", "#112233");
        // Replaces the club's own id so that it matches the stadium's TeamId, the key by which the
        // two are joined below.
        club->Id = id;
        for (const auto& playerId : playerIds) {
            auto player = std::make_shared<BaseballBatter>();
            player->Id = playerId;
            club->AddNewPlayer(player, false);
        }
        teams.push_back(club);
    };
    team("a", {"a1", "a2"});
    team("b", {"b1"});
    // "gone" has the highest sales but is in no roster, so a listing that skipped the roster check
    // would put him first.
    Add("a", {}, 0)->mapPlayerIdAndJerseySales = {{"a1", 40}, {"a2", 70}, {"gone", 500}};
    Add("b", {}, 0)->mapPlayerIdAndJerseySales = {{"b1", 40}};
    // The rules get the clubs through this lookup, which answers an id it does not know with an
    // empty pointer.
    const auto sales = StadiumRankingRules::LeagueJerseySales(stadiums, [&](const std::string& id) {
        for (const auto& candidate : teams)
            if (candidate->Id == id) return candidate;
        return std::shared_ptr<SportsTeam>();
    });
    ASSERT_EQ(sales.size(), 3u) << "a player who left his club is not listed";
    EXPECT_EQ(sales[0].first->Id, "a2");
    EXPECT_EQ(sales[1].first->Id, "a1") << "equal sales keep the merge order";
    EXPECT_EQ(sales[2].first->Id, "b1");
}

TEST(RetiredNumberRulesTest, PickerLinesNameThePlayerHisPositionAndNumber) {
    RetiredPlayer plain("p1", "Vance");
    plain.Position = "SS";
    plain.JerseyNumber = 12;
    // The literal is split because a hex escape takes in every hex digit that follows: unsplit,
    // the 12 would become part of the escape for the degree sign.
    EXPECT_EQ(RetiredNumberRules::PickerLine(plain), "Vance (SS) - N\xC2\xB0"
                                                     "12");
    // The nickname is optional, and its quotes and blank appear only when there is one.
    plain.Nickname = "Rocket";
    EXPECT_EQ(RetiredNumberRules::PickerLine(plain), "Vance \"Rocket\" (SS) - N\xC2\xB0"
                                                     "12");
}

TEST(RetiredNumberRulesTest, RefusalsComeInTheirOrder) {
    Stadium stadium("home", "Harbor Park");
    auto candidate = std::make_shared<RetiredPlayer>("p1", "Vance");
    auto honoured = std::make_shared<RetiredPlayer>("p2", "Okafor");
    honoured->IsNumberRetired = true;
    // The honoured player's number is already retired, so he is no candidate. A list with him
    // alone counts as having nobody to choose.
    const RetiredNumberRules::Players players = {honoured, candidate};
    struct Case {
        bool isCareer;
        bool inGame;
        int size;
        double money;
        bool withCandidate;
        const char* refusal;
    };
    // Each refused row fails one condition and meets the others, so its key can come from that
    // condition only. The limits are inclusive: size 2 and exactly 5000 are accepted, 4999.99 is
    // not.
    const Case cases[] = {
        {true, false, 2, 9000, true, "career_mode_feature_disabled"},
        {false, true, 2, 9000, true, "stadium_error_game_progress"},
        {false, false, 1, 10000, true, "stadium_retired_stadium_level_error"},
        {false, false, 2, 10000, false, "stadium_retired_no_retired_yet"},
        {false, false, 2, 4999.99, true, "stadium_retired_money_error"},
        {false, false, 2, 5000, true, ""},
    };
    for (const Case& c : cases) {
        stadium.Size = c.size;
        stadium.Money = c.money;
        EXPECT_EQ(
            RetiredNumberRules::Refusal(c.isCareer, c.inGame, stadium,
                                        c.withCandidate ? players : RetiredNumberRules::Players{honoured}),
            c.refusal);
    }
    // The vectors compare shared pointers, so the result must hold the very same player object and
    // not a copy.
    EXPECT_EQ(RetiredNumberRules::Candidates(players), RetiredNumberRules::Players{candidate});
}

TEST(StadiumExtensionCardTest, ThePriceReadsAsMoneyAndTheButtonNeedsFundsAndTheOffseason) {
    Stadium stadium("home", "Harbor Park");
    // One unit below the 700 that a size-0 park pays. Money is kept in thousands, which is why 700
    // reads as "700.00K" and the 1000000 of size 3 as "1000.0M".
    stadium.Money = 699;
    auto card = StadiumExtensionCard::Of(stadium, true);
    EXPECT_TRUE(card.IsShown);
    EXPECT_EQ(card.TextKey, "stadium_extension_not_enough_money");
    EXPECT_EQ(card.PriceText, "700.00K");
    EXPECT_FALSE(card.ShowsBuildButton);

    stadium.Money = 700;
    // The card is a value computed from the stadium at the time of the call, so it is asked for
    // again after each change.
    card = StadiumExtensionCard::Of(stadium, true);
    EXPECT_EQ(card.TextKey, "stadium_extension_label");
    EXPECT_TRUE(card.ShowsBuildButton);
    // The second argument says whether it is the offseason. The funds still suffice, so only the
    // label changes and the build is refused.
    card = StadiumExtensionCard::Of(stadium, false);
    EXPECT_EQ(card.TextKey, "stadium_extension_label_offseason");
    EXPECT_FALSE(StadiumExtensionCard::CanBuild(stadium, false));

    stadium.Size = 3;
    stadium.Money = 2000000;
    EXPECT_EQ(StadiumExtensionCard::Of(stadium, true).PriceText, "1000.0M");
    stadium.Size = Stadium::MAX_SIZE;
    EXPECT_FALSE(StadiumExtensionCard::Of(stadium, true).IsShown);
    EXPECT_FALSE(StadiumExtensionCard::CanBuild(stadium, true)) << "a size-4 park never grows";
}

} // namespace
} // namespace xb
