/*
 * Builds the title and count of a group heading, as a property map or set straight on an item,
 * both from the same map so they cannot differ.
 */
#include "ui/history/CollectionSectionLegendCell.h"

namespace xb {

QString CollectionSectionLegendCell::CountText(int owned, int total) {
    return QString::number(owned) + QLatin1Char('/') + QString::number(total);
}

// The total comes before the owned number here but after it in CountText: a total of 30 with 12
// owned reads "12/30".
QVariantMap CollectionSectionLegendCell::SetInfo(const std::string& title, int total, int owned) {
    return {{"title", QString::fromStdString(title)}, {"count", CountText(owned, total)}};
}

void CollectionSectionLegendCell::SetInfo(QQuickItem* cell, const std::string& title, int total, int owned) {
    if (!cell) return;
    const QVariantMap info = SetInfo(title, total, owned);
    for (auto entry = info.begin(); entry != info.end(); ++entry)
        cell->setProperty(entry.key().toUtf8().constData(), entry.value());
}

} // namespace xb
