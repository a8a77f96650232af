/*
 * Draws the weeks between two seasons and turns the card's buttons into screen changes or a step
 * of the season. SetSeason just stores the season and the team, so UpdateUi has to follow before
 * the card shows them. Advancing time changes the shared season object, redraws the card from it
 * and may then hand over to the hub, which starts spring training.
 */
#include "ui/hub/OffseasonCard.h"

#include "model/Logger.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballSeason.h"
#include "state/DataContainer.h"
#include "state/SportRegistry.h"
#include "ui/framework/ScreenManager.h"
#include "ui/hub/NextGameScreen.h"

namespace xb {

OffseasonCard::OffseasonCard(QQuickItem* root, NextGameScreen* hub) : VelkornComponent(root, hub), hub_(hub) {
    BindWidget(OffseasonTitle, "OffseasonTitle", WidgetKind::Text);
    BindWidget(OffseasonText, "OffseasonText", WidgetKind::Text);
    BindWidget(FreeAgentsButton, "FreeAgentsButton");
    BindWidget(FreeAgentsButtonText, "FreeAgentsButtonText", WidgetKind::Text);
    BindWidget(StartSeasonButton, "StartSeasonButton");
    ConnectClick("RosterButton", [this] { OnRosterClick(); });
    ConnectClick("FreeAgentsButton", [this] { OnFreeAgentsClick(); });
    ConnectClick("AdvanceTimeButton", [this] { OnAdvanceTimeClick(); });
    ConnectClick("StartSeasonButton", [this] { OnStartSpringTrainingClick(); });
}

void OffseasonCard::SetSeason(std::shared_ptr<BaseballSeason> newSeason, std::shared_ptr<BaseballTeam> team) {
    season = std::move(newSeason);
    coachTeam = std::move(team);
}

void OffseasonCard::UpdateUi() {
    if (!season) return;
    const int week = season->OffseasonDay;
    if (OffseasonTitle) OffseasonTitle->setProperty("text", QString::fromStdString(GetString("offseason_week", {week + 1})));
    const bool college = season->IsCollegeMode();
    // The counter starts one below the week in the title. With FREE_AGENCY_WEEK at 2 and no
    // college mode, counters up to 2 give the beginning hint, 3 gives the free agents hint and 4
    // onwards the general one.
    const char* hint = college ? (week <= FREE_AGENCY_WEEK + 1 ? "offseason_hint_beginning_college" : "offseason_hint_college")
                       : week <= FREE_AGENCY_WEEK       ? "offseason_hint_beginning"
                       : week == FREE_AGENCY_WEEK + 1   ? "offseason_hint_free_agents"
                                                        : "offseason_hint";
    if (OffseasonText) OffseasonText->setProperty("text", QString::fromStdString(GetString(hint)));
    // Strictly above the limit: counter 2, titled week 3, still hides both buttons, and counter 3
    // shows them.
    const bool isFreeAgencyOpen = week > FREE_AGENCY_WEEK;
    if (FreeAgentsButton) FreeAgentsButton->setVisible(isFreeAgencyOpen);
    if (StartSeasonButton) StartSeasonButton->setVisible(isFreeAgencyOpen);
    if (FreeAgentsButtonText)
        FreeAgentsButtonText->setProperty(
            "text", QString::fromStdString(GetString(college ? "free_agents_college" : "free_agents")));
    if (hub_) hub_->UpdateHeaderUi();
}

void OffseasonCard::OnRosterClick() {
    if (!ScreenManager || !coachTeam) return;
    auto args = std::make_shared<LineupArgs>();
    args->IsRosterMode = true;
    args->TeamId = coachTeam->Id;
    ScreenManager->LoadScreen("Lineup/LineupScreen", args, true);
}

void OffseasonCard::OnFreeAgentsClick() {
    if (!ScreenManager) return;
    auto args = std::make_shared<LineupArgs>();
    // No team id goes along, so this works without a coach team, unlike the roster.
    args->IsFreeAgents = true;
    ScreenManager->LoadScreen("Lineup/LineupScreen", args, true);
}

void OffseasonCard::OnAdvanceTimeClick() {
    if (!season || (hub_ && hub_->IsBusy())) return;
    try {
        const auto& store = BaseballDataContainer::Instance();
        if (store->GetCurrentGame()) store->SaveCurrentGame(nullptr);
        // A sport without off-season steps throws std::bad_function_call here.
        const auto sport = SportRegistry::Instance().RequirePlayable(DataContainer::Instance().Type);
        sport.advanceOffseason(*season);
        lastWeek = sport.offseasonSteps;
    } catch (const std::exception& e) {
        // The early return leaves the card's texts alone and skips the spring training check, as
        // lastWeek may not hold this sport's count yet.
        Logger::LogException(e);
        ToastWithTranslation("offseason_advance_failed");
        return;
    }
    ToastWithTranslation("offseason_advance_success");
    UpdateUi();
    // Compared after the advance: with a count of 5, reaching 5 stays on the card and reaching 6
    // starts spring training.
    if (season->OffseasonDay > lastWeek && hub_) hub_->StartSpringTraining();
}

void OffseasonCard::OnStartSpringTrainingClick() {
    if (hub_) hub_->StartSpringTraining();
}

} // namespace xb
