/*
 * Loads the scouts and their prospects on arrival, shows a card for each prospect with a report,
 * and on pick day lets the user sign one. A click starts a countdown that can be undone; when it
 * runs out, SignProspect records the pick, saves the season and closes the scouting season, in
 * that order. The countdown and the undo button share currentProspect, hasCanceled and countdown.
 * Once hasProspectArrived is set the pick is final and a click on the overlay leaves the screen. A
 * pick day without prospects is closed by OnNoProspectsAvailable.
 */
#include "ui/franchise/ScoutingProspectsScreen.h"

#include "franchise/ScoutingEngine.h"
#include "model/Logger.h"
#include "sports/baseball/BaseballScouting.h"
#include "sports/baseball/BaseballSeason.h"
#include "state/DataContainer.h"
#include "state/VornEngine.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/UiTasks.h"
#include "ui/franchise/ProspectCell.h"

#include <QQmlComponent>
#include <algorithm>

namespace xb {

ScoutingProspectsScreen::ScoutingProspectsScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(PlayersContainer, "PlayersContainer");
    BindWidget(LoadingLayout, "LoadingLayout");
    BindWidget(FireworkParticles, "FireworkParticles");
    BindWidget(LoadingText, "LoadingText", WidgetKind::Text);
    BindWidget(UndoButton, "UndoButton");
    BindWidget(CountdownBar, "CountdownBar");
    BindWidget(EmptyListCard, "EmptyListCard");
    if (root) ProspectCellTemplate = root->property("prospectCellTemplate").value<QQmlComponent*>();
    ConnectClick("UndoButton", [this] { OnUndoClick(); });
    ConnectClick("LoadingLayout", [this] { OnLoadingClick(); });
    ConnectClick("InfoButton", [this] { OnInfoClick(); });
}

// Null when there is no season or it is not a baseball one, so callers test the result.
std::shared_ptr<BaseballSeason> ScoutingProspectsScreen::Season() const {
    return std::dynamic_pointer_cast<BaseballSeason>(season);
}

bool ScoutingProspectsScreen::IsPickDay() const {
    const auto current = Season();
    return current && current->IsInternationalPickDay();
}

void ScoutingProspectsScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    // Coming back from a later screen keeps the cards and lists as they were.
    if (fromBack) return;
    auto& scouting = ScoutingEngine::GetInstance();
    try {
        // Scouts are generated only when there are none, so existing ones are not replaced.
        if (scouting.GetListScouts().empty()) scouting.GenerateListScouts();
        listScouts = scouting.GetListScouts();
        scouting.LoadProspects();
        listProspects = BaseballScouting::GetListAvailableProspects(scouting);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    // Outside pick day an empty list is still displayed, with its empty card; only on pick day
    // does it end the scouting season.
    if (!listProspects.empty() || !IsPickDay()) {
        // Batters then pitchers, each in the order found: newest first, pitchers first.
        std::reverse(listProspects.begin(), listProspects.end());
        UpdateUi();
        if (IsPickDay()) ToastWithTranslation("international_pick_day_hint");
    } else {
        OnNoProspectsAvailable();
    }
}

void ScoutingProspectsScreen::OnNavigateFrom() {
    AbstractPlayerScreen::OnNavigateFrom();
    // A running countdown is abandoned.
    currentProspect = nullptr;
    // The delayed callback cannot be withdrawn, so it still runs; this flag makes it return
    // without signing.
    hasCanceled = true;
}

// Rebuilds the whole list, deleting the old cards first. Prospects without a report are skipped
// and not counted.
void ScoutingProspectsScreen::UpdateUi() {
    if (!PlayersContainer) return;
    ObjectTreeUtils::DeleteChildItems(PlayersContainer);
    auto& scouting = ScoutingEngine::GetInstance();
    int cards = 0;
    for (const auto& prospect : listProspects) {
        if (!prospect) continue;
        const auto report = scouting.GetReportForProspect(*prospect);
        if (!report) continue;
        std::shared_ptr<Scout> scout;
        // A report without a scout id, or whose scout is no longer listed, leaves the scout null,
        // and the card then shows an empty name.
        for (const auto& candidate : listScouts)
            if (candidate && !report->ScoutId.empty() && candidate->Id == report->ScoutId) scout = candidate;
        QQuickItem* row = InstantiateTemplate(ProspectCellTemplate, PlayersContainer, true);
        if (!row) continue;
        row->setObjectName(QStringLiteral("ProspectCell_") + QString::number(cards));
        auto* cell = new ProspectCell(row, row);
        cell->SetPlayer(*prospect, scout.get(), *report);
        // The whole row takes the click when the template has no CardButton. The callback holds
        // the prospect and scout by shared pointer, so they outlive a change of the lists.
        ClickRelay::Connect(
            cell->CardButton ? cell->CardButton.data() : row,
            [this, prospect, scout] { OnProspectClick(prospect, scout); }, row);
        ++cards;
    }
    if (EmptyListCard) EmptyListCard->setVisible(cards == 0);
    // Prospects may exist and still give no card, for want of a report, so the case has to be
    // caught here as well as in OnNavigateTo.
    if (cards == 0 && IsPickDay()) OnNoProspectsAvailable();
}

// Passes a null prospect to record that nobody was picked, and saves before the scouting season is
// closed. If the closing task fails, the error is logged and the screen still shows its toast and
// leaves after CLOSE_DELAY_MS.
void ScoutingProspectsScreen::OnNoProspectsAvailable() {
    const auto current = Season();
    if (!current || !coachTeam) return;
    auto& scouting = ScoutingEngine::GetInstance();
    current->OnInternationalPickDone(*coachTeam, nullptr, scouting.Metadata());
    SaveSeason(false);
    try {
        const auto closing = scouting.CloseScoutingSeason(
            nullptr, DataContainer::Instance().GetPostmanEngine().get(), *VornEngine::TaskPool());
        UiTasks::WhenReady<void>(this, closing, [this](const std::shared_future<void>& done) {
            try {
                done.get();
            } catch (const std::exception& e) {
                Logger::LogException(e);
            }
            ToastWithTranslation("international_prospects_none_draft_day");
            UiTasks::Delay(this, CLOSE_DELAY_MS, [this] { Finish(true); });
        });
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

void ScoutingProspectsScreen::OnProspectClick(const std::shared_ptr<BaseballPlayer>& prospect,
                                              const std::shared_ptr<Scout>& scout) {
    // One pick at a time: a click is ignored while a countdown runs, after a signing, and outside
    // pick day.
    if (hasProspectArrived || currentProspect || !prospect || !IsPickDay()) return;
    hasCanceled = false;
    currentProspect = prospect;
    // Numbers the countdowns so that an old timer cannot act on a new one. If A is clicked,
    // undone, and B clicked, A's timer holds 1 while countdown is 2, and it returns. Without the
    // number it would find B in currentProspect and clear it, cancelling B's signing.
    const int thisCountdown = ++countdown;
    SetText(LoadingText, GetString("international_prospect_signing", {prospect->Name}));
    if (UndoButton) UndoButton->setVisible(true);
    if (CountdownBar) {
        CountdownBar->setProperty("duration", DELAY_TO_UNDO);
        CountdownBar->setVisible(true);
        QMetaObject::invokeMethod(CountdownBar, "start");
    }
    if (FireworkParticles) FireworkParticles->setVisible(false);
    FadeLoadingLayout(true);
    UiTasks::Delay(this, DELAY_TO_UNDO, [this, prospect, scout, thisCountdown] {
        if (thisCountdown != countdown) return;
        // The state is tested again because the user may have undone the pick or left the screen
        // during the delay.
        if (hasCanceled || currentProspect != prospect || !IsPickDay()) {
            currentProspect = nullptr;
            return;
        }
        SignProspect(prospect, scout);
    });
}

void ScoutingProspectsScreen::SignProspect(const std::shared_ptr<BaseballPlayer>& prospect,
                                           const std::shared_ptr<Scout>& scout) {
    const auto current = Season();
    if (!current || !coachTeam) return;
    // Set before the saving starts: from here undo and further picks are refused, and a click on
    // the overlay closes the screen, even if a later step fails.
    hasProspectArrived = true;
    auto& scouting = ScoutingEngine::GetInstance();
    try {
        current->OnInternationalPickDone(*coachTeam, prospect, scouting.Metadata());
        const auto saved = SaveSeasonAsync(false);
        UiTasks::WhenReady<void>(this, saved, [this, prospect, scout](const std::shared_future<void>& done) {
            try {
                // Rethrows an error from the save, in which case the scouting season is not closed
                // and the prospect is not announced.
                done.get();
                const auto closing = ScoutingEngine::GetInstance().CloseScoutingSeason(
                    scout, DataContainer::Instance().GetPostmanEngine().get(), *VornEngine::TaskPool());
                UiTasks::WhenReady<void>(
                    this, closing, [this, prospect](const std::shared_future<void>& closed) {
                        try {
                            // An error in closing is only logged; the signing is already saved, so
                            // the announcement follows anyway.
                            closed.get();
                        } catch (const std::exception& e) {
                            Logger::LogException(e);
                        }
                        SetText(LoadingText, GetString("international_prospect_picked", {prospect->Name}));
                        if (LoadingText) {
                            // Made transparent first so that the new text fades in from nothing
                            // over 250 ms.
                            LoadingText->setOpacity(0);
                            AnimationUtils::Tween(LoadingText, "opacity", 1.0, 250,
                                                  AnimationUtils::GetShowEase());
                        }
                        if (FireworkParticles) FireworkParticles->setVisible(true);
                        FxManager::Play(FxManager::RANDOM_EVENT_CHOICE);
                        if (UndoButton) UndoButton->setVisible(false);
                        if (CountdownBar) CountdownBar->setVisible(false);
                    });
            } catch (const std::exception& e) {
                Logger::LogException(e);
            }
        });
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

void ScoutingProspectsScreen::FadeLoadingLayout(bool show) {
    if (!LoadingLayout) return;
    if (show)
        AnimationUtils::FadeIn(LoadingLayout, true);
    else
        AnimationUtils::FadeOut(LoadingLayout);
}

// Stopping the bar halts only the display. The timer of OnProspectClick runs on and ends without
// signing because of the two fields set here, which also free the screen for another pick.
void ScoutingProspectsScreen::OnUndoClick() {
    if (hasProspectArrived) return;
    hasCanceled = true;
    currentProspect = nullptr;
    if (CountdownBar) QMetaObject::invokeMethod(CountdownBar, "stop");
    FadeLoadingLayout(false);
}

// During the countdown a click on the overlay does nothing, so the undo button remains the way
// back.
void ScoutingProspectsScreen::OnLoadingClick() {
    if (hasProspectArrived) Finish(true);
}

void ScoutingProspectsScreen::OnInfoClick() {
    ToastWithTranslation("international_prospect_draft_hint");
}

} // namespace xb
