/*
 * Turns one player into the texts and properties of a roster row. SetPlayer comes first: it stores
 * the player, builds the name piece by piece, asks RosterColumns for the codes and values of the
 * columns and passes level, morale and energy to the layout. The trade calls then work on the
 * stored player and change what SetPlayer drew. Writes to layout items are guarded, so a layout
 * may leave some of them out.
 */
#include "ui/player/LineupCell.h"

#include "model/DotNetFormat.h"
#include "model/NumberExtensions.h"
#include "model/StringExtensions.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"
#include "ui/framework/ClickRelay.h"

#include <QQmlProperty>

namespace xb {
namespace {

// Shows the item as well as filling it, because a reused row may have had the column hidden by
// SetMinorTeamMode or by a pitcher.
void ShowText(QQuickItem* item, const std::string& text) {
    if (!item) return;
    item->setVisible(true);
    item->setProperty("text", QString::fromStdString(text));
}

} // namespace

LineupCell::LineupCell(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(CellBackground, "CellBackground");
    BindWidget(EnergyBar, "EnergyBar");
    BindWidget(MoraleBar, "MoraleBar");
    BindWidget(PlayerName, "PlayerName", WidgetKind::Text);
    BindWidget(LevelImage, "LevelImage");
    BindWidget(LevelImageButton, "LevelImageButton");
    BindWidget(LineupDottedLine, "LineupDottedLine");
    BindWidget(Stat1, "Stat1", WidgetKind::Text);
    BindWidget(Stat2, "Stat2", WidgetKind::Text);
    BindWidget(Stat3, "Stat3", WidgetKind::Text);
    BindWidget(Stat4, "Stat4", WidgetKind::Text);
    BindWidget(ClearButton, "ClearButton");
    ClickRelay::Connect(ClearButton, [this] { OnClearClick(); }, this);
}

void LineupCell::SetPlayer(const std::shared_ptr<BaseballPlayer>& player, const QColor& color, bool isInLineup,
                           bool isRosterMode, bool isFreeAgent, int statsDisplay,
                           const std::optional<RosterColumns::Config>& playerStatsDisplayConfig,
                           bool isCollegeMode) {
    // Stored before the null test, so a null player also clears whom SetTradeMode and OnClearClick
    // act on, while the drawn row stays as it was.
    Player = player;
    if (!player) return;
    std::string name = player->Name;
    const std::string startsNext = StringExtensions::FromHtml(GetString("start_next_game"));
    if (const auto batter = std::dynamic_pointer_cast<BaseballBatter>(player)) {
        name += " (" + batter->preferedPosition + ")";
        if (isInLineup && !isRosterMode && !isFreeAgent) name += startsNext;
        const auto codes = RosterColumns::BatterRow(playerStatsDisplayConfig, statsDisplay);
        // Column i shows code i, so this array must be at least as long as the row of codes; the
        // same holds for the three items of the pitcher branch.
        QQuickItem* stats[] = {Stat1, Stat2, Stat3, Stat4};
        for (std::size_t i = 0; i < codes.size(); ++i)
            ShowText(stats[i], RosterColumns::BatterValue(*batter, isFreeAgent, codes[i]));
    } else if (const auto pitcher = std::dynamic_pointer_cast<BaseballPitcher>(player)) {
        if (isInLineup && !isRosterMode) name += startsNext;
        // A pitcher's values start at Stat2, so the first column is hidden. A batter drawn into
        // the same row later brings it back through ShowText.
        if (Stat1) Stat1->setVisible(false);
        const auto codes = RosterColumns::PitcherRow(playerStatsDisplayConfig);
        QQuickItem* stats[] = {Stat2, Stat3, Stat4};
        for (std::size_t i = 0; i < codes.size(); ++i)
            ShowText(stats[i], RosterColumns::PitcherValue(*pitcher, isFreeAgent, codes[i]));
    }
    if (isRosterMode) {
        name += "\n";
        if (player->CurrentContract) {
            // The singular text is picked for exactly 1; durations of 0 and 2 both take the other
            // one.
            const int years = player->CurrentContract->remainingDuration;
            const std::string yearsLeft =
                GetString(years == 1 ? "contract_years_left_one" : "contract_years_left", std::to_string(years));
            name += GetString(isCollegeMode ? "roster_batter_name_formatter_college" : "roster_batter_name_formatter",
                              {NumberExtensions::ToSimplePercentageString(player->CurrentContract->money), yearsLeft});
            // A grouped property: a plain setProperty would only add a dynamic one.
            if (player->IsContractSoonExpiring() && PlayerName)
                QQmlProperty::write(PlayerName, QStringLiteral("font.bold"), true);
        } else {
            name += GetString(isCollegeMode ? "roster_asks_for_college" : "roster_asks_for",
                              std::to_string(player->GetPlayerPrice()));
        }
    }
    ShowText(PlayerName, name);
    const QColor badge = IsDarkMode() ? QColor(Qt::white) : color;
    for (QQuickItem* item : {LevelImage.data(), LineupDottedLine.data()})
        if (item) item->setProperty("badgeColor", badge);
    if (LevelImage) {
        LevelImage->setProperty("level", player->PlayerLevel);
        LevelImage->setProperty("isLegendary", player->IsLegendary());
        LevelImage->setProperty("isPitcher", std::dynamic_pointer_cast<BaseballPitcher>(player) != nullptr);
    }
    if (LineupDottedLine) LineupDottedLine->setVisible(isInLineup);
    UpdateBackground(isInLineup);
    UpdateEnergyBars(*player);
    if (player->IsInjured() && PlayerName) PlayerName->setProperty("injured", true);
}

void LineupCell::SetMinorTeamMode() {
    for (QQuickItem* item : {Stat1.data(), Stat2.data(), Stat3.data(), Stat4.data()})
        if (item) item->setVisible(false);
}

void LineupCell::SetTradeMode(ITradeRowsHost* host) {
    if (!Player) return;
    // The bracket is built in two parts: a batter whose position is SS and whose contract money is
    // 5 ends in "(SS - 5M)", a pitcher with the same money in "(5M)".
    std::string name = Player->Name + " (";
    if (const auto batter = std::dynamic_pointer_cast<BaseballBatter>(Player)) name += batter->preferedPosition + " - ";
    // Without a contract the money part keeps only its unit.
    name += Player->CurrentContract ? DotNetFormat::Format("{0}M)", {Player->CurrentContract->money}) : "M)";
    ShowText(PlayerName, name);
    SetMinorTeamMode();
    EnableClearButton(host);
}

void LineupCell::EnableClearButton(ITradeRowsHost* host) {
    // Kept as a plain pointer without ownership, so the host has to live at least as long as the
    // button can be tapped.
    tradesScreen = host;
    if (ClearButton) ClearButton->setVisible(true);
}

void LineupCell::OnClearClick() {
    // Reads the player at the moment of the tap and not at the connection, so a reused row hands
    // over whoever it shows now.
    if (tradesScreen && Player) tradesScreen->OnRemovePlayer(Player);
}

void LineupCell::UpdateBackground(bool isInLineup) {
    if (CellBackground) CellBackground->setProperty("inLineup", isInLineup);
}

void LineupCell::UpdateEnergyBars(const BaseballPlayer& player) {
    // The layout colours each band from the palette.
    if (MoraleBar) {
        // Band and value come from the same figure and are written together, so the colour cannot
        // disagree with the value shown.
        MoraleBar->setProperty("band", RosterColumns::EnergyBand(player.Morale()));
        MoraleBar->setProperty("value", player.Morale());
    }
    if (EnergyBar) {
        EnergyBar->setProperty("band", RosterColumns::EnergyBand(player.Energy()));
        EnergyBar->setProperty("value", player.Energy());
    }
}

} // namespace xb
