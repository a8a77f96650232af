// The player card's ways into the progression screens, as a player uses
// them: an all-star of the second season becomes the favourite from his card
// and earns his title chip, a second favourite is refused, the portrait drawn
// from the rename sheet survives the rename, the large portrait leads to the
// avatar creator, the rankings open for the player's role, and a player of
// the world cup shows his card without roster actions.
#include "franchise/PlayerGoalsEngine.h"
#include "sports/baseball/BaseballWorldCup.h"
#include "sports/baseball/WorldCupEngine.h"
#include "state/DataContainer.h"
#include "state/GameSettings.h"
#include "state/SettingsService.h"
#include "ui/HubCareer.h"
#include "ui/PlayerCardSteps.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/GamePopup.h"
#include "ui/framework/TeamUiUtils.h"
#include "ui/framework/TranslationService.h"
#include "ui/player/PlayerDetailsScreen.h"
#include "ui/player/PlayerRenameDialog.h"
#include "ui/progress/AvatarCreatorScreen.h"
#include "ui/progress/FavoritePlayerScreen.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;
using test::Tr;

// Gives each test its own career and a goals engine without a favourite. The helpers pass on to
// the shared card steps, so opening a card and using its menu work here as in the other card
// tests.
class PlayerCardProgressTest : public ::testing::Test {
protected:
    // The settings and the goals engine are singletons that outlive a test. The engine is
    // restarted here and again in the destructor, so a favourite chosen in one test can't show up
    // in another.
    PlayerCardProgressTest() {
        SettingsService::GetInstance().GetGameSettings()->HasPlayByPlayEnabled = false;
        PlayerGoalsEngine::GetInstance().RestartGame();
    }
    ~PlayerCardProgressTest() override { PlayerGoalsEngine::GetInstance().RestartGame(); }

    static PlayerDetailsScreen* Open(HubScene& scene, const SportsTeam& team, const SportsPlayer& player) {
        return test::OpenPlayerCard(scene, team, player);
    }
    static void Menu(HubScene& scene, const char* action) { test::UseCardMenu(scene, action, 300); }
    // Visible alone isn't enough, since a fading popup is visible too. The opacity must be above
    // 0.99, so callers advance the clock before they ask.
    static bool PopupShown(GamePopup* popup) {
        return popup && popup->FadeGroup && popup->FadeGroup->isVisible() && popup->FadeGroup->opacity() > 0.99;
    }
    static std::vector<QString> Chips(PlayerDetailsScreen& card) { return test::CardTitleChips(card); }
    // A fully trained all-star batter: the kind of player who may become the favourite.
    std::shared_ptr<BaseballBatter> Star(std::size_t index) {
        // Changes the career's own batter and returns the shared pointer, so the card sees the
        // same object. A roster too short for the index throws.
        const auto batter = career.UserTeam().listBatters.at(index);
        batter->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
        batter->TrainingBonus = 5;
        batter->UniqueId.clear();
        return batter;
    }

    HubCareer career;
};

TEST_F(PlayerCardProgressTest, AnAllStarBecomesTheFavouriteFromHisCardAndEarnsHisTitle) {
    auto& goals = PlayerGoalsEngine::GetInstance();
    const auto star = Star(0);
    const auto second = Star(1);
    const auto rookie = career.UserTeam().listBatters.at(2);
    // Elite instead of all-star, to show that the action depends on the level.
    rookie->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ELITE;
    HubScene scene(career);

    // Below all-star level there is no such action.
    ASSERT_TRUE(Open(scene, career.UserTeam(), *rookie));
    scene.Click("MenuButton");
    scene.Advance(200);
    EXPECT_FALSE(scene.IsShown("FavoritePlayerButton"));
    scene.stack.screens->GoBack(true, nullptr);

    // In the first season a favourite is not chosen yet.
    PlayerDetailsScreen* card = Open(scene, career.UserTeam(), *star);
    ASSERT_TRUE(card);
    // The action is offered in the first season too. The refusal comes at the tap as a toast, with
    // neither a dialog nor a favourite.
    Menu(scene, "FavoritePlayerButton");
    EXPECT_EQ(QString::fromStdString(test::TakeToast(scene)), Tr("favorite_player_min_seasons_count"));
    EXPECT_FALSE(PopupShown(card->FavoritePlayerDialog));
    EXPECT_TRUE(goals.GetFavoritePlayerId().empty());

    // The card stays open while the season count changes, so the second tap shows that the count
    // is read at the tap and not when the card opens.
    DataContainer::Instance().GetPlayer()->SeasonsCount = 2;
    Menu(scene, "FavoritePlayerButton");
    ASSERT_TRUE(PopupShown(card->FavoritePlayerDialog));
    EXPECT_TRUE(scene.Text("FavoritePlayerHint").startsWith(QStringLiteral("Make ") + QString::fromStdString(star->Name)));
    scene.ScreenshotsInPlace("player_card_favorite_dialog", 400);
    scene.Click("BecomeFavoritePlayerButton");
    scene.Advance(400);
    auto* favourite = qobject_cast<FavoritePlayerScreen*>(scene.Top());
    ASSERT_TRUE(favourite);
    // Three places must agree after the confirmation: the engine holds the id, the new screen
    // shows the same player object, and a first goal exists.
    EXPECT_EQ(goals.GetFavoritePlayerId(), star->Id);
    EXPECT_EQ(favourite->FavoritePlayer(), star);
    ASSERT_TRUE(goals.GetPlayerGoal(*star)) << "the first goal is drawn";
    // The label already reads level 1 although the level in the record is set to 1 further down,
    // so it names the level being played for.
    EXPECT_EQ(scene.Text("PlayerLevelLabel"), Tr("favorite_player_level_formatter", {1}));
    EXPECT_TRUE(scene.IsShown("PlayerCurrentProgressContainer"));
    scene.ScreenshotsInPlace("favorite_player_new", 400, [&] { favourite->UpdateUi(); });

    // Level one reached: his card carries the title, and his action leads to his goals.
    PlayerGoalData record = goals.ExportPlayerGoalData();
    // The export is a copy. The new level takes effect when the record is imported on the next
    // line.
    record.MapPlayerIdAndlevel[star->Id] = 1;
    goals.ImportGameSave(record);
    scene.stack.screens->GoBack(true, nullptr);
    scene.Advance(400);
    // The card that was left is on top again, the same object and not a new one, so the title chip
    // must appear through a refresh on return.
    ASSERT_EQ(scene.Top(), card);
    const auto chips = Chips(*card);
    EXPECT_NE(std::find(chips.begin(), chips.end(), Tr("favorite_player_award")), chips.end());
    // The titles at the foot of the card.
    scene.ScreenshotsInPlace("player_card_favorite", 400, [&] {
        card->UpdateUi();
        scene.Advance(200);
        // The scrolling view sits two parents above the content. Its lowest position is
        // contentHeight minus its height: content of 1000 in a view of 600 scrolls to 400. The
        // clock is advanced first so that the refreshed layout has its new height.
        QQuickItem* scroller = card->Content->parentItem()->parentItem();
        scroller->setProperty("contentY", scroller->property("contentHeight").toDouble() - scroller->height());
    });
    scene.Click("MenuButton");
    scene.Advance(200);
    // The same button now has another text and opens the goals directly, with no dialog between.
    EXPECT_EQ(scene.Text("FavoritePlayerButtonText"), Tr("favorite_player_title"));
    scene.Click("FavoritePlayerButton");
    scene.Advance(400);
    ASSERT_TRUE(qobject_cast<FavoritePlayerScreen*>(scene.Top()));
    scene.stack.screens->GoBack(true, nullptr);
    scene.Advance(400);

    // The favourite stays with the club, and nobody else is offered the crown meanwhile.
    Menu(scene, "SendMinorTeamButton");
    // The toast names the favourite, and the roster check after it proves that the refused move
    // left him in the team.
    EXPECT_EQ(scene.stack.ShownToast(), Tr("favorite_player_minor_team_error", {star->Name}));
    EXPECT_TRUE(career.UserTeam().getBatterById(star->Id));
    scene.stack.screens->GoBack(true, nullptr);
    PlayerDetailsScreen* other = Open(scene, career.UserTeam(), *second);
    ASSERT_TRUE(other);
    scene.Click("MenuButton");
    scene.Advance(200);
    EXPECT_FALSE(scene.IsShown("FavoritePlayerButton"));
    // The button is hidden, so the handler is called directly, as if a dialog had stayed open
    // since before the choice. It must keep the first favourite and stay on this card.
    other->OnBecomeFavoritePlayerClick();
    EXPECT_EQ(goals.GetFavoritePlayerId(), star->Id) << "a confirmation left open changes nothing";
    EXPECT_EQ(scene.Top(), other);
}

TEST_F(PlayerCardProgressTest, APortraitDrawnFromTheRenameSheetIsKeptByTheRename) {
    const auto batter = career.UserTeam().listBatters.front();
    // Any picture he has is removed first, so that the address field starts empty and a later
    // value must come from the creator.
    DataContainer::Instance().RemoveAvatar(batter->Id);
    HubScene scene(career);
    PlayerDetailsScreen* card = Open(scene, career.UserTeam(), *batter);
    ASSERT_TRUE(card && card->RenameDialog);
    Menu(scene, "RenameButton");
    ASSERT_TRUE(card->RenameDialog->EditAvatarButton->isVisible());
    EXPECT_TRUE(card->RenameDialog->AvatarUrlField->property("text").toString().isEmpty());
    scene.Click("EditAvatarButton");
    scene.Advance(400);
    auto* creator = qobject_cast<AvatarCreatorScreen*>(scene.Top());
    ASSERT_TRUE(creator);
    scene.Click("SaveButton");
    // Saving has no fixed length, so the clock runs until the card is back on top. The further 300
    // ms let the return finish before the sheet is read.
    scene.RunUntil([&] { return scene.Top() == card; });
    scene.Advance(300);
    const auto drawn = DataContainer::Instance().GetPlayerAvatar(batter->Id);
    ASSERT_TRUE(drawn);
    // The sheet stayed open under the creator and must take over the new path. With its old empty
    // text, the rename below would not carry the portrait.
    EXPECT_EQ(card->RenameDialog->AvatarUrlField->property("text").toString().toStdString(), *drawn);

    scene.Find("NameInput")->setProperty("text", QStringLiteral("Wrenfield"));
    scene.Click("ValidateButton");
    scene.Advance(300);
    EXPECT_EQ(batter->Name, "Wrenfield");
    // Validating saves the address field together with the name, so the portrait must come through
    // unchanged.
    EXPECT_EQ(DataContainer::Instance().GetPlayerAvatar(batter->Id), drawn);
    // The file path is made from the player's id and not from his name, which is why a rename
    // doesn't break the link to the picture.
    EXPECT_EQ(*drawn, TeamUiUtils::GetAvatarFilePath(batter->Id)->string());
    EXPECT_TRUE(scene.IsShown("AvatarView"));

    // A picture address typed before drawing gives way to the new portrait.
    DataContainer::Instance().AddNewAvatar(batter->Id, "https://127.0.0.1:9/old.png", true);
    Menu(scene, "RenameButton");
    // The sheet must first show the typed address. Otherwise the last check could not tell a
    // replaced address from one that was never loaded.
    EXPECT_EQ(card->RenameDialog->AvatarUrlField->property("text").toString(), QStringLiteral("https://127.0.0.1:9/old.png"));
    scene.Click("EditAvatarButton");
    scene.Advance(400);
    ASSERT_TRUE(qobject_cast<AvatarCreatorScreen*>(scene.Top()));
    scene.Click("SaveButton");
    scene.RunUntil([&] { return scene.Top() == card; });
    scene.Advance(300);
    scene.Click("ValidateButton");
    scene.Advance(300);
    // Read after validating: had the field kept the old address, the validation would have written
    // it back over the portrait.
    EXPECT_EQ(DataContainer::Instance().GetPlayerAvatar(batter->Id), TeamUiUtils::GetAvatarFilePath(batter->Id)->string());
}

TEST_F(PlayerCardProgressTest, ThePortraitOpensLargeAndLeadsToTheCreatorAndTheRankingsFollowTheRole) {
    const auto batter = career.UserTeam().listBatters.front();
    HubScene scene(career);
    PlayerDetailsScreen* card = Open(scene, career.UserTeam(), *batter);
    ASSERT_TRUE(card);
    scene.Click("AvatarButton");
    scene.Advance(400);
    ASSERT_TRUE(PopupShown(card->AvatarDetailsDialog));
    scene.ScreenshotsInPlace("player_card_avatar", 400);
    scene.Click("AvatarEditButton");
    scene.Advance(400);
    auto* creator = qobject_cast<AvatarCreatorScreen*>(scene.Top());
    ASSERT_TRUE(creator);
    scene.stack.screens->GoBack(true, nullptr);
    scene.Advance(400);
    ASSERT_EQ(scene.Top(), card);
    // The large portrait must be gone on return, or it would cover the card and its
    // RankingsButton, which is tapped next.
    EXPECT_FALSE(card->AvatarDetailsDialog->FadeGroup->isVisible());

    scene.Click("RankingsButton");
    scene.Advance(400);
    ASSERT_NE(scene.Top(), card);
    EXPECT_EQ(scene.Top()->GetScreenNameForAnalytics(), "SCREEN_RANKINGS");
}

TEST_F(PlayerCardProgressTest, AWorldCupPlayerShowsHisCardFromTheCupRosterWithNothingToChange) {
    // The cup engine is a singleton too, so it starts empty here and is emptied again at the end
    // for the tests that follow.
    WorldCupEngine::GetInstance().RestartGame();
    const auto cup = WorldCupEngine::GetInstance().CreateWorldCup<BaseballWorldCup>();
    auto nation = std::make_shared<BaseballTeam>();
    nation->Id = "cup_nation";
    nation->City = "Lisbon";
    nation->Name = "Navigators";
    nation->Color = "#1E5AA8";
    // The same batter object now belongs to the user's team and to the nation. The card can't tell
    // the team from the player and must take it from the cup's arguments.
    const auto player = career.UserTeam().listBatters.front();
    nation->listBatters.push_back(player);
    cup->ListTeams.push_back(nation);
    HubScene scene(career);
    scene.Settle();
    auto args = std::make_shared<LineupArgs>();
    // This id makes the lineup screen show the cup roster, and the card opened from it has to keep
    // that context.
    args->WorldCupTeamId = nation->Id;
    scene.stack.screens->LoadScreen("Lineup/LineupScreen", args, false);
    scene.Advance(400);
    // The nation has a single batter, so row 0 is the shared player.
    scene.Click("BatterRow0");
    scene.Advance(400);
    auto* card = qobject_cast<PlayerDetailsScreen*>(scene.Top());
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->IsWorldCup());
    EXPECT_EQ(card->SelectedTeam(), nation);
    EXPECT_EQ(card->SelectedPlayer(), player);
    EXPECT_FALSE(card->IsEditable());
    // These buttons would change or trade the player. They must be absent even though he is also
    // in the user's own team.
    for (const char* hidden : {"InfoButton", "MenuButton", "TradeButton", "ExtensionButton", "TrainingBigButton"})
        EXPECT_FALSE(scene.IsShown(hidden)) << hidden;
    WorldCupEngine::GetInstance().DeleteWorldCup();
    WorldCupEngine::GetInstance().RestartGame();
}

} // namespace
} // namespace xb
