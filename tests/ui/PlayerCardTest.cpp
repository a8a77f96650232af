// The player card on a career of the real game: a batter opened from the
// roster shows his sections and takes every roster action the card offers,
// a starter moves between the rotation and the bullpen within the roster's
// limits, a reliever becomes the closer, and a free agent is browsed.
#include "sports/baseball/BaseballMinorTeam.h"
#include "sports/baseball/BaseballPlayerProgression.h"
#include "sports/baseball/BaseballRatingHelper.h"
#include "sports/baseball/BaseballTrader.h"
#include "state/DataContainer.h"
#include "state/SettingsService.h"
#include "state/GameSettings.h"
#include "ui/HubCareer.h"
#include "ui/PlayerCardSteps.h"
#include "ui/framework/GameBottomSheet.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/ToastService.h"
#include "ui/framework/TranslationService.h"
#include "ui/player/ChangePositionDialog.h"
#include "ui/player/PlayerDetailsScreen.h"

#include <QQuickItem>
#include <QVariantList>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;
using test::TrString;

// The fixture behind the tests of the player card. GoogleTest builds a new one for each test, so
// each test has a career of its own in this member and can rewrite its players and lists freely.
// The usual order is to prepare the records, build a HubScene on the career, open a card, then tap
// and compare both the screen and the records.
class PlayerCardTest : public ::testing::Test {
protected:
    // Members are initialised before this body runs, so the career already exists when the flag is
    // cleared, while the scene a test builds comes after it. The flag sits in the shared settings
    // service and not in the fixture.
    PlayerCardTest() { SettingsService::GetInstance().GetGameSettings()->HasPlayByPlayEnabled = false; }

    // The card of a row of the roster, opened by a tap as a player would.
    PlayerDetailsScreen* OpenFromRoster(HubScene& scene, bool pitchers, int row) {
        scene.Settle();
        scene.Click("LineupButton");
        scene.Advance(300);
        if (pitchers) scene.Click("SquadSelector1");
        scene.Advance(100);
        // Row numbers start at 0 and go straight into the object name, so batters and row 0 give
        // "BatterRow0". The temporary string lives until the call ends, which keeps the c_str()
        // pointer valid for the tap.
        scene.Click(((pitchers ? "PitcherRow" : "BatterRow") + std::to_string(row)).c_str());
        scene.Advance(400);
        // The cast gives null when another screen is on top, so callers assert the result before
        // they use it.
        return qobject_cast<PlayerDetailsScreen*>(scene.Top());
    }
    // Goes straight to the card without the roster, which is how the tests reach players who have
    // no row there, such as free agents or another club's men.
    PlayerDetailsScreen* Open(HubScene& scene, std::shared_ptr<PlayerDetailsArgs> args) {
        return test::OpenPlayerCard(scene, std::move(args));
    }
    static std::string TakeToast(HubScene& scene) { return test::TakeToast(scene); }
    // Waits 100 ms after the action in place of the helper's default 200. The helper's ASSERT ends
    // only the helper: when an action isn't offered, the failure is recorded and the test carries
    // on with its next line.
    static void Menu(HubScene& scene, const char* action) { test::UseCardMenu(scene, action, 100); }
    static std::vector<QString> Chips(PlayerDetailsScreen& card) { return test::CardTitleChips(card); }

    // As a fixture member it outlives the HubScene, which is a local of the test body and is
    // destroyed first.
    HubCareer career;
};

// One long walk on a single card, where each step relies on what the last one left: the menu
// closed, the toasts drained and the batter back in the roster. A new step belongs before the
// release, which takes him off the team for good.
TEST_F(PlayerCardTest, ABatterFromTheRosterShowsHisCardAndTakesEachRosterAction) {
    BaseballTeam& team = career.UserTeam();
    const auto batter = team.listBatters.front();
    // Three MVP and two all-star ids are mixed on purpose, so the chips must be grouped and
    // counted whatever the order of the list: the result is "*2" for the all-star and "*3" for the
    // MVP, two chips from six entries.
    batter->ListTitles = {BaseballBatter::BATTER_TITLE_MVP, BaseballBatter::BATTER_TITLE_ALL_STAR,
                          BaseballBatter::BATTER_TITLE_MVP, BaseballBatter::BATTER_TITLE_MVP,
                          BaseballBatter::BATTER_TITLE_ALL_STAR, 99};
    // These fields are set by hand so that the actions tested below don't depend on how the career
    // happened to create its first batter.
    batter->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ELITE;
    batter->TrainingBonus = 5;
    batter->HasTrainedDefense = true;
    batter->HasChangedPosition = false;
    batter->ListOfferedContract.clear();
    batter->preferedPosition = "1B";
    // A known balance, from which the price of the position change is subtracted later.
    team.SetTrainingPoints(50000);
    career.season->SeasonConfig->IsGodMode = true;
    HubScene scene(career);
    PlayerDetailsScreen* card = OpenFromRoster(scene, false, 0);
    ASSERT_TRUE(card);
    // Compares pointers, not contents: the card works on the very object held by the team, so
    // later checks on batter see what the card changed.
    EXPECT_EQ(card->SelectedPlayer(), batter);
    EXPECT_EQ(scene.Text("PlayerName").toStdString(), batter->Name);
    // Ascending ids: the all-star runs before the MVP, and the unknown id gives no chip.
    const auto titles = TranslationService::Instance()->GetStringArray("batter_titles");
    EXPECT_EQ(Chips(*card), (std::vector<QString>{QString::fromStdString(titles[4] + "*2"),
                                                  QString::fromStdString(titles[17] + "*3")}));
    EXPECT_EQ(scene.Text("StatsAb"), QString::number(batter->seasonAtBat));
    EXPECT_TRUE(scene.IsShown("CareerStats"));
    EXPECT_EQ(scene.Text("DefenseRating").toStdString(),
              TrString("defense_formatter", {BaseballRatingHelper::GetDefenseRating(*batter) / 10}));
    EXPECT_TRUE(scene.IsShown("InfoButton"));
    EXPECT_FALSE(scene.IsShown("FreeAgentButton"));
    scene.ScreenshotsInPlace("player_card_batter", 400, [&] { card->UpdateUi(); });

    // The watch list and the trade block, each a toggle saved at once.
    Menu(scene, "AddToWatchlistButton");
    const auto& watched = DataContainer::Instance().GetWatchList();
    EXPECT_NE(std::find(watched.begin(), watched.end(), batter->Id), watched.end());
    EXPECT_EQ(TakeToast(scene), TrString("watch_list_add_success", {batter->Name}));
    EXPECT_EQ(scene.Text("AddToWatchlistButton").toStdString(), TrString("remove_watch_list"));
    Menu(scene, "TradeBlockButton");
    scene.RunUntil([&] { return career.analytics->Count("EVENT_TRADE_BLOCK_ADD") == 1; });
    EXPECT_TRUE(BaseballTrader::IsPlayerInTradeBlock(*career.season, team, *batter));
    // The text isn't checked here, but the toast must still be drained, or the next TakeToast
    // could read this one in place of its own.
    TakeToast(scene);

    // A fully trained batter picks his own strategy.
    Menu(scene, "IndividualStrategyButton");
    // The choice is handed to the picker by index, which ties index 1 to FocusOnPower; reordering
    // the picker's entries breaks this step.
    card->IndividualStrategyPicker->OnItemSelected(1);
    scene.Advance(100);
    EXPECT_EQ(batter->Strategy, BaseballPlayer::IndividualStategy::FocusOnPower);
    EXPECT_EQ(TakeToast(scene), TrString("my_player_strategy_success"));

    // The position change is paid once; afterwards it is no longer offered.
    const int price = BaseballPlayerProgression::GetChangePositionPrice(*batter);
    scene.ScreenshotsInPlace("player_card_menu", 400, [&] { card->OnMenuClick(); });
    // The screenshots leave the menu open. The next Menu call begins with a tap on MenuButton and
    // counts on finding the menu closed.
    card->Menu->Hide(false);
    Menu(scene, "ChangePositionButton");
    scene.Click("TrainButton");
    scene.Advance(300);
    // The same index 6 is looked up in POSITIONS_LIST below, so the popup has to keep the order of
    // that list.
    card->PositionDialog->PositionPopup->OnItemSelected(6);
    scene.Advance(0);
    EXPECT_EQ(TakeToast(scene), TrString("training_change_position_success", {batter->Name}));
    scene.RunUntil([&] { return career.analytics->Count("EVENT_TRAINING_CHANGE_POSITION") == 1; });
    EXPECT_EQ(batter->preferedPosition, BaseballBatter::POSITIONS_LIST[6]);
    // The price was read before the change, while the batter still had his old position. At a
    // price of 1200, for example, 48800 points must remain.
    EXPECT_EQ(team.TrainingPoints(), 50000 - price);
    card->SetGameMenuOptions();
    EXPECT_FALSE(card->ChangePositionButton->isVisible());

    // Down to the minor team only while thirteen batters stay, and back up.
    const auto spare = team.listBatters;
    // The batter stands first, so cutting the list to 12 keeps him. The copy in spare holds the
    // others alive, and the career must bring at least 13 batters for spare[12] to exist.
    team.listBatters.resize(12);
    Menu(scene, "SendMinorTeamButton");
    EXPECT_EQ(TakeToast(scene), TrString("minor_team_limit_error_batters", {batter->Name}));
    EXPECT_EQ(team.getBatterById(batter->Id), batter);
    // With the thirteenth man back the move is allowed and leaves 12 on the team; calling the
    // batter up again makes 13.
    team.listBatters.push_back(spare[12]);
    Menu(scene, "SendMinorTeamButton");
    const auto minorTeam = DataContainer::Instance().GetMinorTeam<BaseballMinorTeam>();
    ASSERT_TRUE(minorTeam);
    EXPECT_EQ(minorTeam->GetPlayerById(batter->Id), batter);
    EXPECT_FALSE(team.getBatterById(batter->Id));
    // The same card stays open and follows its player to the minor team, so the way back up is
    // offered from it.
    EXPECT_TRUE(card->IsMinorTeam());
    EXPECT_EQ(career.analytics->Count("EVENT_PLAYER_SEND_MINOR_TEAM"), 1);
    EXPECT_EQ(TakeToast(scene), TrString("minor_team_add_success", {batter->Name}));
    Menu(scene, "RemoveMinorTeamButton");
    scene.RunUntil([&] { return career.analytics->Count("EVENT_PLAYER_RELEASE_MINOR_TEAM") == 1; });
    // Looked up by id, since his place in the list may have changed on the way down and up.
    EXPECT_EQ(team.getBatterById(batter->Id), batter);
    EXPECT_FALSE(minorTeam->GetPlayerById(batter->Id));
    TakeToast(scene);

    // A new name, cleaned of stray characters; an empty name is refused.
    Menu(scene, "RenameButton");
    scene.Find("NameInput")->setProperty("text", QStringLiteral("  "));
    scene.Click("ValidateButton");
    EXPECT_EQ(TakeToast(scene), TrString("player_rename_invalid"));
    // The dialog must still be open after the refusal, as the menu isn't used again. The outer
    // spaces and the slash are dropped, so " Quill/by " becomes "Quillby".
    scene.Find("NameInput")->setProperty("text", QStringLiteral(" Quill/by "));
    scene.Click("ValidateButton");
    EXPECT_EQ(batter->Name, "Quillby");
    EXPECT_TRUE(scene.Text("PlayerName").startsWith(QStringLiteral("Quillby")));
    EXPECT_EQ(TakeToast(scene), TrString("player_rename_success", {"Quillby"}));

    // The info sheet tells the contract.
    scene.Click("InfoButton");
    scene.Advance(200);
    EXPECT_TRUE(scene.IsShown("PlayerContractMoney"));
    EXPECT_FALSE(scene.Text("PlayerContractMoney").isEmpty());
    // Closes the sheet so that the next tap on the menu button reaches the card.
    card->OnCloseDialogsClick();
    scene.Advance(200);

    // Nobody takes on a contract above 32 a year; a fair one is searched on the pool.
    batter->CurrentContract = std::make_shared<SportsContract>(2, 40.0, false, false);
    Menu(scene, "TradeAroundButton");
    EXPECT_EQ(TakeToast(scene), TrString("trade_trade_around_contract_not_fair", {batter->Name}));
    batter->CurrentContract = std::make_shared<SportsContract>(2, 1.0, false, false);
    Menu(scene, "TradeAroundButton");
    // The search may find a club or none, depending on the career, so the wait ends on whichever
    // comes first, the popup or a toast, and each outcome has its own check.
    scene.RunUntil([&] { return card->TradeFinderPopup->FadeGroup->isVisible() || !scene.stack.ShownToast().isEmpty(); });
    if (card->TradeFinderPopup->FadeGroup->isVisible()) {
        card->TradeFinderPopup->OnItemSelected(0);
        scene.Advance(400);
        EXPECT_EQ(scene.Top()->GetScreenNameForAnalytics(), "SCREEN_TRADE");
        scene.stack.screens->GoBack(true, nullptr);
        scene.Advance(400);
        // The card stayed in the stack beneath the trade screen, so going back must give the same
        // object. The steps after this still use the pointer.
        ASSERT_EQ(scene.Top(), card);
    } else {
        EXPECT_EQ(TakeToast(scene), TrString("trade_trade_around_empty"));
    }

    // The release asks first, then the card closes on a club without him.
    Menu(scene, "RetireButton");
    EXPECT_FALSE(scene.Text("RetirePlayerHint").isEmpty());
    scene.Click("RetireValidateButton");
    scene.Advance(400);
    EXPECT_FALSE(team.getBatterById(batter->Id));
    // Only the address is compared; the card has closed by now and must not be used through this
    // pointer.
    EXPECT_NE(scene.Top(), card);
}

TEST_F(PlayerCardTest, TheCardsMenuDropsFromItsCornerOverADimmedCardAndATapBesideItClosesIt) {
    HubScene scene(career);
    PlayerDetailsScreen* card = OpenFromRoster(scene, false, 0);
    ASSERT_TRUE(card);
    // Stricter than plain visibility: a panel still fading in at opacity 0.5 doesn't count as
    // shown. A name that isn't found gives null and so false, which fails the check without a
    // crash.
    const auto shown = [&](const char* name) {
        auto* group = qobject_cast<QQuickItem*>(scene.Find(name));
        return group && group->isVisible() && group->opacity() > 0.99;
    };
    scene.Click("MenuButton");
    scene.Advance(300);
    EXPECT_TRUE(shown("CornerMenuPanel"));
    EXPECT_TRUE(shown("CornerMenuScrim"));
    scene.Click("CornerMenuScrim");
    scene.Advance(300);
    EXPECT_FALSE(scene.IsShown("CornerMenuPanel"));
    EXPECT_FALSE(scene.IsShown("CornerMenuScrim"));

    // An action that leaves the card takes the menu and its layer away.
    scene.Click("MenuButton");
    scene.Advance(300);
    scene.Click("TrainingButton");
    scene.Advance(400);
    // Stops here if the training screen didn't open, because GoBack would then leave the card
    // itself and the checks below would prove nothing.
    ASSERT_NE(scene.Top(), card);
    scene.stack.screens->GoBack(true, nullptr);
    scene.Advance(400);
    EXPECT_FALSE(scene.IsShown("CornerMenuPanel"));
    EXPECT_FALSE(scene.IsShown("CornerMenuScrim"));
}

// Walks both limits with one pitcher. He leaves a rotation of five, is refused on the way back
// while the bullpen counts two, returns once it counts three, and is refused again when only four
// starters remain.
TEST_F(PlayerCardTest, AStarterMovesToTheBullpenAndBackOnlyWhileFiveStartAndThreeRelieve) {
    BaseballTeam& team = career.UserTeam();
    std::vector<std::shared_ptr<BaseballPitcher>> starters, relievers;
    for (const auto& pitcher : team.listPitchers) {
        // Clears the assigned role so that everyone starts in his natural one; the split below
        // goes by IsStarter, which is a separate flag.
        pitcher->IsSetAsReliever = false;
        (pitcher->IsStarter ? starters : relievers).push_back(pitcher);
    }
    // These must be ASSERTs: the code below takes five starters by iterator and reads
    // relievers[1], which would run past the end of shorter lists.
    ASSERT_GE(starters.size(), 5u);
    ASSERT_GE(relievers.size(), 2u);
    team.listPitchers.assign(starters.begin(), starters.begin() + 5);
    team.listPitchers.push_back(relievers[0]);
    // The list was rebuilt by hand, so it is put in order before the first starter is read. He has
    // to be the man in row 0 of the pitchers, which is the row tapped below.
    team.ReorganizePitchers();
    const auto starter = team.ListStarters().front();
    HubScene scene(career);
    PlayerDetailsScreen* card = OpenFromRoster(scene, true, 0);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->SelectedPlayer(), starter);
    EXPECT_EQ(Chips(*card).size(), 0u);
    scene.ScreenshotsInPlace("player_card_pitcher", 400, [&] { card->UpdateUi(); });

    // The wins and the ERA of the season explain themselves.
    starter->SeasonQualityStartsCount = 4;
    scene.Click("StatsWins");
    EXPECT_EQ(TakeToast(scene), TrString("quality_starts_formatter", {4}));
    scene.Click("StatsEra");
    EXPECT_EQ(TakeToast(scene), TrString("last_gamescore_formatter", {starter->LastGameScore()}));

    // One button serves both directions, and the pitcher's IsSetAsReliever decides which move is
    // tried and which message follows.
    Menu(scene, "ConvertToRelieverButton");
    EXPECT_TRUE(starter->IsSetAsReliever);
    EXPECT_EQ(TakeToast(scene), TrString("start_set_reliever_success", {starter->Name}));
    // Two relievers with him: the bullpen keeps him.
    Menu(scene, "ConvertToRelieverButton");
    EXPECT_TRUE(starter->IsSetAsReliever);
    EXPECT_EQ(TakeToast(scene), TrString("starter_convert_back_reliever_error", {2, starter->Name}));
    // Now three relieve with him, so he may go and two are left.
    team.listPitchers.push_back(relievers[1]);
    Menu(scene, "ConvertToRelieverButton");
    EXPECT_FALSE(starter->IsSetAsReliever);
    TakeToast(scene);
    // Four starters left: the rotation keeps him.
    std::erase(team.listPitchers, team.ListStarters().back());
    Menu(scene, "ConvertToRelieverButton");
    EXPECT_FALSE(starter->IsSetAsReliever);
    EXPECT_EQ(TakeToast(scene), TrString("starter_convert_reliever_error", {4, starter->Name}));
    EXPECT_FALSE(scene.IsShown("CloserRoleButton"));

    // A natural reliever closes games from his own card.
    scene.stack.screens->GoBack(true, nullptr);
    PlayerDetailsScreen* relieverCard =
        Open(scene, std::make_shared<PlayerDetailsArgs>(team.Id, relievers[0]->Id, false, false, false));
    ASSERT_TRUE(relieverCard);
    // The career may already have made him closer, so the test remembers the flag and expects it
    // to flip, whichever way that is.
    const bool wasCloser = relievers[0]->IsSetAsCloser;
    Menu(scene, "CloserRoleButton");
    scene.RunUntil([&] { return !scene.stack.ShownToast().isEmpty(); });
    EXPECT_NE(relievers[0]->IsSetAsCloser, wasCloser);
    EXPECT_FALSE(scene.IsShown("ConvertToRelieverButton"));
}

TEST_F(PlayerCardTest, AFreeAgentCardOffersAContractAndBrowsesAroundThePool) {
    const auto agents = career.season->GetFreeAgentsTeam();
    // With a single batter in the pool, previous and next would both lead to the same man and the
    // browsing would prove nothing.
    ASSERT_GE(agents->listBatters.size(), 2u);
    const auto first = agents->listBatters.front();
    const auto last = agents->listBatters.back();
    // A rookie free agent has no statistics card, so the level is fixed here for StatsCard to be
    // shown below.
    first->PlayerLevel = SportsPlayer::PLAYER_LEVEL_NORMAL;
    HubScene scene(career);
    // Of the three flags, the first is set for the cards of free agents and the last for a member
    // of the hall of fame.
    PlayerDetailsScreen* card = Open(scene, std::make_shared<PlayerDetailsArgs>(agents->Id, first->Id, true, false, false));
    ASSERT_TRUE(card);
    EXPECT_TRUE(scene.IsShown("FreeAgentButton"));
    EXPECT_FALSE(scene.IsShown("InfoButton"));
    EXPECT_FALSE(scene.IsShown("SeasonStats"));
    EXPECT_TRUE(scene.IsShown("StatsCard"));
    EXPECT_FALSE(scene.IsShown("SendMinorTeamButton"));
    scene.ScreenshotsInPlace("player_card_free_agent", 400, [&] { card->UpdateUi(); });

    // Browsing wraps around at both ends and stays among the batters. In a pool of A, B and C,
    // previous from A gives C, and next from C gives A again.
    scene.Click("FreeAgentPreviousButton");
    scene.Advance(400);
    // The top screen is read afresh after each step, so the test doesn't depend on whether
    // browsing reuses the card or loads another.
    auto* previous = qobject_cast<PlayerDetailsScreen*>(scene.Top());
    ASSERT_TRUE(previous);
    EXPECT_EQ(previous->SelectedPlayer(), last);
    scene.Click("FreeAgentNextButton");
    scene.Advance(400);
    auto* next = qobject_cast<PlayerDetailsScreen*>(scene.Top());
    ASSERT_TRUE(next);
    EXPECT_EQ(next->SelectedPlayer(), first);

    scene.Click("FreeAgentButton");
    scene.Advance(400);
    EXPECT_EQ(scene.Top()->GetScreenNameForAnalytics(), "SCREEN_CONTRACT_OFFER");
}

TEST_F(PlayerCardTest, AnotherClubsPlayerLeadsToTheTradesInPlaceOfHisCard) {
    std::shared_ptr<BaseballTeam> other;
    // There is no break, so the last club that isn't the user's is taken. The cast leaves null for
    // a team of another type, which the assert below catches.
    for (const auto& team : career.season->GetListTeams())
        if (team->Id != career.UserTeam().Id) other = std::dynamic_pointer_cast<BaseballTeam>(team);
    ASSERT_TRUE(other);
    // The rest of the test needs an open trade window, so it stops here if the career has none.
    ASSERT_TRUE(career.season->AreTradesOpen());
    const auto player = other->listBatters.front();
    HubScene scene(career);
    PlayerDetailsScreen* card = Open(scene, std::make_shared<PlayerDetailsArgs>(other->Id, player->Id, false, false, false));
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->IsEditable());
    EXPECT_TRUE(scene.IsShown("TradeButton"));
    EXPECT_FALSE(scene.IsShown("SendMinorTeamButton"));
    EXPECT_FALSE(scene.IsShown("TradeBlockButton"));
    scene.Click("TradeButton");
    scene.Advance(400);
    EXPECT_EQ(scene.Top()->GetScreenNameForAnalytics(), "SCREEN_TRADE");
    // The card gave its place: back from the trades is the hub.
    scene.stack.screens->GoBack(true, nullptr);
    scene.Advance(400);
    // Unlike the trade search from an own player's card, this way leaves no card to return to.
    // Hub() is tested first so that two null pointers can't pass as equal.
    EXPECT_TRUE(scene.Hub() && scene.Top() == scene.Hub());
}

// The member is still in the user's own roster, where a card could normally be edited, so it must
// be the hall of fame flag in the arguments that takes the actions away.
TEST_F(PlayerCardTest, AHallOfFamerIsShownWithHisTitleAndNothingToChange) {
    BaseballTeam& team = career.UserTeam();
    const auto member = team.listBatters.back();
    career.season->MapHallOfFame[team.Id].push_back(member);
    HubScene scene(career);
    PlayerDetailsScreen* card = Open(scene, std::make_shared<PlayerDetailsArgs>(team.Id, member->Id, false, false, true));
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->IsEditable());
    // The name is streamed into the message so that a failure tells which control was still shown.
    for (const char* hidden : {"MenuButton", "InfoButton", "ExtensionButton", "TrainingBigButton", "TradeButton"})
        EXPECT_FALSE(scene.IsShown(hidden)) << hidden;
    const auto chips = Chips(*card);
    // Searches among the chips and doesn't compare the whole list, as the player may carry other
    // titles from the career.
    EXPECT_NE(std::find(chips.begin(), chips.end(), QString::fromStdString(TrString("hof_title"))),
              chips.end());
}

TEST_F(PlayerCardTest, ARookieFreeAgentShowsNoStatisticsAndAStaleRecordClosesTheCard) {
    const auto agents = career.season->GetFreeAgentsTeam();
    const auto rookie = agents->listPitchers.front();
    rookie->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    HubScene scene(career);
    ASSERT_TRUE(Open(scene, std::make_shared<PlayerDetailsArgs>(agents->Id, rookie->Id, true, false, false)));
    EXPECT_FALSE(scene.IsShown("StatsCard"));
    // The rookie's card has to go first. Left in the stack, it could be on top once the stale card
    // closes, and the last check would find it.
    scene.stack.screens->GoBack(true, nullptr);
    // No player has the id "nobody", so the card finds no one to show and must close itself during
    // the wait below.
    scene.stack.screens->LoadScreen("Lineup/PlayerDetailsScreen",
                                    std::make_shared<PlayerDetailsArgs>(agents->Id, "nobody", true, false, false), false);
    scene.Advance(100);
    EXPECT_FALSE(qobject_cast<PlayerDetailsScreen*>(scene.Top()));
}

} // namespace
} // namespace xb
