// The player card's sheets and talk on a career of the real game: a rename
// typed into the sheet with its limits counted as the text field counts,
// a position change paid from its sheet, the information and advanced
// sheets for each kind of player, the traits, a talk within and past the
// cooldown, and a favourite whose goal counts his games and MVP title.
#include "sports/baseball/BaseballGoalMetadatas.h"
#include "sports/baseball/BaseballPlayerProgression.h"
#include "sports/baseball/BaseballSeason.h"
#include "franchise/MirelEngine.h"
#include "franchise/PlayerGoalsEngine.h"
#include "franchise/WillEngine.h"
#include "state/DataContainer.h"
#include "text/IPersonaEngine.h"
#include "text/IPostmanEngine.h"
#include "text/PostmanMessage.h"
#include "state/GameSettings.h"
#include "state/SettingsService.h"
#include "ui/HubCareer.h"
#include "ui/PlayerCardSteps.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/ToastService.h"
#include "ui/framework/TranslationService.h"
#include "ui/game/GameScreen.h"
#include "ui/player/ChangePositionDialog.h"
#include "ui/player/PlayerAdvancedStatsDialog.h"
#include "ui/player/PlayerDetailsScreen.h"
#include "ui/player/PlayerInfoDialog.h"
#include "ui/player/PlayerRenameDialog.h"
#include "ui/player/PlayerTalkScreen.h"
#include "ui/player/TraitsDialog.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;
using test::TrString;

// A missing item reads as an empty string, so a wrong lookup shows up as a failed comparison and
// not as a crash.
std::string Text(QQuickItem* item) {
    return item ? item->property("text").toString().toStdString() : std::string();
}

// Each test changes the career's own players and teams first and then opens the card, whose sheets
// are reached as members of the card. Some checks tap buttons by name and others call a sheet's
// methods directly, to reach states that the buttons don't offer.
class PlayerCardSheetsTest : public ::testing::Test {
protected:
    PlayerCardSheetsTest() { SettingsService::GetInstance().GetGameSettings()->HasPlayByPlayEnabled = false; }

    PlayerDetailsScreen* Open(HubScene& scene, const SportsTeam& team, const SportsPlayer& player) {
        return test::OpenPlayerCard(scene, team, player);
    }
    static std::string TakeToast(HubScene& scene) { return test::TakeToast(scene); }
    static void Menu(HubScene& scene, const char* action) { test::UseCardMenu(scene, action); }
    // Clears the field and types `text` key by key, as a player would.
    static void Type(HubScene& scene, QQuickItem* field, const QString& text) {
        ASSERT_TRUE(field);
        // The field is emptied by property, then given the focus, because the key events go to the
        // window and the window passes them to the focused item.
        field->setProperty("text", QString());
        field->forceActiveFocus();
        for (int i = 0; i < text.size(); ++i) {
            // A letter outside the basic plane takes two QChars and must be sent as one key press.
            // For such a letter at i = 0 the length is 2, the step below adds 1 and the loop
            // another 1, so the next letter is read at 2.
            const int length = text.at(i).isHighSurrogate() ? 2 : 1;
            const QString key = text.mid(i, length);
            // The key code is 0: the text of the event is what the field inserts.
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, key);
            QCoreApplication::sendEvent(&scene.stack.scene.Window(), &press);
            i += length - 1;
        }
        // Lets pending work run without moving the time forward.
        scene.Advance(0);
    }
    static QString Repeat(const QString& unit, int count) { return unit.repeated(count); }

    HubCareer career;
};

TEST_F(PlayerCardSheetsTest, ARenameIsTypedIntoItsSheetWithinItsLimitsAndSaved) {
    BaseballTeam& team = career.UserTeam();
    const auto batter = team.listBatters.front();
    batter->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ALL_STAR;
    batter->Nickname.clear();
    // Keeps a known number, so the refused "123" further down can be seen to leave it at 7.
    batter->JerseyNumber = 7;
    HubScene scene(career);
    PlayerDetailsScreen* card = Open(scene, team, *batter);
    ASSERT_TRUE(card && card->RenameDialog);
    PlayerRenameDialog& sheet = *card->RenameDialog;
    Menu(scene, "RenameButton");
    EXPECT_EQ(Text(sheet.NameInput), batter->Name);
    EXPECT_TRUE(sheet.NicknameInput->isVisible());
    EXPECT_FALSE(sheet.NicknameErrorHint->isVisible());
    scene.ScreenshotsInPlace("player_card_rename", 400);

    // Lengths in UTF-16 units: é is one, a letter outside the basic plane two.
    struct Case {
        QString name;
        QString nickname;
        bool taken;
    };
    // Four bytes of UTF-8 for a single letter, which counts as two units in a QString.
    const QString wide = QString::fromUtf8("\xF0\x9D\x94\xB8");
    // The name limit is 16 and the nickname limit 24. One letter is refused, even between quotes
    // and slashes; 17 letters are one too many and 9 wide ones make 18 units. The two accepted
    // rows sit on the limit: 8 wide letters make 16, and 15 letters with é make 16 beside a
    // nickname of 24.
    for (const Case& row : {Case{QStringLiteral("A"), {}, false}, Case{QStringLiteral("\"/A\\"), {}, false},
                            Case{Repeat(QStringLiteral("B"), 17), {}, false},
                            Case{Repeat(wide, 9), {}, false},
                            Case{QStringLiteral("Ab"), Repeat(QStringLiteral("n"), 25), false},
                            Case{Repeat(wide, 8), {}, true},
                            Case{Repeat(QStringLiteral("C"), 15) + QString::fromUtf8("\xC3\xA9"),
                                 Repeat(QStringLiteral("n"), 24), true}}) {
        SCOPED_TRACE(row.name.toStdString());
        // A copy, because accepted rows change the name: a refused row must keep the name that
        // stood just before it.
        const std::string before = batter->Name;
        // Showing the player again refills the sheet, so no text from the row before is left in
        // the fields. The true flag marks a player of the user's team.
        sheet.ShowPlayer(batter, true);
        Type(scene, sheet.NameInput, row.name);
        Type(scene, sheet.NicknameInput, row.nickname);
        scene.Click("ValidateButton");
        if (row.taken) {
            EXPECT_EQ(batter->Name, row.name.toStdString());
            EXPECT_EQ(batter->Nickname, row.nickname.toStdString());
            // The message is built after the tap, so it carries the new name.
            EXPECT_EQ(TakeToast(scene), TrString("player_rename_success", {batter->Name}));
        } else {
            EXPECT_EQ(batter->Name, before);
            EXPECT_EQ(TakeToast(scene), TrString("player_rename_invalid"));
        }
    }
    // The events arrive with a delay, so the clock runs until they are there. Two are expected,
    // one for each accepted row.
    scene.RunUntil([&] { return career.analytics->Count("EVENT_RENAME") == 2; });

    // Three digits leave the number; a picture that is no picture address is
    // refused while the rest is saved; the antagonist's name brings his nickname.
    sheet.ShowPlayer(batter, true);
    Type(scene, sheet.NameInput, QStringLiteral("Caspar Morvath"));
    // The last row left a nickname of 24 letters. It has to be cleared, since an existing nickname
    // would be kept and the special one would not be set.
    Type(scene, sheet.NicknameInput, {});
    Type(scene, sheet.JerseyInput, QStringLiteral("123"));
    Type(scene, sheet.AvatarUrlField, QStringLiteral("http://pictures.example/face.gif"));
    scene.Click("ValidateButton");
    EXPECT_EQ(batter->Name, "Caspar Morvath");
    EXPECT_EQ(batter->Nickname, PlayerRenameDialog::ANTAGONIST_NICKNAME);
    EXPECT_EQ(batter->JerseyNumber, 7);
    // The refused picture must leave no entry at all, while name and nickname from the same
    // validation are already saved.
    EXPECT_FALSE(DataContainer::Instance().GetPlayerAvatar(batter->Id));
    EXPECT_EQ(TakeToast(scene), TrString("player_avatar_error"));
    TakeToast(scene);
    TakeToast(scene);
    sheet.ShowPlayer(batter, true);
    // Name and nickname are left as the sheet filled them in, so this validation changes the
    // number and the picture and must carry the rest through.
    Type(scene, sheet.JerseyInput, QStringLiteral("42"));
    Type(scene, sheet.AvatarUrlField, QStringLiteral("https://127.0.0.1:9/face.png"));
    scene.Click("ValidateButton");
    EXPECT_EQ(batter->JerseyNumber, 42);
    EXPECT_EQ(DataContainer::Instance().GetPlayerAvatar(batter->Id), "https://127.0.0.1:9/face.png");
    EXPECT_EQ(batter->Nickname, PlayerRenameDialog::ANTAGONIST_NICKNAME) << "a nickname is kept once given";
    TakeToast(scene);

    // Another club's player: only his name and picture.
    const auto other = std::dynamic_pointer_cast<BaseballTeam>(career.season->GetListTeams().back());
    ASSERT_TRUE(other && other->Id != team.Id);
    // With the false flag the sheet hides the fields that are reserved for the user's own players.
    sheet.ShowPlayer(other->listBatters.front(), false);
    EXPECT_TRUE(sheet.NameInput->isVisible());
    EXPECT_TRUE(sheet.AvatarUrlField->isVisible());
    for (QQuickItem* hidden : {sheet.JerseyInput.data(), sheet.NicknameInput.data(), sheet.NicknameErrorHint.data()})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
}

TEST_F(PlayerCardSheetsTest, APositionChangeIsPaidFromItsSheetAmongTheFieldPositions) {
    BaseballTeam& team = career.UserTeam();
    const auto batter = team.listBatters.front();
    batter->HasTrainedDefense = true;
    batter->HasChangedPosition = false;
    batter->preferedPosition = "1B";
    // The price is asked from the game rules, so the amounts below stay right if the price
    // changes: price - 1 must fail and price + 10 must leave 10.
    const int price = BaseballPlayerProgression::GetChangePositionPrice(*batter);
    team.SetTrainingPoints(price - 1);
    HubScene scene(career);
    PlayerDetailsScreen* card = Open(scene, team, *batter);
    ASSERT_TRUE(card && card->PositionDialog);
    ChangePositionDialog& sheet = *card->PositionDialog;
    // Opens the sheet directly to see its state one point short. It is hidden again below so that
    // the next opening goes through the card's menu.
    sheet.SetPlayer(*batter, team);
    EXPECT_TRUE(sheet.FadeGroup->isVisible());
    EXPECT_EQ(Text(sheet.TrainingPointsLabel), TrString("training_available_points", {price - 1}));
    EXPECT_FALSE(sheet.TrainButton->property("enabled").toBool()) << "one point short";
    sheet.Hide(false);

    team.SetTrainingPoints(price + 10);
    Menu(scene, "ChangePositionButton");
    EXPECT_NE(Text(sheet.TrainingHint).find('\n'), std::string::npos) << "the hint's break is a line break";
    EXPECT_TRUE(sheet.TrainButton->property("enabled").toBool());
    scene.ScreenshotsInPlace("player_card_change_position", 400);
    scene.Click("TrainButton");
    scene.Advance(300);
    ASSERT_TRUE(sheet.PositionPopup->FadeGroup->isVisible());
    const std::vector<std::string> offered = sheet.GetPositions();
    // Catcher is not among the offers, while the present position 1B is. The order matters here,
    // because the popup answers with an index into this list.
    EXPECT_EQ(offered, (std::vector<std::string>{"1B", "2B", "3B", "RF", "CF", "LF", "SS"}));
    // Dismissed, nothing happens; picked, the batter moves and the club pays.
    sheet.PositionPopup->OnNothingSelected();
    scene.Advance(100);
    // Opening the popup must cost nothing: the position stays and the points are still there for
    // the second try.
    EXPECT_EQ(batter->preferedPosition, "1B");
    scene.Click("TrainButton");
    scene.Advance(300);
    // Index 6 is the last of the seven offers, SS.
    sheet.PositionPopup->OnItemSelected(6);
    scene.Advance(300);
    EXPECT_EQ(batter->preferedPosition, "SS");
    // The club had price + 10 and paid the price once. Had the dismissed popup charged as well,
    // less than 10 would be left.
    EXPECT_EQ(team.TrainingPoints(), 10);
    EXPECT_EQ(TakeToast(scene), TrString("training_change_position_success", {batter->Name}));
    scene.RunUntil([&] { return career.analytics->Count("EVENT_TRAINING_CHANGE_POSITION") == 1; });
    EXPECT_FALSE(sheet.FadeGroup->isVisible());
}

TEST_F(PlayerCardSheetsTest, TheInformationSheetReadsThePlayersContractDraftAndPopularity) {
    BaseballTeam& team = career.UserTeam();
    const auto batter = team.listBatters.front();
    BaseballSeason& season = *career.season;
    HubScene scene(career);
    PlayerDetailsScreen* card = Open(scene, team, *batter);
    ASSERT_TRUE(card && card->InfoDialog);
    PlayerInfoDialog& sheet = *card->InfoDialog;
    const auto words = TranslationService::Instance()->GetStringArray("popularity_levels");
    ASSERT_EQ(words.size(), 6u);
    // Each pair holds a popularity and the index of the expected word. 0 to 4 map to themselves, 7
    // still reads as word 4, and from 8 on the last word is used: 20 gives 5, within the six
    // words.
    for (const auto& [popularity, word] : std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4},
                                                                           {7, 4}, {8, 5}, {20, 5}}) {
        batter->SetPopularity(popularity);
        EXPECT_EQ(sheet.GetPopularityLabel(*batter), words[static_cast<std::size_t>(word)]) << popularity;
    }

    batter->CurrentContract = std::make_shared<SportsContract>(3, 4.5, false, false);
    // The contract was signed for 3 years with 1 left. The sheet must show what remains, and in
    // the singular, while the extension of 2 reads "years".
    batter->CurrentContract->remainingDuration = 1;
    batter->NextContract = std::make_shared<SportsContract>(2, 6.0, true, false);
    batter->DraftTeamId = team.Id;
    batter->DraftRound = 2;
    batter->DraftPick = 14;
    batter->DraftYear = 2024;
    season.IsOffseason = true;
    // Day 3 and day 2 of the off-season lie on two sides of a limit: the same single remaining
    // year reads as a duration on day 3 and as expiring soon on day 2.
    season.OffseasonDay = 3;
    scene.Click("InfoButton");
    scene.Advance(300);
    EXPECT_EQ(Text(sheet.PlayerContractMoney), TrString("contract_money_formatter", {4.5}));
    EXPECT_EQ(Text(sheet.PlayerContractDuration), TrString("contract_duration_formatter", {1, "year"}));
    EXPECT_TRUE(sheet.ExtensionContractMoney->isVisible());
    EXPECT_EQ(Text(sheet.ExtensionContractDuration), TrString("contract_duration_formatter", {2, "years"}));
    // The sheet grows to make room for the extension lines and must shrink back to HEIGHT once
    // there is no extension.
    EXPECT_EQ(sheet.DialogLayout->height(), PlayerInfoDialog::HEIGHT_WITH_EXTENSION);
    EXPECT_EQ(Text(sheet.PlayerDraftedBy),
              TrString("player_info_drafted_by_advanced", {team.getTeamCompleteName(false), 2, 14, 2024}));
    EXPECT_FALSE(sheet.TalkButton->isVisible()) << "no talks in the off-season";
    season.OffseasonDay = 2;
    // The sheet is filled when it is opened, so after each change of the season or the contract it
    // is opened again through the card.
    card->OnInfoClick();
    EXPECT_EQ(Text(sheet.PlayerContractDuration), TrString("contract_duration_expire_soon"));

    // In college mode the contract line reads K, the extension keeps its M.
    season.SeasonConfig->SpecialSelectedGameMode = SeasonConfig::SpecialGameMode::College;
    card->OnInfoClick();
    EXPECT_EQ(Text(sheet.PlayerContractMoney), "4.5K a year");
    EXPECT_EQ(Text(sheet.ExtensionContractMoney), "6.0M a year");
    // The mode and the off-season flag are put back because the checks below read the same season
    // object.
    season.SeasonConfig->SpecialSelectedGameMode = SeasonConfig::SpecialGameMode::None;
    season.IsOffseason = false;

    // A free agent has no contract: the sheet tells what he asks.
    batter->CurrentContract.reset();
    batter->NextContract.reset();
    // With both contracts gone, this is the amount the contract line falls back to.
    batter->MinAskedPriceForContract = 2.5;
    card->OnInfoClick();
    EXPECT_EQ(Text(sheet.PlayerContractMoney), TrString("contract_asking_money_formatter", {2.5}));
    EXPECT_FALSE(sheet.ExtensionContractMoney->isVisible());
    EXPECT_EQ(sheet.DialogLayout->height(), PlayerInfoDialog::HEIGHT);
    // The off-season flag was cleared above, so the talk button is back.
    EXPECT_TRUE(sheet.TalkButton->isVisible());
    scene.ScreenshotsInPlace("player_card_info", 400, [&] { card->OnInfoClick(); });
}

TEST_F(PlayerCardSheetsTest, TheAdvancedSheetListsTheFiguresOfEachRole) {
    BaseballTeam& team = career.UserTeam();
    const auto catcher = team.listBatters.front();
    catcher->preferedPosition = "C";
    // One of four attempts, which the last line of the sheet shows as 1/4 before the percentage.
    catcher->SeasonStealsAgainstAttempts = 4;
    catcher->SeasonStealsAgainstMade = 1;
    // The loop keeps overwriting, so the last pitcher who is no starter is used. It stays null
    // when the team has none, hence the check.
    std::shared_ptr<BaseballPitcher> reliever;
    for (const auto& pitcher : team.listPitchers)
        if (!pitcher->IsStarter) reliever = pitcher;
    ASSERT_TRUE(reliever);
    HubScene scene(career);
    PlayerDetailsScreen* card = Open(scene, team, *catcher);
    ASSERT_TRUE(card && card->AdvancedStatsDialog);
    // Collects the texts in the order of the child items, which is the order of the lines on the
    // sheet. It is called again after each change of player.
    const auto lines = [&] {
        std::vector<std::string> texts;
        for (QQuickItem* line : card->AdvancedStatsDialog->Content->childItems())
            if (line->parentItem()) texts.push_back(Text(line));
        return texts;
    };
    scene.Click("AdvancedStatsButton");
    scene.Advance(300);
    auto shown = lines();
    ASSERT_EQ(shown.size(), 12u);
    // Searching backwards from position 0 can match at the start alone, so this asks whether the
    // first line begins with the label; the figure after it is left open.
    EXPECT_EQ(shown.front().rfind("<b>" + TrString("player_details_advanced_war") + ":</b> ", 0), 0u);
    // The percentage comes from the same method the player offers and is cut to a whole number,
    // not rounded.
    EXPECT_EQ(shown.back(),
              "<b>" + TrString("steals_against") + ":</b> 1/4 (" +
                  std::to_string(static_cast<int>(catcher->SeasonStealsAgainstPercentage() * 100)) + "%)");
    scene.ScreenshotsInPlace("player_card_advanced", 400);

    // Swaps the player in the open sheet without going through another card. The catcher's twelve
    // lines must be gone, or more than five would be counted.
    card->AdvancedStatsDialog->SetPlayer(*career.season, team, *reliever, false);
    scene.Advance(100);
    shown = lines();
    EXPECT_EQ(shown.size(), 5u) << "a reliever has no starts to tell";
    for (const char* starterOnly : {"player_details_advanced_qs", "player_details_advanced_cg",
                                    "player_details_advanced_last_gamescore"})
        for (const std::string& line : shown)
            EXPECT_EQ(line.find(TrString(starterOnly)), std::string::npos) << line;
}

TEST_F(PlayerCardSheetsTest, TheTraitsSheetShowsVisibleTraitsAndThePartnerLast) {
    BaseballTeam& team = career.UserTeam();
    const auto married = team.listBatters[0];
    const auto single = team.listBatters[1];
    // A reference to the engine's own map, so the assignments below take effect at once and
    // replace whatever traits the two players had.
    auto& traits = WillEngine::GetInstance().GetMapPlayerIdAndTraits();
    // The third argument hides a trait: "Secret" stands between two visible ones and must not
    // leave a gap or a chip.
    traits[married->Id] = {WillTrait("a", "Early bird"), WillTrait("h", "Secret", true), WillTrait("b", "Film junkie")};
    traits[single->Id] = {WillTrait("c", "Night owl")};
    // The true flag creates a personality if there is none, so the pointer can be used to add the
    // wife directly.
    const auto personality = MirelEngine::GetInstance().GetNpcPersonnality(*married, true);
    GenericNpc partner;
    partner.FirstName = "Maren";
    partner.Name = "Holloway";
    personality->ListRelationships.emplace_back(NpcRelationship::RelationshipType::Married, partner);
    HubScene scene(career);
    PlayerDetailsScreen* card = Open(scene, team, *married);
    ASSERT_TRUE(card && card->TraitsSheet);
    scene.Click("InfoButton");
    scene.Advance(300);
    ASSERT_TRUE(card->InfoDialog->TraitsButton->isVisible());
    scene.Click("TraitsButton");
    scene.Advance(300);
    const auto chips = [&] {
        std::vector<std::string> texts;
        for (QQuickItem* chip : card->TraitsSheet->TraitsContainer->childItems())
            if (chip->parentItem()) texts.push_back(Text(chip));
        return texts;
    };
    // The visible traits keep their order a, b, and the partner follows with first and last name
    // joined by a space.
    EXPECT_EQ(chips(), (std::vector<std::string>{"Early bird", "Film junkie",
                                                 TrString("traits_mirel_married", {"Maren Holloway"})}));
    EXPECT_EQ(career.analytics->Count("EVENT_TRAITS_SHOW"), 1);
    scene.ScreenshotsInPlace("player_card_traits", 400);
    card->TraitsSheet->Show(*single);
    // Showing another player must replace the chips. He has no partner, so one chip remains.
    EXPECT_EQ(chips(), (std::vector<std::string>{"Night owl"}));
}

TEST_F(PlayerCardSheetsTest, ATalkIsHeldOncePerCooldownAndTheReplyComesAfterTyping) {
    BaseballTeam& team = career.UserTeam();
    const auto batter = team.listBatters.front();
    // The nickname will sign his replies, while titles and loading texts keep using his name.
    batter->Nickname = "Hook";
    auto& mirel = MirelEngine::GetInstance();
    // Without a personality there is neither a cooldown nor a memory, so the first talk is allowed
    // and has nothing to tell.
    mirel.DeleteNpcPersonnality(batter->Id);
    HubScene scene(career);
    PlayerDetailsScreen* card = Open(scene, team, *batter);
    ASSERT_TRUE(card);
    scene.Click("InfoButton");
    scene.Advance(300);
    scene.Click("TalkButton");
    scene.Advance(400);
    auto* talk = qobject_cast<PlayerTalkScreen*>(scene.Top());
    ASSERT_TRUE(talk);
    EXPECT_EQ(scene.Text("PlayerNameTitle").toStdString(), batter->Name);
    scene.ScreenshotsInPlace("player_talk_open", 400);

    // No personality yet: asking for news creates one with nothing to tell.
    const auto bubbles = [&] {
        // Pairs of author and text in the order of the bubbles, read afresh at each call because
        // replies are added later.
        std::vector<std::pair<std::string, std::string>> texts;
        for (QQuickItem* bubble : talk->Content->childItems()) {
            auto* author = qobject_cast<QQuickItem*>(ObjectTreeUtils::FindDeepChild(bubble, QStringLiteral("MessageAuthor")));
            auto* message = qobject_cast<QQuickItem*>(ObjectTreeUtils::FindDeepChild(bubble, QStringLiteral("MessageText")));
            texts.emplace_back(Text(author), Text(message));
        }
        return texts;
    };
    scene.Click("AskForNewsButton");
    ASSERT_EQ(bubbles().size(), 1u);
    // The coach's own message stands there at once, with no delay, and the reply is awaited with
    // the writing section hidden.
    EXPECT_EQ(bubbles()[0].first, team.CoachName);
    EXPECT_TRUE(scene.IsShown("LoadingLayout"));
    EXPECT_EQ(scene.Text("LoadingText").toStdString(), TrString("mirel_talk_loading", {batter->Name}));
    EXPECT_FALSE(scene.IsShown("WriteSection"));
    // The tap falls into the time of typing. If it were taken, the coach would have a second
    // bubble.
    scene.Click("CongratulateButton");
    // Just before the earliest moment a reply may come, so the count must still be 1 whatever
    // delay was drawn.
    scene.Advance(PlayerTalkScreen::MIN_REPLY_DELAY_MS - 100);
    EXPECT_EQ(bubbles().size(), 1u) << "the second tap does nothing and the reply still types";
    // Added to the step above, this makes MAX_REPLY_DELAY_MS + 300, past the longest possible
    // delay.
    scene.Advance(PlayerTalkScreen::MAX_REPLY_DELAY_MS - PlayerTalkScreen::MIN_REPLY_DELAY_MS + 400);
    ASSERT_EQ(bubbles().size(), 2u);
    EXPECT_EQ(bubbles()[1].first, "Hook");
    // The reply is drawn at random, so the check asks whether it belongs to the list and not which
    // one it is.
    const auto& noMemory = mirel.Metadata().ListNoMemoryReplies;
    // The list holds templates with the word COACH. The coach's name is turned back into that word
    // before the comparison.
    const QString told = QString::fromStdString(bubbles()[1].second)
                             .replace(QString::fromStdString(team.CoachName), QStringLiteral("COACH"));
    EXPECT_NE(std::find(noMemory.begin(), noMemory.end(), told.toStdString()), noMemory.end()) << told.toStdString();
    EXPECT_FALSE(scene.IsShown("LoadingLayout"));
    // The false flag asks without creating, so a result proves that the talk itself made the
    // personality.
    const auto personality = mirel.GetNpcPersonnality(*batter, false);
    ASSERT_TRUE(personality);
    EXPECT_TRUE(personality->HasBeenTalkedToRecently(mirel.Metadata()));
    scene.ScreenshotsInPlace("player_talk", 400);

    // Back on the card, within the cooldown the player is not talked to.
    scene.stack.screens->GoBack(true, nullptr);
    scene.Advance(400);
    ASSERT_EQ(scene.Top(), card);
    card->OnTalkClick();
    // The refusal comes from the card: a toast, and no talk screen is opened.
    EXPECT_EQ(TakeToast(scene), TrString("mirel_talk_talked_to_already", {batter->Name}));
    EXPECT_EQ(scene.Top(), card);

    // Past it, the coach's congratulation shows at once.
    personality->daysSinceLastTalk = mirel.Metadata().DaysBeforeTalks + 1;
    card->OnTalkClick();
    scene.Advance(400);
    talk = qobject_cast<PlayerTalkScreen*>(scene.Top());
    ASSERT_TRUE(talk);
    scene.Click("CongratulateButton");
    // The coach's line is checked at index 0, so the test doesn't mind whether a reply has already
    // followed it.
    ASSERT_GE(bubbles().size(), 1u);
    const auto& lines = mirel.Metadata().ListCongratulateMessages;
    EXPECT_NE(std::find(lines.begin(), lines.end(), bubbles()[0].second), lines.end());
    scene.Advance(PlayerTalkScreen::MAX_REPLY_DELAY_MS + 400);
    EXPECT_TRUE(personality->HasBeenTalkedToRecently(mirel.Metadata()));
}

TEST_F(PlayerCardSheetsTest, NamesGoIntoTalksAfterTheTemplatesAndALeakedReplyReachesTheFeed) {
    BaseballTeam& team = career.UserTeam();
    const auto batter = team.listBatters.front();
    // Name and coach carry the signs of the text templates, {a|b} and [syn:...], and the name also
    // has markup. If names were put in before the templates are worked out, these parts would be
    // replaced or picked apart.
    batter->Name = "Ro{a|b}<i>";
    batter->Nickname.clear();
    team.CoachName = "[syn:great] Kay";
    auto& mirel = MirelEngine::GetInstance();
    // A copy of the tuning is changed and then handed to the engine as a new constant object, so
    // the existing metadata is not touched.
    MirelMetadata tuning = mirel.Metadata();
    // Set above 100 so that the leak doesn't hang on chance.
    tuning.ProbabilityToLeakToPress = 101;
    NpcMessage thanks;
    thanks.Message = "Thanks, COACH. PLAYER owes you.";
    // The new personality may get any temperament. The reply lists nine, so that it fits whichever
    // of them he has.
    thanks.ListTemperamentConditions = {Temperament::Exuberant, Temperament::Bored,   Temperament::Dependent,
                                        Temperament::Disdainful, Temperament::Relaxed, Temperament::Anxious,
                                        Temperament::Docile,    Temperament::Hostile, Temperament::Neutral};
    thanks.CanBeLeakedToPress = true;
    thanks.ListPlayerTweetMessages = {"PLAYER is grateful to COACH."};
    // A list with one entry makes the random choice certain, so the exact text can be compared.
    // The same is done for the memory replies below.
    tuning.ListCongratulateReactionMessages = {thanks};
    NpcMessage win;
    win.Message = "We beat TEAM, PLAYER and all.";
    win.IsExposingMemory = true;
    win.MemoryType = NpcMemory::MemoryType::Win;
    tuning.ListMemoryReplies = {win};
    mirel.SetMetadata(std::make_shared<const MirelMetadata>(tuning));
    mirel.DeleteNpcPersonnality(batter->Id);
    const auto& opponent = *career.season->GetListTeams().back();

    HubScene scene(career);
    scene.Settle();
    // Loads the talk screen directly instead of through the card, whose check of the cooldown
    // would refuse the second talk so soon after the first.
    const auto talkTo = [&] {
        scene.stack.screens->LoadScreen("Lineup/PlayerTalk",
                                        std::make_shared<PlayerDetailsArgs>(team.Id, batter->Id, false, false, false),
                                        false);
        scene.Advance(400);
        return qobject_cast<PlayerTalkScreen*>(scene.Top());
    };
    const auto lastBubble = [](PlayerTalkScreen& talk) {
        const auto bubbles = talk.Content->childItems();
        // With no bubbles yet the text is empty; otherwise the last child is the newest message.
        return bubbles.isEmpty() ? std::string()
                                 : Text(qobject_cast<QQuickItem*>(
                                       ObjectTreeUtils::FindDeepChild(bubbles.back(), QStringLiteral("MessageText"))));
    };
    PlayerTalkScreen* talk = talkTo();
    ASSERT_TRUE(talk);
    scene.Click("CongratulateButton");
    scene.Advance(PlayerTalkScreen::MAX_REPLY_DELAY_MS + 400);
    // COACH and PLAYER are replaced by the names as they are, with braces and brackets kept. The
    // angle brackets come out as &lt; and &gt;, so they are shown as signs and don't act as
    // markup.
    EXPECT_EQ(lastBubble(*talk), "Thanks, [syn:great] Kay. Ro{a|b}&lt;i&gt; owes you.");
    const auto feed = DataContainer::Instance().GetPersonaEngine()->GetListMessages();
    ASSERT_FALSE(feed.empty());
    EXPECT_EQ(feed.back().Author, batter->Name);
    // The author is the player by name, but the id is that of his team.
    EXPECT_EQ(feed.back().AuthorId, team.Id);
    EXPECT_EQ(feed.back().Content, "Ro{a|b}&lt;i&gt; is grateful to [syn:great] Kay.");

    // His memory of a win names the beaten club.
    scene.stack.screens->GoBack(true, nullptr);
    scene.Advance(400);
    // The memory stores the opponent's id, and the reply has to turn it into the club's full name
    // in place of TEAM.
    mirel.GetNpcPersonnality(*batter, true)->AddMemory(NpcMemory::MemoryType::Win, 10, 1, opponent.Id, "");
    talk = talkTo();
    ASSERT_TRUE(talk);
    scene.Click("AskForNewsButton");
    scene.Advance(PlayerTalkScreen::MAX_REPLY_DELAY_MS + 400);
    EXPECT_EQ(lastBubble(*talk), "We beat " + opponent.getTeamCompleteName(true) + ", Ro{a|b}&lt;i&gt; and all.");
}

TEST_F(PlayerCardSheetsTest, AFavouritesGoalCountsHisGameAndHisMvpCard) {
    BaseballTeam& team = career.UserTeam();
    auto& goals = PlayerGoalsEngine::GetInstance();
    // Taken from the batting order and not from the roster, so that he is in the lineup for the
    // game and may get a hit.
    const auto favourite = team.BattingLineup()[1];
    using GoalType = BaseballPlayerGoalMetadata::GoalType;
    // A player without a goal or without known metadata is reported as MVP. The loops below
    // therefore have to draw at least once before they trust the answer.
    const auto typeOf = [&](const SportsPlayer& player) {
        const PlayerGoal* goal = goals.GetPlayerGoal(player);
        return goal && BaseballGoalMetadataOf(goals, *goal) ? BaseballGoalMetadataOf(goals, *goal)->Type : GoalType::MVP;
    };
    // Goals are drawn at random, so the player is designated again until the wanted type comes, at
    // most 100 times. The check after the loop stops the test if it never did.
    for (int draw = 0; draw < 100 && (draw == 0 || typeOf(*favourite) != GoalType::HITS); ++draw)
        goals.DesignateAsFavoritePlayer(*favourite);
    ASSERT_EQ(typeOf(*favourite), GoalType::HITS);
    // One hit short of his goal: a hit in this game brings the letter.
    PlayerGoalData record = goals.ExportPlayerGoalData();
    // A reference into the exported copy. The engine moves on after the import while this goal
    // stays at Target - 1, and its Target is used again below.
    PlayerGoal& goal = record.MapPlayerIdAndGoal.at(favourite->Id);
    goal.CurrentProgress = goal.Target - 1;
    goals.ImportGameSave(record);
    const int hitsBefore = favourite->seasonHits;
    // Counts the letters he sent under the name of his present goal, so other mail in the box
    // doesn't disturb the count.
    const auto letters = [&] {
        int count = 0;
        for (const auto& letter : DataContainer::Instance().GetPostmanEngine()->GetListAllMessages())
            count += letter->sender == favourite->Name &&
                     letter->subject == BaseballGoalMetadataOf(goals, *goals.GetPlayerGoal(*favourite))->Name;
        return count;
    };
    ASSERT_EQ(letters(), 0);

    HubScene scene(career);
    scene.Settle();
    scene.Click("PlayButton");
    ASSERT_TRUE(qobject_cast<GameScreen*>(scene.Top()));
    // The game is played out at once, and its result is random: he may well end without a hit.
    scene.Click("SkipGameButton");
    scene.Advance(400);
    const int hits = favourite->seasonHits - hitsBefore;
    // With a target of 30 he starts at 29. No hit leaves 29, one hit gives 30, and three hits
    // still give 30 because progress stops at the target. The letter and the level follow the same
    // condition.
    EXPECT_EQ(goals.GetPlayerGoal(*favourite)->CurrentProgress, goal.Target - (hits > 0 ? 0 : 1));
    EXPECT_EQ(letters(), hits > 0 ? 1 : 0);
    EXPECT_EQ(goals.IsLevelUpAvailable(*favourite), hits > 0);

    // An MVP's card counts once per opening toward his MVP goal.
    const auto pitcher = team.listPitchers.front();
    // The pitcher has no goal at first and typeOf would already say MVP, so draw == 0 forces the
    // first designation.
    for (int draw = 0; draw < 100 && (draw == 0 || typeOf(*pitcher) != GoalType::MVP); ++draw)
        goals.DesignateAsFavoritePlayer(*pitcher);
    ASSERT_EQ(typeOf(*pitcher), GoalType::MVP);
    // The title is added after the goal was drawn and before the card opens, since the opening is
    // what counts it.
    pitcher->ListTitles.push_back(BaseballPitcher::PITCHER_TITLE_MVP);
    ASSERT_TRUE(pitcher->IsMvp());
    scene.stack.screens->GoBack(true, nullptr);
    scene.Advance(400);
    // This one opening brings the progress from 0 to 1, which is enough to complete the goal and
    // make the next level available.
    ASSERT_TRUE(Open(scene, team, *pitcher));
    EXPECT_EQ(goals.GetPlayerGoal(*pitcher)->CurrentProgress, 1);
    EXPECT_TRUE(goals.IsLevelUpAvailable(*pitcher));
}

} // namespace
} // namespace xb
