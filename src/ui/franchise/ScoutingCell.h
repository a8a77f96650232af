#pragma once
// The card of one scouting continent: its picture and name, its scout and
// what he is doing, and the marks of a waiting decision or a level-up.

#include "ui/framework/VelkornComponent.h"

namespace xb {

struct Continent;
class Scout;
class ScoutingMetadata;

class ScoutingCell : public VelkornComponent {
    Q_OBJECT

public:
    explicit ScoutingCell(QQuickItem* root, QObject* parent = nullptr);

    void SetContinentAndScout(const Continent& continent, const Scout& scout, const ScoutingMetadata& metadata);

    QPointer<QQuickItem> CardButton;
    QPointer<QQuickItem> ContinentImage;
    QPointer<QQuickItem> ContinentName;
    QPointer<QQuickItem> ScoutName;
    QPointer<QQuickItem> ScoutStatus;
    QPointer<QQuickItem> WaitingDecisionButton;
    QPointer<QQuickItem> LevelUpAvailableButton;
};

} // namespace xb
