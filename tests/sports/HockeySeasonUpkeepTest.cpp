// The hockey season's upkeep around the games: a single retirement into the
// hall of fame and its save, the daily scouting try on the stored draft
// class (stored when it reveals, left as read when not), the weekly trade
// step keeping at most three offers for the user and the controller dropping
// the stale ones.

#include "model/TradeOffer.h"
#include "sports/HockeySlot.h"
#include "sports/hockey/HockeyDataContainer.h"
#include "sports/hockey/HockeyDayEngines.h"
#include "sports/hockey/HockeyDraftClass.h"
#include "sports/hockey/HockeySeason.h"
#include "sports/hockey/HockeySeasonEvents.h"
#include "state/VornEngine.h"
#include "support/RecordFingerprint.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace xb {
namespace {

// Builds eight generated clubs with the fixed Ids "t0" to "t7", so the tests can name a club by
// its index or its Id. The base class has set the saver and the seed before any member here is
// built, so the rosters drawn in the constructor body are the same on each run.
class HockeySeasonUpkeepTest : public test::HockeySlot {
protected:
    HockeySeasonUpkeepTest() : HockeySlot(111) {
        for (int i = 0; i < 8; ++i) {
            auto team = std::make_shared<HockeyTeam>("City" + std::to_string(i), "Club", "#101010");
            team->Id = "t" + std::to_string(i);
            team->SetTeamMoney(1000);
            team->GenerateTeam(hub.GetListLastNames(), nullptr);
            season->AddNewTeam(team);
        }
        store->DataSaver = saver;
    }
    // Runs before the base destructor. Pending writes must finish while the season store still has
    // its saver; the store is a singleton, so its season and saver would otherwise carry over into
    // the next test.
    ~HockeySeasonUpkeepTest() override {
        saver->WaitForPendingSaves();
        store->RestartGame();
        store->DataSaver.reset();
    }

    HockeyTeam& Team(int i) { return *season->ListTeams[static_cast<std::size_t>(i)]; }
    // Takes the first match in roster order, not the best one, and returns null when the club has
    // nobody at that position. The callers dereference the result without a check, so they rely on
    // the generated roster having that position filled.
    std::shared_ptr<HockeyPlayer> First(HockeyTeam& team, int position) {
        for (const auto& player : team.ListPlayers)
            if (player->PreferedPosition == position) return player;
        return nullptr;
    }

    std::shared_ptr<HockeySeason> season = std::make_shared<HockeySeason>();
    // A reference to the singleton's own pointer: what a test sets through it outlives the test
    // until the destructor resets it.
    const std::shared_ptr<HockeyDataContainer>& store = HockeyDataContainer::Instance();
};

TEST_F(HockeySeasonUpkeepTest, ARetiredLegendEntersTheHallOfFameAndTheSavedSeasonKeepsHim) {
    auto& team = Team(1);
    const auto legend = First(team, HockeyPlayer::POSITION_CENTER);
    legend->UniqueId = "legend-1";
    // Hands the season to the store. The later asynchronous save names no season, so it writes
    // this one, including the retirement made in between.
    store->SaveSeason(season, false);
    ASSERT_TRUE(season->RetirePlayer(team, Team(0), legend, nullptr));
    EXPECT_FALSE(team.GetHockeyPlayerById(legend->Id));

    // His club's second goalie cannot leave: the match needs two.
    const auto goalie = First(team, HockeyPlayer::POSITION_GOALIE);
    EXPECT_FALSE(season->RetirePlayer(team, Team(0), goalie, nullptr));
    EXPECT_TRUE(team.GetHockeyPlayerById(goalie->Id));

    // Both waits are needed before loading: get() ends the asynchronous save, and the saver may
    // still have writes queued.
    store->SaveSeasonAsync(false).get();
    saver->WaitForPendingSaves();
    // Loading builds a separate season from what was saved, which is why the checks below compare
    // Ids and not pointers.
    const auto stored = saver->Load<HockeySeason>(HockeyDataContainer::PREFS_SEASON);
    ASSERT_TRUE(stored);
    // The hall of fame is keyed by the Id of the club he retired from, here "t1", and not by the
    // other club passed to RetirePlayer.
    ASSERT_EQ(stored->MapHallOfFame.count("t1"), 1u);
    ASSERT_EQ(stored->MapHallOfFame.at("t1").size(), 1u);
    EXPECT_EQ(stored->MapHallOfFame.at("t1").front()->Id, legend->Id);
    EXPECT_FALSE(stored->getTeamById("t1")->GetHockeyPlayerById(legend->Id));
}

TEST_F(HockeySeasonUpkeepTest, TheDailyScoutingTryRevealsAWatchedProspectAndStoresTheClass) {
    season->manageDraftClass(&Team(0), nullptr);
    EXPECT_FALSE(hub.GetDraftClass<HockeyDraftClass>()) << "no class, nothing stored";

    auto draftClass = std::make_shared<HockeyDraftClass>();
    auto prospect = std::make_shared<HockeyPlayer>();
    prospect->Id = "prospect";
    draftClass->ListPlayers = {prospect};
    // Watching is recorded by player Id, not by pointer, so it survives the class being saved and
    // read back.
    draftClass->listFavoritePlayers = {prospect->Id};
    hub.SaveDraftClass(draftClass);
    // A single try may reveal nobody, so the test makes forty of them with a fixed seed. The exact
    // list compared below also shows that the tries after the reveal do not enter him a second
    // time.
    for (int day = 0; day < 40; ++day) season->manageDraftClass(&Team(0), nullptr);
    const auto stored = hub.GetDraftClass<HockeyDraftClass>();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->listRevealedPlayers, std::vector<std::string>{"prospect"});
}

TEST_F(HockeySeasonUpkeepTest, ADayThatRevealsNobodyLeavesTheStoredClassAsItWas) {
    auto draftClass = std::make_shared<HockeyDraftClass>();
    draftClass->GeneratePlayers();
    // These references point into players owned by the class, so they stay valid only while
    // ListPlayers is left alone, as it is here.
    const auto& scouted = draftClass->ListPlayers[3]->Id;
    const auto& titled = draftClass->ListPlayers[7]->Id;
    draftClass->listRevealedPlayers = {scouted};
    draftClass->MapPlayerIdAndTitles[titled] = DraftClass::TITLE_ALL_STAR;
    struct Case {
        const char* name;
        std::vector<std::string> favourites;
    };
    // Two different ways to have nobody left to reveal: an empty watch list, and a watch list
    // whose only entry is already in listRevealedPlayers.
    for (const auto& [name, favourites] :
         {Case{"nobody watched", {}}, Case{"every watched one revealed", {scouted}}}) {
        SCOPED_TRACE(name);
        draftClass->listFavoritePlayers = favourites;
        hub.SaveDraftClass(draftClass);
        test::RecordFingerprint before;
        // The fingerprint is taken from the class read back through the hub, not from the one
        // built above, so both sides of the comparison have been through the same save and read.
        before.Add(*hub.GetDraftClass<HockeyDraftClass>());
        for (int day = 0; day < 5; ++day)
            season->manageDraftClass(&Team(0), nullptr);
        const auto stored = hub.GetDraftClass<HockeyDraftClass>();
        ASSERT_TRUE(stored);
        test::RecordFingerprint after;
        after.Add(*stored);
        EXPECT_EQ(after.Value(), before.Value());
        EXPECT_EQ(stored->ListPlayers.size(), static_cast<std::size_t>(HockeyDraftClass::PLAYERS_COUNT));
    }
}

TEST_F(HockeySeasonUpkeepTest, TheWeeklyTradeStepKeepsAtMostThreeOffersForTheUser) {
    // Every computer club short of left wings looks for one, from the user first.
    for (int i = 1; i < 8; ++i)
        for (int removed = 0; removed < 3; ++removed) {
            // The Id is copied into a string because removing the player may destroy him, and a
            // reference to his Id would then dangle.
            const std::string id = First(Team(i), HockeyPlayer::POSITION_LEFT_WING)->Id;
            Team(i).RemovePlayerById(id);
        }
    HockeySeasonEvents events;
    // Trade offers are made only at this interval, so the day is set to one on which the step is
    // due.
    season->CurrentDay = HockeySeason::TRADE_OFFERS_EVERY_DAYS;
    season->GenerateTradeOffers({.userTeamId = "t0", .events = &events});
    const auto kept = hub.getListTradeOffers();
    // Checked before the limit and the loop, because an empty list would pass both of them without
    // proving anything.
    EXPECT_FALSE(kept.empty());
    EXPECT_LE(kept.size(), static_cast<std::size_t>(HockeySeason::MAX_KEPT_TRADE_OFFERS));
    for (const auto& offer : kept) EXPECT_EQ(offer->secondTeamId, "t0");
}

TEST_F(HockeySeasonUpkeepTest, TheControllerDropsAndStoresTheStaleOffersOfAHockeySave) {
    // The base destructor sets the type back to Baseball, so the change does not reach other
    // tests.
    hub.Type = GameType::Hockey;
    const auto& given = Team(1).ListPlayers.front();
    const auto& wanted = Team(0).ListPlayers.front();
    const auto kept = std::make_shared<TradeOffer>("t1", "t0", std::vector<std::string>{given->Id},
                                                   std::vector<std::string>{wanted->Id}, false, false);
    // Differs from the kept offer only in the player given: no player of "t1" has the Id
    // "retired", so the offer can no longer be carried out.
    const auto stale = std::make_shared<TradeOffer>("t1", "t0", std::vector<std::string>{"retired"},
                                                    std::vector<std::string>{wanted->Id}, false, false);
    std::vector<std::shared_ptr<TradeOffer>> offers{stale, kept};
    hub.saveTradeOffers(offers);
    // Shortens the caller's vector in place and also writes the result to the hub; the first size
    // check covers the vector and the second one the stored list.
    VornEngine::CleanTradeOffers(*season, offers);
    ASSERT_EQ(offers.size(), 1u);
    const auto stored = hub.getListTradeOffers();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored.front()->id, kept->id);
}

} // namespace
} // namespace xb
