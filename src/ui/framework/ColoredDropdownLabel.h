#pragma once
// A dropdown's caption that takes the team colour it names: the first time
// its text changes after creation, a text naming a catalogue or custom colour
// paints the label in that colour.

#include <QObject>
#include <QPointer>
#include <QString>

class QQuickItem;

namespace xb {

class ColoredDropdownLabel : public QObject {
    Q_OBJECT

public:
    explicit ColoredDropdownLabel(QQuickItem* label, QObject* parent = nullptr);

    QString originalText;
    QPointer<QQuickItem> label;

private slots:
    void OnTextChanged();
};

} // namespace xb
