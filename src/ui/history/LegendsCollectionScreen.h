#pragma once
// The album of the packaged legends by position: those who have worn the
// user's colours shown by name, the others still to meet. Legends on the
// roster are recorded as collected when the album opens.

#include "sports/baseball/BaseballPlayer.h"
#include "ui/framework/AbstractPlayerScreen.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace xb {

class LegendsCollectionScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    using PositionAndPlayers = std::pair<std::string, std::vector<std::shared_ptr<BaseballPlayer>>>;

    explicit LegendsCollectionScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_LEGENDS_COLLECTION"; }

    // Records the legends of the user's roster; saves the profile when it changed.
    void FillMissingLegends();
    bool IsPlayerUnlocked(const BaseballPlayer& player) const;

    // One list row: a position's section title, or a legend.
    Q_INVOKABLE void BindRow(QQuickItem* row, int index);

    // In insertion order.
    const std::vector<PositionAndPlayers>& Positions() const { return mapPositionAndPlayers; }

    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> TotalCountLabel;
    // Shown with a halo; empty in this game.
    std::vector<std::string> listSuperLegendsId;

private:
    struct Row {
        std::string position;
        std::shared_ptr<BaseballPlayer> player;
        int total = 0;
        int unlocked = 0;
    };

    void UpdateUi();
    std::string SectionTitle(const std::string& positionAcronym) const;

    std::vector<PositionAndPlayers> mapPositionAndPlayers;
    std::vector<std::string> positionAcronyms;
    std::vector<std::string> positionLabels;
    std::vector<Row> rows_;
};

} // namespace xb
