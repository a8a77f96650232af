/*
 * Lists the saved games, opens one, or deletes one after a confirmation. UpdateUi throws the rows
 * away and builds them anew from DataContainer, on entry, after a change of sorting and after a
 * deletion. A cell's delete button leads to OnDeleteClick, which holds the save in
 * selectedGameSave until the sheet is confirmed. The deletion then finishes later, and isDeleting_
 * keeps a second one from starting meanwhile.
 */
#include "ui/start/LoadGamesScreen.h"

#include "model/Logger.h"
#include "state/DataContainer.h"
#include "state/SaveSlotList.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/GameBottomSheet.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/UiTasks.h"
#include "ui/start/GameSaveCell.h"
#include "ui/start/SceneStart.h"

#include <QQmlComponent>

namespace xb {

LoadGamesScreen::LoadGamesScreen(QQuickItem* root) : AbstractScreen(root) {
    BindWidget(Content, "Content");
    BindWidget(EmptyView, "EmptyView");
    BindWidget(SortButtonText, "SortButtonText", WidgetKind::Text);
    if (root) SaveCellTemplate = root->property("saveCellTemplate").value<QQmlComponent*>();
    if (auto* sheet = qobject_cast<QQuickItem*>(FindObject("DeleteSaveDialog")))
        DeleteSaveDialog = new GameBottomSheet(sheet, sheet);
    ConnectClick("SortButton", [this] { OnSortByDateClick(); });
    ConnectClick("ValidateDeleteButton", [this] { OnValidateDeleteClick(); });
    ConnectClick("CancelDeleteButton", [this] {
        if (DeleteSaveDialog) DeleteSaveDialog->Hide(true);
    });
}

void LoadGamesScreen::OnNavigateTo(std::shared_ptr<INavigationArgs>, bool) {
    UpdateUi();
}

void LoadGamesScreen::UpdateUi() {
    auto saves = DataContainer::Instance().GetListGameSaves().value_or(std::vector<GameSaveMetadata>{});
    // With sorting off, the order is the one DataContainer returns.
    if (isSortingByDate) saves = SaveSlotList::SortByDate(std::move(saves));
    if (Content) ObjectTreeUtils::DeleteChildItems(Content);
    for (const GameSaveMetadata& save : saves)
        AddSaveCell(save);
    if (EmptyView) EmptyView->setVisible(saves.empty());
    if (SortButtonText)
        SortButtonText->setProperty(
            "text", QString::fromStdString(
                        GetString(isSortingByDate ? "load_games_sort_date" : "load_games_sort_created")));
}

void LoadGamesScreen::AddSaveCell(const GameSaveMetadata& metadata) {
    QQuickItem* row = InstantiateTemplate(SaveCellTemplate, Content, true);
    if (!row) return;
    row->setObjectName(QStringLiteral("SaveCell_") + QString::fromStdString(metadata.GameId));
    // The row is the cell's parent as well as its root item, which ties the cell's life to the
    // row's.
    auto* cell = new GameSaveCell(row, row);
    cell->SetGameSave(this, metadata, DataContainer::Instance().ScenarioMetadatas.get());
    // The metadata is captured by value, as the reference points into a list local to UpdateUi.
    ClickRelay::Connect(
        row, [this, metadata] { OnSaveClick(metadata); }, row);
}

void LoadGamesScreen::OnSaveClick(const GameSaveMetadata& metadata) {
    const auto opening = SceneStart::CheckSlot(metadata.GameId);
    // The message and the permission are separate: a slot can raise a message and still be opened.
    if (!opening.messageKey.empty()) ToastWithTranslation(opening.messageKey);
    if (!opening.mayOpen) return;
    // The id is set before navigating, so the loading screen starts with the chosen save already
    // current.
    DataContainer::Instance().SetGameSaveId(metadata.GameId);
    NavigateToScreen("MainMenu/Loading");
}

void LoadGamesScreen::OnDeleteClick(const GameSaveMetadata& gameSave) {
    selectedGameSave = gameSave;
    if (DeleteSaveDialog) DeleteSaveDialog->Show();
}

void LoadGamesScreen::OnValidateDeleteClick() {
    if (!selectedGameSave || isDeleting_) return;
    const auto deletion = DataContainer::Instance().DeleteGameSave(*selectedGameSave);
    isDeleting_ = true;
    // Cleared only after the save has been passed to DeleteGameSave, which receives it from this
    // very optional.
    selectedGameSave.reset();
    if (DeleteSaveDialog) DeleteSaveDialog->Hide(true);
    UiTasks::WhenReady<void>(this, deletion, [this](const std::shared_future<void>& done) {
        // Reset before get(), which rethrows a failed deletion's exception, so a failure does not
        // block later attempts. The list is redrawn in both cases.
        isDeleting_ = false;
        try {
            done.get();
        } catch (const std::exception& e) {
            Logger::LogException(e);
        }
        UpdateUi();
        // No game-backend service in this build: the deletion event is only logged.
        Logger::Log("EVENT_LOAD_SAVE_DELETE");
    });
}

void LoadGamesScreen::OnSortByDateClick() {
    isSortingByDate = !isSortingByDate;
    UpdateUi();
}

} // namespace xb
