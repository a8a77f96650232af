/*
 * Looks the label up once, at construction, and writes each conference name into it; a label that
 * is missing or already destroyed makes the call do nothing.
 */
#include "ui/framework/StandingsSectionCell.h"

#include "ui/framework/ObjectTreeUtils.h"

#include <QQuickItem>

namespace xb {

StandingsSectionCell::StandingsSectionCell(QQuickItem* root, QObject* parent)
    : QObject(parent), ConferenceLabel(qobject_cast<QQuickItem*>(
                           ObjectTreeUtils::FindDeepChild(root, QStringLiteral("ConferenceLabel")))) {}

void StandingsSectionCell::SetConference(const std::string& conference) {
    if (ConferenceLabel) ConferenceLabel->setProperty("text", QString::fromStdString(conference));
}

} // namespace xb
