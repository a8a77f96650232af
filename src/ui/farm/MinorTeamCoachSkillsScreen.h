#pragma once
// The farm coach's skills: one row per skill of the catalogue with the
// coach's level in it, the share of every level he has learnt, and a new
// level bought with the club's training points after a confirmation.

#include "ui/framework/AbstractPlayerScreen.h"

#include <memory>

class QQmlComponent;

namespace xb {

class BaseballMinorTeam;
class ConfirmPopup;
class MinorCoachSkillMetadata;
class MinorCoachSkillMetadatas;

class MinorTeamCoachSkillsScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    explicit MinorTeamCoachSkillsScreen(QQuickItem* root);

    static const char* GetScreenLink() { return "Clubhouse/MinorTeam/MinorTeamCoachSkills"; }

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MINOR_TEAM_COACH_SKILLS"; }

    void UpdateUi();
    void OnSkillUpgradeClick(const MinorCoachSkillMetadata& skillMetadata);

    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> SubToolbar;
    QPointer<QQuickItem> SkillsUnlockProgressLabel;
    QPointer<QQmlComponent> SkillCellTemplate;

private:
    // Adds the row and answers the coach's level in that skill, 0 when unlearnt.
    int AddSkillCell(const MinorCoachSkillMetadata& skillMetadata, int index);
    void UpgradeSkill(const MinorCoachSkillMetadata& skillMetadata, int price);

    std::shared_ptr<BaseballMinorTeam> minorTeam;
    std::shared_ptr<const MinorCoachSkillMetadatas> catalogue;
    ConfirmPopup* confirmPopup = nullptr;
};

} // namespace xb
