/*
 * Lets the user settle on one opponent's gamer tag, on a friendly tab (typed tag or recent
 * opponents) or a practice tab (four tiers). Each route checks its own input and then ends in
 * StartGame, which hands the tag to the screen below as the navigation result. The recent
 * opponents are kept in the same order as the rows on show, so a row's index is enough to find its
 * tag.
 */
#include "ui/online/MpPracticeScreen.h"

#include "online/PellumService.h"
#include "online/PlayfabService.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/ScreenManager.h"
#include "ui/framework/UiTasks.h"
#include "ui/online/FriendCell.h"

#include <QFuture>
#include <QVariantList>

namespace xb {

MpPracticeScreen::MpPracticeScreen(QQuickItem* root) : AbstractMpScreen(root) {
    BindWidget(TeamLogo, "TeamLogo", WidgetKind::Image);
    BindWidget(FriendlyGameCanvas, "FriendlyGameCanvas");
    BindWidget(PracticeGameCanvas, "PracticeGameCanvas");
    BindWidget(FriendlyBackgroundImage, "FriendlyBackgroundImage", WidgetKind::Image);
    BindWidget(GamerTagField, "GamerTagField");
    BindWidget(FriendsTitle, "FriendsTitle", WidgetKind::Text);
    BindWidget(FriendsContainer, "FriendsContainer");
    if (auto* popup = qobject_cast<QQuickItem*>(FindObject("ActionPicker")))
        actionPicker = new GenericStringPickerPopup(popup, popup);
    ConnectClick("FriendlyGameTab", [this] { OnFriendlyGameClick(); });
    ConnectClick("PracticeGameTab", [this] { OnPracticeGameClick(); });
    ConnectClick("ValidateFriendlyGameButton", [this] { OnValidateFriendlyGameClick(); });
    // The tier is captured by value, so each button keeps its own number: the one bound as
    // PracticeTier2 calls OnPlayPracticeGameClick(2), which reads the gold key.
    for (int tier = 0; tier < 4; ++tier)
        ConnectClick(QStringLiteral("PracticeTier%1").arg(tier).toLatin1().constData(),
                     [this, tier] { OnPlayPracticeGameClick(tier); });
    // Gives the QML side this object, on which it can call the invokable row handlers with a row's
    // index.
    if (root) root->setProperty("controller", QVariant::fromValue<QObject*>(this));
}

void MpPracticeScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractMpScreen::OnNavigateTo(args, fromBack);
    if (fromBack) {
        // Coming back with a friend's tag starts the game straight away, so the rest of the set-up
        // is skipped. The tag is copied for the delayed call, which leaves this screen after this
        // navigation call has returned rather than inside it. Coming back without such a record
        // falls through and only refreshes the team logo; the open tab stays as it was.
        if (const auto picked = std::dynamic_pointer_cast<MpFriendsArgs>(args)) {
            const std::string tag = picked->TagToAddAsFriend;
            UiTasks::Delay(this, FRIEND_RETURN_DELAY_MS, [this, tag] { StartGame(tag); });
            return;
        }
    }
    if (TeamLogo && coachTeam) {
        TeamLogo->setProperty("logo", QString::fromStdString(coachTeam->Logo));
        TeamLogo->setProperty("teamColor", QString::fromStdString(coachTeam->Color));
    }
    if (!fromBack) OnFriendlyGameClick();
}

// Runs on the first opening and on each tap of the tab, and reads the history again each time.
void MpPracticeScreen::OnFriendlyGameClick() {
    AnimationUtils::FadeIn(FriendlyGameCanvas, true);
    AnimationUtils::FadeOut(PracticeGameCanvas);
    DisplayFriends();
}

void MpPracticeScreen::OnPracticeGameClick() {
    AnimationUtils::FadeIn(PracticeGameCanvas, true);
    AnimationUtils::FadeOut(FriendlyGameCanvas);
}

// Cuts the history to its first FRIENDS_TO_DISPLAY entries before the rows are built: with eight
// entries, five stay and the valid row indexes are 0 to 4. The list and the model must change
// together, or a tap would pick another opponent. An empty history hides the title and clears the
// background's city; otherwise the city is that of the first entry.
void MpPracticeScreen::DisplayFriends() {
    recentOpponents = PellumService::GetFriendsHistory();
    if (recentOpponents.size() > static_cast<std::size_t>(FRIENDS_TO_DISPLAY))
        recentOpponents.resize(FRIENDS_TO_DISPLAY);
    QVariantList rows;
    for (const auto& entry : recentOpponents)
        rows.push_back(FriendCell::ForUser(entry, true));
    if (FriendsContainer) FriendsContainer->setProperty("model", rows);
    SetVisible(FriendsTitle, !recentOpponents.empty());
    if (FriendlyBackgroundImage)
        FriendlyBackgroundImage->setProperty(
            "city", QString::fromStdString(recentOpponents.empty() ? std::string()
                                                                   : recentOpponents.front().TeamCity));
}

void MpPracticeScreen::OnRecentClick(int index) {
    if (index < 0 || index >= static_cast<int>(recentOpponents.size())) return;
    StartGame(recentOpponents[static_cast<std::size_t>(index)].GamerTag);
}

void MpPracticeScreen::OnRecentMenuClick(int index) {
    if (!actionPicker || index < 0 || index >= static_cast<int>(recentOpponents.size())) return;
    // The tag is copied before the picker opens, because DisplayFriends may replace the list
    // before the answer comes. The answer is a position in mp_friend_actions: 0 starts a game, 1
    // opens the friends screen with the tag, and any other value does nothing. The order of that
    // string array therefore has to match these two tests.
    const std::string tag = recentOpponents[static_cast<std::size_t>(index)].GamerTag;
    const QPointer<MpPracticeScreen> self(this);
    actionPicker->Show(tag, GetStringArray("mp_friend_actions"), -1).then(this, [self, tag](int picked) {
        if (!self) return;
        if (picked == 0) self->StartGame(tag);
        if (picked == 1) self->NavigateToScreen("MP/Profile/MpFriends", std::make_shared<MpFriendsArgs>(tag));
    });
}

std::string MpPracticeScreen::NormalisedTag(const std::string& typed) {
    return QString::fromStdString(typed).trimmed().toUpper().toStdString();
}

void MpPracticeScreen::OnValidateFriendlyGameClick() {
    // The server knows tags in upper case only: the user's own tag typed in
    // lower case is still his own.
    const std::string tag = NormalisedTag(
        GamerTagField ? GamerTagField->property("text").toString().toStdString() : std::string());
    // The length is tested after trimming, so six letters with a space on either side count as 6
    // and are refused. An absent field gives an empty tag and ends here as well.
    if (static_cast<int>(tag.size()) < GAMER_TAG_LENGTH) {
        ToastWithTranslation("mp_gamer_tag_error");
        return;
    }
    // Both sides go through NormalisedTag, so neither case nor outer spaces can hide a match.
    if (tag == NormalisedTag(PlayfabService::GetInstance().GetGamerTag())) {
        ToastWithTranslation("mp_gamer_tag_error_same");
        return;
    }
    StartGame(tag);
}

const char* MpPracticeScreen::PracticeKey(int index) {
    switch (index) {
    case 0:
        return "mp_practice_bronze";
    case 1:
        return "mp_practice_silver";
    case 2:
        return "mp_practice_gold";
    default:
        return "mp_practice_platinium";
    }
}

// The tier leads to a title-data key and the value under that key is the opponent's tag. When the
// value is missing or empty, the tap does nothing and the screen stays open.
void MpPracticeScreen::OnPlayPracticeGameClick(int index) {
    const auto tag = PlayfabService::GetInstance().GetTitleDataValue(PracticeKey(index));
    if (tag && !tag->empty()) StartGame(*tag);
}

// Starts no game itself: it goes back with the tag in an MpPracticeResultArgs, and the screen
// below acts on it.
void MpPracticeScreen::StartGame(const std::string& tag) {
    if (!ScreenManager) return;
    auto result = std::make_shared<MpPracticeResultArgs>();
    result->GamerTag = tag;
    ScreenManager->GoBack(true, std::move(result));
}

} // namespace xb
