#pragma once
// The jersey numbers the ballpark has retired; a Hall of Famer's row opens
// his card.

#include "model/RetiredPlayer.h"
#include "ui/stadium/StadiumBaseScreen.h"

#include <memory>
#include <vector>

namespace xb {

class StadiumRetiredNumbersScreen : public StadiumBaseScreen {
    Q_OBJECT

public:
    static constexpr int CLOSE_DELAY_MS = 32;

    explicit StadiumRetiredNumbersScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_STADIUM_RETIRED_NUMBERS"; }

    void UpdateUi();
    void OnHoferClick(const RetiredPlayer& player);
    // The position's full word: starter, reliever or the batter's position.
    std::string GetPosition(const RetiredPlayer& player) const;

    QPointer<QQuickItem> Content;
    std::vector<std::shared_ptr<RetiredPlayer>> listRetiredPlayers;

public slots:
    void OnRowTapped(int row);
};

} // namespace xb
