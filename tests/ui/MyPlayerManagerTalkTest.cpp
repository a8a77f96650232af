// The franchise player's talk with his manager, played on a new career's
// screens: asking to be traded arms the career's request, which then moves
// him to another club under a wait that even the back key cannot leave; a
// rookie is turned down before any popup, a request that finds no club is
// still spent, the teammate and other-club talks answer by the ratings, and
// names typed by the user go into the lines as written.

#include "careers/MyFranchisePlayer.h"
#include "careers/MyPlayerEngine.h"
#include "careers/MyPlayerMetadata.h"
#include "franchise/MirelEngine.h"
#include "model/DotNetFormat.h"
#include "model/JsonConverter.h"
#include "model/PlayerProfile.h"
#include "model/SportsContract.h"
#include "state/DataContainer.h"
#include "state/VornEngine.h"
#include "store/WorkerPool.h"
#include "text/IPersonaEngine.h"
#include "text/PersonaFlavorData.h"
#include "ui/HubCareer.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/ToastService.h"
#include "ui/franchise/TeamPickerPopup.h"
#include "ui/myplayer/MyPlayerManagerTalkScreen.h"
#include "ui/myplayer/MyPlayerTradeRequestDialog.h"
#include "ui/myplayer/MyPlayerTradeSearch.h"
#include "ui/player/LineupScreen.h"

#include <QKeyEvent>
#include <QQuickItem>
#include <algorithm>
#include <future>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::HubCareer;
using test::HubScene;
using test::TrString;

// Reads the lists through the translation service, so the expected lines are the ones the running
// game loads and not copies kept in the test.
std::vector<std::string> Lines(const std::string& key) {
    return TranslationService::Instance()->GetStringArray(key);
}

// A null item, or one without a "text" property, gives an empty string. A bubble that lacks its
// author or message label then fails a comparison instead of crashing the test.
std::string PlainTextOf(QObject* item) {
    return item ? item->property("text").toString().toStdString() : std::string();
}

// Keeps every worker of the game's pool busy until opened, so that a search
// stays pending while the test looks at the wait.
class PoolGate {
public:
    // One blocking task goes in per worker thread: with four threads, four tasks hold the pool and
    // a search submitted afterwards finds none free. Each task keeps its own copy of the shared
    // future.
    PoolGate() {
        WorkerPool& pool = *VornEngine::TaskPool();
        for (std::size_t i = 0; i < pool.ThreadCount(); ++i)
            held.push_back(pool.Submit([gate = opened] { gate.wait(); }));
    }
    // Runs on the early return of a failed ASSERT as well, so the blocking tasks have ended before
    // the members they depend on are destroyed.
    ~PoolGate() { Open(); }
    void Open() {
        // Setting a promise a second time throws, and a test that opens the gate by hand reaches
        // this again from the destructor.
        if (isOpen) return;
        isOpen = true;
        promise.set_value();
        for (auto& task : held)
            task.wait();
    }

private:
    // Must stay declared before the future below, whose initialiser takes it from this promise.
    // Members are initialised in the order of their declaration.
    std::promise<void> promise;
    std::shared_future<void> opened = promise.get_future().share();
    std::vector<std::future<void>> held;
    bool isOpen = false;
};

// Each test gets a new career in which the first batter of the user's team is the franchise
// player. A test that needs another level, name, budget or record sets it before building its
// HubScene, so that the screens start from it.
class MyPlayerManagerTalkTest : public ::testing::Test {
protected:
    // The name is fixed and the nickname emptied because bubbles are signed with them: a nickname,
    // where there is one, replaces the name as the author.
    MyPlayerManagerTalkTest() {
        career.season->SeasonConfig->IsMyFranchisePlayerMode = true;
        me = career.UserTeam().listBatters.front();
        me->IsMyFranchisePlayer = true;
        me->Name = "Okafor";
        me->Nickname.clear();
        engine.CreateFranchisePlayer(*me, false, false);
        engine.LevelUpToAllStat(*career.season, 75);
        // A rookie gets other replies and no trade, so the normal level is what lets the request
        // go through. The rookie test overrides it.
        me->PlayerLevel = SportsPlayer::PLAYER_LEVEL_NORMAL;
        career.UserTeam().CoachName = "Dana Whitlock";
    }

    // Lets the hub settle before the talk is loaded over it. The cast gives null when some other
    // screen ended up on top, for instance if the talk closed itself, which is why callers assert
    // the result before using it.
    MyPlayerManagerTalkScreen* OpenTalk(HubScene& scene) {
        scene.Settle();
        scene.stack.screens->LoadScreen("MyPlayer/MyPlayerManagerTalk", nullptr, false);
        scene.Advance(400);
        return qobject_cast<MyPlayerManagerTalkScreen*>(scene.Top());
    }

    // Author and text of every bubble, oldest first.
    static std::vector<std::pair<std::string, std::string>> Bubbles(const MyPlayerManagerTalkScreen& talk) {
        std::vector<std::pair<std::string, std::string>> texts;
        // Every child item of the content counts as one bubble, so the size of the result is the
        // number of messages. The texts are copies: a list taken before the manager replies does
        // not grow, and has to be fetched again.
        for (QQuickItem* bubble : talk.Content->childItems())
            texts.emplace_back(
                PlainTextOf(ObjectTreeUtils::FindDeepChild(bubble, QStringLiteral("MessageAuthor"))),
                PlainTextOf(ObjectTreeUtils::FindDeepChild(bubble, QStringLiteral("MessageText"))));
        return texts;
    }

    // The line as the talk shows it once the names are in.
    std::string Filled(std::string line, const std::string& second = {}) const {
        const auto put = [&line](const std::string& token, const std::string& value) {
            // The search goes on behind the inserted value, so a name that contains the token
            // itself is not filled again without end.
            for (std::size_t at = line.find(token); at != std::string::npos;
                 at = line.find(token, at + value.size()))
                line.replace(at, token.size(), value);
        };
        // The longer token has to go first, since "PLAYER" is also the start of "PLAYER2". In the
        // other order "PLAYER2" would become "Okafor2" and the teammate's name would never get in.
        if (!second.empty()) put("PLAYER2", second);
        put("PLAYER", me->Name);
        put("COACH", career.UserTeam().CoachName);
        return line;
    }
    // The test does not know which variant the talk chose, so any line under the key that fills to
    // exactly the shown text counts, and an empty list gives false. Names go in unescaped, which
    // suits plain names only; the test with typed markup compares in its own way.
    bool IsFilledOneOf(const std::string& key, const std::string& text,
                       const std::string& second = {}) const {
        for (const auto& line : Lines(key))
            if (Filled(line, second) == text) return true;
        return false;
    }

    static std::string TakeToast(HubScene& scene) {
        // The text is read before the clock runs, because running until the service is idle takes
        // the toast away. Draining the queue also keeps this toast from being read as the result
        // of a later step.
        const std::string shown = scene.stack.ShownToast().toStdString();
        scene.RunUntil([] {
            auto* toasts = ToastService::Instance();
            return !toasts || (!toasts->IsDisplayingSomething() && toasts->QueuedCount() == 0);
        });
        return shown;
    }

    // Looks for the button inside the popup item, not in the whole window. It does not advance the
    // scene itself, so the caller can look at the search right after the click.
    static void Confirm(MyPlayerTradeRequestDialog& dialog) {
        test::Scene::Click(
            ObjectTreeUtils::FindDeepChild(dialog.AskForTradePopupItem, QStringLiteral("ConfirmButton")));
    }
    // The back key as a player presses it, the clock left where it is.
    static void SendBackKey(HubScene& scene) {
        // Both halves of the key stroke are delivered directly and have been handled when the call
        // returns. No time is added, so the search is still held by the gate when the key arrives.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&scene.stack.scene.Window(), &press);
        QCoreApplication::sendEvent(&scene.stack.scene.Window(), &release);
    }

    // Belongs to the fixture, so it outlives the HubScene that each test builds over it as a
    // local.
    HubCareer career;
    MyPlayerEngine& engine = MyPlayerEngine::GetInstance();
    std::shared_ptr<BaseballBatter> me;
};

// Follows one request through its three owners: the talk sets the flag on the record, the dialog
// takes the flag and asks for confirmation, and the search on the pool moves the player. Each
// stage is checked before the next is allowed to run.
TEST_F(MyPlayerManagerTalkTest, AskingToBeTradedArmsTheRequestThatMovesTheCareerUnderAWait) {
    HubScene scene(career);
    auto* talk = OpenTalk(scene);
    ASSERT_TRUE(talk);
    // Copied before the trade, to be compared with the club he is in afterwards.
    const std::string oldTeamId = career.UserTeam().Id;
    EXPECT_EQ(scene.Text("CoachNameTitle").toStdString(), "Coach Dana Whitlock");
    scene.ScreenshotsInPlace("my_player_manager_talk_open");

    scene.Click("AskForTradeButton");
    auto bubbles = Bubbles(*talk);
    ASSERT_EQ(bubbles.size(), 1u) << "the player's line shows at once";
    EXPECT_EQ(bubbles[0].first, "Okafor");
    EXPECT_TRUE(IsFilledOneOf("my_player_manager_ask_trade_messages", bubbles[0].second))
        << bubbles[0].second;
    // The choices give way to the typing indicator as soon as one is made, and the indicator goes
    // once the reply is there.
    EXPECT_FALSE(scene.IsShown("WriteSection"));
    EXPECT_TRUE(scene.IsShown("LoadingLayout"));
    // Kept for the whole test: the later checks read through it how the dialog clears the request
    // and spends the chance.
    const auto record = engine.GetPlayer();
    EXPECT_TRUE(record->IsAskingForATrade);
    // The wait until the next talk starts with the choice itself and not with the manager's
    // answer, which has not come yet.
    EXPECT_EQ(record->DaysUntilNextTalk, MirelEngine::GetInstance().Metadata().DaysBeforeTalks);
    // A second choice in the same talk must add no bubble and no second reply.
    scene.Click("AskToTradeAnotherPlayerButton");
    scene.Advance(MyPlayerManagerTalkScreen::MIN_REPLY_DELAY_MS - 100);
    EXPECT_EQ(Bubbles(*talk).size(), 1u) << "one choice per talk, and the manager is still typing";
    // The first step stops 100 ms short of the earliest reply. This one brings the total to the
    // longest delay plus 300 ms, so the answer is due whatever delay between the two limits was
    // picked.
    scene.Advance(MyPlayerManagerTalkScreen::MAX_REPLY_DELAY_MS -
                  MyPlayerManagerTalkScreen::MIN_REPLY_DELAY_MS + 400);
    bubbles = Bubbles(*talk);
    ASSERT_EQ(bubbles.size(), 2u);
    EXPECT_EQ(bubbles[1].first, "Dana Whitlock");
    EXPECT_TRUE(IsFilledOneOf("my_player_manager_ask_trade_replies", bubbles[1].second)) << bubbles[1].second;
    EXPECT_FALSE(scene.IsShown("LoadingLayout"));
    scene.ScreenshotsInPlace("my_player_manager_talk");

    // Back in the career, the armed request runs over the screen that asks.
    auto* request = MyPlayerTradeRequestDialog::Create(*talk);
    ASSERT_TRUE(request);
    request->Start();
    scene.Advance(400);
    // Starting the dialog uses up the flag, so the same request is not run again on a later visit
    // to the career.
    EXPECT_FALSE(record->IsAskingForATrade);
    const QString hint = request->AskForTradePopupItem->property("hint").toString();
    // Only the start is compared, because the manager's sentence after it may vary. The bold tags
    // come from the dialog and not from the name.
    EXPECT_TRUE(hint.startsWith(QStringLiteral("Coach <b>Dana Whitlock</b>: "))) << hint.toStdString();
    scene.ScreenshotsInPlace("my_player_trade_request");

    // Has to be in place before the confirmation. Otherwise a worker could finish the search
    // before the wait and the back key are looked at.
    PoolGate gate;
    Confirm(*request);
    // The worker is still blocked here, so the chance is marked as used without knowing whether a
    // club will be found.
    EXPECT_TRUE(record->HasAskedForTrade) << "spent before the search";
    ASSERT_TRUE(request->IsSearching());
    EXPECT_TRUE(request->TradeSearchWait->isVisible());
    scene.ScreenshotsInPlace("my_player_trade_search", 100);
    SendBackKey(scene);
    scene.Advance(400);
    EXPECT_EQ(scene.Top(), talk) << "the back key waits for the search";
    gate.Open();
    scene.RunUntil([&] { return !request->IsSearching(); });
    // Taken right after the search ends, while the toast is still up. It also serves as the
    // failure message below, where it tells which refusal came instead of a trade.
    const std::string toast = TakeToast(scene);
    scene.Advance(400);

    ASSERT_NE(career.season->GetPlayerTeamById(me->Id)->Id, oldTeamId) << toast;
    const auto newTeam = career.season->GetPlayerTeamById(me->Id);
    // The user's profile has to follow the player to the new club, or the career would go on with
    // the team he left.
    EXPECT_EQ(DataContainer::Instance().GetPlayer()->TeamId, newTeam->Id);
    EXPECT_EQ(toast, DotNetFormat::Format(TrString("my_player_ask_trade_success"), {newTeam->City}));
    EXPECT_EQ(scene.Top(), scene.Hub()) << "the screen that asked closes";
    const auto posts = DataContainer::Instance().GetPersonaEngine()->GetListMessages();
    EXPECT_TRUE(std::any_of(posts.begin(), posts.end(), [](const auto& post) {
        return post.Content.find("Okafor") != std::string::npos;
    })) << "the feed tells of the trade";
    // Pending saves must have finished before the record is read back, or the check could see the
    // state from before the request.
    career.saver->WaitForPendingSaves();
    const auto stored = DataContainer::Instance().DataSaver->Load<MyFranchisePlayer>(
        MyPlayerEngine::PREFS_MY_FRANCHISE, true);
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->HasAskedForTrade);
}

TEST_F(MyPlayerManagerTalkTest, ARookieIsToldOffAndRefusedBeforeAnyPopup) {
    me->PlayerLevel = SportsPlayer::PLAYER_LEVEL_ROOKIE;
    HubScene scene(career);
    auto* talk = OpenTalk(scene);
    ASSERT_TRUE(talk);
    scene.Click("AskForTradeButton");
    scene.Advance(MyPlayerManagerTalkScreen::MAX_REPLY_DELAY_MS + 400);
    const auto bubbles = Bubbles(*talk);
    ASSERT_EQ(bubbles.size(), 2u);
    EXPECT_TRUE(IsFilledOneOf("my_player_manager_ask_trade_replies_rookie", bubbles[1].second))
        << bubbles[1].second;
    const auto record = engine.GetPlayer();
    // The rookie's request stays unarmed, so the career has nothing to run afterwards. The dialog
    // is started by hand below to show that it refuses a rookie by itself as well.
    EXPECT_FALSE(record->IsAskingForATrade);

    auto* request = MyPlayerTradeRequestDialog::Create(*talk);
    ASSERT_TRUE(request);
    request->Start();
    EXPECT_EQ(TakeToast(scene), TrString("my_player_ask_trade_rookie"));
    // The toast alone would not prove the refusal came first; the group that holds the popup must
    // not be visible either.
    EXPECT_FALSE(ObjectTreeUtils::FindDeepChild(request->AskForTradePopupItem, QStringLiteral("FadeGroup"))
                     ->property("visible")
                     .toBool());
    // A refusal for the level costs nothing: the one request is still there once he is no longer a
    // rookie.
    EXPECT_FALSE(record->HasAskedForTrade);
}

TEST_F(MyPlayerManagerTalkTest, ARequestNoClubAnswersIsStillSpent) {
    // With no money at any other club, the search ends without a trade. The user's own team keeps
    // its budget.
    for (const auto& team : career.season->ListTeams)
        if (team->Id != career.UserTeam().Id) team->SetTeamMoney(0);
    HubScene scene(career);
    auto* talk = OpenTalk(scene);
    ASSERT_TRUE(talk);
    auto* request = MyPlayerTradeRequestDialog::Create(*talk);
    ASSERT_TRUE(request);
    // Started directly, without the button of the talk: the dialog does not depend on the armed
    // flag to open.
    request->Start();
    scene.Advance(400);
    PoolGate gate;
    Confirm(*request);
    ASSERT_TRUE(request->IsSearching());
    SendBackKey(scene);
    scene.Advance(400);
    gate.Open();
    scene.RunUntil([&] { return !request->IsSearching(); });
    scene.Advance(400);
    // Looked at after the search has ended and more time has passed, so that a key kept back
    // during the wait and handled late would show by closing the talk.
    EXPECT_EQ(scene.Top(), talk) << "the back key pressed during the search was not taken";
    EXPECT_EQ(TakeToast(scene), TrString("my_player_ask_trade_none"));
    EXPECT_TRUE(engine.GetPlayer()->HasAskedForTrade);
    EXPECT_EQ(career.season->GetPlayerTeamById(me->Id)->Id, career.UserTeam().Id);
    EXPECT_EQ(scene.Top(), talk);

    // The same dialog is started again. The record now says the request was used, so it answers
    // with a toast and no new search.
    request->Start();
    EXPECT_EQ(TakeToast(scene), TrString("my_player_ask_trade_already"));
    // The talk has seen no choice so far, as the dialog adds no bubbles, and therefore still
    // accepts this one. It gets the reply for a used request and arms nothing.
    scene.Click("AskForTradeButton");
    scene.Advance(MyPlayerManagerTalkScreen::MAX_REPLY_DELAY_MS + 400);
    const auto bubbles = Bubbles(*talk);
    ASSERT_EQ(bubbles.size(), 2u);
    EXPECT_TRUE(IsFilledOneOf("my_player_manager_ask_trade_replies_already_traded", bubbles[1].second))
        << bubbles[1].second;
    EXPECT_FALSE(engine.GetPlayer()->IsAskingForATrade);
}

TEST_F(MyPlayerManagerTalkTest, ATeammateTalkAnswersByTheRatingsAndTradesNobody) {
    HubScene scene(career);
    auto* talk = OpenTalk(scene);
    ASSERT_TRUE(talk);
    const auto roster = career.UserTeam().GetListAllPlayers();
    scene.Click("AskToTradeAnotherPlayerButton");
    scene.Advance(400);
    // The popup lives under the talk's own root, so the search by type finds pickers opened by
    // this talk.
    auto pickers = talk->Root()->findChildren<GenericStringPickerPopup*>();
    ASSERT_EQ(pickers.size(), 1);
    const auto rows = pickers.front()->Content->childItems();
    ASSERT_EQ(rows.size(), static_cast<qsizetype>(roster.size() - 1)) << "every teammate but him";
    EXPECT_EQ(PlainTextOf(pickers.front()->Title), TrString("my_player_ask_trade"));
    scene.ScreenshotsInPlace("my_player_manager_talk_teammates");
    // The picked row answers, not a namesake's.
    const auto mate = roster[2];
    test::Scene::Click(rows[1]);
    scene.Advance(MyPlayerManagerTalkScreen::MAX_REPLY_DELAY_MS + 400);
    const auto bubbles = Bubbles(*talk);
    ASSERT_EQ(bubbles.size(), 2u);
    EXPECT_TRUE(IsFilledOneOf("my_player_manager_ask_trade_another_messages", bubbles[0].second, mate->Name));
    // Only a strictly lower rating gets the negative reply. For example, 74 against a teammate's
    // 75 is turned down, while 75 against 75 counts as positive.
    const bool isRatedBelow = me->GetPlayerRating() < mate->GetPlayerRating();
    EXPECT_TRUE(IsFilledOneOf(isRatedBelow ? "my_player_manager_ask_trade_another_replies_negative"
                                           : "my_player_manager_ask_trade_another_replies_positive",
                              bubbles[1].second, mate->Name))
        << bubbles[1].second;
    EXPECT_TRUE(career.UserTeam().getPlayerById(mate->Id));
    // The popup must be destroyed and not just hidden, since a hidden one would still be found
    // here.
    EXPECT_TRUE(talk->Root()->findChildren<GenericStringPickerPopup*>().empty()) << "the picker is gone";
}

TEST_F(MyPlayerManagerTalkTest, ATeammatesContractIsTalkedAboutFromTheMoreMenuAndChangesNothing) {
    HubScene scene(career);
    auto* talk = OpenTalk(scene);
    ASSERT_TRUE(talk);
    const auto mate = career.UserTeam().GetListAllPlayers()[1];
    ASSERT_TRUE(mate->CurrentContract);
    // A copy of the values, not of the pointer. Comparing through the shared contract would
    // compare it with itself and miss any change.
    const SportsContract contract = *mate->CurrentContract;
    scene.Click("MoreOptionsButton");
    scene.Advance(400);
    auto pickers = talk->Root()->findChildren<GenericStringPickerPopup*>();
    ASSERT_EQ(pickers.size(), 1);
    EXPECT_EQ(PlainTextOf(pickers.front()->Title), TrString("my_player_talk_coach"));
    // The second entry of the menu leads to the teammates' contracts; the first one leads to
    // players of other clubs.
    test::Scene::Click(pickers.front()->Content->childItems()[1]);
    scene.Advance(400);
    // Searched again because the menu's popup has been replaced by the list of teammates, and the
    // old pointer must not be used any more.
    pickers = talk->Root()->findChildren<GenericStringPickerPopup*>();
    ASSERT_EQ(pickers.size(), 1) << "the menu is gone and the teammates are listed";
    EXPECT_EQ(PlainTextOf(pickers.front()->Title), TrString("my_player_ask_contract_renewal_teammate"));
    test::Scene::Click(pickers.front()->Content->childItems()[0]);
    scene.Advance(MyPlayerManagerTalkScreen::MAX_REPLY_DELAY_MS + 400);
    const auto bubbles = Bubbles(*talk);
    ASSERT_EQ(bubbles.size(), 2u);
    // These lines come from the flavor resource and not from the translations, so they cannot be
    // looked up by key as in the other talks.
    const auto flavor = JsonConverter::FromResFile<PersonaFlavorData>(PersonaFlavorData::RESOURCE_PATH);
    const auto isFilledFrom = [&](const std::vector<std::string>& lines, const std::string& text) {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return Filled(line, mate->Name) == text; });
    };
    EXPECT_TRUE(isFilledFrom(flavor.ListTeammateContractRenewalMessages, bubbles[0].second))
        << bubbles[0].second;
    EXPECT_TRUE(isFilledFrom(me->GetPlayerRating() < mate->GetPlayerRating()
                                 ? flavor.ListTeammateContractRenewalRepliesNegative
                                 : flavor.ListTeammateContractRenewalRepliesPositive,
                             bubbles[1].second))
        << bubbles[1].second;
    EXPECT_EQ(mate->CurrentContract->remainingDuration, contract.remainingDuration) << "talk only";
    EXPECT_EQ(mate->CurrentContract->money, contract.money);
}

TEST_F(MyPlayerManagerTalkTest, APlayerOfAnotherClubIsAskedForThroughTheTeamAndLineupPickers) {
    HubScene scene(career);
    auto* talk = OpenTalk(scene);
    ASSERT_TRUE(talk);
    // Set on the open talk before a choice is made. With a lower value the talk could answer
    // without trying a trade, and the wait checked below might not appear.
    talk->ProbabilityToTradeForAnotherPlayer = 101;
    scene.Click("MoreOptionsButton");
    scene.Advance(400);
    auto pickers = talk->Root()->findChildren<GenericStringPickerPopup*>();
    ASSERT_EQ(pickers.size(), 1);
    ASSERT_EQ(pickers.front()->Content->childItems().size(), 2);
    test::Scene::Click(pickers.front()->Content->childItems()[0]);
    scene.Advance(400);
    ASSERT_TRUE(talk->TeamPicker);
    ASSERT_EQ(talk->TeamPicker->Content->childItems().size(),
              static_cast<qsizetype>(career.season->ListTeams.size() - 1));
    scene.ScreenshotsInPlace("my_player_manager_talk_clubs");
    // Works out which club the first row should be: the lowest city name among all the clubs but
    // his own. The roster that opens is then compared with it.
    std::shared_ptr<SportsTeam> club;
    for (const auto& team : career.season->GetListTeams())
        if (team->Id != career.UserTeam().Id && (!club || team->City < club->City)) club = team;
    test::Scene::Click(talk->TeamPicker->Content->childItems()[0]);
    scene.Advance(400);
    auto* lineup = qobject_cast<LineupScreen*>(scene.Top());
    ASSERT_TRUE(lineup) << "the club's roster opens as a picker";
    ASSERT_GT(lineup->BattersModel().Count(), 0);
    const auto wanted = lineup->BattersModel().Player(0);
    EXPECT_EQ(career.season->GetPlayerTeamById(wanted->Id), club) << "the first club by city";
    // The rows are created some time after the screen opens, so the click has to wait until the
    // first one exists.
    scene.RunUntil([&] { return scene.Find("BatterRow0") != nullptr; });
    // Closed before the pick, because choosing the player is what starts the search.
    PoolGate gate;
    scene.Click("BatterRow0");
    ASSERT_EQ(scene.Top(), talk);

    auto bubbles = Bubbles(*talk);
    ASSERT_EQ(bubbles.size(), 1u);
    std::string asked;
    // In this list "PLAYER" stands for the player asked for and not for the one who asks, so
    // Filled, which would put in "Okafor", cannot be used. The 6 is the length of the token.
    for (const auto& line : Lines("my_player_manager_ask_for_another_player_messages")) {
        std::string filled = line;
        for (std::size_t at = filled.find("PLAYER"); at != std::string::npos;
             at = filled.find("PLAYER", at + 1))
            filled.replace(at, 6, wanted->Name);
        if (filled == bubbles[0].second) asked = filled;
    }
    EXPECT_FALSE(asked.empty()) << bubbles[0].second;
    ASSERT_TRUE(talk->Search->IsWaiting()) << "always tried at a probability above 100";
    EXPECT_TRUE(scene.IsShown("TradeSearchWait"));
    SendBackKey(scene);
    scene.Advance(400);
    gate.Open();
    scene.RunUntil([&] { return !talk->Search->IsWaiting(); });
    // The longest reply delay is allowed once more after the search, so the answer is there even
    // if its typing starts only when the result is known.
    scene.Advance(MyPlayerManagerTalkScreen::MAX_REPLY_DELAY_MS + 400);
    ASSERT_EQ(scene.Top(), talk) << "the back key pressed during the search was not taken";
    bubbles = Bubbles(*talk);
    ASSERT_EQ(bubbles.size(), 2u);
    EXPECT_TRUE(
        IsFilledOneOf("my_player_manager_ask_for_another_player_replies", bubbles[1].second, wanted->Name))
        << bubbles[1].second;
    EXPECT_FALSE(scene.IsShown("TradeSearchWait"));
    EXPECT_EQ(career.season->GetPlayerTeamById(me->Id)->Id, career.UserTeam().Id) << "he never goes himself";

    // Back from another pick after the choice, the talk adds nothing.
    scene.stack.screens->LoadScreen("Lineup/LineupScreen", nullptr, false);
    scene.Advance(100);
    // Hands the talk the same kind of result as a real pick in the lineup. As its one choice is
    // used, the two bubbles from before must remain the only ones.
    scene.stack.screens->GoBack(true, std::make_shared<LineupResultArgs>(club->Id, wanted->Id));
    scene.Advance(MyPlayerManagerTalkScreen::MAX_REPLY_DELAY_MS + 400);
    EXPECT_EQ(Bubbles(*talk).size(), 2u);
}

TEST_F(MyPlayerManagerTalkTest, TypedNamesGoIntoTheLinesAfterTheTemplatesAsWritten) {
    // The names hold braces, brackets and tags. Put in before the templates are worked out,
    // "{a|b}" could be reduced to one of its parts.
    me->Name = "Ro{a|b}<i>";
    me->Nickname = "<b>Hook</b>";
    career.UserTeam().CoachName = "[syn:great] Kay";
    HubScene scene(career);
    auto* talk = OpenTalk(scene);
    ASSERT_TRUE(talk);
    EXPECT_EQ(scene.Text("CoachNameTitle").toStdString(), "Coach [syn:great] Kay");
    scene.Click("AskForTradeButton");
    scene.Advance(MyPlayerManagerTalkScreen::MAX_REPLY_DELAY_MS + 400);
    const auto bubbles = Bubbles(*talk);
    ASSERT_EQ(bubbles.size(), 2u);
    EXPECT_EQ(bubbles[0].first, "<b>Hook</b>") << "the nickname signs, as plain text";
    for (const auto& [author, text] : bubbles) {
        // The message text is shown as markup, so a tag from a name must arrive escaped, unlike in
        // the author label, which shows it as typed. No token may be left unfilled either.
        EXPECT_EQ(text.find("<i>"), std::string::npos) << text;
        EXPECT_EQ(text.find("PLAYER"), std::string::npos) << text;
    }
    const std::string reply = bubbles[1].second;
    // Not every reply has to mention the player. When this one does, the braces must be unchanged
    // and "<i>" must have become "&lt;i&gt;".
    if (reply.find("Ro") != std::string::npos) {
        EXPECT_NE(reply.find("Ro{a|b}&lt;i&gt;"), std::string::npos) << reply;
    }

    auto* request = MyPlayerTradeRequestDialog::Create(*talk);
    ASSERT_TRUE(request);
    request->Start();
    const QString hint = request->AskForTradePopupItem->property("hint").toString();
    EXPECT_TRUE(hint.startsWith(QStringLiteral("Coach <b>[syn:great] Kay</b>: "))) << hint.toStdString();
    // The hint contains markup of its own, the bold coach's name, so a tag typed into the player's
    // name has to be escaped here too.
    EXPECT_FALSE(hint.contains(QStringLiteral("<i>"))) << hint.toStdString();
}

// Needs no career, so it runs without the fixture. The expectations do not stop the loop, and each
// list that is too short is reported by its key.
TEST(MyPlayerManagerTalkContent, EveryLineListOfTheTalkHasFiveVariants) {
    for (const char* key :
         {"my_player_manager_ask_trade_messages", "my_player_manager_ask_trade_replies",
          "my_player_manager_ask_trade_replies_rookie", "my_player_manager_ask_trade_replies_already_traded",
          "my_player_manager_ask_trade_another_messages",
          "my_player_manager_ask_trade_another_replies_positive",
          "my_player_manager_ask_trade_another_replies_negative",
          "my_player_manager_ask_for_another_player_messages",
          "my_player_manager_ask_for_another_player_replies"})
        EXPECT_GE(Lines(key).size(), 5u) << key;
    // Exactly two, because the menu's entries are told apart by their position: the tests above
    // click rows 0 and 1.
    EXPECT_EQ(Lines("my_player_talk_more").size(), 2u);
    const auto flavor = JsonConverter::FromResFile<PersonaFlavorData>(PersonaFlavorData::RESOURCE_PATH);
    for (const auto* list :
         {&flavor.ListTeammateContractRenewalMessages, &flavor.ListTeammateContractRenewalRepliesPositive,
          &flavor.ListTeammateContractRenewalRepliesNegative})
        EXPECT_GE(list->size(), 5u);
}

TEST_F(MyPlayerManagerTalkTest, WithoutACareerTheTalkClosesItself) {
    // A record whose player is in no team: without any record the hub would open the creation.
    engine.GetPlayer()->PlayerId = "not-in-the-league";
    HubScene scene(career);
    scene.Settle();
    // Loaded by hand and not with OpenTalk, since the screen expected on top in the end is the hub
    // and not the talk.
    scene.stack.screens->LoadScreen("MyPlayer/MyPlayerManagerTalk", nullptr, false);
    scene.Advance(400);
    EXPECT_EQ(scene.Top(), scene.Hub());
    EXPECT_EQ(scene.stack.ShownToast().toStdString(), TrString("my_player_error_no_career"));

    // Closed by hand first, its wait ends with it: the hub stays.
    scene.stack.screens->LoadScreen("MyPlayer/MyPlayerManagerTalk", nullptr, false);
    // Leaves before the clock has moved, while the talk's own closing is still pending. If that
    // fired later, it would act on the hub, which is now on top.
    scene.stack.screens->GoBack(true, nullptr);
    scene.Advance(400);
    EXPECT_EQ(scene.Top(), scene.Hub());
}

} // namespace
} // namespace xb
