#pragma once
// Every saved career of the device, the last played first: a tap opens one
// through the loading screen, a row's delete button asks and then deletes it
// with its folder and backup.

#include "model/GameSaveMetadata.h"
#include "ui/framework/AbstractScreen.h"

#include <optional>

class QQmlComponent;

namespace xb {

class GameBottomSheet;

class LoadGamesScreen : public AbstractScreen {
    Q_OBJECT

public:
    explicit LoadGamesScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    // The list reports no screen name.
    std::string GetScreenNameForAnalytics() const override { return {}; }

    void UpdateUi();
    void AddSaveCell(const GameSaveMetadata& metadata);
    void OnSaveClick(const GameSaveMetadata& metadata);
    void OnDeleteClick(const GameSaveMetadata& gameSave);
    void OnValidateDeleteClick();
    void OnSortByDateClick();

    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> EmptyView;
    QPointer<GameBottomSheet> DeleteSaveDialog;
    QPointer<QQuickItem> SortButtonText;
    QPointer<QQmlComponent> SaveCellTemplate;
    std::optional<GameSaveMetadata> selectedGameSave;
    bool isSortingByDate = true;

private:
    bool isDeleting_ = false;
};

} // namespace xb
