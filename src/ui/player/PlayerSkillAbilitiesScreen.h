#pragma once
// A batter's abilities: every ability of the epic tuning with the level he
// owns, and the popup that buys the next level for the club's skill points.

#include "franchise/EpicTiersProgression.h"
#include "sports/baseball/BaseballPlayer.h"
#include "ui/framework/AbstractPlayerScreen.h"

#include <QQmlComponent>
#include <optional>

namespace xb {

class ConfirmPopup;
class EpicAbility;
class EpicSkillCell;

class PlayerSkillAbilitiesScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    explicit PlayerSkillAbilitiesScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_SKILLS_ABILITIES"; }

    void UpdateUi();
    void AddAbilityCell(const EpicAbility& ability, const std::optional<EpicPlayerAbility>& playerAbility);
    void OnAbilityClick(const EpicAbility& ability, const std::optional<EpicPlayerAbility>& playerAbility);

    QPointer<QQuickItem> ToolbarTitle;
    QPointer<QQuickItem> SkillPointsLabel;
    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> ConfirmTitle;
    QPointer<QQuickItem> ConfirmLevel;
    QPointer<QQuickItem> ConfirmSkillDescription;
    QPointer<QQuickItem> ConfirmHint;

private:
    QQmlComponent* BadgeCellTemplate = nullptr;
    ConfirmPopup* confirmPopup = nullptr;
    EpicSkillCell* confirmSkillCell = nullptr;
    std::shared_ptr<BaseballPlayer> selectedPlayer;
};

} // namespace xb
