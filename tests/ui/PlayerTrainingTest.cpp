// The training screen and the epic skill screens on a career of the real
// game, as a player uses them: a kind of training is bought through its
// sheet and shows its new star, the first star is celebrated, the defense
// is trained once; in an epic-tiers save the tree sells the next badge,
// explains a badge it cannot sell, locks the mastery tab and leads to the
// abilities, whose levels are bought one by one.

#include "sports/baseball/BaseballMinorTeam.h"
#include "sports/baseball/BaseballPlayerProgression.h"
#include "state/DataContainer.h"
#include "franchise/EpicEngine.h"
#include "ui/HubCareer.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/TranslationService.h"
#include "ui/player/PlayerSkillAbilitiesScreen.h"
#include "ui/player/PlayerSkillsTreeScreen.h"
#include "ui/player/PlayerTrainingCard.h"
#include "ui/player/PlayerTrainingDialog.h"
#include "ui/player/PlayerTrainingScreen.h"

#include <QQuickItem>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;
using test::TrString;
using Type = BaseballPlayer::TrainingType;

// Counts the visible ones among Star0 to Star4. A star that is not found counts as unlit, and a
// star inside a hidden parent is not visible either, so a hidden row gives 0.
int LitStars(QQuickItem* stars) {
    int lit = 0;
    for (int i = 0; i < 5; ++i) {
        auto* star =
            qobject_cast<QQuickItem*>(ObjectTreeUtils::FindDeepChild(stars, QStringLiteral("Star%1").arg(i)));
        lit += star && star->isVisible() ? 1 : 0;
    }
    return lit;
}

// Holds one career and its first batter, reset to known training values. Tests open a screen with
// Open, press its buttons, and then compare both what is shown and what the batter and the team
// hold.
class PlayerTrainingTest : public ::testing::Test {
protected:
    PlayerTrainingTest() {
        batter = career.UserTeam().BattingLineup().front();
        // These values fix what the tests start from: two main stars, no power or speed star, no
        // defense. The first test relies on them for its price of 225 and for which purchase is a
        // first star.
        batter->PlayerLevel = SportsPlayer::PLAYER_LEVEL_NORMAL;
        batter->TrainingBonus = 2;
        batter->TrainingPowerLevel = 0;
        batter->TrainingSpeedOrCommandLevel = 0;
        batter->HasTrainedDefense = false;
        // EpicEngine is a singleton, so it has to be given this career's metadata before it is
        // restarted and before a test reads Metadata() or the progression.
        EpicEngine::GetInstance().Init(career.engine.EpicTiersMetadata,
                                       career.engine.MinorCoachSkillMetadatas);
        EpicEngine::GetInstance().RestartGame();
    }
    // The engine outlives the fixture, so it is restarted and then left with null metadata. This
    // body runs before career is destroyed, so the next test does not start from this one's engine
    // state.
    ~PlayerTrainingTest() override {
        EpicEngine::GetInstance().RestartGame();
        EpicEngine::GetInstance().Init(nullptr, nullptr);
    }

    // Loads the route for the fixture's batter and returns the top screen as the type asked for.
    // The result is null when another kind of screen is on top, so callers assert it before use.
    template <class Screen> Screen* Open(HubScene& scene, const char* route) {
        scene.Settle();
        scene.stack.screens->LoadScreen(
            route, std::make_shared<PlayerDetailsArgs>(career.UserTeam().Id, batter->Id, false, false, false),
            false);
        // Lets 300 ms of scene time pass, so that the top screen is read after the navigation has
        // had time to run.
        scene.Advance(300);
        return qobject_cast<Screen*>(scene.Top());
    }

    // Invokes clicked by name, without a pointer event. The button's place, visibility and enabled
    // property are therefore not consulted, which lets a test force a press on a disabled button.
    static void Press(QObject* button) { QMetaObject::invokeMethod(button, "clicked"); }
    // A tap on the badge or ability cell of that name.
    static void Tap(HubScene& scene, const std::string& cellName) {
        QObject* cell = scene.Find(cellName.c_str());
        // A fatal assertion leaves only Tap, not the test that called it. The caller goes on, so
        // the message names the cell to explain the failures that follow.
        ASSERT_TRUE(cell) << cellName;
        Press(ObjectTreeUtils::FindDeepChild(cell, QStringLiteral("CellButton")));
        scene.Advance(300);
    }

    // Members are built in this order and destroyed in reverse, so career exists before the
    // constructor body takes the batter from it.
    HubCareer career;
    std::shared_ptr<BaseballBatter> batter;
};

// Follows the points through two purchases: the sum of both prices, then the power price alone,
// then 0. The third attempt is made with nothing left.
TEST_F(PlayerTrainingTest, AStepIsBoughtThroughItsSheetAndTheFirstStarIsCelebrated) {
    BaseballTeam& team = career.UserTeam();
    // Prices are read before anything is bought, because the next level's price is asked for the
    // batter as he is now.
    const int mainPrice = BaseballPlayerProgression::GetNextTrainingLevelPrice(*batter, Type::MainTraining);
    ASSERT_EQ(mainPrice, 225) << "level 1, training bonus 2";
    const int powerPrice = BaseballPlayerProgression::GetNextTrainingLevelPrice(*batter, Type::Power);
    // The budget is exactly the two prices. Any wrong charge in the first purchase would show in
    // the remainder or make the second one impossible.
    team.SetTrainingPoints(mainPrice + powerPrice);
    HubScene scene(career);
    auto* screen = Open<PlayerTrainingScreen>(scene, "Lineup/PlayerTraining");
    ASSERT_TRUE(screen);
    ASSERT_EQ(screen->ListCards().size(), 4u);
    EXPECT_EQ(scene.Text("TrainingPointsLabel"), QString::number(mainPrice + powerPrice));
    // The cards are in a fixed order the test relies on: 0 is main training, 1 power, 2 speed or
    // command, 3 defense.
    const auto& cards = screen->ListCards();
    EXPECT_EQ(cards[0]->TrainButtonText->property("text").toString().toStdString(),
              TrString("training_level_up_price", {225}));
    EXPECT_EQ(LitStars(cards[0]->TrainingStars), 2);
    EXPECT_TRUE(cards[3]->NoTrainingLabel->isVisible()) << "the untrained defense explains itself";
    const QString untrained = cards[3]->NoTrainingLabel->property("text").toString();
    // The translated text must reach the label with real line breaks. A leftover <br/> would be
    // shown to the player as text.
    EXPECT_TRUE(untrained.contains('\n') && !untrained.contains("<br/>")) << untrained.toStdString();
    scene.ScreenshotsInPlace("player_training", 400, [&] { screen->UpdateUi(); });

    Press(cards[0]->TrainButton);
    scene.Advance(300);
    EXPECT_EQ(career.analytics->Count("EVENT_TRAINING_PLAYER_CLICK"), 1);
    // The card's button only opens the sheet. Points and stars change later, when the sheet's own
    // TrainButton is pressed.
    EXPECT_TRUE(screen->TrainingDialog()->FadeGroup->isVisible());
    const std::string hint = scene.Text("TrainingHint").toStdString();
    EXPECT_NE(hint.find(batter->Name), std::string::npos);
    EXPECT_TRUE(hint.find('\n') != std::string::npos && hint.find("<br/>") == std::string::npos) << hint;
    scene.ScreenshotsInPlace("player_training_sheet", 400);
    Press(screen->TrainingDialog()->TrainButton);
    scene.Advance(300);
    // The level goes from 2 to 3 and the card lights its third star without being reopened. This
    // is not a first star, so the popup checked below must stay away.
    EXPECT_EQ(batter->TrainingBonus, 3);
    EXPECT_EQ(team.TrainingPoints(), powerPrice);
    EXPECT_EQ(LitStars(cards[0]->TrainingStars), 3);
    EXPECT_FALSE(scene.IsShown("LevelUpPlayerName")) << "only a first star is celebrated";
    ASSERT_FALSE(career.analytics->spent.empty());
    // The spending record pairs the amount with the name of the training kind, here 225 points for
    // training_MainTraining.
    EXPECT_EQ(career.analytics->spent.back(), std::make_pair(225, std::string("training_MainTraining")));

    // The last points buy the first power star: the popup names the player.
    Press(cards[1]->TrainButton);
    scene.Advance(300);
    Press(screen->TrainingDialog()->TrainButton);
    scene.Advance(300);
    // Power goes from 0 to 1, the one step in this test that earns the popup.
    EXPECT_EQ(batter->TrainingPowerLevel, 1);
    EXPECT_EQ(team.TrainingPoints(), 0) << "exactly the price leaves nothing";
    EXPECT_TRUE(scene.IsShown("LevelUpPlayerName"));
    EXPECT_EQ(scene.Text("LevelUpPlayerName").toStdString(), batter->Name);
    EXPECT_EQ(career.analytics->Count("EVENT_TRAINING_PLAYER"), 2);

    // Without the points the sheet offers nothing and a press buys nothing.
    scene.Click("LevelUpCloseButton");
    Press(cards[2]->TrainButton);
    scene.Advance(300);
    // No points are left, so the sheet still opens for the speed card but its button is disabled.
    EXPECT_FALSE(screen->TrainingDialog()->TrainButton->property("enabled").toBool());
    // Press ignores the enabled property, so this also checks that a forced press leaves the level
    // at 0.
    Press(screen->TrainingDialog()->TrainButton);
    EXPECT_EQ(batter->TrainingSpeedOrCommandLevel, 0);

    // Many redraws keep four cards, each after one spacer, after the hidden sixth-star card.
    for (int i = 0; i < 5; ++i)
        screen->UpdateUi();
    EXPECT_EQ(screen->ListCards().size(), 4u);
    // One hidden card plus four pairs of spacer and card makes 1 + 2 * 4 = 9 children. A redraw
    // that left old cards or spacers behind would raise the count.
    EXPECT_EQ(screen->Content->childItems().size(), 1u + 2u * 4u);
}

// Defense is a yes or no flag, not a level, so a single purchase takes its card from 0 lit stars
// straight to 5.
TEST_F(PlayerTrainingTest, DefenseIsTrainedOnceWithoutACelebration) {
    BaseballTeam& team = career.UserTeam();
    // Far more points than needed, so that the price plays no part in this test.
    team.SetTrainingPoints(10000);
    HubScene scene(career);
    auto* screen = Open<PlayerTrainingScreen>(scene, "Lineup/PlayerTraining");
    ASSERT_TRUE(screen);
    PlayerTrainingCard* defense = screen->ListCards()[3];
    EXPECT_EQ(LitStars(defense->TrainingStars), 0);
    Press(defense->TrainButton);
    scene.Advance(300);
    Press(screen->TrainingDialog()->TrainButton);
    scene.Advance(300);
    EXPECT_EQ(LitStars(defense->TrainingStars), 5);
    // With the defense trained there is nothing more to buy, so both the button and the text for
    // the untrained state go away.
    EXPECT_FALSE(defense->TrainButton->isVisible());
    EXPECT_FALSE(defense->NoTrainingLabel->isVisible());
    EXPECT_FALSE(scene.IsShown("LevelUpPlayerName"));
}

// Moves a batter to the minor team through the menu, then trains him from the same details screen.
// It checks that the training screen can find a player who is no longer on the main roster.
TEST_F(PlayerTrainingTest, APlayerSentToTheFarmIsTrainedFromHisCard) {
    BaseballTeam& team = career.UserTeam();
    team.SetTrainingPoints(10000);
    // The shared pointer is held by value, so the player stays reachable here after he has left
    // listBatters.
    const auto farmer = team.listBatters.back();
    farmer->ListOfferedContract.clear();
    farmer->CurrentContract = std::make_shared<SportsContract>(2, 1.0, false, false);
    // Starting at 1 makes the purchase a step to the second star, which raises no first star popup
    // over the screen.
    farmer->TrainingBonus = 1;
    HubScene scene(career);
    scene.Settle();
    scene.stack.screens->LoadScreen("Lineup/PlayerDetailsScreen",
                                    std::make_shared<PlayerDetailsArgs>(team.Id, farmer->Id, false, false, false), false);
    scene.Advance(400);
    scene.Click("MenuButton");
    scene.Advance(200);
    scene.Click("SendMinorTeamButton");
    scene.Advance(300);
    const auto minorTeam = DataContainer::Instance().GetMinorTeam<BaseballMinorTeam>();
    ASSERT_TRUE(minorTeam && minorTeam->GetPlayerById(farmer->Id));
    // The player must be gone from the main roster as well as present on the farm, otherwise the
    // training screen could still find him in the old place.
    ASSERT_FALSE(team.getBatterById(farmer->Id));

    scene.Click("MenuButton");
    scene.Advance(200);
    ASSERT_TRUE(scene.IsShown("TrainingButton"));
    scene.Click("TrainingButton");
    scene.Advance(400);
    auto* screen = qobject_cast<PlayerTrainingScreen*>(scene.Top());
    ASSERT_TRUE(screen) << "the training screen finds him on the farm";
    Press(screen->ListCards()[0]->TrainButton);
    scene.Advance(300);
    Press(screen->TrainingDialog()->TrainButton);
    scene.Advance(300);
    EXPECT_EQ(farmer->TrainingBonus, 2);
    // This compares pointers: the player trained is the very object the minor team holds, not a
    // copy of him.
    EXPECT_EQ(minorTeam->GetPlayerById(farmer->Id), farmer);
    EXPECT_EQ(career.analytics->Count("EVENT_TRAINING_PLAYER"), 1);
}

// Walks from the training screen to the tree and on to the abilities with one budget. Each
// purchase is checked in the points, the engine and the labels.
TEST_F(PlayerTrainingTest, TheTreeSellsTheNextBadgeLocksMasteryAndLeadsToTheAbilities) {
    // The game mode is set before the training screen opens, since the EpicSkillsButton is
    // expected there in this mode.
    career.season->SeasonConfig->SpecialSelectedGameMode = SeasonConfig::SpecialGameMode::EpicTiers;
    BaseballTeam& team = career.UserTeam();
    // The budget is 720 points. The first badge costs 100, so the sheet names 100 and 720 and the
    // purchase leaves 620.
    team.SetSkillPoints(100 + 220 + 400);
    HubScene scene(career);
    auto* training = Open<PlayerTrainingScreen>(scene, "Lineup/PlayerTraining");
    ASSERT_TRUE(training);
    ASSERT_TRUE(scene.IsShown("EpicSkillsButton"));
    scene.Click("EpicSkillsButton");
    scene.Advance(300);
    auto* tree = qobject_cast<PlayerSkillsTreeScreen*>(scene.Top());
    ASSERT_TRUE(tree);
    EXPECT_EQ(career.analytics->Count("SCREEN_SKILLS_TREE"), 1);
    EXPECT_EQ(scene.Text("ToolbarTitle").toStdString(), batter->Name);
    // The level shown is the number of unlocked badges plus one: 1 with none, and 2 after the
    // purchase below.
    EXPECT_EQ(scene.Text("LevelLabel").toStdString(), TrString("epic_tiers_season_end_tiers_title", {1}));
    EXPECT_FALSE(scene.IsShown("HeroTab"));
    EXPECT_TRUE(scene.IsShown("AbilitiesButton"));
    // The two badges of a pair share one row named after the first of them, so bat_spray has
    // neither a pair nor a row of its own.
    ASSERT_TRUE(scene.Find("Pair_bat_pull")) << "a pair is one row";
    EXPECT_FALSE(scene.Find("Pair_bat_spray"));
    EXPECT_FALSE(scene.Find("Row_bat_spray"));

    // A badge further up the tree only explains itself.
    const auto& skills = EpicEngine::GetInstance().Metadata().BatterSkillsTree;
    Tap(scene, "Badge_bat_gap");
    EXPECT_EQ(scene.stack.ShownToast().toStdString(),
              TrString("epic_tiers_skill_desc_skill2", {skills[1].GetBonus()}));
    Tap(scene, "Badge_bat_contact");
    EXPECT_EQ(scene.Text("ConfirmTitle").toStdString(), skills[0].Name);
    EXPECT_EQ(scene.Text("ConfirmHint").toStdString(), TrString("epic_tiers_skill_unlock_hint", {100, 720}));
    scene.ScreenshotsInPlace("skills_tree_confirm", 400);
    scene.Click("ConfirmButton");
    scene.Advance(300);
    EXPECT_TRUE(EpicEngine::GetInstance().HasPlayerUnlockedSkill(*batter, skills[0]));
    EXPECT_EQ(team.SkillPoints(), 620);
    EXPECT_EQ(scene.Text("SkillPointsLabel"), QStringLiteral("620"));
    EXPECT_EQ(scene.Text("LevelLabel").toStdString(), TrString("epic_tiers_season_end_tiers_title", {2}));
    EXPECT_EQ(career.analytics->Count("EVENT_SKILLS_SKILL_UNLOCK_0"), 1);
    scene.ScreenshotsInPlace("skills_tree", 400, [&] { tree->UpdateUi(); });

    // The owned badge explains itself and offers nothing.
    Tap(scene, "Badge_bat_contact");
    EXPECT_FALSE(scene.IsShown("ConfirmTitle"));
    EXPECT_EQ(team.SkillPoints(), 620);

    scene.Click("TabButton1");
    scene.Advance(500);
    EXPECT_EQ(tree->SelectedTabIndex(), 1);
    // The overlay belongs to the second tab. It shows here because one badge is far below the
    // level that opens mastery, and it must go when the first tab returns.
    EXPECT_TRUE(scene.IsShown("MasteryBlockedOverlay"));
    scene.Click("TabButton0");
    scene.Advance(500);
    EXPECT_FALSE(scene.IsShown("MasteryBlockedOverlay"));

    scene.Click("AbilitiesButton");
    scene.Advance(300);
    auto* abilities = qobject_cast<PlayerSkillAbilitiesScreen*>(scene.Top());
    ASSERT_TRUE(abilities);
    const auto& ability = EpicEngine::GetInstance().Metadata().ListAbilities.front();
    const std::string cellName = "Ability_" + ability.Id;
    // Plenty of points, so that only MaxLevel can end the purchases.
    team.SetSkillPoints(100000);
    int spent = 0;
    // Levels are stored from 0, so the first purchase gives level 0 and the loop runs MaxLevel + 1
    // times. With a MaxLevel of 2 the hints read 0 to 1, 1 to 2 and 2 to 3, and the stored levels
    // are 0, 1 and 2.
    for (int purchase = 0; purchase <= ability.MaxLevel; ++purchase) {
        Tap(scene, cellName);
        EXPECT_EQ(scene.Text("ConfirmLevel").toStdString(),
                  TrString("epic_tiers_ability_level_up_hint", {purchase, purchase + 1}));
        if (purchase == 0) scene.ScreenshotsInPlace("skill_abilities_confirm", 400);
        // The price is taken before the confirmation, while it is still that of the level about to
        // be bought.
        spent += EpicEngine::GetInstance().GetAbilityLevelUpPrice(*batter, ability);
        scene.Click("ConfirmButton");
        scene.Advance(300);
        EXPECT_EQ(EpicEngine::GetInstance().GetPlayerAbilityById(*batter, ability)->Level, purchase);
    }
    EXPECT_EQ(team.SkillPoints(), 100000 - spent);
    EXPECT_EQ(career.analytics->Count("EVENT_SKILLS_ABILITY_UNLOCK_LEVEL_0"), 1);
    // At its top level the ability explains itself and costs nothing more.
    Tap(scene, cellName);
    EXPECT_FALSE(scene.IsShown("ConfirmLevel"));
    EXPECT_EQ(team.SkillPoints(), 100000 - spent);
    scene.ScreenshotsInPlace("skill_abilities", 400, [&] { abilities->UpdateUi(); });
}

// With every kind at 5 stars and the defense trained, the ordinary cards have nothing left to sell
// and the sixth star card takes their place.
TEST_F(PlayerTrainingTest, AFullyTrainedStarIsOfferedTheSixthStarAndTheScreenClosesAfterIt) {
    batter->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    batter->Age = 30;
    batter->TrainingBonus = batter->TrainingPowerLevel = batter->TrainingSpeedOrCommandLevel = 5;
    batter->HasTrainedDefense = true;
    BaseballTeam& team = career.UserTeam();
    // Exactly the price named in the hint, so the purchase must leave 0.
    team.SetTrainingPoints(1900);
    HubScene scene(career);
    auto* screen = Open<PlayerTrainingScreen>(scene, "Lineup/PlayerTraining");
    ASSERT_TRUE(screen);
    ASSERT_TRUE(scene.IsShown("SixthStarCard"));
    EXPECT_EQ(scene.Text("SixthStarHint").toStdString(),
              TrString("training_sixth_star_hint", {batter->Name, 1900}));
    for (PlayerTrainingCard* card : screen->ListCards())
        EXPECT_FALSE(card->TrainButton->isVisible());
    scene.ScreenshotsInPlace("player_training_sixth_star", 400, [&] { screen->UpdateUi(); });
    scene.Click("SixthStarValidateButton");
    scene.Advance(300);
    EXPECT_EQ(batter->TrainingPowerLevel, 6);
    EXPECT_EQ(batter->TrainingSpeedOrCommandLevel, 6);
    EXPECT_EQ(team.TrainingPoints(), 0);
    // Only the pointer is compared. Once the screen has closed, nothing here should read through
    // it.
    EXPECT_NE(scene.Top(), screen) << "the screen closes after the sixth star";
    EXPECT_EQ(career.analytics->Count("EVENT_TRAINING_EPIC"), 1);
}

// Checks which tabs open at each side of their limits, then opens the same route for a pitcher,
// who gets another tree and no abilities.
TEST_F(PlayerTrainingTest, TheTreesTabsOpenByEpicLevelAndAPitcherSeesHisOwnTree) {
    career.season->SeasonConfig->SpecialSelectedGameMode = SeasonConfig::SpecialGameMode::EpicTiers;
    auto& progression = EpicEngine::GetInstance().GetProgression();
    // The first three fields set up the player: his number of unlocked badges, the franchise
    // player mode and the level given to all three trainings. The last two are what the screen
    // must show.
    struct Case {
        int owned;
        bool franchisePlayer;
        int training;
        bool hero, masteryBlocked;
    };
    // The epic level is owned + 1. The hero tab is missing at level 20 and present at 21. Mastery
    // stays locked at level 9 even when fully trained; at level 10 it opens for full training or
    // for a franchise player with none, but not for training at 4.
    const Case cases[] = {{19, false, 5, false, false},
                          {20, false, 5, true, false},
                          {8, false, 5, false, true},
                          {9, true, 0, false, false},
                          {9, false, 4, false, true}};
    HubScene scene(career);
    scene.Settle();
    for (const auto& c : cases) {
        // The list is filled with copies of one id, so it is the number of entries that sets the
        // level. Assigning replaces whatever the previous case left.
        progression.MapPlayerIdAndUnlockedSkills[batter->Id].assign(static_cast<std::size_t>(c.owned),
                                                                    "retired-badge");
        career.season->SeasonConfig->IsMyFranchisePlayerMode = c.franchisePlayer;
        batter->TrainingBonus = batter->TrainingPowerLevel = batter->TrainingSpeedOrCommandLevel = c.training;
        batter->HasTrainedDefense = c.training == 5;
        // Each case loads the screen anew, so that it is built from the values just set.
        auto* tree = qobject_cast<PlayerSkillsTreeScreen*>(scene.stack.screens->LoadScreen(
            "Lineup/PlayerSkillsTree",
            std::make_shared<PlayerDetailsArgs>(career.UserTeam().Id, batter->Id, false, false, false),
            false));
        ASSERT_TRUE(tree);
        scene.Advance(100);
        // The mastery overlay is only expected on the second tab, so that tab is selected before
        // looking.
        tree->UpdateTabIndex(1);
        EXPECT_EQ(scene.IsShown("HeroTab"), c.hero) << "epic level " << c.owned + 1;
        EXPECT_EQ(scene.IsShown("MasteryBlockedOverlay"), c.masteryBlocked)
            << c.owned + 1 << " " << c.training;
        if (c.masteryBlocked && c.owned == 8) scene.ScreenshotsInPlace("skills_tree_mastery_locked", 400);
    }

    const auto pitcher = career.UserTeam().listPitchers.front();
    auto* tree = qobject_cast<PlayerSkillsTreeScreen*>(scene.stack.screens->LoadScreen(
        "Lineup/PlayerSkillsTree",
        std::make_shared<PlayerDetailsArgs>(career.UserTeam().Id, pitcher->Id, false, false, false), false));
    ASSERT_TRUE(tree);
    scene.Advance(300);
    EXPECT_FALSE(scene.IsShown("AbilitiesButton"));
    EXPECT_EQ(scene.Text("PositionSkillsLabel").toStdString(),
              TranslationService::Instance()->GetString("epic_tiers_category_position_pitching"));
    // Cells are named after the skill's id, so finding this one shows that the pitchers' tree was
    // drawn and not the batters'.
    const auto& first = EpicEngine::GetInstance().Metadata().PitcherSkillsTree.front();
    EXPECT_TRUE(scene.Find(("Badge_" + first.Id).c_str()));
    scene.ScreenshotsInPlace("skills_tree_pitcher", 400, [&] { tree->UpdateUi(); });
}

} // namespace
} // namespace xb
