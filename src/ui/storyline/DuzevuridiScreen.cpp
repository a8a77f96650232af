/*
 * Leads the player through a series challenge on three pages, of which one is shown at a time.
 * UpdateUi picks the page from the player's accepted flag: the opening dialogue before, the record
 * after. The choice page is reached only through the continue button. Accepting and retrying
 * change the state first and then call UpdateUi, so the page follows the data.
 */
#include "ui/storyline/DuzevuridiScreen.h"

#include "sports/baseball/BaseballNeverendingEngine.h"
#include "state/DataContainer.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/ItemProperties.h"

namespace xb {
namespace {

// The order must match FIRST_DIALOG_PAGE, CHOICE_PAGE and RECORD_PAGE, which index the same array.
constexpr const char* PAGE_NAMES[] = {"FirstDialogPage", "ChoicePage", "RecordPage"};
constexpr int WON_SERIES_ENTRY = 5;
constexpr int LOST_SERIES_ENTRY = 6;

} // namespace

DuzevuridiScreen::DuzevuridiScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    for (std::size_t i = 0; i < Pages.size(); ++i) BindWidget(Pages[i], PAGE_NAMES[i]);
    BindWidget(FirstDialogText, "FirstDialogText", WidgetKind::Text);
    BindWidget(DuzevuridiRecord, "DuzevuridiRecord", WidgetKind::Text);
    BindWidget(AmbiantText, "AmbiantText", WidgetKind::Text);
    BindWidget(RetryButton, "RetryButton");
    ConnectClick("ContinueButton", [this] { OnContinueFirstDialogClick(); });
    ConnectClick("AcceptButton", [this] { OnAcceptToPlayDuzevuridi(); });
    ConnectClick("RefuseButton", [this] { OnRefuseToPlayDuzevuridi(); });
    ConnectClick("RetryButton", [this] { OnRetryDuzevuridiClick(); });
}

void DuzevuridiScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Coming back keeps the player and engine loaded on the way in, but the page is still redrawn.
    // The cast gives null for another kind of engine, which every use below checks.
    if (!fromBack) {
        player = DataContainer::Instance().GetPlayer();
        neverendingEngine =
            std::dynamic_pointer_cast<BaseballNeverendingEngine>(DataContainer::Instance().GetNeverendingEngine());
    }
    UpdateUi();
}

void DuzevuridiScreen::UpdateUi() {
    if (!player) return;
    if (player->HasAcceptedToPlayDuzevuridi) {
        DisplayScreen(RECORD_PAGE);
        UpdateRecordUi();
        return;
    }
    DisplayScreen(FIRST_DIALOG_PAGE);
    DisplayFirstDialog();
}

void DuzevuridiScreen::DisplayScreen(int index) {
    for (std::size_t i = 0; i < Pages.size(); ++i) {
        if (static_cast<int>(i) == index)
            AnimationUtils::FadeIn(Pages[i], true);
        else if (Pages[i] && Pages[i]->isVisible())
            AnimationUtils::FadeOut(Pages[i]);
    }
}

void DuzevuridiScreen::DisplayFirstDialog() {
    if (!neverendingEngine || !coachTeam) return;
    SetText(FirstDialogText, neverendingEngine->GetDuzevuridiFirstDialog(*coachTeam));
}

// The comment depends on the games played and on who leads, and a tie counts as not leading: 2-1
// gives 0, 3-3 gives 2, 5-3 gives 3. From ten games on the result is the entry for a won series,
// which UpdateRecordUi corrects after a loss.
int DuzevuridiScreen::RecordMessageEntry(int wins, int losses) {
    const int played = wins + losses;
    if (played <= 3) return 0;
    if (played <= 6) return wins > losses ? 1 : 2;
    if (played <= 9) return wins > losses ? 3 : 4;
    return WON_SERIES_ENTRY;
}

void DuzevuridiScreen::UpdateRecordUi() {
    // Hidden first, so that a button shown for an earlier lost series does not stay after a retry.
    SetVisible(RetryButton, false);
    SetText(DuzevuridiRecord, std::to_string(player->DuzevuridiWins) + "-" + std::to_string(player->DuzevuridiLoses));
    int entry = RecordMessageEntry(player->DuzevuridiWins, player->DuzevuridiLoses);
    if (entry == WON_SERIES_ENTRY) {
        if (neverendingEngine && neverendingEngine->HasLostDuzevuridiChapter(*player)) {
            entry = LOST_SERIES_ENTRY;
            SetVisible(RetryButton, true);
        } else {
            UnlockAchievement(SERIES_WON_ACHIEVEMENT, true);
        }
    }
    const auto messages = GetStringArray("duzevuridi_record_messages");
    // A translation with fewer messages than entries shows an empty text instead of reading past
    // the end.
    SetText(AmbiantText, static_cast<std::size_t>(entry) < messages.size() ? messages[entry] : std::string());
}

void DuzevuridiScreen::OnContinueFirstDialogClick() {
    DisplayScreen(CHOICE_PAGE);
}

void DuzevuridiScreen::OnAcceptToPlayDuzevuridi() {
    if (!player) return;
    player->AcceptsToPlayDuzevuridiChapter();
    SavePlayer();
    UpdateUi();
}

// Saves before leaving, so the refusal is stored by the time the screen closes.
void DuzevuridiScreen::OnRefuseToPlayDuzevuridi() {
    if (!player) return;
    player->DisableDuzevuridi();
    SavePlayer();
    ToastWithTranslation("duzevuridi_refuse_success");
    Finish(true);
}

void DuzevuridiScreen::OnRetryDuzevuridiClick() {
    // Checks the loss again, so a click cannot restart a series that is still running or won.
    if (!player || !neverendingEngine || !neverendingEngine->HasLostDuzevuridiChapter(*player)) return;
    neverendingEngine->RetryDuzevuridiChapter(*player);
    UpdateUi();
}

} // namespace xb
