/*
 * Runs the market where the club spends training points on a new farm coach or on a new set of
 * candidates. UpdateUi draws one card per candidate; a click on a card checks the points,
 * remembers the coach and asks for confirmation, and a yes leads to the hire and closes the
 * screen. A refresh has its own confirmation and redraws the list instead. Both purchases check
 * the points twice, before the question and after the answer.
 */
#include "ui/farm/MinorTeamCoachesScreen.h"

#include "franchise/ScoutingEngine.h"
#include "model/Logger.h"
#include "sports/baseball/BaseballMinorTeam.h"
#include "state/DataContainer.h"
#include "state/VornEngine.h"
#include "text/IPersonaEngine.h"
#include "ui/farm/FarmCoachCard.h"
#include "ui/farm/FarmUi.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/ConfirmPopup.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/ObjectTreeUtils.h"

#include <QPointer>
#include <QQmlComponent>

namespace xb {

MinorTeamCoachesScreen::MinorTeamCoachesScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(Content, "Content");
    BindWidget(TrainingPointsLabel, "TrainingPointsLabel", WidgetKind::Text);
    if (root) MinorTeamCoachCellTemplate = root->property("cellTemplate").value<QQmlComponent*>();
    auto* confirmRoot = qobject_cast<QQuickItem*>(FindObject("ConfirmDialog"));
    confirmDialog = new ConfirmPopup(confirmRoot, this);
    // Looked up inside its own popup, because both popups contain an item named ConfirmHint and a
    // search from the screen's root could not tell them apart.
    ConfirmTitle = qobject_cast<QQuickItem*>(ObjectTreeUtils::FindDeepChild(confirmRoot, QStringLiteral("ConfirmTitle")));
    ConfirmHint = qobject_cast<QQuickItem*>(ObjectTreeUtils::FindDeepChild(confirmRoot, QStringLiteral("ConfirmHint")));
    auto* refreshRoot = qobject_cast<QQuickItem*>(FindObject("RefreshConfirmPopup"));
    refreshConfirmPopup = new ConfirmPopup(refreshRoot, this);
    RefreshHint = qobject_cast<QQuickItem*>(ObjectTreeUtils::FindDeepChild(refreshRoot, QStringLiteral("ConfirmHint")));
    ConnectClick("RefreshButton", [this] { OnRefreshCandidatesClick(); });
}

void MinorTeamCoachesScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Coming back keeps the cards already drawn.
    if (fromBack) return;
    minorTeam = FarmUi::LoadFarm();
    UpdateUi();
}

void MinorTeamCoachesScreen::UpdateUi() {
    if (!minorTeam || !coachTeam || !Content) return;
    ObjectTreeUtils::DeleteChildItems(Content);
    // The flag is false here and true only in the paid refresh, so drawing the page does not ask
    // for new candidates.
    const auto candidates = minorTeam->GetListAvailableCoaches(false, DataContainer::Instance().GetMinorTeamServices());
    for (std::size_t i = 0; i < candidates.size(); ++i)
        AddCoachCell(candidates[i], static_cast<int>(i));
    SetText(TrainingPointsLabel, std::to_string(coachTeam->TrainingPoints()));
}

void MinorTeamCoachesScreen::AddCoachCell(const std::shared_ptr<MinorCoach>& coach, int index) {
    QQuickItem* card = InstantiateTemplate(MinorTeamCoachCellTemplate, Content, true);
    // A card that cannot be created is left out, and the rest of the list is still drawn.
    if (!card) return;
    card->setObjectName(QStringLiteral("CoachCard") + QString::number(index));
    (new FarmCoachCard(card, card))->SetCoach(coach);
    // The handler holds the coach himself, not his place in the list, so the click reaches the man
    // shown on the card.
    ClickRelay::Connect(
        ObjectTreeUtils::FindDeepChild(card, QStringLiteral("CardButton")), [this, coach] { OnCoachClick(coach); },
        card);
}

void MinorTeamCoachesScreen::OnCoachClick(const std::shared_ptr<MinorCoach>& coach) {
    if (!coach || !coachTeam || !minorTeam) return;
    FxManager::Play(FxManager::MENU_CLICK);
    const int price = coach->GetPrice();
    // Too few points end here, before any coach is selected or any question asked.
    if (coachTeam->TrainingPoints() < price) {
        Toast(GetString("draft_scouts_confirm_error", {coach->Name}));
        return;
    }
    // The answer carries only yes or no, so the choice is kept here until then. A refusal leaves
    // it in place, and the next affordable click replaces it.
    selectedCoach = coach;
    SetText(ConfirmTitle, coach->Name);
    SetText(ConfirmHint,
                    GetString("minor_team_recruit_confirm", {coach->Name, price, minorTeam->GetCurrentCoach()->Name}));
    QPointer<MinorTeamCoachesScreen> self(this);
    confirmDialog->ShowForAnswer().then([self](bool confirmed) {
        if (self && confirmed) self->OnValidateRecruitmentClick();
    });
}

void MinorTeamCoachesScreen::OnValidateRecruitmentClick() {
    if (!selectedCoach || !minorTeam || !coachTeam) return;
    // Taking the coach empties the selection, so a second confirmation finds nothing and can
    // neither hire nor charge twice.
    const auto coach = std::exchange(selectedCoach, nullptr);
    const int price = coach->GetPrice();
    // The answer may come after the points were spent elsewhere.
    if (coachTeam->TrainingPoints() < price) return;
    FxManager::Play(FxManager::SUCCESS);
    minorTeam->RecruitCoach(coach);
    VornEngine::AddTrainingPoints(*coachTeam, -price, "minor_coach");
    SaveSeasonWith([] { DataContainer::Instance().SaveMinorTeam(); });
    // Made once and used in both the message and the toast.
    const std::string farmName = minorTeam->GetTeamCompleteName(*coachTeam);
    // The hire is already made and charged, so a failure to write the message is logged and the
    // player still gets his confirmation.
    try {
        DataContainer::Instance().GetPersonaEngine()->AddMinorCoachHiredMessage(*coachTeam, coach->Name, farmName);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    Toast(GetString("minor_team_recruit_success", {coach->Name, farmName}));
    Finish(true);
}

void MinorTeamCoachesScreen::OnRefreshCandidatesClick() {
    if (!minorTeam || !coachTeam) return;
    const auto metadata = ScoutingEngine::GetInstance().GetScoutingMetadata();
    // Without loaded metadata, the price falls back to the default of a freshly built
    // ScoutingMetadata.
    const int price = metadata ? metadata->RefreshDraftScoutsPrice : ScoutingMetadata().RefreshDraftScoutsPrice;
    if (coachTeam->TrainingPoints() < price) {
        Toast(GetString("draft_scout_refresh_error", {price}));
        return;
    }
    SetText(RefreshHint, GetString("draft_scout_refresh_hint", {price, coachTeam->TrainingPoints()}));
    QPointer<MinorTeamCoachesScreen> self(this);
    // The price is captured, so the amount quoted is the one charged even if the metadata changes
    // meanwhile. The screen is tested first, as the other tests read its members.
    refreshConfirmPopup->ShowForAnswer().then([self, price](bool confirmed) {
        if (!self || !confirmed || !self->coachTeam || !self->minorTeam) return;
        if (self->coachTeam->TrainingPoints() < price) return;
        VornEngine::AddTrainingPoints(*self->coachTeam, -price, "minir_coach_refresh");
        // The returned list is not used: UpdateUi asks for the candidates again with false, which
        // is why the refresh must come before it.
        self->minorTeam->GetListAvailableCoaches(true, DataContainer::Instance().GetMinorTeamServices());
        self->SaveSeasonWith([] { DataContainer::Instance().SaveMinorTeam(); });
        self->UpdateUi();
    });
}

} // namespace xb
