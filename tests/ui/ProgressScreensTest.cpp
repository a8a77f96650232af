// The progression screens on a career of the real game, as a player uses
// them: the favourite player levels up once his goal is met and the points
// are there, draws a new goal, and stops at the top level; the epic screen
// shows the tiers and draws the season's goals; the jersey editor colours
// one area at a time, cycles the patterns and stores the jersey the team
// visuals then draw; the avatar builder dresses a character and saves the
// portrait that the player card then shows.

#include "franchise/AchievementsEngine.h"
#include "franchise/EpicEngine.h"
#include "franchise/PlayerGoalsEngine.h"
#include "model/CustomColor.h"
#include "state/DataContainer.h"
#include "ui/HubCareer.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/JerseyView.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/TeamUiUtils.h"
#include "ui/framework/TranslationService.h"
#include "ui/player/PlayerDetailsScreen.h"
#include "ui/progress/AvatarCreatorScreen.h"
#include "ui/progress/EpicModeScreen.h"
#include "ui/progress/FavoritePlayerScreen.h"
#include "ui/progress/JerseyEditorScreen.h"
#include "ui/RecordedSounds.h"

#include <QImageReader>
#include <QQuickItem>
#include <filesystem>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;
using test::TrString;

// Only the career is shared here. The tests build their scene themselves, after preparing the team
// and the engines, so that the screens open on that state.
class ProgressScreensTest : public ::testing::Test {
protected:
    // The goals are the slot's: each test reads its own career's.
    ProgressScreensTest() { PlayerGoalsEngine::GetInstance().RestartGame(); }
    // The goals engine is a singleton, so without this a favourite and his level would be carried
    // over to whatever runs next in the process.
    ~ProgressScreensTest() override { PlayerGoalsEngine::GetInstance().RestartGame(); }

    // Null means that another screen is on top, either because the route led elsewhere or because
    // the screen closed itself within the 300 ms. One test below relies on the second case.
    template <class Screen> Screen* Open(HubScene& scene, const char* route, std::shared_ptr<INavigationArgs> args = {}) {
        scene.Settle();
        scene.stack.screens->LoadScreen(route, std::move(args), false);
        scene.Advance(300);
        return qobject_cast<Screen*>(scene.Top());
    }
    // This is the item's own opacity, not multiplied by that of its parents. A missing item gives
    // -1, which no real opacity can equal, so the check fails instead of crashing.
    static double Opacity(HubScene& scene, const QString& name) {
        auto* item = qobject_cast<QQuickItem*>(ObjectTreeUtils::FindDeepChild(scene.Top()->Root(), name));
        return item ? item->opacity() : -1;
    }
    // The favourite's goal met, at `level`.
    void MakeFavourite(const SportsPlayer& player, int level) {
        // The player is made the favourite first so that he has a goal; at() throws if there is
        // none. The exported record is a copy, so the new level and the met goal count only once
        // it is imported again. Progress equal to the target is a goal met.
        auto& goals = PlayerGoalsEngine::GetInstance();
        goals.DesignateAsFavoritePlayer(player);
        PlayerGoalData record = goals.ExportPlayerGoalData();
        record.MapPlayerIdAndlevel[player.Id] = level;
        PlayerGoal& goal = record.MapPlayerIdAndGoal.at(player.Id);
        goal.CurrentProgress = goal.Target;
        goals.ImportGameSave(record);
    }

    HubCareer career;
};

TEST_F(ProgressScreensTest, TheSecondLevelBringsAHitsBonusAndTheThirdADefenceStep) {
    BaseballTeam& team = career.UserTeam();
    const auto favourite = team.BattingLineup().front();
    MakeFavourite(*favourite, 1);
    // Far more points than the prices need, so that only the rewards are under test.
    team.SetTrainingPoints(100000);
    HubScene scene(career);
    auto* screen = Open<FavoritePlayerScreen>(scene, "Lineup/FavoritePlayer");
    ASSERT_TRUE(screen);
    const double hits = favourite->BonusHits;
    const int defence = favourite->DefenseRating;
    // The value is the level reached by the tap: for 2 the player is set to level 1, and for 3 to
    // level 2.
    for (const int reached : {2, 3}) {
        // Levelling up draws a new goal that is not yet met, so it is completed again before each
        // tap. The screen does not see this change to the engine, hence the UpdateUi that follows.
        MakeFavourite(*favourite, reached - 1);
        screen->UpdateUi();
        scene.Click("LevelUpButton");
        scene.RunUntil([&] { return scene.IsShown("LevelUpSuccessLayout"); });
        ASSERT_EQ(PlayerGoalsEngine::GetInstance().GetPlayerCurrentLevel(*favourite), reached);
        scene.Click("LevelUpSuccessLayout");
        scene.Advance(400);
    }
    // Compared with the value from before both level-ups: exactly one more hit means that the
    // third level added none.
    EXPECT_DOUBLE_EQ(favourite->BonusHits, hits + 1) << "level 2";
    EXPECT_GT(favourite->DefenseRating, defence) << "level 3";
}

TEST_F(ProgressScreensTest, TheFavouriteLevelsUpOnlyWithThePointsAndStopsAtTheTopLevel) {
    BaseballTeam& team = career.UserTeam();
    const auto favourite = team.BattingLineup().front();
    auto& goals = PlayerGoalsEngine::GetInstance();
    // The engine counts levels from 0 and the screen from 1, so this player is shown as level 1.
    MakeFavourite(*favourite, 0);
    const int price = goals.GetLevelUpPrice(*favourite);
    // One point short, to show that the price is the exact limit.
    team.SetTrainingPoints(price - 1);
    HubScene scene(career);
    auto* screen = Open<FavoritePlayerScreen>(scene, "Lineup/FavoritePlayer");
    ASSERT_TRUE(screen);
    EXPECT_EQ(scene.Text("PlayerName").toStdString(), favourite->Name);
    EXPECT_EQ(scene.Text("PlayerLevelLabel").toStdString(), TrString("favorite_player_level_formatter", {1}));
    EXPECT_EQ(scene.Text("CurrentGoalDescription").toStdString(),
              TrString("favorite_player_goals_current_completed"));
    EXPECT_FALSE(scene.IsShown("PlayerCurrentProgressContainer"));
    ASSERT_TRUE(scene.IsShown("LevelUpButton"));
    EXPECT_EQ(scene.Text("LevelUpButtonText").toStdString(), TrString("favorite_player_level_up", {price}));
    // The icons fade in over time, so their opacities are read after the animation has ended.
    scene.Advance(4000);
    EXPECT_DOUBLE_EQ(Opacity(scene, "LevelIcon0"), 1.0);
    // Reached levels are opaque and later ones stand at 0.2. LevelLink0 joins icons 0 and 1, so it
    // lights up together with LevelIcon1 at the next level.
    EXPECT_NEAR(Opacity(scene, "LevelIcon1"), 0.2, 1e-6);
    EXPECT_NEAR(Opacity(scene, "LevelLink0"), 0.2, 1e-6);

    // Short of points: a toast and nothing else.
    scene.Click("LevelUpButton");
    EXPECT_EQ(scene.stack.ShownToast().toStdString(), TrString("favorite_player_level_up_error_tp"));
    EXPECT_EQ(goals.GetPlayerCurrentLevel(*favourite), 0);
    EXPECT_EQ(team.TrainingPoints(), price - 1);

    // Ten points above the price, so the balance left over shows that exactly the price was taken.
    team.SetTrainingPoints(price + 10);
    scene.Click("LevelUpButton");
    scene.RunUntil([&] { return scene.IsShown("LevelUpSuccessLayout"); });
    EXPECT_EQ(goals.GetPlayerCurrentLevel(*favourite), 1);
    EXPECT_EQ(team.TrainingPoints(), 10);
    // The engine now says 1 and the text says 2, by the same shift of one.
    EXPECT_EQ(scene.Text("LevelUpText").toStdString(),
              TrString("favorite_player_level_up_success", {favourite->Name, 2}));
    // The reward of the level just left.
    EXPECT_EQ(scene.Text("LevelUpReward").toStdString(),
              TranslationService::Instance()->GetStringArray("favorite_player_awards").front());
    // The button was tapped twice, but the attempt without enough points must not be counted.
    EXPECT_EQ(career.analytics->Count("EVENT_FAVORITE_PLAYER_LEVEL_UP"), 1);
    scene.Advance(4000);
    EXPECT_DOUBLE_EQ(Opacity(scene, "LevelIcon1"), 1.0);
    EXPECT_DOUBLE_EQ(Opacity(scene, "LevelLink0"), 1.0);
    EXPECT_NEAR(Opacity(scene, "LevelLink1"), 0.2, 1e-6);
    scene.ScreenshotsInPlace("favorite_player_level_up", 400);
    scene.Click("LevelUpSuccessLayout");
    scene.Advance(400);
    EXPECT_FALSE(scene.IsShown("LevelUpSuccessLayout"));
    // A new goal is drawn for the new level and is still to be met.
    EXPECT_TRUE(scene.IsShown("PlayerCurrentProgressContainer"));
    EXPECT_FALSE(scene.IsShown("LevelUpButton"));
    scene.ScreenshotsInPlace("favorite_player", 400, [&] { screen->UpdateUi(); });

    // The last level-up reaches the top: no goal, no button, no reset.
    const int maxLevel = goals.GetMaxLevel();
    // This jumps to one level below the top without playing through those in between. The goal is
    // met again and the points are refilled, so a single tap finishes the climb.
    MakeFavourite(*favourite, maxLevel - 1);
    team.SetTrainingPoints(100000);
    screen->UpdateUi();
    scene.Click("LevelUpButton");
    scene.RunUntil([&] { return scene.IsShown("LevelUpSuccessLayout"); });
    EXPECT_EQ(goals.GetPlayerCurrentLevel(*favourite), maxLevel);
    auto& achievements = AchievementsEngine::GetInstance();
    ASSERT_TRUE(achievements.GetAchievements());
    // The constant is a position in the achievement list, not an id, so the entry is fetched first
    // and its id is asked about. at() throws if the list is too short.
    EXPECT_TRUE(achievements.HasUnlockedAchievement(
        achievements.GetAchievements()->ListAchievements.at(FavoritePlayerScreen::MAX_LEVEL_ACHIEVEMENT).Id));
    EXPECT_EQ(scene.Text("PlayerCurrentGoal").toStdString(), TrString("favorite_player_max_level"));
    EXPECT_FALSE(scene.IsShown("CurrentGoalDescription"));
    EXPECT_FALSE(scene.IsShown("PlayerCurrentProgressContainer"));
    EXPECT_FALSE(scene.IsShown("LevelUpButton"));
    scene.Click("LevelUpSuccessLayout");
    scene.Advance(400);
    // At the top level the refusal comes straight from the button, with no confirmation asked,
    // which is why the toast is read at once.
    scene.Click("ResetGoalButton");
    EXPECT_EQ(scene.stack.ShownToast().toStdString(),
              TrString("favorite_player_reset_goal_error_max", {favourite->Name}));
}

TEST_F(ProgressScreensTest, ANewGoalIsDrawnOnlyWhenConfirmedAndPaidFor) {
    BaseballTeam& team = career.UserTeam();
    const auto favourite = team.BattingLineup().front();
    auto& goals = PlayerGoalsEngine::GetInstance();
    goals.DesignateAsFavoritePlayer(*favourite);
    const int price = goals.GetResetGoalPrice();
    // One point short again. The confirmation still opens with this balance, because the price is
    // checked when the player confirms, not when he taps the reset button.
    team.SetTrainingPoints(price - 1);
    HubScene scene(career);
    ASSERT_TRUE(Open<FavoritePlayerScreen>(scene, "Lineup/FavoritePlayer"));
    EXPECT_EQ(scene.Text("PlayerCurrentProgress").toStdString(),
              "0/" + std::to_string(goals.GetPlayerGoal(*favourite)->Target));

    scene.Click("ResetGoalButton");
    scene.Advance(400);
    // Cancelling must cost nothing and must leave the reset available for the next tap.
    scene.Click("CancelButton");
    scene.Advance(400);
    EXPECT_EQ(team.TrainingPoints(), price - 1);
    scene.Click("ResetGoalButton");
    scene.Advance(400);
    scene.Click("ConfirmButton");
    scene.Advance(100);
    // The text names the price and what the team has, in that order.
    EXPECT_EQ(scene.stack.ShownToast().toStdString(),
              TrString("favorite_player_reset_goal_error", {price, price - 1}));
    EXPECT_EQ(team.TrainingPoints(), price - 1);

    team.SetTrainingPoints(price);
    // The error toast has to fade before the success toast can be told apart from it.
    scene.Advance(4000);
    scene.Click("ResetGoalButton");
    scene.Advance(400);
    scene.Click("ConfirmButton");
    scene.Advance(100);
    EXPECT_EQ(scene.stack.ShownToast().toStdString(),
              TrString("favorite_player_reset_goal_success", {favourite->Name}));
    // A balance equal to the price is enough and ends at zero.
    EXPECT_EQ(team.TrainingPoints(), 0);
    EXPECT_EQ(goals.GetPlayerGoal(*favourite)->CurrentProgress, 0);
}

TEST_F(ProgressScreensTest, WithoutAFavouriteOnTheTeamTheScreenClosesItself) {
    // The record names a favourite whose id belongs to nobody on the team, as after a trade. The
    // screen has nobody to show and leaves, so Open returns null and the hub is still there.
    PlayerGoalData record;
    record.FavoritePlayerId = "traded_away";
    PlayerGoalsEngine::GetInstance().ImportGameSave(record);
    HubScene scene(career);
    auto* screen = Open<FavoritePlayerScreen>(scene, "Lineup/FavoritePlayer");
    EXPECT_FALSE(screen) << "gone 16 ms after its entry";
    EXPECT_TRUE(scene.Hub());
}

TEST_F(ProgressScreensTest, TheEpicScreenShowsTiersFromOneAndDrawsTheSeasonsGoals) {
    auto& epic = EpicEngine::GetInstance();
    // The epic engine is shared too, so it is given this career's metadata and then restarted,
    // which keeps progress from an earlier test out.
    epic.Init(career.engine.EpicTiersMetadata, career.engine.MinorCoachSkillMetadatas);
    epic.RestartGame();
    career.season->DdaLevel = 0;
    // Tiers are stored from 0 and shown from 1: DdaLevel 0 reads as 1 and a highest level of 2
    // reads as 3.
    epic.GetProgression().MaxLevelReached = 2;
    // With the list empty, opening the screen has to draw the goals. They are read back from the
    // engine below, since the draw is not known in advance.
    epic.GetProgression().ListSeasonGoals.clear();
    career.UserTeam().SetSkillPoints(1250);
    career.season->SeasonConfig->SpecialSelectedGameMode = SeasonConfig::SpecialGameMode::EpicTiers;
    HubScene scene(career);
    scene.Settle();
    scene.Click("EpicModeButton");
    scene.Advance(400);
    ASSERT_TRUE(qobject_cast<EpicModeScreen*>(scene.Top())) << "the hub's epic button opens it";
    EXPECT_EQ(scene.Text("CurrentLevelLabel").toStdString(),
              TrString("epic_tiers_season_end_tiers_title", {1}));
    EXPECT_EQ(scene.Text("MaxLevelLabel").toStdString(), TrString("epic_tiers_max_level", {3}));
    EXPECT_EQ(scene.Text("SkillPointsLabel"), QStringLiteral("1250"));
    const auto drawn = epic.GetProgression().ListSeasonGoals;
    ASSERT_EQ(drawn.size(), static_cast<std::size_t>(epic.Metadata().SeasonGoalsPerSeason));
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const std::string slot = std::to_string(i);
        EXPECT_EQ(scene.Text(("SeasonGoalTitle" + slot).c_str()).toStdString(), epic.GetGoalById(drawn[i])->Name);
        EXPECT_EQ(scene.Text(("SeasonGoalReward" + slot).c_str()).toStdString(),
                  TrString("epic_tiers_goal_reward", {epic.GetGoalById(drawn[i])->RewardSkillPoints}));
    }
    // The screen has more goal slots than were drawn or none to spare; either way the slot just
    // past the last goal must not show.
    EXPECT_FALSE(scene.IsShown(("SeasonGoal" + std::to_string(drawn.size())).c_str()));
    scene.ScreenshotsInPlace("epic_mode", 400);
    epic.RestartGame();
    // The engine outlives this career, so its metadata is taken away again before the career is
    // destroyed.
    epic.Init(nullptr, nullptr);
}

TEST_F(ProgressScreensTest, TheJerseyEditorColoursOneAreaCyclesPatternsAndStoresTheJersey) {
    BaseballTeam& team = career.UserTeam();
    team.JerseyPattern = 5;
    team.EditJerseyColors("#F7F4EC", "#0F2347", "#C62F3A");
    // Forest and Pine have the same hex value, so three saved colours give two swatches.
    DataContainer::Instance().SaveCustomColors({CustomColor{"a", "Forest", "#1F7A4A"}, CustomColor{"b", "Pine", "#1F7A4A"},
                                                CustomColor{"c", "Sky", "#2B6CE6"}});
    HubScene scene(career);
    scene.Settle();
    scene.Click("ClubhouseTab");
    scene.Advance(400);
    scene.Click("JerseyEditorButton");
    scene.Advance(400);
    auto* editor = qobject_cast<JerseyEditorScreen*>(scene.Top());
    ASSERT_TRUE(editor);
    EXPECT_EQ(scene.Text("CurrentPatternLabel"), QStringLiteral("5/5"));
    EXPECT_EQ(scene.Find("ColorPicker")->property("customPalette").toList().size(), 2) << "one swatch per colour";
    // The patterns run in a ring with "none" between the last and the first: 5, then none going
    // forward, and back from none to 5.
    scene.Click("NextPatternButton");
    EXPECT_EQ(scene.Text("CurrentPatternLabel").toStdString(), TrString("jersey_pattern_none"));
    scene.Click("PreviousPatternButton");
    EXPECT_EQ(scene.Text("CurrentPatternLabel"), QStringLiteral("5/5"));
    scene.Click("PreviousPatternButton");
    EXPECT_EQ(editor->CurrentJerseyPattern(), 4);

    // QColor::name() gives "#rrggbb" in lower case. Putting it in upper case lets it be compared
    // with the literals used here.
    const auto colorOf = [&](QQuickItem* image) { return image->property("color").value<QColor>().name().toUpper(); };
    const QString base = colorOf(editor->JerseyView->JerseyBase);
    // Category 2 is the accent and category 0 the base. Only the selected area may take the picked
    // colour.
    scene.Click("CategoryButton2");
    // The function belongs to a QML object, so it is called by name and its argument is passed as
    // a QVariant.
    QMetaObject::invokeMethod(scene.Find("ColorPicker"), "pick", Q_ARG(QVariant, QColor("#F0A020")));
    scene.Advance(50);
    EXPECT_EQ(colorOf(editor->JerseyView->JerseyAccent), QStringLiteral("#F0A020"));
    EXPECT_EQ(colorOf(editor->JerseyView->JerseyBase), base);
    scene.Click("CategoryButton0");
    scene.Advance(50);
    // Changing area loads that area's colour into the picker. This must not count as a pick, so
    // both jersey colours are checked again afterwards.
    EXPECT_EQ(editor->ColorPicker->property("color").value<QColor>().name().toUpper(), base);
    EXPECT_EQ(colorOf(editor->JerseyView->JerseyBase), base);
    EXPECT_EQ(colorOf(editor->JerseyView->JerseyAccent), QStringLiteral("#F0A020"));
    scene.ScreenshotsInPlace("jersey_editor", 400);

    scene.Click("ValidateButton");
    scene.Advance(400);
    EXPECT_NE(scene.Top(), editor);
    // The team stores its colours without the leading "#", which is why mid(1) drops it from the
    // base colour on the next line.
    EXPECT_EQ(team.JerseyAccentColor, "F0A020");
    EXPECT_EQ(team.JerseyMainColor, base.mid(1).toStdString());
    EXPECT_EQ(team.JerseyPattern, 4);

    // The team's jersey wherever it is drawn: its colours and its pattern.
    {
        // A scene of its own that holds just the jersey item, so the result comes from the stored
        // team and not from anything the editor left behind.
        test::Scene jersey("JerseyView { width: 120; height: 120 }");
        JerseyView view(jersey.Root());
        view.DisplayTeamJersey(team);
        test::TestClock::Instance().Advance(50);
        EXPECT_EQ(colorOf(view.JerseyAccent), QStringLiteral("#F0A020"));
        EXPECT_EQ(view.JerseyPatterns->property("pattern").toInt(), 4);
        // A status of 1 is Ready on a Qt Quick Image. A picture that could not be loaded would
        // report Error instead.
        EXPECT_EQ(view.JerseyPatterns->property("status").toInt(), 1) << "the pattern picture is packaged";
        jersey.Screenshot("team_jersey_pattern.png");
    }
}

TEST_F(ProgressScreensTest, ASavedPortraitIsSquareSmallAndShownOnThePlayerCard) {
    BaseballTeam& team = career.UserTeam();
    const auto player = team.BattingLineup().front();
    HubScene scene(career);
    auto* builder = Open<AvatarCreatorScreen>(scene, "Lineup/AvatarCreator",
                                              std::make_shared<AvatarEditorArgs>(player->Id, false));
    ASSERT_TRUE(builder);
    scene.Click("CategoryButton1");
    scene.Click("SubCategoryButton0");
    // The slot is asserted before any item is tapped, because the same item buttons serve
    // whichever slot is current.
    ASSERT_EQ(builder->CurrentSlot(), AvatarCharacter::Slot::Hair);
    scene.Click("ItemButton3");
    scene.Click("ColorButton4");
    EXPECT_EQ(builder->Builder().Part(AvatarCharacter::Slot::Hair), 3);
    // Colour buttons follow the slot's palette by index, so button 4 must give entry 4 of the hair
    // colours.
    EXPECT_EQ(builder->Builder().Color(AvatarCharacter::Slot::Hair), AvatarCharacter::Colors(AvatarCharacter::Slot::Hair)[4]);
    scene.Click("SubCategoryButton1");
    scene.Click("ItemButton0");
    EXPECT_EQ(builder->Builder().Part(AvatarCharacter::Slot::FacialHair), 0) << "the beard may be left off";
    scene.ScreenshotsInPlace("avatar_creator", 400);

    scene.Click("SaveButton");
    // Saving takes some scene time and ends with the builder closing, so the test runs until
    // another screen is on top before it looks for the file.
    scene.RunUntil([&] { return scene.Top() != builder; });
    const auto stored = DataContainer::Instance().GetPlayerAvatar(player->Id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, TeamUiUtils::GetAvatarFilePath(player->Id)->string());
    QImageReader reader(QString::fromStdString(*stored));
    // The format is read from the file's content, so a picture of another type under a JPEG name
    // would be noticed.
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    const QSize size = reader.size();
    EXPECT_EQ(size.width(), size.height());
    EXPECT_LE(size.width(), AvatarCreatorScreen::MAX_EXPORT_SIZE);
    EXPECT_EQ(career.analytics->Count("EVENT_AVATAR_CREATED"), 1);

    scene.stack.screens->LoadScreen("Lineup/PlayerDetailsScreen",
                                    std::make_shared<PlayerDetailsArgs>(team.Id, player->Id, false, false, false), false);
    scene.Advance(400);
    ASSERT_TRUE(qobject_cast<PlayerDetailsScreen*>(scene.Top()));
    EXPECT_TRUE(scene.IsShown("AvatarView"));
    // The image's source has to contain this player's id, which tells his saved portrait from a
    // default one.
    EXPECT_TRUE(scene.Find("AvatarImage")->property("source").toString().contains(QString::fromStdString(player->Id)));
    scene.ScreenshotsInPlace("avatar_on_player_card", 400);
}

TEST_F(ProgressScreensTest, APlayerOutsideTheSeasonKeepsTheClassicPortraitHeTakes) {
    // The sound setting is shared between tests. It is on here so that clips reach the recorder,
    // and it is switched off again at the end.
    test::SetSoundSetting(true);
    const auto sound = std::make_shared<test::RecordedSounds>();
    FxManager fx(sound);
    HubScene scene(career);
    // The main music has to be playing before the builder opens, as the builder changes the track
    // and must bring this one back when it closes.
    fx.PlayMusic(FxManager::MAIN, true);
    auto* builder = Open<AvatarCreatorScreen>(scene, "Lineup/AvatarCreator",
                                              std::make_shared<AvatarEditorArgs>("hall_of_famer_9", true));
    ASSERT_TRUE(builder);
    EXPECT_TRUE(builder->Builder().IsFemale());
    EXPECT_EQ(fx.CurrentMusic(), FxManager::RANDOM_EVENT);
    // A roll of 1 to 100 below 1 never comes: no voice on a part.
    builder->ProbabilityForSoundOnSelection = 1;
    scene.Click("SubCategoryButton1");
    // Clips played while opening the screen and changing the slot are dropped, so the counts below
    // cover just the taps that follow.
    sound->clips.clear();
    for (int i = 0; i < 20; ++i) scene.Click("ItemButton2");
    EXPECT_TRUE(sound->clips.empty());
    scene.Click("RandomizeButton");
    // The randomize button plays its voice even at this probability, which holds back only the
    // voices on single parts.
    ASSERT_EQ(sound->clips.size(), 1u);
    // rfind with position 0 looks at the start of the text alone, so a result of 0 means that the
    // name begins with this prefix.
    EXPECT_EQ(sound->clips.front().rfind("event_choice_", 0), 0u) << "a female voice";
    scene.Click("RandomPortraitButton");
    scene.Advance(400);
    EXPECT_TRUE(scene.IsShown("PreviewAvatarView"));
    // The portrait is already stored while the preview is still open, before it is confirmed.
    const auto stored = DataContainer::Instance().GetPlayerAvatar("hall_of_famer_9");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->rfind("default/npc_portrait_female_", 0), 0u);
    scene.ScreenshotsInPlace("avatar_creator_preview", 400);
    // The character stands still while the preview covers it and moves at normal speed again once
    // the preview is closed.
    EXPECT_EQ(scene.Find("Character")->property("animationSpeed").toDouble(), 0.0) << "still behind the preview";
    scene.Click("RefreshPreviewButton");
    scene.Advance(400);
    EXPECT_TRUE(scene.IsShown("PreviewAvatarView")) << "another portrait in the same preview";
    // Closing the preview returns to the builder, which stays open. Confirming it, as done further
    // down, closes the builder as well.
    scene.Click("ClosePreviewButton");
    scene.Advance(400);
    EXPECT_FALSE(scene.IsShown("PreviewAvatarView"));
    EXPECT_EQ(scene.Find("Character")->property("animationSpeed").toDouble(), 1.0);
    scene.Click("RandomPortraitButton");
    scene.Advance(400);
    scene.Click("ValidatePreviewButton");
    scene.Advance(400);
    EXPECT_NE(scene.Top(), builder);
    EXPECT_EQ(fx.CurrentMusic(), FxManager::MAIN) << "the music from before comes back";
    test::SetSoundSetting(false);
}

TEST(AvatarCaptureTest, TheCaptureIsASquareOfTheCharactersWidthAtMostFiveHundredTwelvePixels) {
    struct Case {
        QSize frame;
        QRectF character;
        QRect expected;
    };
    // The first square has side 186, the character's width, and fits where it starts. In the
    // second, a side of 200 from (300, 200) would pass the frame's edges, so it moves to 412 - 200
    // = 212 and 300 - 200 = 100. It is shifted, not made smaller.
    const Case cases[] = {
        {{412, 915}, {113, 76, 186, 310}, {113, 76, 186, 186}},
        // A wide character on a short frame: the square keeps inside it.
        {{412, 300}, {300, 200, 200, 310}, {212, 100, 200, 200}},
    };
    for (const Case& c : cases) {
        QImage frame(c.frame, QImage::Format_RGB32);
        frame.fill(Qt::black);
        // One red pixel on black marks the expected corner. A crop that is off by a single pixel
        // starts on black, and since both squares are under the size limit no scaling blurs the
        // colour.
        frame.setPixel(c.expected.topLeft(), qRgb(255, 0, 0));
        const QImage portrait = AvatarCreatorScreen::CapturePortrait(frame, c.character);
        EXPECT_EQ(portrait.size(), c.expected.size());
        EXPECT_EQ(portrait.pixelColor(0, 0), QColor(255, 0, 0)) << "starts at the character's corner";
    }
    QImage large(1600, 2400, QImage::Format_RGB32);
    large.fill(Qt::white);
    // The square would be 1600 pixels wide here, so it is scaled down to the limit.
    EXPECT_EQ(AvatarCreatorScreen::CapturePortrait(large, QRectF(0, 0, 1600, 2400)).size(), QSize(512, 512));
    // An empty frame gives an empty image back, so a caller can tell that nothing was captured.
    EXPECT_TRUE(AvatarCreatorScreen::CapturePortrait(QImage(), QRectF(0, 0, 10, 10)).isNull());
}

} // namespace
} // namespace xb
