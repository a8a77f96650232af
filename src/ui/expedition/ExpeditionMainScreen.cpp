/*
 * Shows the hub in three blocks: the museum's score, the current expedition and the artefact
 * cells. UpdateUi refreshes the first two on each visit and rebuilds the cells only when asked or
 * when the full collection was on display. All state comes from ExpeditionEngine; the screen
 * itself keeps only the list of its cells and which of the two artefact views is on. A tap on an
 * artefact goes through the option picker and back into the museum and artefact refreshes. The
 * story button leads to the offers, to the story or to the closing of a finished expedition,
 * depending on what the engine holds.
 */
#include "ui/expedition/ExpeditionMainScreen.h"

#include "model/Logger.h"
#include "stadium/ExpeditionEngine.h"
#include "ui/expedition/ExpeditionUi.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/GamePopup.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/OsTaskHelper.h"

#include <QQmlComponent>

namespace xb {
ExpeditionMainScreen::ExpeditionMainScreen(QQuickItem* root) : StadiumBaseScreen(root) {
    BindWidget(MuseumAttractivenessProgressBar, "MuseumAttractivenessProgressBar");
    BindWidget(MuseumAttractivenessLabel, "MuseumAttractivenessLabel", WidgetKind::Text);
    BindWidget(ExpeditionLabel, "ExpeditionLabel", WidgetKind::Text);
    BindWidget(ExpeditionStatus, "ExpeditionStatus", WidgetKind::Text);
    BindWidget(StoryButton, "StoryButton");
    BindWidget(Content, "Content");
    // The template is a property of Content, so it can be read only once Content is bound.
    if (Content) ArtefactCellTemplate = Content->property("cellTemplate").value<QQmlComponent*>();
    BindWidget(RewardArtefactCell, "RewardArtefactCell");
    BindWidget(ArtefactsSectionTitle, "ArtefactsSectionTitle", WidgetKind::Text);
    BindWidget(ArtefactsSectionButton, "ArtefactsSectionButton", WidgetKind::Text);
    BindWidget(ArtefactsEmptyView, "ArtefactsEmptyView");
    BindWidget(ArtefactsEmptyViewText, "ArtefactsEmptyViewText", WidgetKind::Text);
    if (QQuickItem* popup = qobject_cast<QQuickItem*>(FindObject("RewardPopup"))) RewardPopup = new GamePopup(popup, popup);
    if (QQuickItem* picker = qobject_cast<QQuickItem*>(FindObject("ArtefactOptionPicker")))
        ArtefactOptionPicker = new GenericStringPickerPopup(picker, picker);
    ConnectClick("StoryButton", [this] { OnExpeditionClick(); });
    ConnectClick("ArtefactsSectionButton", [this] { OnToggleArtefactsViewClick(); });
    ConnectClick("RewardCloseButton", [this] {
        if (RewardPopup) RewardPopup->Hide();
    });
    ConnectClick("CrewButton", [this] { NavigateToScreen(CREW_ROUTE); });
}

void ExpeditionMainScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    StadiumBaseScreen::OnNavigateTo(args, fromBack);
    // A fresh visit rebuilds the artefact cells, while coming back from another screen keeps them
    // where UpdateUi allows it.
    UpdateUi(!fromBack);
}

void ExpeditionMainScreen::UpdateUi(bool shouldUpdateArtefacts) {
    if (!ExpeditionEngine::GetInstance().ExpeditionsData) {
        Logger::LogWarning("No expedition catalogue: the expedition hub stays empty");
        return;
    }
    UpdateMuseumUi();
    const auto expedition = ExpeditionEngine::GetInstance().GetCurrentExpedition();
    if (expedition) {
        SetText(ExpeditionLabel, expedition->Name);
        // The button is shown only when a choice is waiting; otherwise the status line alone says
        // the expedition is under way. With no expedition at all, the same button is shown with
        // the text that starts one.
        const bool waiting = expedition->HasChoiceToMake();
        SetText(ExpeditionStatus,
                GetString(waiting ? "expeditions_choice_available_hint" : "expeditions_in_progress"));
        SetVisible(StoryButton, waiting);
        if (StoryButton) StoryButton->setProperty("text", QString::fromStdString(GetString("expeditions_choice_available")));
    } else {
        SetText(ExpeditionLabel, GetString("expeditions_title"));
        SetText(ExpeditionStatus, GetString("expeditions_none_hint"));
        SetVisible(StoryButton, true);
        if (StoryButton) StoryButton->setProperty("text", QString::fromStdString(GetString("expeditions_start")));
    }
    // Any refresh that finds the full collection on display falls back to the exposed pieces. So
    // coming back with the exposed view on keeps its cells, and coming back with the full view on
    // resets the flag and rebuilds.
    if (shouldUpdateArtefacts || isShowingAllArtefacts) {
        isShowingAllArtefacts = false;
        UpdateArtefactsUi();
    }
}

void ExpeditionMainScreen::UpdateMuseumUi() {
    const int attractiveness = ExpeditionEngine::GetInstance().GetMuseumAttractiveness();
    // The top of the bar grows with the stadium: size 3 gives 3 * 5 + 5 = 20. Without a stadium
    // the size counts as 0 and the maximum is 5, so it never comes out as zero for want of one.
    const int maximum = (stadium ? stadium->Size : 0) * 5 + 5;
    ExpeditionUi::UpdateBar(MuseumAttractivenessProgressBar, attractiveness, maximum);
    SetText(MuseumAttractivenessLabel, GetString("expeditions_museum_value", {attractiveness, maximum}));
}

void ExpeditionMainScreen::UpdateArtefactsUi() {
    // deleteLater only acts once control is back in the event loop, so each old cell is first
    // taken out of its visual parent. Otherwise it would share the layout with the new cells for a
    // while. The pointers are guarded, so a cell already destroyed reads as null and is skipped.
    for (const auto& cell : listArtefactCells)
        if (cell) {
            cell->setParentItem(nullptr);
            cell->deleteLater();
        }
    listArtefactCells.clear();
    const auto& data = *ExpeditionEngine::GetInstance().ExpeditionsData;
    const auto& crew = ExpeditionEngine::GetInstance().GetExpeditionCrew();
    const auto& ids = isShowingAllArtefacts ? crew.ListArtefactIds : crew.ListExposedArtefactIds;
    // An id the catalogue does not know gets no cell. The empty view further down depends on the
    // ids and not on the cells made.
    for (const auto& id : ids)
        if (const auto* artefact = data.GetArtefactById(id)) AddArtefactCell(*artefact);
    if (isShowingAllArtefacts) {
        // The full view counts distinct pieces against the size of the catalogue, while the
        // exposed view counts the ids on display against the limit set in the data.
        SetText(ArtefactsSectionTitle, GetString("expeditions_all_artefacts",
                                                 {crew.GetDistinctArtefactsCount(),
                                                  static_cast<int>(data.ListArtefacts.size())}));
        SetText(ArtefactsEmptyViewText, GetString("expeditions_all_artefacts_empty"));
        SetText(ArtefactsSectionButton, GetString("expeditions_artefacts_see_exposed"));
    } else {
        SetText(ArtefactsSectionTitle,
                GetString("expeditions_exposed_artefacts",
                          {static_cast<int>(crew.ListExposedArtefactIds.size()), data.MaxExposedArtefacts}));
        SetText(ArtefactsEmptyViewText, GetString("expeditions_exposed_artefacts_empty"));
        SetText(ArtefactsSectionButton, GetString("expeditions_artefacts_see_all"));
    }
    SetVisible(ArtefactsEmptyView, ids.empty());
}

void ExpeditionMainScreen::AddArtefactCell(const ExpeditionArtefact& artefact) {
    QQuickItem* cell = InstantiateTemplate(ArtefactCellTemplate, Content, true);
    if (!cell) return;
    // The cell joins the list only at the end of this method, so the size read here is its
    // zero-based position: the first cell is ArtefactCell_0.
    cell->setObjectName(QStringLiteral("ArtefactCell_%1").arg(listArtefactCells.size()));
    ExpeditionUi::SetArtefact(cell, artefact);
    ClickRelay::Connect(cell, [this, artefact] { OnArtefactClick(artefact); }, cell);
    listArtefactCells.emplace_back(cell);
}

void ExpeditionMainScreen::OnToggleArtefactsViewClick() {
    FxManager::Play(FxManager::CLICK);
    isShowingAllArtefacts = !isShowingAllArtefacts;
    UpdateArtefactsUi();
}

void ExpeditionMainScreen::OnArtefactClick(const ExpeditionArtefact& artefact) {
    if (!ArtefactOptionPicker) return;
    const bool isExposed = ExpeditionEngine::GetInstance().GetExpeditionCrew().IsExposed(artefact.Id);
    // The first option is worded by the state at the moment of the tap, and the link is offered
    // only for a piece that has one. Index 0 therefore stands for the display toggle and index 1,
    // when present, for the link.
    std::vector<std::string> options{GetString(isExposed ? "expeditions_artefacts_remove" : "expeditions_artefacts_expose")};
    if (artefact.HasSafeLink()) options.push_back(GetString("expeditions_artefacts_link"));
    QPointer<ExpeditionMainScreen> self(this);
    ArtefactOptionPicker->Show(artefact.Name, options, -1).then(this, [self, artefact](int chosen) {
        if (!self) return;
        // Any other index, such as a negative one, does nothing. A refused toggle gives the toast
        // and leaves the screen as it was. An accepted one refreshes both the score and the cells,
        // and stays in the view that is on.
        if (chosen == 0) {
            if (!ExpeditionEngine::GetInstance().DisplayOrHideArtefact(artefact.Id)) {
                self->ToastWithTranslation("expeditions_artefacts_expose_error_size");
                return;
            }
            self->UpdateMuseumUi();
            self->UpdateArtefactsUi();
        } else if (chosen == 1 && artefact.HasSafeLink()) {
            OsTaskHelper::OpenLink(artefact.InfoLink);
        }
    });
}

void ExpeditionMainScreen::OnExpeditionClick() {
    FxManager::Play(FxManager::MENU_CLICK);
    const auto expedition = ExpeditionEngine::GetInstance().GetCurrentExpedition();
    if (!expedition) {
        NavigateToScreen(OFFERS_ROUTE);
        return;
    }
    // An expedition still running goes on in the story screen. Only a finished one gets past this
    // point, to be rewarded and closed here.
    if (!expedition->IsFinished()) {
        NavigateToScreen(ExpeditionEngine::STORY_ROUTE);
        return;
    }
    const auto* artefact =
        ExpeditionEngine::GetInstance().ExpeditionsData->GetArtefactById(expedition->ArtefactRewardId);
    // The reward is looked up and put into the popup while the expedition is still the current
    // one. A reward id without a match in the catalogue skips the popup, but the expedition is
    // closed all the same.
    if (artefact && RewardPopup) {
        ExpeditionUi::SetArtefact(RewardArtefactCell, *artefact);
        RewardPopup->Show();
    }
    try {
        ExpeditionEngine::GetInstance().FinishExpedition();
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    // Runs even when closing threw, so the labels, button and artefact cells are read again from
    // whatever state the engine is in.
    UpdateUi(true);
}

} // namespace xb
