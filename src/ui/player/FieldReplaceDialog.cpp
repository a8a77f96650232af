/*
 * Offers replacements for the batter at one field position, as two quick suggestions and a full
 * list. Show must run first: it stores the team, the batter and the suggestions that the click
 * handlers use later. All three ways of choosing end in ReplacePlayers, which hands the swap to
 * the field screen, so the lineup is not changed here.
 */
#include "ui/player/FieldReplaceDialog.h"

#include "sports/baseball/FieldPositions.h"
#include "ui/framework/ItemProperties.h"
#include "ui/player/FieldScreen.h"

#include <QStringList>
#include <algorithm>

namespace xb {
FieldReplaceDialog::FieldReplaceDialog(QQuickItem* root, FieldScreen* fieldScreen)
    : GameBottomSheet(root, fieldScreen), fieldScreen(fieldScreen) {
    BindWidget(DialogTitleText, "DialogTitleText", WidgetKind::Text);
    BindWidget(CurrentPlayerName, "CurrentPlayerName", WidgetKind::Text);
    BindWidget(CurrentPlayerDefense, "CurrentPlayerDefense", WidgetKind::Text);
    BindWidget(SuggestionsTitle, "SuggestionsTitle", WidgetKind::Text);
    BindWidget(FirstPlayerName, "FirstPlayerName", WidgetKind::Text);
    BindWidget(FirstPlayerDefense, "FirstPlayerDefense", WidgetKind::Text);
    BindWidget(SecondPlayerName, "SecondPlayerName", WidgetKind::Text);
    BindWidget(SecondPlayerDefense, "SecondPlayerDefense", WidgetKind::Text);
    BindWidget(NoSuggestionLabel, "NoSuggestionLabel");
    BindWidget(SuggestionsHeader, "SuggestionsHeader");
    BindWidget(ReplacementSpinner, "ReplacementSpinner");
    ConnectClick("FirstSuggestion", [this] { OnFirstSuggestionClick(); });
    ConnectClick("SecondSuggestion", [this] { OnSecondSuggestionClick(); });
    ConnectClick("ValidateButton", [this] { OnValidateClick(); });
}

// Missing input leaves the sheet closed and the previous selection in place.
void FieldReplaceDialog::Show(const std::shared_ptr<BaseballTeam>& team,
                              const std::shared_ptr<BaseballBatter>& batter) {
    if (!team || !batter) return;
    GameBottomSheet::Show();
    coachTeam = team;
    selectedBatter = batter;
    const auto acronyms = GetStringArray("batter_positions_acronyms");
    const auto names = GetStringArray("batter_positions");
    // The two string arrays run in parallel, so the acronym at index 3 takes the name at index 3.
    // An acronym that is not found gives an index equal to the list's size, and the title normally
    // falls back to the acronym itself.
    const auto spot = std::find(acronyms.begin(), acronyms.end(), batter->currentPosition);
    const auto index = static_cast<std::size_t>(spot - acronyms.begin());
    SetText(DialogTitleText, index < names.size() ? names[index] : batter->currentPosition);
    SetText(SuggestionsTitle, GetString("fielding_suggestions", batter->Name));
    SetPlayerCellUi(CurrentPlayerName, CurrentPlayerDefense, batter.get());

    const auto suggestions = FieldPositions::Suggestions(*team, *batter);
    // With no suggestions both pointers are null, and with one only the second is. This also
    // clears what an earlier batter left behind.
    firstSuggestedPlayer = suggestions.empty() ? nullptr : suggestions[0];
    secondSuggestedPlayer = suggestions.size() < 2 ? nullptr : suggestions[1];
    // The rows sit under the header, so an unfilled second row is hidden.
    SetPlayerCellUi(FirstPlayerName, FirstPlayerDefense, firstSuggestedPlayer.get());
    SetPlayerCellUi(SecondPlayerName, SecondPlayerDefense, secondSuggestedPlayer.get());
    SetVisible(NoSuggestionLabel, !firstSuggestedPlayer);
    SetVisible(SuggestionsHeader, firstSuggestedPlayer != nullptr);

    QStringList options;
    // The labels keep the order of Replacements, since OnValidateClick turns the selected index
    // back into a batter by position in that list.
    for (const auto& other : FieldPositions::Replacements(*team, *batter))
        options << QString::fromStdString(FieldPositions::ReplacementLabel(*other));
    if (ReplacementSpinner) {
        ReplacementSpinner->setProperty("options", options);
        // An index of -1 marks an empty list, and OnValidateClick then swaps nobody.
        ReplacementSpinner->setProperty("selectedIndex", options.isEmpty() ? -1 : 0);
    }
}

void FieldReplaceDialog::SetPlayerCellUi(QQuickItem* playerNameLabel, QQuickItem* playerDefenseLabel,
                                         const BaseballBatter* batter) {
    // Visibility is set on the label's parent, so name and defense disappear together as one row.
    if (playerNameLabel && playerNameLabel->parentItem()) playerNameLabel->parentItem()->setVisible(batter != nullptr);
    if (!batter) return;
    SetText(playerNameLabel, batter->Name + " (" + batter->preferedPosition + ")");
    // Integer division drops the last digit, so a rating of 87 is shown as 80%.
    SetText(playerDefenseLabel, std::to_string(batter->GetRealDefenseRating() / 10 * 10) + "%");
}

void FieldReplaceDialog::OnFirstSuggestionClick() {
    ReplacePlayers(firstSuggestedPlayer);
    Hide(true);
}

void FieldReplaceDialog::OnSecondSuggestionClick() {
    ReplacePlayers(secondSuggestedPlayer);
    Hide(true);
}

void FieldReplaceDialog::OnValidateClick() {
    if (!coachTeam || !selectedBatter || !ReplacementSpinner) return;
    const int index = ReplacementSpinner->property("selectedIndex").toInt();
    // The list is built again instead of being kept from Show, so the index is right only while
    // the lineup has not changed since the sheet opened. The range check covers -1 and a list that
    // has become shorter.
    const auto others = FieldPositions::Replacements(*coachTeam, *selectedBatter);
    if (index >= 0 && static_cast<std::size_t>(index) < others.size())
        ReplacePlayers(others[static_cast<std::size_t>(index)]);
    // The sheet closes even when the index matched nobody.
    Hide(true);
}

void FieldReplaceDialog::ReplacePlayers(const std::shared_ptr<BaseballBatter>& replacementPlayer) {
    // The batter from Show comes first and the newcomer second; without a field screen the choice
    // has no effect.
    if (fieldScreen) fieldScreen->SwapPlayersPosition(selectedBatter, replacementPlayer, true);
}

} // namespace xb
