#pragma once
// One saved career in the list: the team's crest and name over its colour,
// and the day and kind of career.

#include "model/GameSaveMetadata.h"
#include "ui/framework/VelkornComponent.h"

namespace xb {

class LoadGamesScreen;
class ScenarioMetadatas;

class GameSaveCell : public VelkornComponent {
    Q_OBJECT

public:
    explicit GameSaveCell(QQuickItem* root, QObject* parent = nullptr);

    void SetGameSave(LoadGamesScreen* screen, const GameSaveMetadata& metadata,
                     const ScenarioMetadatas* scenarioMetadatas);
    void OnDeleteSaveClick();

    QPointer<QQuickItem> CellBackground;
    QPointer<QQuickItem> TeamLogo;
    QPointer<QQuickItem> TeamName;
    QPointer<QQuickItem> TeamCurrentDay;

private:
    QPointer<LoadGamesScreen> loadGamesScreen;
    GameSaveMetadata gameSaveMetadata;
};

} // namespace xb
