#pragma once
// A row of the universities' ranking: crest, rank and name, coach and how
// well the user knows him.

#include "ui/framework/VelkornComponent.h"

namespace xb {

class UniversityData;

class UniversityCell : public VelkornComponent {
    Q_OBJECT

public:
    explicit UniversityCell(QQuickItem* root, QObject* parent = nullptr);

    void SetUniversity(const UniversityData& university, int ranking);
    std::string GetLabelForCoachStatus(int friendship) const;

    QPointer<QQuickItem> IconImage;
    QPointer<QQuickItem> IconSubImage;
    QPointer<QQuickItem> UniversityName;
    QPointer<QQuickItem> UniversityCoachName;
};

} // namespace xb
