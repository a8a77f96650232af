/*
 * Fills one row of the saved games list from a save's metadata and passes a tap on its delete
 * button to the list screen. SetGameSave has to run first, since it stores the screen and the
 * metadata that OnDeleteSaveClick sends on.
 */
#include "ui/start/GameSaveCell.h"

#include "state/DataContainer.h"
#include "state/SaveSlotList.h"
#include "ui/framework/ColorUtils.h"
#include "ui/start/LoadGamesScreen.h"

namespace xb {

GameSaveCell::GameSaveCell(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(CellBackground, "CellBackground");
    BindWidget(TeamLogo, "TeamLogo", WidgetKind::Image);
    BindWidget(TeamName, "TeamName", WidgetKind::Text);
    BindWidget(TeamCurrentDay, "TeamCurrentDay", WidgetKind::Text);
    ConnectClick("DeleteSaveButton", [this] { OnDeleteSaveClick(); });
}

void GameSaveCell::SetGameSave(LoadGamesScreen* screen, const GameSaveMetadata& metadata,
                               const ScenarioMetadatas* scenarioMetadatas) {
    if (TeamLogo) {
        TeamLogo->setProperty("teamColor", QString::fromStdString(metadata.TeamColor));
        TeamLogo->setProperty("logo", QString::fromStdString(metadata.TeamLogo));
    }
    if (TeamName) TeamName->setProperty("text", QString::fromStdString(metadata.TeamName));
    // The day text cannot be composed without the string provider; the label then keeps its
    // previous text.
    if (const auto strings = DataContainer::Instance().StringProvider; strings && TeamCurrentDay)
        TeamCurrentDay->setProperty(
            "text", QString::fromStdString(SaveSlotList::Describe(metadata, *strings, scenarioMetadatas)));
    if (CellBackground) {
        // A save without a team colour takes the default held by the root item.
        const QColor color = metadata.TeamColor.empty()
                                 ? Root()->property("defaultBackgroundColor").value<QColor>()
                                 : ColorUtils::ParseColor(QString::fromStdString(metadata.TeamColor));
        CellBackground->setProperty("color", color);
    }
    loadGamesScreen = screen;
    // Kept as a copy, because the caller's list of saves does not outlive the drawing of the rows.
    gameSaveMetadata = metadata;
}

void GameSaveCell::OnDeleteSaveClick() {
    if (loadGamesScreen && !gameSaveMetadata.GameId.empty()) loadGamesScreen->OnDeleteClick(gameSaveMetadata);
}

} // namespace xb
