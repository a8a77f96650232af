#pragma once
// The daily bonus popup of the hub: it grants the due bonus when it opens
// (refused with a toast while a game is in progress), shows the ten-day strip,
// the reward, the countdown to the next bonus and the days to the legend,
// and schedules the reminder of the next bonus where the player allows it.

#include "ui/framework/VelkornComponent.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace xb {

class BaseballSeason;
class BaseballTeam;
class FrameTicker;
class Season;

class DailyBonusView : public VelkornComponent {
    Q_OBJECT

public:
    static constexpr int FADE_MS = 250;

    explicit DailyBonusView(QQuickItem* root, QObject* parent = nullptr);

    // The hub shows its bonus button while this holds.
    static bool IsDue(const Season& season, bool hasGameInProgress);

    void Show();
    void OnBonusLayoutClick();
    void Close();
    // Refreshes the countdown; every frame while the popup is open.
    void UpdateCountdown();

    // After the popup has closed: the hub redraws its button.
    std::function<void()> OnClosed;

    QPointer<QQuickItem> Scrim;
    QPointer<QQuickItem> PopupFadeGroup;
    QPointer<QQuickItem> NextBonusLabel;
    QPointer<QQuickItem> LegendaryPlayerLabel;
    QPointer<QQuickItem> BonusLayout;
    QPointer<QQuickItem> BonusRewardLabel;
    std::vector<QPointer<QQuickItem>> DayCells;

    std::int32_t currentBonusDay = 0;
    double nextBonusTs = 0;

private:
    void GrantBonus();
    // A legend joins the user's club and another a club drawn among the rest.
    void AddLegendaryPlayer(BaseballSeason& season, BaseballTeam& userTeam);
    void UpdateCells();
    void FadeTo(QQuickItem* item, double opacity, std::function<void()> then);

    FrameTicker* ticker = nullptr;
};

} // namespace xb
