#pragma once
// The summary of a finished game: who won, the winners' notable batter and
// pitcher with their lines, and whether an article tells the story.

#include "ui/framework/VelkornComponent.h"

#include <memory>
#include <vector>

namespace xb {

class BaseballGameScore;
class BaseballTeam;
class SportsTeam;

class GameSummaryCard : public VelkornComponent {
    Q_OBJECT

public:
    static constexpr const char* NAME_FORMATTER = "{0} - {1}";

    explicit GameSummaryCard(QQuickItem* root, QObject* parent = nullptr);

    // A tie names the visiting team as winner; the clubs go by their short
    // names in `league`.
    void UpdateUi(const BaseballGameScore& gameScore, const BaseballTeam& homeTeam, const BaseballTeam& visitorTeam,
                  const std::vector<std::shared_ptr<SportsTeam>>& league);

    QPointer<QQuickItem> CardTitle;
    QPointer<QQuickItem> NotablePitcherName;
    QPointer<QQuickItem> NotablePitcherStats;
    QPointer<QQuickItem> NotableBatterName;
    QPointer<QQuickItem> NotableBatterStats;
    QPointer<QQuickItem> ReadArticleButton;
};

} // namespace xb
