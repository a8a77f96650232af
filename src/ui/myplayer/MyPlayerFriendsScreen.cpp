/*
 * Lists the friends, opens one friend's letters, and plays a challenge whose outcome is settled
 * before it is shown. A click on a row copies that friend into selectedFriend, which the later
 * challenge steps work from. OnAskForGameClick opens the picker, PlayChallenge works out the
 * result, saves and starts the wait, and ShowChallengeResult reveals the text when the delay ends.
 * The popup, the visibility of CloseGameButton and the panel's "shown" property double as the
 * state that OnBackPressed reads.
 */
#include "ui/myplayer/MyPlayerFriendsScreen.h"

#include "careers/MyPlayerEngine.h"
#include "model/StringExtensions.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballHomeRunContest.h"
#include "text/OutsideText.h"
#include "text/PostmanMessage.h"
#include "ui/framework/AvatarView.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/GamePopup.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/UiTasks.h"
#include "ui/myplayer/MyPlayerFriendCell.h"

#include <QQmlComponent>
#include <QVariantList>
#include <QVariantMap>

namespace xb {
namespace {

std::string Bold(const std::string& text) {
    return "<b>" + text + "</b>";
}

// Names typed or generated outside our texts go into rich text escaped.
std::string Escaped(const std::string& name) {
    return OutsideText::Escape(name);
}

// Null when the layout has no such item; the code that uses the two avatar views tests for that.
AvatarView* AttachAvatar(QObject* object) {
    auto* item = qobject_cast<QQuickItem*>(object);
    return item ? new AvatarView(item, item) : nullptr;
}

} // namespace

MyPlayerFriendsScreen::MyPlayerFriendsScreen(QQuickItem* root) : AbstractMyFranchisePlayerScreen(root) {
    BindWidget(Content, "Content");
    BindWidget(DetailsLayout, "DetailsLayout");
    BindWidget(DetailsEmptyView, "DetailsEmptyView");
    BindWidget(DetailsTitle, "DetailsTitle", WidgetKind::Text);
    BindWidget(DetailsScoreLabel, "DetailsScoreLabel", WidgetKind::Text);
    BindWidget(DetailsContent, "DetailsContent");
    BindWidget(WritingSection, "WritingSection");
    BindWidget(GameLogo, "GameLogo");
    BindWidget(GameHint, "GameHint", WidgetKind::Text);
    BindWidget(GameProgressBarContainer, "GameProgressBarContainer");
    BindWidget(GameProgressBar, "GameProgressBar");
    BindWidget(CloseGameButton, "CloseGameButton");
    DetailsLayoutAnimation = FindObject("DetailsLayoutAnimation");
    GameHintFadeIn = FindObject("GameHintFadeIn");
    if (root) FriendCellPrefab = root->property("friendCellPrefab").value<QQmlComponent*>();
    DetailsAvatarView = AttachAvatar(FindObject("DetailsAvatarView"));
    GameAvatarView = AttachAvatar(FindObject("GameAvatarView"));
    if (auto* picker = qobject_cast<QQuickItem*>(FindObject("ActionsPicker")))
        ActionsPicker = new GenericStringPickerPopup(picker, picker);
    if (auto* popup = qobject_cast<QQuickItem*>(FindObject("GamePopup")))
        GamePopup = new ::xb::GamePopup(popup, popup);
    ConnectClick("CloseDetailsButton", [this] { OnCloseDetailsClick(); });
    ConnectClick("AskForGameButton", [this] { OnAskForGameClick(); });
    ConnectClick("CloseGameButton", [this] { OnCloseGameClick(); });
}

void MyPlayerFriendsScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractMyFranchisePlayerScreen::OnNavigateTo(args, fromBack);
    // Back from another screen, the list and the open details stay as they were.
    if (fromBack) return;
    if (!HasCareer() || !season) {
        CloseForMissingCareer("No franchise player to show the friends of");
        return;
    }
    auto& engine = MyPlayerEngine::GetInstance();
    // The flag is saved cleared, so the hub does not announce these letters again after a restart.
    if (franchisePlayer->HasNewMessages) {
        franchisePlayer->OnMessagesRead();
        engine.SaveFranchisePlayer();
    }
    // Refreshed before UpdateUi, so the rows are built from the updated friends.
    engine.UpdateCustomFriendsMetadata(*season, *TranslationService::Instance());
    UpdateUi();
}

void MyPlayerFriendsScreen::OnBackPressed() {
    // One layer closes per press: with a finished challenge over open details, the first press
    // hides the popup, the second closes the details and the third leaves the screen.
    const bool isGameShown = GamePopup && GamePopup->FadeGroup && GamePopup->FadeGroup->isVisible();
    // During the wait back leaves the screen: the challenge is already saved.
    if (isGameShown && CloseGameButton && CloseGameButton->isVisible()) {
        OnCloseGameClick();
        return;
    }
    if (!isGameShown && IsDetailsShown()) {
        OnCloseDetailsClick();
        return;
    }
    AbstractPlayerScreen::OnBackPressed();
}

void MyPlayerFriendsScreen::UpdateUi() {
    if (!Content) return;
    ObjectTreeUtils::DeleteChildItems(Content);
    int row = 0;
    for (const MyPlayerFriend& myPlayerFriend : MyPlayerEngine::GetInstance().GetListFriends()) {
        QQuickItem* item = InstantiateTemplate(FriendCellPrefab, Content, true);
        if (!item) continue;
        // The number grows just for rows that were created, so the names run FriendCell0,
        // FriendCell1 and so on without gaps.
        item->setObjectName(QStringLiteral("FriendCell%1").arg(row++));
        auto* cell = new MyPlayerFriendCell(item, item);
        cell->SetFriend(myPlayerFriend);
        // The handler holds its own copy of the friend, so it does not depend on the engine's list
        // staying unchanged.
        if (cell->CellButton)
            ClickRelay::Connect(
                cell->CellButton, [this, myPlayerFriend] { OnFriendClick(myPlayerFriend); }, item);
    }
}

void MyPlayerFriendsScreen::OnFriendClick(const MyPlayerFriend& myPlayerFriend) {
    // Kept after the panel closes; PlayChallenge and PlayHrDerby need it once the picker has
    // answered.
    selectedFriend = myPlayerFriend;
    if (DetailsLayout) DetailsLayout->setProperty("shown", true);
    if (DetailsLayoutAnimation) QMetaObject::invokeMethod(DetailsLayoutAnimation, "restart");
    SetText(DetailsTitle, myPlayerFriend.Name);
    if (DetailsAvatarView) DetailsAvatarView->SetMyPlayerFriend(myPlayerFriend);

    // The layout gets the letters as plain maps, so the keys "text" and "author" are a contract
    // with it.
    QVariantList letters;
    for (const PostmanMessage& letter :
         MyPlayerEngine::GetInstance().GetInboxMessagesFromFriend(myPlayerFriend.Id))
        letters.append(QVariantMap{{QStringLiteral("text"), QString::fromStdString(letter.body)},
                                   {QStringLiteral("author"), QString::fromStdString(myPlayerFriend.Name)}});
    if (DetailsContent) DetailsContent->setProperty("model", letters);
    SetVisible(DetailsEmptyView, letters.isEmpty());
    SetText(DetailsScoreLabel, "");
    // Pitchers cannot challenge.
    SetVisible(WritingSection, dynamic_cast<const BaseballBatter*>(selectedPlayer.get()) != nullptr);
}

void MyPlayerFriendsScreen::OnCloseDetailsClick() {
    if (DetailsLayout) DetailsLayout->setProperty("shown", false);
}

bool MyPlayerFriendsScreen::IsDetailsShown() const {
    // The panel's own property is the state, so there is no second flag to keep in step.
    return DetailsLayout && DetailsLayout->property("shown").toBool();
}

void MyPlayerFriendsScreen::OnAskForGameClick() {
    if (!selectedFriend || !franchisePlayer) return;
    if (franchisePlayer->HasDoneActivityToday) {
        ToastWithTranslation("my_player_friends_activity_done");
        return;
    }
    if (!ActionsPicker) return;
    QPointer<MyPlayerFriendsScreen> self(this);
    // The picker answers later; a negative index means that no action was chosen, and the day's
    // challenge is not used up.
    ActionsPicker->Show(selectedFriend->Name, GetStringArray("my_player_friends_actions"), -1)
        .then(this, [self](int chosen) {
            if (self && chosen >= 0) self->PlayChallenge(chosen);
        });
}

// Settles the whole challenge at once, then shows a progress bar for GAME_DURATION_MS, 3 seconds,
// before the result appears. The result text is complete before the wait begins.
void MyPlayerFriendsScreen::PlayChallenge(int actionIndex) {
    // The day's challenge may have been played while the picker was open.
    if (!selectedFriend || !franchisePlayer || franchisePlayer->HasDoneActivityToday) return;
    const auto friendPlayer = BaseballHomeRunContest::MakeFriendBatter(*selectedFriend);
    // Starts as the heading; PlayHrDerby appends the scores and the winner through the reference.
    std::string result = Bold(GetString("my_player_friends_game_results"));
    std::string hint;
    if (actionIndex == HOME_RUN_CONTEST) {
        hint = PlayHrDerby(*friendPlayer, result);
        SendEvent("EVENT_MY_PLAYER_FRIENDS_SHOOTING");
    }
    SetVisible(GameProgressBarContainer, true);
    if (GameProgressBar) {
        QMetaObject::invokeMethod(GameProgressBar, "resetBar");
        QMetaObject::invokeMethod(GameProgressBar, "updateBar", Q_ARG(QVariant, 100), Q_ARG(QVariant, 0),
                                  Q_ARG(QVariant, 100));
    }
    SetText(GameHint, hint);
    if (GameHint) GameHint->setOpacity(1);
    // Hidden until the result is shown; OnBackPressed takes a hidden button as the sign that the
    // wait is still running.
    SetVisible(CloseGameButton, false);
    if (GameAvatarView) GameAvatarView->SetMyPlayerFriend(*selectedFriend);
    if (GamePopup) GamePopup->Show();
    // Saved before the wait: leaving during it gives no second try.
    franchisePlayer->DoActivity();
    MyPlayerEngine::GetInstance().SaveFranchisePlayer();
    // The text is copied into the lambda because the local is gone when the delay ends.
    UiTasks::Delay(this, GAME_DURATION_MS, [this, result] { ShowChallengeResult(result); });
}

// Returns the hint for the wait and adds the outcome to the other string, so the two texts stay
// apart until ShowChallengeResult swaps them.
std::string MyPlayerFriendsScreen::PlayHrDerby(const BaseballBatter& friendPlayer, std::string& result) {
    const std::string friendName = Escaped(selectedFriend->Name);
    const std::string hint = GetString("my_player_friends_game_batting_hint", friendName);
    const auto* batter = dynamic_cast<const BaseballBatter*>(selectedPlayer.get());
    // Without a batter there is no contest: the hint comes back, the result keeps its heading and
    // no win or loss is recorded.
    if (!batter) return hint;
    const HomeRunContestResult contest = BaseballHomeRunContest::Play(*batter, friendPlayer);
    const bool isPlayerWinner = contest.isPlayerWinner();
    const std::string playerName = Escaped(selectedPlayer->Name);
    const int rounds = BaseballHomeRunContest::ROUNDS;
    // With 4 home runs to 6, and ROUNDS at 10 for example, the lines end in "4/10" and "6/10".
    result += "<br>" + StringExtensions::Format("{0}: {1}/{2}", playerName, contest.playerHomeRuns, rounds);
    result += "<br>" + StringExtensions::Format("{0}: {1}/{2}", friendName, contest.friendHomeRuns, rounds);
    // Whatever isPlayerWinner does not count as a win is shown, and recorded, as the friend's.
    result += "<br>" + Bold(GetString("my_player_friends_game_batting_result",
                                      isPlayerWinner ? playerName : friendName));
    // Only a friend made of a league player keeps a record of his own.
    for (auto& custom : franchisePlayer->ListCustomFriends)
        if (custom.Id == selectedFriend->Id) custom.OnActivityDone(!isPlayerWinner);
    // Both records belong to franchisePlayer, so PlayChallenge must save after this call and not
    // before. selectedFriend is a copy and is left unchanged.
    franchisePlayer->OnActivityDone(isPlayerWinner);
    return hint;
}

// Replaces the hint with the result and brings back CloseGameButton, after which the popup can be
// closed by button or back key.
void MyPlayerFriendsScreen::ShowChallengeResult(const std::string& result) {
    SetText(GameHint, result);
    if (GameHintFadeIn) QMetaObject::invokeMethod(GameHintFadeIn, "restart");
    if (GameProgressBar) QMetaObject::invokeMethod(GameProgressBar, "resetBar");
    SetVisible(GameProgressBarContainer, false);
    SetVisible(CloseGameButton, true);
    SetText(DetailsScoreLabel, "");
}

void MyPlayerFriendsScreen::OnCloseGameClick() {
    if (GamePopup) GamePopup->Hide();
}

} // namespace xb
