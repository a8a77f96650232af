/*
 * Fills one hall-of-fame row from a player and his team and passes a tap on to a callback.
 * SetPlayer stores all three, then writes the widgets, taking two of the texts from static helpers
 * that tell batters from pitchers by dynamic_cast. The click is wired in the constructor, before a
 * player is set, so OnPlayerClick reads whatever was stored last.
 */
#include "ui/history/HofPlayerCell.h"

#include "model/DotNetFormat.h"
#include "model/FigureFormat.h"
#include "sports/baseball/BaseballBatter.h"
#include "sports/baseball/BaseballPitcher.h"
#include "text/OutsideText.h"
#include "ui/framework/TeamUiUtils.h"
#include "ui/history/HistoryTexts.h"

#include <algorithm>

namespace xb {
namespace {

// Repeated titles count separately: a list of 1, 1, 3 searched for 1 gives 2.
int Count(const std::vector<int>& titles, int title) {
    return static_cast<int>(std::count(titles.begin(), titles.end(), title));
}

// The cast drops the fraction instead of rounding, so 12.9 becomes "12".
std::string Whole(double value) {
    return std::to_string(static_cast<long long>(value));
}

} // namespace

HofPlayerCell::HofPlayerCell(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(JerseyIcon, "JerseyIcon", WidgetKind::Image);
    BindWidget(JerseyNumber, "JerseyNumber", WidgetKind::Text);
    BindWidget(PlayerName, "PlayerName", WidgetKind::Text);
    BindWidget(PlayerPosition, "PlayerPosition", WidgetKind::Text);
    BindWidget(PlayerStats, "PlayerStats", WidgetKind::Text);
    ConnectClick("CellButton", [this] { OnPlayerClick(); });
}

std::string HofPlayerCell::GetPositionAndHonours(const SportsPlayer& player) {
    const auto* baseball = dynamic_cast<const BaseballPlayer*>(&player);
    std::string text = (baseball ? baseball->GetPositionLetter() : std::string()) + " ";
    const bool isPitcher = dynamic_cast<const BaseballPitcher*>(&player) != nullptr;
    const int allStars = Count(player.ListTitles, BaseballBatter::BATTER_TITLE_ALL_STAR);
    // The MVP title has its own code for pitchers and for batters, so the player's kind must be
    // known before counting.
    const int mvps = Count(player.ListTitles,
                           isPitcher ? BaseballPitcher::PITCHER_TITLE_MVP : BaseballBatter::BATTER_TITLE_MVP);
    // With 3 all-star titles, 1 MVP and 2 rings the part after the position reads "3*All-Star -
    // 1*MVP - 2*rings".
    if (allStars > 0) text += DotNetFormat::Format("{0}*All-Star", {allStars});
    if (mvps > 0) text += DotNetFormat::Format(" - {0}*MVP", {mvps});
    if (player.CupTitles > 0) text += DotNetFormat::Format(" - {0}*rings", {player.CupTitles});
    return text;
}

std::string HofPlayerCell::GetPlayerStatsSummary(const SportsPlayer& player) {
    if (const auto* batter = dynamic_cast<const BaseballBatter*>(&player))
        return FigureFormat::WithUnit(FigureFormat::Average(batter->Average()), "AVG") + " " +
               FigureFormat::WithUnit(Whole(batter->Homeruns()), "HR") + " " +
               FigureFormat::WithUnit(FigureFormat::Average(batter->CareerOps()), "OPS") + " " +
               FigureFormat::WithUnit(FigureFormat::Average(batter->CareerWoba()), "wOBA") + " ";
    if (const auto* pitcher = dynamic_cast<const BaseballPitcher*>(&player)) {
        // A starter shows wins and losses; any other pitcher shows saves over save attempts,
        // joined by "/" and marked "SV".
        const std::string record =
            pitcher->IsStarter
                ? FigureFormat::Record(pitcher->CareerWins(), pitcher->CareerLoses())
                : FigureFormat::WithUnit(
                      FigureFormat::Record(pitcher->CareerSaves(), pitcher->CareerSaveAttempts(), "/"), "SV");
        return record + " " + FigureFormat::WithUnit(Whole(pitcher->inningsPlayed()), "IP") + " " +
               FigureFormat::Count(pitcher->CareerStrikeouts(), "K") + " " +
               FigureFormat::WithUnit(FigureFormat::Era(pitcher->Era()), "ERA");
    }
    // A player who is neither batter nor pitcher gets an empty line.
    return {};
}

void HofPlayerCell::SetPlayer(std::shared_ptr<SportsPlayer> newPlayer, std::shared_ptr<SportsTeam> newTeam,
                              ClickCallback callback) {
    player = std::move(newPlayer);
    team = std::move(newTeam);
    clickCallback = std::move(callback);
    // Both are dereferenced below. With either one null the widgets are left as they were,
    // although the three fields have already been replaced.
    if (!player || !team) return;
    const QColor color = TeamUiUtils::GetTeamColor(team->Color, IsDarkMode());
    // Name and nickname are escaped separately and the quotes are added only around a nickname
    // that exists, as in Smith "Ace".
    std::string name = OutsideText::Escape(player->Name);
    if (!player->Nickname.empty()) name += " \"" + OutsideText::Escape(player->Nickname) + "\"";
    SetText(PlayerName, name);
    if (PlayerName) PlayerName->setProperty("color", color);
    SetText(PlayerPosition, GetPositionAndHonours(*player));
    SetText(PlayerStats, GetPlayerStatsSummary(*player));
    if (JerseyIcon) JerseyIcon->setProperty("color", color);
    SetText(JerseyNumber, std::to_string(player->JerseyNumber));
}

void HofPlayerCell::OnPlayerClick() {
    // Calling an empty std::function throws, hence the test. The callback takes the team first,
    // the reverse of SetPlayer's order.
    if (clickCallback) clickCallback(team, player);
}

} // namespace xb
