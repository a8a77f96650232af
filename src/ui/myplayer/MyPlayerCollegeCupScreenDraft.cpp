// The draft show after the college cup and the summary that ends the screen.

#include "ui/myplayer/MyPlayerCollegeCupScreen.h"

#include "careers/UniversityEngine.h"
#include "model/Logger.h"
#include "model/Strings.h"
#include "sports/baseball/MyPlayerCollegeCup.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/PictureCache.h"
#include "ui/framework/TeamUiUtils.h"
#include "ui/framework/UiTasks.h"

#include <QQuickItem>

namespace xb {
namespace {

void ShowTeamLogo(QQuickItem* image, const SportsTeam& team) {
    PictureCache::ShowIn(image, QStringLiteral("draft_logo/") + QString::fromStdString(team.Id),
                         TeamUiUtils::GetTeamLogo(team));
}

} // namespace

// Prepares the draft page, then hands over to ShowDraftPick, which runs the rest on a timer. The
// halo and the end button start hidden because ShowDraftPick shows them when the turn of coachTeam
// comes.
void MyPlayerCollegeCupScreen::StartDraftShow() {
    SetText(PageTitle, GetString("draft"));
    SetText(PageHint, std::string());
    SetVisible(DraftTeamLogoHalo, false);
    SetVisible(DraftEndButton, false);
    draftOrder = MyPlayerCollegeCup::DraftOrder(season->GetListTeams(), coachTeam->Id, draftPick);
    // A club missing from its league has no show to stage: the summary tells the pick.
    if (draftOrder.empty()) {
        DisplayEndSummary();
        return;
    }
    DisplayScreen(DRAFT);
    ShowDraftPick(0);
}

// Shows one pick and books the next call itself, so the show is a chain of delays rather than a
// loop. With coachTeam at index 2, indexes 0 and 1 each show for DraftRoundWaitingTimeMs; index 2
// shows the third pick and books nothing more.
void MyPlayerCollegeCupScreen::ShowDraftPick(std::size_t index) {
    // A delayed call can arrive after the screen has closed; it must stop here, before it touches
    // the widgets or draftOrder.
    if (!IsOpen() || index >= draftOrder.size()) return;
    const SportsTeam& team = *draftOrder[index];
    const std::string ordinal = Strings::getOrdinalFor(static_cast<int>(index) + 1);
    ShowTeamLogo(DraftTeamLogo, team);
    if (DraftTeamLogoTween) QMetaObject::invokeMethod(DraftTeamLogoTween, "restart");
    if (team.Id != coachTeam->Id) {
        SetText(DraftTeamHint, team.teamCompleteName());
        SetText(DraftPlayerHint, ordinal);
        SetText(DraftUniversityHint, GetString("my_player_college_cup_draft_pick"));
        UiTasks::Delay(this, DraftRoundWaitingTimeMs, [this, index] { ShowDraftPick(index + 1); });
        return;
    }
    SetVisible(DraftTeamLogoHalo, true);
    SetText(DraftTeamHint,
            GetString("my_player_college_cup_draft_team_select", {ordinal, team.getTeamCompleteName(true)}));
    SetText(DraftPlayerHint, selectedPlayer->Name);
    SetText(DraftUniversityHint, UniversityName());
    SetVisible(DraftEndButton, true);
}

// Empty when there is no catalogue or it does not know the player's UniversityId; the university
// line is then blank.
std::string MyPlayerCollegeCupScreen::UniversityName() const {
    const auto& catalogue = UniversityEngine::GetInstance().UniversityMetadatas;
    const auto* university = catalogue ? catalogue->GetMetadataById(selectedPlayer->UniversityId) : nullptr;
    return university ? university->Name : std::string();
}

void MyPlayerCollegeCupScreen::OnEndDraftClick() {
    // Leaving the draft starts the timer that closes the screen, so a click on another page must
    // not get through.
    if (currentPage != DRAFT) return;
    SetVisible(DraftEndButton, false);
    DisplayEndSummary();
}

void MyPlayerCollegeCupScreen::DisplayEndSummary() {
    DisplayScreen(SUMMARY);
    SetText(PageHint, std::string());
    ShowTeamLogo(SummaryTeamLogo, *coachTeam);
    // The ordinal comes from draftPick, not from draftOrder, because this page is also shown when
    // draftOrder is empty.
    SetText(SummaryHint, GetString("my_player_summary_college_hint",
                                   {coachTeam->getTeamCompleteName(true), selectedPlayer->Name,
                                    Strings::getOrdinalFor(draftPick)}));
    if (SummaryProgressBar)
        QMetaObject::invokeMethod(SummaryProgressBar, "updateBar", Q_ARG(QVariant, 1), Q_ARG(QVariant, 0),
                                  Q_ARG(QVariant, 1));
    UiTasks::Delay(this, SUMMARY_DURATION_MS, [this] {
        // The screen may have been closed during the wait, and Finish must not run on it then.
        if (!IsOpen()) return;
        Logger::Log("End of draft");
        Finish(true);
    });
}

} // namespace xb
