#pragma once
// The sheet that replaces the batter of one spot: up to two lineup batters
// who prefer the spot, and every other lineup batter in a list to choose
// from. A choice exchanges the two batters' spots through the field screen.

#include "sports/baseball/BaseballTeam.h"
#include "ui/framework/GameBottomSheet.h"

#include <memory>
#include <vector>

namespace xb {

class FieldScreen;

class FieldReplaceDialog : public GameBottomSheet {
    Q_OBJECT

public:
    FieldReplaceDialog(QQuickItem* root, FieldScreen* fieldScreen);

    // Nothing without a batter.
    void Show(const std::shared_ptr<BaseballTeam>& team, const std::shared_ptr<BaseballBatter>& selectedBatter);
    void OnFirstSuggestionClick();
    void OnSecondSuggestionClick();
    // Swaps with the batter chosen in the list, then closes.
    void OnValidateClick();
    void ReplacePlayers(const std::shared_ptr<BaseballBatter>& replacementPlayer);

    QPointer<QQuickItem> DialogTitleText;
    QPointer<QQuickItem> CurrentPlayerName;
    QPointer<QQuickItem> CurrentPlayerDefense;
    QPointer<QQuickItem> SuggestionsTitle;
    QPointer<QQuickItem> FirstPlayerName;
    QPointer<QQuickItem> FirstPlayerDefense;
    QPointer<QQuickItem> SecondPlayerName;
    QPointer<QQuickItem> SecondPlayerDefense;
    QPointer<QQuickItem> NoSuggestionLabel;
    QPointer<QQuickItem> SuggestionsHeader;
    QPointer<QQuickItem> ReplacementSpinner;

private:
    void SetPlayerCellUi(QQuickItem* playerNameLabel, QQuickItem* playerDefenseLabel, const BaseballBatter* batter);

    FieldScreen* fieldScreen;
    std::shared_ptr<BaseballTeam> coachTeam;
    std::shared_ptr<BaseballBatter> selectedBatter;
    std::shared_ptr<BaseballBatter> firstSuggestedPlayer;
    std::shared_ptr<BaseballBatter> secondSuggestedPlayer;
};

} // namespace xb
