#pragma once
// The header row of one conference in the standings.

#include <QObject>
#include <QPointer>
#include <string>

class QQuickItem;

namespace xb {

class StandingsSectionCell : public QObject {
    Q_OBJECT

public:
    explicit StandingsSectionCell(QQuickItem* root, QObject* parent = nullptr);

    void SetConference(const std::string& conference);

    QPointer<QQuickItem> ConferenceLabel;
};

} // namespace xb
