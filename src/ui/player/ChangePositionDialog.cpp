/*
 * Prices a batter's change of position in training points and lets the user pick the new one.
 * SetPlayer writes the hint and the club's points, enables the button if the club can pay, and
 * opens the sheet. A click then shows the picker, and its answer goes out through
 * OnPositionPicked. No points are deducted and no position is changed here, so that is left to the
 * callback's owner.
 */
#include "ui/player/ChangePositionDialog.h"

#include "model/SportsTeam.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPlayerProgression.h"
#include "ui/framework/GenericStringPickerPopup.h"

#include <QFuture>
#include <QString>
#include <algorithm>

namespace xb {

ChangePositionDialog::ChangePositionDialog(QQuickItem* root, QObject* parent) : GameBottomSheet(root, parent) {
    BindWidget(TrainingHint, "TrainingHint", WidgetKind::Text);
    BindWidget(TrainingPointsLabel, "TrainingPointsLabel", WidgetKind::Text);
    BindWidget(TrainButton, "TrainButton");
    // Without a matching item in the layout PositionPopup stays null, and the click handler then
    // does nothing.
    if (auto* popup = qobject_cast<QQuickItem*>(FindObject("PositionPopup")))
        PositionPopup = new GenericStringPickerPopup(popup, popup);
    ConnectClick("TrainButton", [this] { OnChangePositionClick(); });
}

void ChangePositionDialog::SetPlayer(const BaseballBatter& player, const SportsTeam& team) {
    const int price = BaseballPlayerProgression::GetChangePositionPrice(player);
    QString hint = QString::fromStdString(GetString("training_use_for_player_position", {price, player.Name}));
    // The label gets real line breaks in place of the text's markup.
    hint.replace(QStringLiteral("<br/>"), QStringLiteral("\n"));
    if (TrainingHint) TrainingHint->setProperty("text", hint);
    if (TrainingPointsLabel)
        TrainingPointsLabel->setProperty(
            "text", QString::fromStdString(GetString("training_available_points", {team.TrainingPoints()})));
    // Having exactly the price is enough: with a price of 3, a club with 3 points may train and
    // one with 2 may not.
    if (TrainButton) TrainButton->setProperty("enabled", team.TrainingPoints() >= price);
    Show();
}

std::vector<std::string> ChangePositionDialog::GetPositions() const {
    std::vector<std::string> positions = GetStringArray("batter_positions_acronyms");
    std::erase_if(positions, [](const std::string& position) { return position == "C" || position == "DH"; });
    return positions;
}

void ChangePositionDialog::OnChangePositionClick() {
    // The enabled flag set by SetPlayer is checked again, since this public method can also be
    // called without a click.
    if (!PositionPopup || (TrainButton && !TrainButton->property("enabled").toBool())) return;
    const auto positions = GetPositions();
    // The picker answers later, so the list is captured by value and the index is read against the
    // same list that was shown. Passing this as context ties the continuation to the dialog's
    // lifetime.
    PositionPopup->Show(GetString("training_change_position"), positions, -1).then(this, [this, positions](int picked) {
        if (picked >= 0 && static_cast<std::size_t>(picked) < positions.size() && OnPositionPicked)
            OnPositionPicked(*this, positions[static_cast<std::size_t>(picked)]);
    });
}

} // namespace xb
