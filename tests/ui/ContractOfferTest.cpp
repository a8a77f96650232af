// The contract offer on a career of the real game: a free agent is offered
// his price and takes it at the contract step, an offer far below his price
// is stored and turned down, money below one million is refused, and after
// mid-season an extension passes only on the player's own terms; the lifetime
// terms are offered to a favourite above level three, and the advice comes
// from the leader coach once one is hired.
#include "franchise/PlayerGoalsEngine.h"
#include "sports/baseball/BaseballCoaches.h"
#include "sports/baseball/ContractNegotiation.h"
#include "sports/baseball/FrontOfficeEngine.h"
#include "state/DataContainer.h"
#include "state/GameSettings.h"
#include "state/SettingsService.h"
#include "text/BaseProceduralTextEngine.h"
#include "ui/HubCareer.h"
#include "ui/framework/ToastService.h"
#include "ui/framework/TranslationService.h"
#include "ui/player/ContractOfferScreen.h"
#include "ui/player/PlayerDetailsScreen.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;
using test::TrString;

// A message about the player, his gender words in place.
std::string About(const std::string& key, const SportsPlayer& player) {
    // The gender words are replaced while the text is still a template, so the name put in by
    // Format never passes through that replacement.
    return DotNetFormat::Format(
        BaseProceduralTextEngine::ReplaceGenderTexts(TranslationService::Instance()->GetString(key), player),
        {player.Name});
}

// The test career and the steps the tests share. PlayerGoalsEngine and FrontOfficeEngine are
// shared by the process, so both are restarted before and after each test; otherwise the favourite
// or the leader coach set by one test would still be there in the next.
class ContractOfferTest : public ::testing::Test {
protected:
    ContractOfferTest() {
        SettingsService::GetInstance().GetGameSettings()->HasPlayByPlayEnabled = false;
        career.UserTeam().SetTeamMoney(400);
        PlayerGoalsEngine::GetInstance().RestartGame();
        FrontOfficeEngine::GetInstance().RestartGame();
    }
    ~ContractOfferTest() override {
        PlayerGoalsEngine::GetInstance().RestartGame();
        FrontOfficeEngine::GetInstance().RestartGame();
    }
    // A player of the user's team in the last year of his contract, happy enough to extend.
    std::shared_ptr<BaseballBatter> ExtensionCandidate(std::size_t index = 0) {
        const auto player = career.UserTeam().listBatters.at(index);
        player->CurrentContract = std::make_shared<SportsContract>(3, 2.0, false, false);
        // One year left is what makes him eligible: the test of the ineligible player sets 2
        // instead and the offer closes. The next contract and the stored offers are emptied so
        // that later checks on ListOfferedContract count just what the test itself adds.
        player->CurrentContract->remainingDuration = 1;
        player->NextContract.reset();
        player->ListOfferedContract.clear();
        player->changeMorale(60);
        return player;
    }

    // The free agent's card, then its offer button, as a player would.
    ContractOfferScreen* OfferFromCard(HubScene& scene, const std::shared_ptr<BaseballPlayer>& agent) {
        scene.Settle();
        const auto agents = career.season->GetFreeAgentsTeam();
        scene.stack.screens->LoadScreen("Lineup/PlayerDetailsScreen",
                                        std::make_shared<PlayerDetailsArgs>(agents->Id, agent->Id, true, false, false),
                                        false);
        scene.Advance(400);
        scene.Click("FreeAgentButton");
        scene.Advance(400);
        // qobject_cast gives null when the top screen is of another type, so a caller must assert
        // the result before using it.
        return qobject_cast<ContractOfferScreen*>(scene.Top());
    }
    // Skips the card and loads the offer directly. A null result is a valid outcome: for an
    // unhappy or ineligible player the offer closes itself and is no longer on top after the wait.
    ContractOfferScreen* OpenExtension(HubScene& scene, const std::shared_ptr<BaseballPlayer>& player) {
        scene.Settle();
        scene.stack.screens->LoadScreen(
            "Lineup/ContractOfferScreen",
            std::make_shared<ContractOfferArgs>(career.UserTeam().Id, player->Id, false, false), false);
        scene.Advance(400);
        return qobject_cast<ContractOfferScreen*>(scene.Top());
    }
    static void ClickTimes(HubScene& scene, const char* name, int times) {
        for (int i = 0; i < times; ++i)
            scene.Click(name);
    }
    // ValidateButton must be in the scene, as the item found is dereferenced at once.
    static bool IsValidateEnabled(HubScene& scene) { return scene.Find("ValidateButton")->property("enabled").toBool(); }

    // The free agent asking the most, so that a token offer has no chance.
    std::shared_ptr<BaseballPlayer> DearestAgent() const {
        // Stays null when there are no batters. Only a strictly higher price replaces the current
        // one, so among equal prices the first in the list wins.
        std::shared_ptr<BaseballPlayer> dearest;
        for (const auto& batter : career.season->GetFreeAgentsTeam()->listBatters)
            if (!dearest || batter->GetPlayerPriceForTrade() > dearest->GetPlayerPriceForTrade()) dearest = batter;
        return dearest;
    }

    HubCareer career;
};

// Follows one offer from the card to the contract step, then a second one for the dearest agent.
// EvaluateListOffers plays the contract step: it returns the offer taken, or null when none is.
TEST_F(ContractOfferTest, AFreeAgentOfferedHisPriceSignsAndATokenOfferIsTurnedDown) {
    const auto agents = career.season->GetFreeAgentsTeam();
    const auto agent = agents->listBatters.front();
    agent->ListOfferedContract.clear();
    // This minimum of 3 is the amount the money field opens with.
    agent->MinAskedPriceForContract = 3;
    HubScene scene(career);
    ContractOfferScreen* screen = OfferFromCard(scene, agent);
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->IsExtensionContract());
    EXPECT_EQ(scene.Text("ContractMoneyField").toStdString(), TrString("contract_money", {3.0}));
    EXPECT_EQ(scene.Text("YearsLabel").toStdString(), std::to_string(agent->GetYearsWantedForContract()));
    EXPECT_TRUE(IsValidateEnabled(scene));
    EXPECT_FALSE(scene.Text("AssistantTitle").isEmpty());
    scene.ScreenshotsInPlace("contract_offer", 400, [&] { screen->UpdateUi(); });

    // Down to half a million and refused; ten steps back up land on exactly one.
    ClickTimes(scene, "Remove1MButton", 4);
    // From 3.0 four steps of one million would go below zero, but the field stops at 0.5, the
    // lowest amount it shows.
    EXPECT_EQ(scene.Text("ContractMoneyField").toStdString(), TrString("contract_money", {0.5}));
    scene.Click("ValidateButton");
    EXPECT_EQ(scene.stack.ShownToast().toStdString(), TrString("contract_offer_money_error", {agent->Name}));
    EXPECT_TRUE(agent->ListOfferedContract.empty());
    // Five steps of 0.1 lift 0.5 to 1.0. The check reads whole tenths, 10, so that it does not
    // depend on the rounding of repeated additions of 0.1.
    ClickTimes(scene, "Add100KButton", 5);
    EXPECT_EQ(screen->Offer().MoneyTenths(), 10);
    ClickTimes(scene, "Add1MButton", 2);
    ClickTimes(scene, "IncreaseYearsButton", 9);
    EXPECT_EQ(screen->Offer().Years(), ContractNegotiation::MAX_STEPPER_YEARS);
    ClickTimes(scene, "DecreaseYearsButton", 9);
    EXPECT_EQ(screen->Offer().Years(), 1);
    // A second tap before the screen is gone stores nothing more.
    QPointer<ContractOfferScreen> alive(screen);
    scene.Click("ValidateButton");
    // QPointer turns null if the click already deleted the screen. If it is still there, the
    // handler is called directly, because a second click might no longer reach a screen that is
    // leaving.
    if (alive) alive->OnValidateClick();
    scene.Advance(200);
    ASSERT_EQ(agent->ListOfferedContract.size(), 1u);
    const auto offer = agent->ListOfferedContract.front();
    EXPECT_DOUBLE_EQ(offer->money, 3.0);
    EXPECT_EQ(offer->duration, 1);
    EXPECT_EQ(offer->teamId, career.UserTeam().Id);
    EXPECT_FALSE(offer->isExtension);
    EXPECT_EQ(offer->fanFactor, career.UserTeam().Popularity());
    // Compares addresses only; the screen may already be deleted and must not be dereferenced
    // here.
    EXPECT_NE(scene.Top(), screen);
    // At or above what he asks for, the contract step takes the offer.
    agent->MinAskedPriceForContract = 0;
    // offer points to the same object the list holds, so the new money counts in the evaluation.
    // The result is compared as a pointer: it must be this very offer, not an equal one.
    offer->money = agent->GetPlayerPriceForTrade();
    EXPECT_EQ(agent->EvaluateListOffers(true, false, career.season->SeasonConfig.get()), offer);

    const auto dearest = DearestAgent();
    ASSERT_GE(dearest->GetPlayerPriceForTrade(), 10);
    dearest->ListOfferedContract.clear();
    dearest->MinAskedPriceForContract = 0;
    scene.stack.screens->GoBack(true, nullptr);
    ContractOfferScreen* second = OfferFromCard(scene, dearest);
    ASSERT_TRUE(second);
    // A hundred steps down reach the floor of 0.5 from any opening amount up to about 100, and
    // five steps of 0.1 then give 1.0, the lowest money that is accepted.
    ClickTimes(scene, "Remove1MButton", 100);
    ClickTimes(scene, "Add100KButton", 5);
    scene.Click("ValidateButton");
    scene.Advance(200);
    ASSERT_EQ(dearest->ListOfferedContract.size(), 1u);
    EXPECT_DOUBLE_EQ(dearest->ListOfferedContract.front()->money, 1.0);
    EXPECT_FALSE(dearest->EvaluateListOffers(true, false, career.season->SeasonConfig.get()));
}

// Tries the last free day and the day after it with the same player. On the later day the opening
// terms can be sent, one year more cannot, and going back to the opening terms lets the offer
// through again.
TEST_F(ContractOfferTest, AfterMidSeasonAnExtensionPassesOnlyOnThePlayersOwnTerms) {
    BaseballTeam& team = career.UserTeam();
    const auto player = ExtensionCandidate();
    // In the off-season the card leads to the extension.
    career.season->IsOffseason = true;
    {
        HubScene scene(career);
        scene.Settle();
        scene.stack.screens->LoadScreen("Lineup/PlayerDetailsScreen",
                                        std::make_shared<PlayerDetailsArgs>(team.Id, player->Id, false, false, false),
                                        false);
        scene.Advance(400);
        ASSERT_TRUE(scene.IsShown("ExtensionButton"));
        scene.Click("ExtensionButton");
        scene.Advance(400);
        EXPECT_EQ(scene.Top()->GetScreenNameForAnalytics(), "SCREEN_CONTRACT_OFFER");
    }
    career.season->IsOffseason = false;
    // Half the season, rounded down, less five days: for a season of 181 days, 181 / 2 is 90 and
    // the last free day is 85.
    const int lastFreeDay = career.season->DaysInSeason() / 2 - 5;
    career.season->IsPreseason = false;
    career.season->CurrentDay = lastFreeDay;
    HubScene scene(career);
    ContractOfferScreen* screen = OpenExtension(scene, player);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->IsExtensionContract());
    scene.Click("IncreaseYearsButton");
    EXPECT_TRUE(IsValidateEnabled(scene));
    scene.stack.screens->GoBack(true, nullptr);

    career.season->CurrentDay = lastFreeDay + 1;
    screen = OpenExtension(scene, player);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(IsValidateEnabled(scene));
    scene.Click("IncreaseYearsButton");
    EXPECT_EQ(scene.Text("SummaryLabel").toStdString(), About("contract_offer_timing_error", *player));
    EXPECT_FALSE(IsValidateEnabled(scene));
    EXPECT_TRUE(scene.Text("AssistantTitle").isEmpty());
    // The disabled button is clicked all the same, to show that no offer gets stored through it.
    scene.Click("ValidateButton");
    EXPECT_TRUE(player->ListOfferedContract.empty());
    scene.Click("DecreaseYearsButton");
    EXPECT_TRUE(IsValidateEnabled(scene));
    scene.Click("ValidateButton");
    scene.Advance(200);
    ASSERT_EQ(player->ListOfferedContract.size(), 1u);
    EXPECT_TRUE(player->ListOfferedContract.front()->isExtension);
    // An extension carries the default fan factor, whereas the free agent's offer carries the
    // club's popularity.
    EXPECT_EQ(player->ListOfferedContract.front()->fanFactor, SportsContract::DEFAULT_FAN_FACTOR);
}

TEST_F(ContractOfferTest, AnUnhappyOrIneligiblePlayerClosesTheOfferAtOnce) {
    const auto player = career.UserTeam().listBatters.front();
    player->CurrentContract = std::make_shared<SportsContract>(3, 2.0, false, false);
    player->CurrentContract->remainingDuration = 1;
    player->NextContract.reset();
    player->ListOfferedContract.clear();
    player->changeMorale(24);
    HubScene scene(career);
    EXPECT_FALSE(OpenExtension(scene, player));
    EXPECT_EQ(scene.stack.ShownToast().toStdString(), About("contract_offer_low_morale", *player));
    // Morale is changed before the second attempt, so that the remaining two years are what closes
    // the offer this time.
    player->changeMorale(25);
    // Two years left: not yet eligible, and nothing is said.
    player->CurrentContract->remainingDuration = 2;
    EXPECT_FALSE(OpenExtension(scene, player));
    EXPECT_TRUE(player->ListOfferedContract.empty());
}

// The button needs both conditions: the favourite at level 3 does not see it, at level 4 he does,
// and another batter does not see it while the favourite stands at 4.
TEST_F(ContractOfferTest, LifetimeTermsAreOfferedToTheFavouriteAboveLevelThree) {
    const auto player = ExtensionCandidate();
    auto& goals = PlayerGoalsEngine::GetInstance();
    goals.DesignateAsFavoritePlayer(*player);
    // Sets the level through a save: the exported record is changed for this one player and
    // imported whole, so what else it holds goes back in unchanged.
    const auto atLevel = [&](int level) {
        PlayerGoalData record = goals.ExportPlayerGoalData();
        record.MapPlayerIdAndlevel[player->Id] = level;
        goals.ImportGameSave(record);
    };
    HubScene scene(career);
    atLevel(3);
    ASSERT_TRUE(OpenExtension(scene, player));
    EXPECT_FALSE(scene.IsShown("LifetimeButton"));
    scene.stack.screens->GoBack(true, nullptr);

    atLevel(4);
    ContractOfferScreen* screen = OpenExtension(scene, player);
    ASSERT_TRUE(screen);
    ASSERT_TRUE(scene.IsShown("LifetimeButton"));
    scene.Click("LifetimeButton");
    EXPECT_EQ(screen->Offer().Years(), ContractNegotiation::LIFETIME_YEARS);
    EXPECT_EQ(scene.Text("YearsLabel"), QString::number(ContractNegotiation::LIFETIME_YEARS));
    scene.ScreenshotsInPlace("contract_offer_lifetime", 400, [&] { screen->UpdateUi(); });
    scene.stack.screens->GoBack(true, nullptr);

    // Another player is never offered them.
    ASSERT_TRUE(OpenExtension(scene, ExtensionCandidate(1)));
    EXPECT_FALSE(scene.IsShown("LifetimeButton"));
}

TEST_F(ContractOfferTest, TheHeaderNamesLevelAndPositionAndTheLeaderCoachAdvisesOnceHired) {
    const auto player = ExtensionCandidate();
    player->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ELITE;
    player->preferedPosition = "SS";
    const auto texts = TranslationService::Instance();
    HubScene scene(career);
    ContractOfferScreen* screen = OpenExtension(scene, player);
    ASSERT_TRUE(screen);
    // The header picks its words by index from translated arrays: elite is entry 2 of player_level
    // and "SS" entry 6 of batter_positions. Reordering either array in the translations would
    // break this check.
    EXPECT_EQ(
        scene.Text("PlayerPositionTitle").toStdString(),
        TrString("contract_player_header", {texts->GetStringArray("player_level")[2],
                                            texts->GetStringArray("batter_positions")[6], player->Age}));
    EXPECT_EQ(scene.Text("AssistantTitle").toStdString(), texts->GetString("contract_assistant_title_none"));

    // Without a coach the advice leads to the front office, where one is hired.
    scene.Click("AssistantButton");
    scene.Advance(400);
    ASSERT_EQ(scene.Top()->GetScreenNameForAnalytics(), "SCREEN_COACHES");
    auto leader = std::make_shared<MinorCoach>();
    leader->FirstName = "Odile";
    leader->Name = "Varga";
    leader->BatterBonus = 60;
    auto& office = FrontOfficeEngine::GetInstance();
    // The leader is set while the coaches screen covers the offer, so the new title must come from
    // a refresh when the offer returns to the top; the test itself does not call UpdateUi here.
    office.GetCoaches()->SetNewLeader(leader);
    office.SaveCoaches();
    scene.stack.screens->GoBack(true, nullptr);
    scene.Advance(400);
    ASSERT_EQ(scene.Top(), screen);
    EXPECT_EQ(scene.Text("AssistantTitle").toStdString(),
              TrString("contract_assistant_title", {"Odile Varga"}));
    EXPECT_FALSE(scene.Text("AssistantText").isEmpty());

    // Big money changes his mind; a tap on his advice leads nowhere now.
    ClickTimes(scene, "Add1MButton", 41 - static_cast<int>(screen->Offer().Money()));
    // The number of clicks is 41 less the whole millions on offer: from 2.0 it is 39. A fraction
    // would be kept, 2.5 ending at 41.5, so this assert also shows that the offer began at a whole
    // amount.
    ASSERT_DOUBLE_EQ(screen->Offer().Money(), 41);
    EXPECT_EQ(scene.Text("AssistantText").toStdString(), About("contract_assistant_advice_big_contract", *player));
    scene.ScreenshotsInPlace("contract_offer_advice", 400, [&] { screen->UpdateUi(); });
    scene.Click("AssistantButton");
    scene.Advance(400);
    EXPECT_EQ(scene.Top(), screen);
}

} // namespace
} // namespace xb
