/*
 * Watches a label's text and, at its first change away from the starting caption, looks the new
 * text up as a colour name and paints the label with the match. originalText carries the state
 * between constructor and slot: non-null while waiting, null once the one attempt is spent.
 */
#include "ui/framework/ColoredDropdownLabel.h"

#include "model/CustomColor.h"
#include "model/Logger.h"
#include "model/TeamData.h"
#include "state/DataContainer.h"
#include "ui/framework/ColorUtils.h"

#include <QQuickItem>

namespace xb {

ColoredDropdownLabel::ColoredDropdownLabel(QQuickItem* label, QObject* parent)
    : QObject(parent), label(label) {
    if (!label) return;
    originalText = label->property("text").toString();
    connect(label, SIGNAL(textChanged(QString)), this, SLOT(OnTextChanged()));
}

void ColoredDropdownLabel::OnTextChanged() {
    if (!label || originalText.isNull()) return;
    const QString text = label->property("text").toString();
    if (text == originalText) return;
    Logger::Log("Dropdown caption changed to " + text.toStdString());
    // Cleared before the lookup, so an unmatched or failed lookup also uses up the attempt.
    originalText = QString();
    try {
        DataContainer& hub = DataContainer::Instance();
        const auto color = hub.GetTeamData()->GetColorByName(text.toStdString(), hub.GetListCustomColors());
        if (color) label->setProperty("color", ColorUtils::ParseColor(color->code));
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

} // namespace xb
