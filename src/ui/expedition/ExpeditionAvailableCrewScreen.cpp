/*
 * Lists the archeologists that can be hired and sells them, or a new set of candidates, for
 * training points. UpdateUi rebuilds the cells from ExpeditionEngine; a tap on one leads through a
 * price check and a confirmation popup to Hire, which closes the screen on success. The refresh
 * has the same check and popup but ends in UpdateUi. The id of the member to replace arrives with
 * the navigation and decides both which list is shown and whom the engine swaps out.
 */
#include "ui/expedition/ExpeditionAvailableCrewScreen.h"

#include "model/Logger.h"
#include "stadium/ExpeditionEngine.h"
#include "state/VornEngine.h"
#include "ui/expedition/ExpeditionUi.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/ConfirmPopup.h"
#include "ui/framework/ContainerExtensions.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/UiTasks.h"

#include <QQmlComponent>

namespace xb {
ExpeditionAvailableCrewScreen::ExpeditionAvailableCrewScreen(QQuickItem* root) : StadiumBaseScreen(root) {
    BindWidget(Content, "Content");
    // The cell template is a property of the Content item, so Content has to be bound first.
    if (Content) CellTemplate = Content->property("cellTemplate").value<QQmlComponent*>();
    BindWidget(TrainingPointsLabel, "TrainingPointsLabel", WidgetKind::Text);
    BindWidget(ConfirmPopupLayout, "ConfirmPopup");
    BindWidget(RefreshConfirmPopupLayout, "RefreshConfirmPopup");
    if (ConfirmPopupLayout) HireConfirmPopup = new ConfirmPopup(ConfirmPopupLayout, this);
    if (RefreshConfirmPopupLayout) RefreshConfirmPopup = new ConfirmPopup(RefreshConfirmPopupLayout, this);
    ConnectClick("RefreshButton", [this] { OnRefreshCandidatesClick(); });
}

void ExpeditionAvailableCrewScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    StadiumBaseScreen::OnNavigateTo(args, fromBack);
    // Coming back from another screen keeps the cells and the id to replace as they were.
    if (fromBack) return;
    if (const auto npc = std::dynamic_pointer_cast<NpcNavigationArgs>(args)) archeologistToReplaceId = npc->NpcId;
    UpdateUi();
}

void ExpeditionAvailableCrewScreen::UpdateUi() {
    // The old cells go and the counter restarts before the list is read again, so cell names start
    // from CandidateCell_0 after a refresh too.
    ContainerExtensions::DestroyAllChildren(Content);
    cellCount = 0;
    SetText(TrainingPointsLabel,
            GetString("expeditions_training_points", {coachTeam ? coachTeam->TrainingPoints() : 0}));
    std::vector<ExpeditionArcheologist> list;
    std::string leaderFirstName;
    try {
        if (ExpeditionEngine::GetInstance().ExpeditionsData) {
            const auto* hero = ExpeditionEngine::GetInstance().ExpeditionsData->GetMainArcheologistById(
                archeologistToReplaceId);
            // When the id belongs to a main archeologist, heroes are offered in place of ordinary
            // candidates. The false argument reads the list without the new draw that the paid
            // refresh asks for with true.
            list = hero ? ExpeditionEngine::GetInstance().GetListAvailableHeroArcheologists()
                        : ExpeditionEngine::GetInstance().GetListAvailableArcheologists(false);
            const auto crew = ExpeditionEngine::GetInstance().GetListCrewArcheologists();
            if (!crew.empty()) leaderFirstName = crew.front().FirstName;
        }
    } catch (const std::exception& e) {
        // An exception before the list is filled leaves it empty, and the screen then closes just
        // as it does with no candidates.
        Logger::LogException(e);
    }
    for (const auto& archeologist : list)
        AddArcheologistCell(archeologist);
    if (!list.empty()) return;
    Toast(GetString("expeditions_available_crew_none", {leaderFirstName}));
    // UpdateUi can run inside OnNavigateTo, so closing waits a moment for that call to return
    // instead of ending the screen in the middle of its own opening.
    UiTasks::Delay(this, CLOSE_DELAY_MS, [this] { Finish(true); });
}

void ExpeditionAvailableCrewScreen::AddArcheologistCell(const ExpeditionArcheologist& archeologist) {
    QQuickItem* cell = InstantiateTemplate(CellTemplate, Content, true);
    if (!cell) return;
    cell->setObjectName(QStringLiteral("CandidateCell_%1").arg(cellCount++));
    ExpeditionUi::SetArcheologist(cell, archeologist, *ExpeditionEngine::GetInstance().ExpeditionsData, true,
                                  *this);
    // The lambda keeps its own copy of the archeologist, because the list in UpdateUi is gone by
    // the time of a tap.
    ClickRelay::Connect(cell, [this, archeologist] { OnHireArcheologistClick(archeologist); }, cell);
}

void ExpeditionAvailableCrewScreen::OnHireArcheologistClick(const ExpeditionArcheologist& archeologist) {
    FxManager::Play(FxManager::MENU_CLICK);
    const int price = archeologist.GetHirePrice();
    // A balance equal to the price is enough: with a price of 30, 30 points pass and 29 are
    // refused.
    if (!coachTeam || coachTeam->TrainingPoints() < price) {
        Toast(GetString("draft_scouts_confirm_error", {archeologist.GetCompleteName()}));
        return;
    }
    if (!HireConfirmPopup) return;
    ConfirmPopupLayout->setProperty("title", QString::fromStdString(archeologist.Name));
    ConfirmPopupLayout->setProperty("hint", QString::fromStdString(GetString(
                                                "draft_scouts_confirm_hint", {archeologist.GetCompleteName(), price})));
    QPointer<ExpeditionAvailableCrewScreen> self(this);
    // The answer may come after the screen is gone. The QPointer then reads as null and nothing is
    // hired.
    HireConfirmPopup->ShowForAnswer().then([self, archeologist](bool confirmed) {
        if (self && confirmed) self->Hire(archeologist);
    });
}

void ExpeditionAvailableCrewScreen::Hire(const ExpeditionArcheologist& archeologist) {
    if (!coachTeam) return;
    bool hired = false;
    try {
        // The member to replace leaves only when the hire goes through.
        hired = ExpeditionEngine::GetInstance().HireArcheologist(season, *coachTeam, archeologist,
                                                                 archeologistToReplaceId);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    // A refusal by the engine and an exception both arrive here as false; the screen stays open so
    // that another candidate can be chosen.
    if (!hired) {
        Toast(GetString("draft_scouts_confirm_error", {archeologist.GetCompleteName()}));
        return;
    }
    FxManager::Play(FxManager::SUCCESS);
    Toast(GetString("draft_scouts_confirm_success", {archeologist.GetCompleteName()}));
    Finish(true);
}

void ExpeditionAvailableCrewScreen::OnRefreshCandidatesClick() {
    if (!coachTeam || !ExpeditionEngine::GetInstance().ExpeditionsData) return;
    const int price = ExpeditionEngine::GetInstance().ExpeditionsData->RefreshCrewCandidatesPrice;
    if (coachTeam->TrainingPoints() < price) {
        Toast(GetString("draft_scout_refresh_error", {price}));
        return;
    }
    if (!RefreshConfirmPopup) return;
    RefreshConfirmPopupLayout->setProperty(
        "hint", QString::fromStdString(GetString("draft_scout_refresh_hint", {price, coachTeam->TrainingPoints()})));
    QPointer<ExpeditionAvailableCrewScreen> self(this);
    RefreshConfirmPopup->ShowForAnswer().then([self, price](bool confirmed) {
        // The team is tested again, as it may have changed while the popup was open. The price was
        // captured with the question, so the user pays the amount the popup showed.
        if (!self || !confirmed || !self->coachTeam) return;
        try {
            // The price is charged as a negative amount, so a price of 20 adds -20 points, and the
            // new candidates are drawn inside the function given to SaveSeasonWith.
            VornEngine::AddTrainingPoints(*self->coachTeam, -price, "archeologists_refresh");
            self->SaveSeasonWith([] { ExpeditionEngine::GetInstance().GetListAvailableArcheologists(true); });
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
        // Runs after an exception as well, so the balance and the cells show the state the engine
        // and team are really in.
        self->UpdateUi();
    });
}

} // namespace xb
