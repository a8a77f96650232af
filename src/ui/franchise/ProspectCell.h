#pragma once
// One prospect of the international pick day on a card: his name, position,
// age, home city and batting hand, the scout's report, its accuracy and the
// scout who wrote it.

#include "ui/framework/VelkornComponent.h"

namespace xb {

class BaseballPlayer;
class Scout;
class ScoutingReport;

class ProspectCell : public VelkornComponent {
    Q_OBJECT

public:
    explicit ProspectCell(QQuickItem* root, QObject* parent = nullptr);

    // `scout` may be none: the report's scout no longer exists.
    void SetPlayer(const BaseballPlayer& prospect, const Scout* scout, const ScoutingReport& report);

    QPointer<QQuickItem> CardButton;
    QPointer<QQuickItem> ProspectName;
    QPointer<QQuickItem> ProspectSubtitle;
    QPointer<QQuickItem> ReportText;
    QPointer<QQuickItem> AccuracyLabel;
    QPointer<QQuickItem> ScoutLabel;
};

} // namespace xb
