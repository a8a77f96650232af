#pragma once
// The card of a draft scout: portrait, name and age, skills, and on the
// staff hub his three skill figures, grade and level-up mark; on the
// candidates list his biography and price.

#include "ui/framework/VelkornComponent.h"

#include <memory>

namespace xb {

class AvatarView;
class DraftScout;
class ScoutingMetadata;

class DraftScoutCell : public VelkornComponent {
    Q_OBJECT

public:
    explicit DraftScoutCell(QQuickItem* root, QObject* parent = nullptr);

    // A candidate: the compact card with his biography and price.
    void SetScout(const std::shared_ptr<DraftScout>& scout, const ScoutingMetadata& metadata);
    void SetScoutCompactInfo(const std::shared_ptr<DraftScout>& scout, bool canShowLevelUp, const ScoutingMetadata& metadata);
    void SetJobTitle(const std::string& title);

    QPointer<QQuickItem> CardButton;
    QPointer<QQuickItem> ScoutName;
    QPointer<QQuickItem> ScoutSubtitle;
    QPointer<QQuickItem> ScoutDescription;
    QPointer<QQuickItem> ScoutRecruitmentPrice;
    QPointer<QQuickItem> ScoutSkills;
    QPointer<QQuickItem> LevelUpIcon;
    QPointer<QQuickItem> SkillLeadership;
    QPointer<QQuickItem> SkillPitching;
    QPointer<QQuickItem> SkillBatting;
    QPointer<QQuickItem> CoachSkillOverallGrade;

private:
    AvatarView* avatar_ = nullptr;
};

} // namespace xb
