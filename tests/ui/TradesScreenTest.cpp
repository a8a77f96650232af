// Trades through the screens of a real career: the builder opened by its
// route with a player, sides filled through the lineup picker, a refusal and
// an acceptance, undos that always hold, the trade applied and logged; a
// computer club's offer answered from the inbox; the team picker's orders
// and its awaited answer; and the history after a reload.
#include "ui/franchise/TradesScreen.h"

#include "model/TradeOffer.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballGame.h"
#include "sports/baseball/BaseballTrader.h"
#include "sports/baseball/TradeNegotiation.h"
#include "state/DataContainer.h"
#include "text/IPersonaEngine.h"
#include "text/IPostmanEngine.h"
#include "text/PostmanMessage.h"
#include "ui/HubCareer.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/TranslationService.h"
#include "ui/franchise/TeamPickerPopup.h"
#include "ui/franchise/TradesListScreen.h"
#include "ui/franchise/TransactionCell.h"
#include "ui/franchise/TransactionsScreen.h"
#include "ui/player/LineupScreen.h"

#include <QQuickItem>
#include <algorithm>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;
using test::TrString;

// A player without a contract counts as tradeable; only an injury or a contract marked
// international or scrub rules him out.
bool IsTradeable(const SportsPlayer& player) {
    const auto& contract = player.CurrentContract;
    return !player.IsInjured() && !(contract && (contract->isInternational || contract->IsScrubContract));
}

// The tradeable batter of the club with the best (or the worst) rating.
std::shared_ptr<BaseballBatter> Batter(const BaseballTeam& team, bool best) {
    // Stays null when the club has no tradeable batter, and the callers use the result without
    // checking it. The comparisons are strict, so among equal ratings the first in roster order
    // wins and repeated calls on an unchanged roster give the same player.
    std::shared_ptr<BaseballBatter> found;
    for (const auto& batter : team.listBatters) {
        if (!IsTradeable(*batter)) continue;
        if (!found || (best ? batter->GetPlayerRating() > found->GetPlayerRating()
                            : batter->GetPlayerRating() < found->GetPlayerRating()))
            found = batter;
    }
    return found;
}

// Looks the player up by id rather than by pointer, so it also works on a season read back from
// disk, where the same player is another object.
bool IsOn(const BaseballTeam& team, const SportsPlayer& player) {
    return team.getPlayerById(player.Id) != nullptr;
}

// Each test gets its own career with rich clubs and no saved offers. The helpers drive the screen
// by clicks and simulated time, and they wait for the scoring of a trade before handing back
// control.
class TradesScreenTest : public ::testing::Test {
protected:
    // The career member is built before this body runs, so its teams are already there. A test
    // that needs a poor club has to lower its money again afterwards.
    TradesScreenTest() {
        // Money never stands in the way of these trades.
        for (const auto& team : career.season->ListTeams)
            team->SetTeamMoney(team->currentPayroll() + 200);
        DataContainer::Instance().saveTradeOffers({});
    }

    // The index is not checked; it must lie within the season's list of teams.
    BaseballTeam& Club(int index) const { return *career.season->ListTeams[static_cast<std::size_t>(index)]; }

    // Returns null when another screen ends up on top, for instance after a refusal to open, so
    // callers assert the result before using it.
    TradesScreen* OpenTrades(HubScene& scene, std::shared_ptr<INavigationArgs> args) {
        scene.stack.screens->LoadScreen("Clubhouse/TradesScreen", std::move(args), false);
        scene.Advance(400);
        auto* trades = qobject_cast<TradesScreen*>(scene.Top());
        if (trades) Scored(scene, trades);
        return trades;
    }

    // The verdict is worked out over time, not at the click. Reading Feedback() after a change of
    // either side without this wait could give the verdict of the previous trade.
    void Scored(HubScene& scene, TradesScreen* trades) {
        scene.RunUntil([&] { return !trades->IsScoring(); });
        scene.Advance(50);
    }

    // Adds the player through the side's add button and the lineup picker.
    void PickThroughLineup(HubScene& scene, TradesScreen* trades, const char* addButton,
                           const std::shared_ptr<BaseballPlayer>& player) {
        // The assertions in this helper leave only the helper, not the test that called it, so a
        // failed pick also shows up later as a side that lacks the player.
        scene.Click(addButton);
        scene.Advance(400);
        auto* lineup = qobject_cast<LineupScreen*>(scene.Top());
        ASSERT_TRUE(lineup) << addButton << " opens the lineup picker";
        // The rows are named by their place in the model, so the player is first looked up there
        // by pointer. Only the batters are searched: a pitcher would leave -1 and stop at the
        // assertion below.
        int index = -1;
        for (int i = 0; i < lineup->BattersModel().Count(); ++i)
            if (lineup->BattersModel().Player(i) == player) index = i;
        ASSERT_GE(index, 0);
        // A row far down the list may not exist as an item until it is scrolled near, hence the
        // scroll and then the wait for the item before the click.
        test::BringRowIntoView(scene.Find("BattersScrollView"), index);
        scene.RunUntil([&] { return scene.Find(("BatterRow" + std::to_string(index)).c_str()) != nullptr; });
        scene.Click(("BatterRow" + std::to_string(index)).c_str());
        scene.Advance(400);
        // One tap is the whole choice: the picker must have closed itself and the same builder be
        // back on top, its new trade then scored.
        ASSERT_EQ(scene.Top(), trades);
        Scored(scene, trades);
    }

    void Remove(HubScene& scene, TradesScreen* trades, const char* row) {
        // The button is searched beneath the given row, because each row carries one of the same
        // name.
        QObject* clear = ObjectTreeUtils::FindDeepChild(scene.Find(row), QStringLiteral("ClearButton"));
        ASSERT_TRUE(clear) << row;
        test::Scene::Click(clear);
        Scored(scene, trades);
    }

    HubCareer career;
};

// One long trade life: refused, changed, accepted, undone three times, applied, logged, listed and
// reloaded. The steps build on each other, so the players picked early on are still the ones
// checked after the reload.
TEST_F(TradesScreenTest, ATradeBuiltFromAPlayerIsRefusedThenAcceptedAndOnlyAppliedWithoutAnUndo) {
    HubScene scene(career);
    scene.Settle();
    BaseballTeam& user = career.UserTeam();
    const auto weak = Batter(user, false);
    // A club whose best batter the trader can complete a deal for, whatever the league drew.
    const auto completes = [&](BaseballTeam& club) {
        // Not every club has an entry in the trade block; one without passes a null pointer to the
        // trader.
        const auto block = career.season->TradeBlock.find(club.Id);
        return BaseballTrader::MakeItWork(user, {weak}, {Batter(club, true)},
                                          block == career.season->TradeBlock.end() ? nullptr : &block->second);
    };
    // Tries the clubs from index 5 on and stops at the first with which the trader can complete a
    // deal. Running off the end is caught by the assertion below, before the index is used.
    std::size_t clubIndex = 5;
    while (clubIndex < career.season->ListTeams.size() && !completes(Club(static_cast<int>(clubIndex)))) ++clubIndex;
    ASSERT_LT(clubIndex, career.season->ListTeams.size());
    BaseballTeam& other = Club(static_cast<int>(clubIndex));
    // The search does not skip the user's own club, so this makes sure it did not settle on it.
    ASSERT_NE(other.Id, user.Id);
    const auto star = Batter(other, true);

    // The route with a player of a club other than the first: the trade is with his club.
    auto* trades = OpenTrades(scene, std::make_shared<LineupResultArgs>(other.Id, star->Id));
    ASSERT_TRUE(trades);
    ASSERT_EQ(trades->SecondTeam()->Id, other.Id);
    ASSERT_EQ(trades->SecondSide(), TradesScreen::PlayerList{star});
    EXPECT_EQ(scene.Text("SecondTeamOfferTitle").toStdString(),
              trades->GetString("trade_second_team_offer_formatter", {other.teamCompleteName()}));
    EXPECT_FALSE(scene.IsShown("ValidateTradeButton"));
    EXPECT_TRUE(scene.IsShown("MakeItWorkButton")) << "one side is filled";
    EXPECT_TRUE(trades->FeedbackAnimation);
    // Comparing needs a player on both sides, and the user's side is still empty here.
    scene.Click("CompareButton");
    EXPECT_EQ(scene.stack.ShownToast().toStdString(), TrString("trade_compare_no_player"));

    // Their star for our weakest batter: refused, with how far they are.
    PickThroughLineup(scene, trades, "CoachTeamAddPlayerButton", weak);
    ASSERT_EQ(trades->CoachSide(), TradesScreen::PlayerList{weak});
    const TradeFeedback refused = trades->Feedback();
    ASSERT_EQ(refused.verdict, TradeFeedback::Verdict::Refused);
    // The expected text is built from the score itself, so the test holds for whatever ratings the
    // league drew.
    std::string expected = TrString(TradeNegotiation::KeyForScore(refused.score));
    // From a score of 50 the text names the club through the word CITY. If the translation lost
    // that word, find() would return npos and replace() would throw.
    if (refused.score >= 50) expected.replace(expected.find("CITY"), 4, other.City);
    EXPECT_EQ(scene.Text("FeedbackTradeLabel").toStdString(), expected);
    EXPECT_TRUE(scene.IsShown("FeedbackInterestLabel"));
    EXPECT_FALSE(scene.IsShown("ValidateTradeButton"));
    // The button is hidden at this point; the click checks that hiding it also keeps the countdown
    // from starting.
    scene.Click("ValidateTradeButton");
    EXPECT_FALSE(trades->IsMakingDeal()) << "a refused trade cannot be validated";
    scene.ScreenshotsInPlace("trades_refused");

    // A completion searched for a trade the user has changed since is dropped.
    const auto block = career.season->TradeBlock.find(other.Id);
    // Without this proof the empty side checked below could just mean that the trader had found
    // nothing to add.
    ASSERT_TRUE(BaseballTrader::MakeItWork(
        user, {weak}, {star}, block == career.season->TradeBlock.end() ? nullptr : &block->second))
        << "a completion exists for the unchanged trade";
    // No time passes between the two clicks, so the player is removed while the search is still
    // under way. The 500 ms afterwards give a late answer its chance to fill the side again.
    test::Scene::Click(scene.Find("MakeItWorkButton"));
    test::Scene::Click(
        ObjectTreeUtils::FindDeepChild(scene.Find("CoachTeamRow_0"), QStringLiteral("ClearButton")));
    scene.Advance(500);
    EXPECT_TRUE(trades->CoachSide().empty());
    EXPECT_FALSE(scene.IsShown("FeedbackTradeTitle")) << "an empty side is not scored";

    // Their weakest batter for our best one: accepted.
    const auto theirWeak = Batter(other, false);
    const auto ourBest = Batter(user, true);
    // Their star is still on the other side from the refused trade and has to go first, or he
    // would be scored together with the weaker batter.
    Remove(scene, trades, "SecondTeamRow_0");
    PickThroughLineup(scene, trades, "SecondTeamAddPlayerButton", theirWeak);
    PickThroughLineup(scene, trades, "CoachTeamAddPlayerButton", ourBest);
    ASSERT_EQ(trades->Feedback().verdict, TradeFeedback::Verdict::Acceptable);
    EXPECT_EQ(scene.Text("FeedbackTradeLabel").toStdString(), TrString("trade_feedback_okay"));
    EXPECT_TRUE(scene.IsShown("ValidateTradeButton"));
    EXPECT_FALSE(scene.IsShown("FeedbackInterestLabel"));
    EXPECT_FALSE(scene.IsShown("ForceTradeButton")) << "no god mode";
    scene.ScreenshotsInPlace("trades_acceptable");

    // An undo after 2 s applies nothing.
    scene.Click("ValidateTradeButton");
    EXPECT_TRUE(trades->IsMakingDeal());
    EXPECT_TRUE(scene.IsShown("LoadingLayout"));
    scene.ScreenshotsInPlace("trades_countdown", 50);
    // The undo comes well before the 3.5 s limit, and the 3000 ms after it carry the clock past
    // that limit, so a countdown that was merely hidden would have applied the trade by then.
    scene.Advance(1850);
    scene.Click("UndoButton");
    scene.Advance(3000);
    EXPECT_FALSE(trades->IsMakingDeal());
    EXPECT_FALSE(scene.IsShown("LoadingLayout"));
    EXPECT_TRUE(scene.IsShown("ValidateTradeButton"));
    EXPECT_TRUE(IsOn(user, *ourBest));
    EXPECT_EQ(scene.Top(), trades);

    // Each countdown holds its own token: an earlier one never eats a later undo.
    scene.Click("ValidateTradeButton");
    // Counted from the first click, the first countdown is undone at 1000 and would end at 3500.
    // The second starts at 1500, is undone at 2500 and would end at 5000. The last wait runs to
    // 6500, past both ends.
    scene.Advance(1000);
    scene.Click("UndoButton");
    scene.Advance(500);
    scene.Click("ValidateTradeButton");
    scene.Advance(1000);
    scene.Click("UndoButton");
    scene.Advance(4000);
    EXPECT_TRUE(IsOn(user, *ourBest)) << "both countdowns were undone";
    EXPECT_EQ(scene.Top(), trades);

    // A full history of older trades: the new one drops the oldest. One in
    // ten of them moved nobody (a damaged entry) and gets no row.
    auto& older = DataContainer::Instance().GetTradeHistory();
    // This is the container's own list, not a copy, so filling it here and saving it is enough to
    // set up the history.
    older.clear();
    for (int i = 0; i < 100; ++i) {
        auto entry = std::make_shared<TransactionHistory>();
        entry->Id = "old" + std::to_string(i);
        entry->FirstTeamId = user.Id;
        entry->SecondTeamId = Club(2).Id;
        // Entries 5, 15 and so on up to 95 stay without players or picks, ten in all.
        if (i % 10 != 5) {
            GenericNpc hand("old_hand" + std::to_string(i));
            hand.Name = "Old Hand";
            entry->ListFirstTeamGivenPlayers.push_back(hand);
        }
        older.push_back(entry);
    }
    DataContainer::Instance().SaveTradeHistory();

    // Without an undo the trade applies after 3.5 s, is logged and closes the screen.
    scene.Click("ValidateTradeButton");
    // 3400 ms and then 3600 ms in total bracket the 3.5 s limit from both sides.
    scene.Advance(3400);
    EXPECT_TRUE(IsOn(user, *ourBest)) << "not before 3.5 s";
    scene.Advance(200);
    EXPECT_TRUE(IsOn(other, *ourBest));
    EXPECT_TRUE(IsOn(user, *theirWeak));
    EXPECT_EQ(scene.stack.ShownToast().toStdString(), TrString("trade_success"));
    scene.Advance(400);
    EXPECT_EQ(scene.Top(), scene.Hub());
    const auto& history = DataContainer::Instance().GetTradeHistory();
    // The history holds at most 100 trades. old0 made way for the new one, so old1 is now the
    // oldest.
    ASSERT_EQ(history.size(), 100U);
    EXPECT_EQ(history.front()->Id, "old1");
    EXPECT_EQ(history.back()->FirstTeamId, user.Id);
    EXPECT_EQ(history.back()->SecondTeamId, other.Id);
    ASSERT_EQ(history.back()->ListFirstTeamGivenPlayers.size(), 1U);
    EXPECT_EQ(history.back()->ListFirstTeamGivenPlayers[0].Name, ourBest->Name);

    // The transactions list it newest first, with what each side gave.
    scene.stack.screens->LoadScreen("Clubhouse/Transactions", nullptr, false);
    scene.Advance(400);
    auto* transactions = qobject_cast<TransactionsScreen*>(scene.Top());
    ASSERT_TRUE(transactions);
    // Of the 100 entries 99 are old ones, ten of them empty, which leaves 89 rows; the new trade
    // makes 90.
    ASSERT_EQ(transactions->Transactions().size(), 90U) << "the ten that moved nobody are left out";
    ASSERT_EQ(transactions->Transactions().front(), history.back()) << "newest first";
    EXPECT_FALSE(scene.IsShown("EmptyView"));
    // The cells are created as the list lays itself out, so the first one may appear a little
    // after the screen does.
    scene.RunUntil([&] { return scene.Find("TransactionCell_0") != nullptr; });
    QObject* row = scene.Find("TransactionCell_0");
    const QString label =
        ObjectTreeUtils::FindDeepChild(row, QStringLiteral("Label"))->property("text").toString();
    EXPECT_TRUE(label.contains(QString::fromStdString(ourBest->Name))) << label.toStdString();
    EXPECT_TRUE(label.contains(QString::fromStdString(theirWeak->Name))) << label.toStdString();
    const QString press =
        ObjectTreeUtils::FindDeepChild(row, QStringLiteral("MediaFeedback"))->property("text").toString();
    // The press comment is shown as a quotation; the length check catches a pair of quotes with
    // nothing, or next to nothing, between them.
    EXPECT_TRUE(press.startsWith('"') && press.size() > 10) << press.toStdString();
    scene.ScreenshotsInPlace("trades_transactions");

    // After a reload the players are on their new rosters and the history kept the trade.
    const std::string tradeId = history.back()->Id;
    // Saves may still be under way. Restarting before they finish could read back the state from
    // before the trade.
    career.saver->WaitForPendingSaves();
    DataContainer::Instance().RestartGame();
    BaseballDataContainer::Instance()->RestartGame();
    const auto stored = BaseballDataContainer::Instance()->GetSeason();
    ASSERT_TRUE(stored);
    // The players come from the season in memory and the clubs from the stored one; the lookup by
    // id is what lets them be compared.
    EXPECT_TRUE(IsOn(*stored->GetBaseballTeamById(other.Id), *ourBest));
    EXPECT_TRUE(IsOn(*stored->GetBaseballTeamById(user.Id), *theirWeak));
    EXPECT_FALSE(IsOn(*stored->GetBaseballTeamById(user.Id), *ourBest));
    ASSERT_FALSE(DataContainer::Instance().GetTradeHistory().empty());
    EXPECT_EQ(DataContainer::Instance().GetTradeHistory().back()->Id, tradeId);
    // Puts the fixture's own season back in the container, in place of the copy that was just read
    // from disk.
    BaseballDataContainer::Instance()->LoadGameSave(career.season);
}

// Follows an offer from the message in the inbox to the finished trade, with a refusal of another
// offer and a failed attempt on the way. Both leave the offer in hand untouched, so the same one
// can still be accepted at the end.
TEST_F(TradesScreenTest, AComputerOfferFromTheInboxIsAcceptedAsItStandsAndLeavesTheList) {
    BaseballTeam& user = career.UserTeam();
    BaseballTeam& other = Club(7);
    // Their worst batter for our best one would be refused by score: an
    // unchanged offer of theirs stands whatever its score.
    const auto offered = Batter(other, false);
    const auto wanted = Batter(user, false);
    // The club that makes the offer comes first, then the user's club, then the ids of what each
    // of them gives in that order.
    auto offer = std::make_shared<TradeOffer>(other.Id, user.Id, std::vector<std::string>{offered->Id},
                                              std::vector<std::string>{wanted->Id}, false, false);
    auto refused =
        std::make_shared<TradeOffer>(Club(9).Id, user.Id, std::vector<std::string>{Batter(Club(9), true)->Id},
                                     std::vector<std::string>{Batter(user, true)->Id}, false, false);
    // An offer whose wanted player has left the user's club since.
    auto stale =
        std::make_shared<TradeOffer>(Club(3).Id, user.Id, std::vector<std::string>{Batter(Club(3), true)->Id},
                                     std::vector<std::string>{"gone"}, false, false);
    // The order matters for the rows below: once the stale offer in the middle is dropped, the
    // refused one is row 0 and the one to accept is row 1.
    DataContainer::Instance().saveTradeOffers({refused, stale, offer});
    HubScene scene(career);
    scene.Settle();
    auto postman = DataContainer::Instance().GetPostmanEngine();
    // The career's own messages would take up rows too; with the list emptied, the trade message
    // is sure to be InboxCell_0.
    postman->GetListAllMessages().clear();
    postman->GetListAllMessages().push_back(
        std::make_shared<PostmanMessage>("id_trades", "Nora Quist", "Trade talk", "Two clubs called.",
                                         std::string("Trades"), std::nullopt, std::nullopt, false));

    scene.Click("InboxButton");
    scene.Advance(400);
    scene.Click("InboxCell_0");
    scene.Advance(400);
    ASSERT_TRUE(scene.IsShown("ActionButton"));
    scene.Click("ActionButton");
    scene.Advance(400);
    auto* list = qobject_cast<TradesListScreen*>(scene.Top());
    ASSERT_TRUE(list) << "pending offers open the list";
    ASSERT_EQ(list->Offers().size(), 2U) << "the stale offer is cleaned away";
    // The cleaning reaches the saved offers as well as the rows on show.
    EXPECT_EQ(DataContainer::Instance().getListTradeOffers().size(), 2U);
    const QString details =
        ObjectTreeUtils::FindDeepChild(scene.Find("TradeCell_1"), QStringLiteral("OfferDetails"))
            ->property("text")
            .toString();
    EXPECT_TRUE(details.contains(QString::fromStdString(offered->Name))) << details.toStdString();
    scene.ScreenshotsInPlace("trades_offers");

    // Refusing one keeps the other listed and saved.
    test::Scene::Click(
        ObjectTreeUtils::FindDeepChild(scene.Find("TradeCell_0"), QStringLiteral("RefuseButton")));
    scene.Advance(100);
    ASSERT_EQ(list->Offers().size(), 1U);
    EXPECT_EQ(DataContainer::Instance().getListTradeOffers().size(), 1U);

    // With the first offer refused, the remaining one has moved up from row 1 to row 0.
    test::Scene::Click(ObjectTreeUtils::FindDeepChild(scene.Find("TradeCell_0"), QStringLiteral("Button")));
    scene.Advance(400);
    auto* trades = qobject_cast<TradesScreen*>(scene.Top());
    ASSERT_TRUE(trades);
    Scored(scene, trades);
    EXPECT_EQ(trades->SecondTeam()->Id, other.Id);
    EXPECT_EQ(trades->SecondSide(), TradesScreen::PlayerList{offered});
    EXPECT_EQ(trades->CoachSide(), TradesScreen::PlayerList{wanted});
    EXPECT_EQ(trades->Feedback().verdict, TradeFeedback::Verdict::Acceptable);

    // A player who left meanwhile: the trader refuses, nothing is posted and the offer stays.
    const auto newestPost = [] {
        // Compares the feed by the id of its last post, which notices a new post even if the feed
        // drops old ones to keep its length.
        const auto posts = DataContainer::Instance().GetPersonaEngine()->GetListMessages();
        return posts.empty() ? std::string() : posts.back().Id;
    };
    const std::string feedBefore = newestPost();
    // The player is moved behind the screen's back, while the builder still shows him on the other
    // club's side. The verdict on screen is then out of date, and only the check at the end of the
    // countdown can notice.
    auto& roster = other.listBatters;
    const auto moved = std::find(roster.begin(), roster.end(), offered);
    // Erasing the end iterator would be undefined, so a player who was not found stops the test
    // here.
    ASSERT_NE(moved, roster.end());
    roster.erase(moved);
    Club(11).listBatters.push_back(offered);
    scene.Click("ValidateTradeButton");
    scene.Advance(3600);
    EXPECT_EQ(scene.Top(), trades);
    EXPECT_FALSE(trades->IsTradeMade());
    EXPECT_EQ(scene.stack.ShownToast().toStdString(), TrString("trade_error_players_moved"));
    EXPECT_EQ(DataContainer::Instance().getListTradeOffers().size(), 1U);
    EXPECT_EQ(newestPost(), feedBefore);
    // He was added last, so pop_back() takes off exactly him. He returns at the end of his old
    // roster, which makes no difference to a lookup by id.
    Club(11).listBatters.pop_back();
    roster.push_back(offered);

    // Same screen, same offer, with the roster put right: the failed attempt must not have locked
    // the builder.
    scene.Click("ValidateTradeButton");
    scene.Advance(3600);
    EXPECT_TRUE(IsOn(user, *offered));
    EXPECT_TRUE(IsOn(other, *wanted));
    EXPECT_TRUE(DataContainer::Instance().getListTradeOffers().empty()) << "the answered offer is gone";
    EXPECT_NE(newestPost(), feedBefore) << "the trade is on the feed";
    // Back on the emptied list, which closes itself onto the inbox.
    scene.Advance(400);
    // The trade closes the builder onto a list with no offers left, so two screens have to go
    // before the inbox is on top.
    EXPECT_EQ(scene.Top()->GetScreenNameForAnalytics(), "SCREEN_INBOX_LIST");
}

// Covers the picker in its two uses: as the builder's own club switch, and as a question whose
// answer the caller waits for.
TEST_F(TradesScreenTest, TheTeamPickerSortsSwitchesTheClubAndAnAwaitedPickEndsWhenDismissed) {
    HubScene scene(career);
    scene.Settle();
    scene.Click("TradesButton");
    scene.Advance(400);
    auto* trades = qobject_cast<TradesScreen*>(scene.Top());
    ASSERT_TRUE(trades) << "the hub's tile opens the builder when no offer waits";
    Scored(scene, trades);
    TeamPickerPopup* picker = trades->TeamPicker();
    ASSERT_TRUE(picker);
    // A reference to the picker's own list, so the same name shows the new order after the sort
    // further down.
    const auto& teams = picker->ListTeams();
    // The user's club is left out, as it cannot trade with itself.
    ASSERT_EQ(teams.size(), career.season->ListTeams.size() - 1);
    EXPECT_TRUE(std::is_sorted(teams.begin(), teams.end(),
                               [](const auto& a, const auto& b) { return a->City < b->City; }));

    scene.Click("TeamPickerButton");
    scene.Advance(400);
    scene.ScreenshotsInPlace("trades_team_picker");
    scene.Click("SortButton");
    scene.Advance(400);
    ASSERT_TRUE(picker->SortOptionPopup);
    // The options are the children of the popup's content, so the third child is option 2: most
    // money first.
    test::Scene::Click(picker->SortOptionPopup->Content->childItems()[2]);
    scene.Advance(400);
    EXPECT_EQ(picker->CurrentSortingOption(), 2);
    EXPECT_TRUE(std::is_sorted(teams.begin(), teams.end(),
                               [](const auto& a, const auto& b) { return a->TeamMoney() > b->TeamMoney(); }));

    // A tap switches the trade to that club, its side emptied.
    const auto chosen = teams.front();
    scene.Click("TeamPickerCell_0");
    scene.Advance(400);
    EXPECT_EQ(trades->SecondTeam(), chosen);
    EXPECT_TRUE(trades->SecondSide().empty());

    // The awaited form answers the tapped club, or none when dismissed.
    auto answer = picker->Show(career.season->ListTeams);
    scene.Advance(300);
    picker->Hide();
    // result() on an unfinished answer would wait for it, so the test makes sure that it has
    // finished before reading it.
    ASSERT_TRUE(answer.isFinished());
    EXPECT_EQ(answer.result(), nullptr);
    auto tapped = picker->Show(career.season->ListTeams);
    scene.Advance(300);
    scene.Click("TeamPickerCell_3");
    ASSERT_TRUE(tapped.isFinished());
    // The earlier sort by money must not carry over: row 3 is the fourth club of the list that was
    // passed in.
    EXPECT_EQ(tapped.result(), career.season->ListTeams[3]) << "in the caller's order";
}

// Goes through the states in which the builder will not open, then the one in which it overrules a
// refusal. Each blocking state is lifted again before the next is set, so that each message has a
// single possible cause.
TEST_F(TradesScreenTest, GodModeForcesATradeMoneyForbidsAndClosedTradesOrAGameInProgressCloseTheScreen) {
    HubScene scene(career);
    scene.Settle();
    BaseballTeam& user = career.UserTeam();
    const auto mine = Batter(user, true);

    career.season->SeasonConfig->AreTradesOpen = false;
    scene.stack.screens->LoadScreen("Clubhouse/TradesScreen", nullptr, false);
    // The toast is read almost at once, while the screen is still closing; the longer wait that
    // follows lets it leave before the top screen is checked.
    scene.Advance(10);
    EXPECT_EQ(scene.stack.ShownToast().toStdString(), TrString("scenarios_trade_not_allowed"));
    scene.Advance(400);
    EXPECT_EQ(scene.Top(), scene.Hub());
    career.season->SeasonConfig->AreTradesOpen = true;
    // Gives the first toast time to go, so that the next one read belongs to the next refusal.
    scene.Advance(4000);

    // Not while a game of the day is being played.
    BaseballDataContainer::Instance()->SaveCurrentGame(
        std::make_shared<BaseballGame>(career.season->ListTeams[0], career.season->ListTeams[1]));
    scene.stack.screens->LoadScreen("Clubhouse/TradesScreen", nullptr, false);
    scene.Advance(10);
    EXPECT_EQ(scene.stack.ShownToast().toStdString(), TrString("trade_error_game_progress"));
    scene.Advance(400);
    EXPECT_EQ(scene.Top(), scene.Hub());
    // Clears the game in progress; otherwise the builder opened further down would be turned away
    // as well.
    BaseballDataContainer::Instance()->SaveCurrentGame(nullptr);
    career.saver->WaitForPendingSaves();
    scene.Advance(4000);

    // Without a trade yet, the history says so.
    scene.stack.screens->LoadScreen("Clubhouse/Transactions", nullptr, false);
    scene.Advance(400);
    EXPECT_TRUE(scene.IsShown("EmptyView"));
    scene.ScreenshotsInPlace("trades_transactions_empty", 100);
    scene.Click("BackButton");
    scene.Advance(400);

    // The card's form: the user's own player lands on his side.
    career.season->SeasonConfig->IsGodMode = true;
    // The same arguments as for another club's player, but with the user's own club: the screen
    // tells the two apart by the team id and chooses the second club itself.
    auto* trades = OpenTrades(scene, std::make_shared<LineupResultArgs>(user.Id, mine->Id));
    ASSERT_TRUE(trades);
    ASSERT_EQ(trades->CoachSide(), TradesScreen::PlayerList{mine});
    BaseballTeam& other = *trades->SecondTeam();
    const auto theirs = Batter(other, true);
    // The other club cannot pay for anyone.
    other.SetTeamMoney(0);
    PickThroughLineup(scene, trades, "SecondTeamAddPlayerButton", theirs);
    ASSERT_EQ(trades->Feedback().verdict, TradeFeedback::Verdict::MoneyError);
    EXPECT_EQ(trades->Feedback().textKey, "trade_error_money_second_team");
    EXPECT_FALSE(scene.IsShown("ValidateTradeButton"));
    EXPECT_TRUE(scene.IsShown("ForceTradeButton")) << "god mode ignores money while rosters hold";
    scene.ScreenshotsInPlace("trades_money_error");

    scene.Click("ForceTradeButton");
    // No time is advanced between the click and this check, so a trade that waited for a countdown
    // would fail here.
    EXPECT_TRUE(IsOn(other, *mine)) << "forced at once, without a countdown";
    EXPECT_TRUE(IsOn(user, *theirs));
    EXPECT_TRUE(mine->IsNeter);
    EXPECT_TRUE(theirs->IsNeter);
    const auto& events = career.analytics->events;
    // Exactly one: neither the pick nor the refusal on money may log a forced trade.
    EXPECT_EQ(std::count(events.begin(), events.end(), "EVENT_TRADE_FORCE_GOD_MODE"), 1);
}

// The picks are counted from 0, so 0 and 2 read as 1st and 3rd. The ampersand in the name has to
// come out escaped, since the label is markup and a raw one could be read as the start of an
// entity.
TEST(TransactionCellTest, PicksFollowThePlayerNamesAsOrdinalBadges) {
    const TransactionCell cell(nullptr, nullptr);
    GenericNpc player("p1");
    player.Name = "Ann & Lowe";
    EXPECT_EQ(cell.GetTeamSideLabel({player}, {0, 2}),
              "Ann &amp; Lowe, " + cell.GetString("player_draft_pick_badge", {std::string("1st")}) + ", " +
                  cell.GetString("player_draft_pick_badge", {std::string("3rd")}));
    // Without players or picks the label falls back to a text of its own instead of staying blank.
    EXPECT_EQ(cell.GetTeamSideLabel({}, {}), cell.GetString("trades_transactions_nothing"))
        << "a side that gave nothing";
}

} // namespace
} // namespace xb
