#pragma once
// One inning of the live game as a card: both half-innings line by line, with
// each side's runs of the inning.

#include "sports/baseball/BaseballTeam.h"
#include "sports/baseball/GameHit.h"
#include "sports/baseball/LiveGameTexts.h"
#include "ui/framework/VelkornComponent.h"

namespace xb {

class InningCard : public VelkornComponent {
    Q_OBJECT

public:
    InningCard(QQuickItem* root, QObject* parent);

    // A side without entries yet shows none.
    void SetInningData(int inning, const GameHitsByInning* homeResults, const GameHitsByInning* awayResults,
                       const BaseballTeam& homeTeam, const BaseballTeam& awayTeam);

    QPointer<QQuickItem> InningTitle;
    QPointer<QQuickItem> VisitorTeamName;
    QPointer<QQuickItem> VisitorScore;
    QPointer<QQuickItem> VisitorHits;
    QPointer<QQuickItem> HomeTeamName;
    QPointer<QQuickItem> HomeScore;
    QPointer<QQuickItem> HomeHits;
    QPointer<QQuickItem> TopHeader;
    QPointer<QQuickItem> BottomHeader;

private:
    void GenerateInningText(const BaseballTeam& team, const BaseballTeam& opponent, std::span<const GameHit> hits,
                            QQuickItem* teamLabel, QQuickItem* hitDetails, QQuickItem* teamScore, QQuickItem* header);

    LiveGameTexts::Sentences sentences;
};

} // namespace xb
