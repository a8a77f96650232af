#pragma once
// The clubhouse: one entry per management screen, each opened only when the
// game's mode allows it, tinted in the club's colour.

#include "ui/framework/AbstractPlayerScreen.h"

#include <vector>

namespace xb {

class BottomView;
class ClubhouseCell;
class TeamHeaderOrion;

class ClubhouseScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    explicit ClubhouseScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MANAGE_TEAM"; }

    void UpdateHeaderUi();
    void UpdateCellUi();

    void OnRosterClick();
    void OnFreeAgentsClick();
    void OnFrontOfficeClick();
    void OnMinorTeamClick();
    void OnDraftClick();
    void OnTradesClick();
    void OnStadiumClick();
    void OnInternationalScoutingClick();
    void OnAwardsClick();
    void OnHallOfFameClick();
    void OnAchievementsClick();
    void OnRivalryClick();
    void OnProdigyClick();
    // Whether a further prodigy may start; else toasts why (and shows the first one's card).
    bool OpenFurtherProdigy();
    void OnHighSchoolClick();

    QPointer<QQuickItem> FreeAgentsText;
    QPointer<QQuickItem> HighSchoolButton;
    std::vector<ClubhouseCell*> ClubhouseCells;

private:
    // Toasts "my_player_feature_locked" when locked.
    bool IsLocked(bool locked);
    bool IsCoachCareer() const;
    bool HasHighSchool() const;
    void Open(const std::string& route, std::shared_ptr<INavigationArgs> args = nullptr);

    BottomView* bottomView_ = nullptr;
    TeamHeaderOrion* teamHeader_ = nullptr;
};

} // namespace xb
