/*
 * Lists the candidates for one job as cards, lets the user hire one for training points, and sells
 * a fresh pool. OnNavigateTo fixes the job and the staff, then UpdateUi rebuilds the cards from
 * the engine's pool. A click on a card stores the candidate in selectedCoach and asks for
 * confirmation; the answer leads to OnValidateRecruitmentClick, which seats him, takes the price
 * and closes the page. Both purchases check the points twice, before the question and again after
 * the answer, as the popups answer later.
 */
#include "ui/office/FrontOfficeCoachPickerScreen.h"

#include "franchise/ScoutingEngine.h"
#include "model/Logger.h"
#include "sports/baseball/BaseballCoaches.h"
#include "sports/baseball/FrontOfficeEngine.h"
#include "state/DataContainer.h"
#include "state/IAnalyticsSender.h"
#include "state/VornEngine.h"
#include "text/IPersonaEngine.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/ConfirmPopup.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/office/FrontOfficeCoachPickerArgs.h"
#include "ui/office/MinorTeamCoachCell.h"

#include <QQmlComponent>
#include <QQuickItem>

namespace xb {
namespace {

// The popups show the title and hint set on their root.
void SetPopupText(ConfirmPopup* popup, const char* property, const std::string& text) {
    // A popup missing from the layout leaves its pointer null, so the text is simply dropped then.
    if (popup && popup->Root()) popup->Root()->setProperty(property, QString::fromStdString(text));
}

} // namespace

FrontOfficeCoachPickerScreen::FrontOfficeCoachPickerScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(Content, "Content");
    BindWidget(TrainingPointsLabel, "TrainingPointsLabel", WidgetKind::Text);
    if (root) MinorTeamCoachCellTemplate = root->property("cellTemplate").value<QQmlComponent*>();
    // A popup that is not in the layout leaves its pointer null. OnCoachClick and OnRefreshClick
    // then stop before spending anything.
    if (auto* popup = qobject_cast<QQuickItem*>(FindObject("ConfirmDialog")))
        confirmDialog_ = new ConfirmPopup(popup, this);
    if (auto* popup = qobject_cast<QQuickItem*>(FindObject("RefreshConfirmPopup")))
        refreshConfirmPopup_ = new ConfirmPopup(popup, this);
    ConnectClick("RefreshButton", [this] { OnRefreshClick(); });
}

void FrontOfficeCoachPickerScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Coming back keeps the job and staff chosen on the way in. Arguments of another type leave
    // coachType as it was, which is LEADER on a new screen.
    if (!fromBack) {
        if (const auto picked = std::dynamic_pointer_cast<FrontOfficeCoachPickerArgs>(args))
            coachType = picked->CoachType;
        baseballCoaches = FrontOfficeEngine::GetInstance().GetCoaches();
    }
    UpdateUi();
}

void FrontOfficeCoachPickerScreen::UpdateUi() {
    if (!Content || !coachTeam) return;
    // The old cards go first, since the loop below adds one card per candidate and would otherwise
    // repeat the list at each redraw.
    ObjectTreeUtils::DeleteChildItems(Content);
    // With false the engine is asked for the pool without paying for a new one; only the confirmed
    // refresh passes true.
    const auto& pool = FrontOfficeEngine::GetInstance().GetListAvailableCoaches(
        DataContainer::Instance().GetListLastNames(), false);
    for (const auto& coach : pool)
        AddCoachCell(coach);
    SetText(TrainingPointsLabel, std::to_string(coachTeam->TrainingPoints()));
}

void FrontOfficeCoachPickerScreen::AddCoachCell(const std::shared_ptr<MinorCoach>& coach) {
    QQuickItem* card = InstantiateTemplate(MinorTeamCoachCellTemplate, Content, true);
    if (!card) return;
    // The cell and its click are tied to the card rather than to the screen, because UpdateUi
    // deletes the cards at each redraw while the screen lives on.
    auto* cell = new MinorTeamCoachCell(card, card);
    cell->SetCoach(coach);
    // The lambda holds its own shared pointer to the coach, so he stays alive for the click even
    // if the pool is replaced.
    ClickRelay::Connect(
        cell->CardButton, [this, coach] { OnCoachClick(coach); }, card);
}

void FrontOfficeCoachPickerScreen::OnCoachClick(const std::shared_ptr<MinorCoach>& coach) {
    if (!coach || !coachTeam) return;
    FxManager::Play(FxManager::MENU_CLICK);
    const int price = coach->GetPrice();
    // Having exactly the price is enough: 40 points buy a coach who costs 40, while 39 end in the
    // toast.
    if (coachTeam->TrainingPoints() < price) {
        Toast(GetString("draft_scouts_confirm_error", {coach->Name}));
        return;
    }
    // Kept for OnValidateRecruitmentClick, which takes no argument. After a refusal it stays set
    // until the next affordable click overwrites it.
    selectedCoach = coach;
    SetPopupText(confirmDialog_, "title", coach->Name);
    SetPopupText(confirmDialog_, "hint", GetString("coaches_recruit_confirm", {coach->Name, price}));
    if (!confirmDialog_) return;
    // The answer comes later, when the screen may be gone; the QPointer is null by then and the
    // answer is ignored.
    QPointer<FrontOfficeCoachPickerScreen> self(this);
    confirmDialog_->ShowForAnswer().then([self](bool confirmed) {
        if (self && confirmed) self->OnValidateRecruitmentClick();
    });
}

void FrontOfficeCoachPickerScreen::OnValidateRecruitmentClick() {
    if (!selectedCoach || !coachTeam || !baseballCoaches) return;
    // Taking the coach out of selectedCoach makes a second call return at the check above, so one
    // confirmation can't charge twice.
    const auto coach = std::exchange(selectedCoach, nullptr);
    const int price = coach->GetPrice();
    // The answer may come after the points were spent elsewhere.
    if (coachTeam->TrainingPoints() < price) return;
    FxManager::Play(FxManager::SUCCESS);
    // The job's former holder leaves the staff for good.
    baseballCoaches->SetScoutAtJob(coach, coachType);
    // Points and staff both change before the save below, so that it is asked for with the hire
    // and its price already in place.
    coachTeam->AddTrainingPoints(-price);
    SaveSeasonWith([] { FrontOfficeEngine::GetInstance().SaveCoaches(); });
    // The hire is done and paid by now, so a failing message is logged and the success toast still
    // follows.
    try {
        if (const auto persona = DataContainer::Instance().GetPersonaEngine())
            persona->AddCoachHiredMessage(*coachTeam, coach->Name);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    if (const auto& analytics = DataContainer::Instance().AnalyticsSender)
        analytics->OnTrainingPointsSpent(price, "coaching");
    Toast(GetString("minor_team_recruit_success", {coach->Name, coachTeam->getTeamCompleteName(false)}));
    Finish(true);
}

void FrontOfficeCoachPickerScreen::OnRefreshClick() {
    if (!coachTeam || !refreshConfirmPopup_) return;
    // The price is read once and captured by the answer below, so the amount charged is the amount
    // shown in the hint.
    const int price = ScoutingEngine::GetInstance().Metadata().RefreshDraftScoutsPrice;
    if (coachTeam->TrainingPoints() < price) {
        Toast(GetString("draft_scout_refresh_error", {price}));
        return;
    }
    SetPopupText(refreshConfirmPopup_, "hint",
                 GetString("draft_scout_refresh_hint", {price, coachTeam->TrainingPoints()}));
    QPointer<FrontOfficeCoachPickerScreen> self(this);
    refreshConfirmPopup_->ShowForAnswer().then([self, price](bool confirmed) {
        // Points are compared again because they may have dropped while the popup was open. With a
        // price of 20 and 15 points left, nothing is charged and the pool stays.
        if (!self || !confirmed || !self->coachTeam || self->coachTeam->TrainingPoints() < price) return;
        VornEngine::AddTrainingPoints(*self->coachTeam, -price, "coach_refresh");
        self->SaveSeasonWith([] {
            FrontOfficeEngine::GetInstance().GetListAvailableCoaches(DataContainer::Instance().GetListLastNames(),
                                                                     true);
        });
        // Runs after the new pool was requested, so the cards and the points label are redrawn
        // together.
        self->UpdateUi();
    });
}

} // namespace xb
