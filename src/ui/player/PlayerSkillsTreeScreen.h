#pragma once
// A player's epic skill trees in three tabs (his position's, his mastery's
// and the legends'), each a column of badges climbed in order, with pairs of
// which he may own one. A tap on the next badge offers it for the club's
// skill points; a tap on any other badge explains it.

#include "franchise/EpicTiersMetadata.h"
#include "sports/baseball/BaseballPlayer.h"
#include "ui/framework/AbstractPlayerScreen.h"

#include <QQmlComponent>
#include <memory>

namespace xb {

class ConfirmPopup;
class EpicSkillCell;

class PlayerSkillsTreeScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    explicit PlayerSkillsTreeScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_SKILLS_TREE"; }

    void UpdateUi();
    void UpdateSquadSelectors();
    void AddSkillCell(const EpicSportsSkill& skill);
    void AddDoubleSkillCell(const EpicSportsSkill& skill, const EpicSportsSkill& secondSkill);
    void InitSkillCell(const EpicSportsSkill& skill, EpicSkillCell& skillCell);
    void OnSkillClick(const EpicSportsSkill& skill);
    std::string GetSkillDescription(const EpicSportsSkill& skill) const;
    void UpdateTabIndex(int index);
    void OnAbilitiesClick();

    int SelectedTabIndex() const { return selectedTabIndex; }

    QPointer<QQuickItem> ToolbarTitle;
    QPointer<QQuickItem> SkillPointsLabel;
    QPointer<QQuickItem> LevelLabel;
    QPointer<QQuickItem> ToolbarItemSelectors;
    QPointer<QQuickItem> ToolbarItemLabels;
    QPointer<QQuickItem> HeroTab;
    QPointer<QQuickItem> PositionSkillsLabel;
    QPointer<QQuickItem> AbilitiesButton;
    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> ContentCanvas;
    QPointer<QQuickItem> MasteryBlockedOverlay;
    QPointer<QQuickItem> ConfirmTitle;
    QPointer<QQuickItem> ConfirmSkillDescription;
    QPointer<QQuickItem> ConfirmHint;

private:
    static constexpr int LEAVE_DELAY_MS = 16;
    void Leave();
    const EpicTiersMetadata::Tree& SelectedTree() const;

    QQmlComponent* BadgeCellTemplate = nullptr;
    QQmlComponent* DoubleBadgesCellTemplate = nullptr;
    QPointer<QObject> TransitionAnimation;
    ConfirmPopup* confirmPopup = nullptr;
    EpicSkillCell* confirmSkillCell = nullptr;
    std::shared_ptr<BaseballPlayer> selectedPlayer;
    const EpicTiersMetadata::Tree* selectedSkillsTree = nullptr;
    bool isBatter = true;
    int selectedTabIndex = 0;
    std::shared_ptr<PlayerDetailsArgs> detailsArgs;
};

} // namespace xb
