#pragma once
// The league's hall of fame, one card per team with the players inducted
// under it, the user's team first. A player opens his card in hall-of-fame
// mode.

#include "ui/framework/AbstractPlayerScreen.h"

#include <memory>
#include <utility>
#include <vector>

namespace xb {

class HofScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    using TeamAndPlayers = std::pair<std::shared_ptr<SportsTeam>, std::vector<std::shared_ptr<SportsPlayer>>>;

    // Starter step accomplished by a hall of fame holding one of the user's players.
    static constexpr int STARTER_HALL_OF_FAMER = 15;
    static constexpr int ACHIEVEMENT_HALL_OF_FAMER = 20;

    explicit HofScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_HOF"; }

    Q_INVOKABLE void BindRow(QQuickItem* row, int index);
    void OnPlayerClick(const std::shared_ptr<SportsTeam>& team, const std::shared_ptr<SportsPlayer>& player);
    // The user's hall-of-famers join the slot's retired players when they are not listed yet.
    void AddRetiredPlayersIfNeeded(const std::vector<TeamAndPlayers>& map);

    // In the order shown.
    const std::vector<TeamAndPlayers>& HallOfFame() const { return mapHallOfFame; }

    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> TeamsContainer;
    QPointer<QQuickItem> EmptyView;

private:
    std::vector<TeamAndPlayers> mapHallOfFame;
};

} // namespace xb
