#include "ui/franchise/DraftAvailableScoutsScreen.h"

#include "franchise/ScoutingEngine.h"
#include "model/DraftScout.h"
#include "model/Logger.h"
#include "state/DataContainer.h"
#include "state/StaffCandidatePools.h"
#include "state/VornEngine.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/ConfirmPopup.h"
#include "ui/framework/ContainerExtensions.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/franchise/DraftScoutCell.h"

#include <QQmlComponent>
#include <QQuickItem>

namespace xb {
namespace {

using Job = DraftScouts::ScoutType;

constexpr std::size_t MIN_CANDIDATES = 3;

} // namespace

DraftAvailableScoutsScreen::DraftAvailableScoutsScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(Content, "Content");
    ScoutCellTemplate = qobject_cast<QQmlComponent*>(FindObject("ScoutCellTemplate"));
    if (!ScoutCellTemplate && Content) ScoutCellTemplate = Content->property("cellTemplate").value<QQmlComponent*>();
    BindWidget(TrainingPointsLabel, "TrainingPointsLabel", WidgetKind::Text);
    BindWidget(ConfirmPopupLayout, "ConfirmPopup");
    BindWidget(RefreshConfirmPopupLayout, "RefreshConfirmPopup");
    if (ConfirmPopupLayout) confirmPopup_ = new ConfirmPopup(ConfirmPopupLayout, this);
    if (RefreshConfirmPopupLayout) refreshConfirmPopup_ = new ConfirmPopup(RefreshConfirmPopupLayout, this);
    ConnectClick("RefreshButton", [this] { OnRefreshCandidatesClick(); });
}

void DraftAvailableScoutsScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (fromBack) return;
    if (const auto record = std::dynamic_pointer_cast<DraftAvailableScoutsArgs>(args)) scoutType = record->Type;
    draftScouts = ScoutingEngine::GetInstance().GetDraftScouts();
    if (draftScouts && draftScouts->ListAvailableScouts.size() < MIN_CANDIDATES) GenerateScouts();
    UpdateUi();
}

void DraftAvailableScoutsScreen::GenerateScouts() {
    if (!draftScouts) return;
    auto& scouting = ScoutingEngine::GetInstance();
    const auto pools = StaffCandidatePools::From(DataContainer::Instance());
    try {
        draftScouts->ListAvailableScouts =
            scouting.GenerateListDraftScouts(pools.names, pools.cities, pools.maxUniversityId);
        scouting.SaveDraftScouts();
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

void DraftAvailableScoutsScreen::UpdateUi() {
    ContainerExtensions::DestroyAllChildren(Content);
    if (draftScouts)
        for (const auto& scout : draftScouts->ListAvailableScouts)
            if (scout) AddScoutCell(scout);
    SetText(TrainingPointsLabel, GetString("draft_scouts_training_points", {coachTeam ? coachTeam->TrainingPoints() : 0}));
}

void DraftAvailableScoutsScreen::AddScoutCell(const std::shared_ptr<DraftScout>& scout) {
    QQuickItem* card = InstantiateTemplate(ScoutCellTemplate, Content, true);
    if (!card) return;
    auto* cell = new DraftScoutCell(card, card);
    cell->SetScout(scout, ScoutingEngine::GetInstance().Metadata());
    ClickRelay::Connect(cell->CardButton ? static_cast<QObject*>(cell->CardButton) : card,
                        [this, scout] { OnScoutSelected(scout); }, cell);
}

void DraftAvailableScoutsScreen::OnScoutSelected(const std::shared_ptr<DraftScout>& scout) {
    FxManager::Play(FxManager::MENU_CLICK);
    if (!coachTeam || coachTeam->TrainingPoints() < scout->GetRecruitingPrice()) {
        Toast(GetString("draft_scouts_confirm_error", {scout->Name}));
        return;
    }
    selectedScout = scout;
    if (!confirmPopup_) return;
    ConfirmPopupLayout->setProperty("title", QString::fromStdString(scout->Name));
    ConfirmPopupLayout->setProperty(
        "hint", QString::fromStdString(GetString("draft_scouts_confirm_hint", {scout->Name, scout->GetRecruitingPrice()})));
    QPointer<DraftAvailableScoutsScreen> self(this);
    confirmPopup_->ShowForAnswer().then([self](bool confirmed) {
        if (self && confirmed) self->OnConfirmScoutClick();
    });
}

void DraftAvailableScoutsScreen::OnConfirmScoutClick() {
    if (!selectedScout || !draftScouts || !coachTeam) return;
    const int price = selectedScout->GetRecruitingPrice();
    // Checked again: the points may have been spent since the card was tapped.
    if (coachTeam->TrainingPoints() < price) {
        Toast(GetString("draft_scouts_confirm_error", {selectedScout->Name}));
        return;
    }
    FxManager::Play(FxManager::SUCCESS);
    draftScouts->SetScoutAtJob(selectedScout, scoutType);
    try {
        VornEngine::AddTrainingPoints(*coachTeam, -price, "draft_scout_hire");
        SaveSeasonWith([] { ScoutingEngine::GetInstance().SaveDraftScouts(); });
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    Toast(GetString("draft_scouts_confirm_success", {selectedScout->Name}));
    Finish(true);
}

void DraftAvailableScoutsScreen::OnRefreshCandidatesClick() {
    if (!coachTeam) return;
    const int price = ScoutingEngine::GetInstance().Metadata().RefreshDraftScoutsPrice;
    if (coachTeam->TrainingPoints() < price) {
        Toast(GetString("draft_scout_refresh_error", {price}));
        return;
    }
    if (!refreshConfirmPopup_) return;
    RefreshConfirmPopupLayout->setProperty(
        "hint", QString::fromStdString(GetString("draft_scout_refresh_hint", {price, coachTeam->TrainingPoints()})));
    QPointer<DraftAvailableScoutsScreen> self(this);
    refreshConfirmPopup_->ShowForAnswer().then([self, price](bool confirmed) {
        if (!self || !confirmed || !self->coachTeam) return;
        VornEngine::AddTrainingPoints(*self->coachTeam, -price, "scouts_refresh");
        self->SaveSeasonWith([&self] { self->GenerateScouts(); });
        self->UpdateUi();
    });
}

} // namespace xb
