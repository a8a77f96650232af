#pragma once
// The heading of one group of a collection album ("CollectionSectionLegendCell.qml"):
// the group's title and "{0}/{1}" with the entries obtained and the total.

#include <QQuickItem>
#include <QString>
#include <QVariantMap>
#include <string>

namespace xb {

struct CollectionSectionLegendCell {
    static QString CountText(int owned, int total);
    // The heading's properties, "title" and "count".
    static QVariantMap SetInfo(const std::string& title, int total, int owned);
    // The same, set on a heading already made.
    static void SetInfo(QQuickItem* cell, const std::string& title, int total, int owned);
};

} // namespace xb
