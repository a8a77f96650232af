/*
 * Builds a list of teams with their inducted players from the season and serves it row by row.
 * OnNavigateTo rebuilds the list on a forward visit and moves the user's team to the front; if
 * that team has an entry, it also completes the retired players and reports the achievement and
 * the challenge. BindRow reads the same vector, and a tap travels from the player cell through the
 * team cell's callback to OnPlayerClick.
 */
#include "ui/history/HofScreen.h"

#include "franchise/ChallengesEngine.h"
#include "model/Logger.h"
#include "model/RetiredPlayer.h"
#include "sports/baseball/BaseballSeason.h"
#include "state/DataContainer.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/history/HistoryTexts.h"
#include "ui/history/HofTeamCell.h"

#include <algorithm>

namespace xb {

HofScreen::HofScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(Content, "Content");
    BindWidget(TeamsContainer, "TeamsContainer");
    BindWidget(EmptyView, "EmptyView");
    if (root) root->setProperty("controller", QVariant::fromValue<QObject*>(this));
}

void HofScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (fromBack) return;
    mapHallOfFame.clear();
    // Entries whose team id does not resolve or whose player list is empty are left out, so each
    // stored team is non-null, which the code below relies on.
    if (season)
        for (const auto& [teamId, players] : season->MapHallOfFame)
            if (const auto team = season->GetTeamById(teamId); team && !players.empty())
                mapHallOfFame.emplace_back(team, players);
    const std::string userTeamId = coachTeam ? coachTeam->Id : std::string();
    // The stable form keeps the other teams in their order: with C as the user's team, A B C D
    // becomes C A B D.
    std::stable_partition(mapHallOfFame.begin(), mapHallOfFame.end(),
                          [&](const TeamAndPlayers& entry) { return entry.first->Id == userTeamId; });
    // After the partition the user's team can only stand first, so looking at the front entry is
    // enough.
    const bool hasUserHallOfFamer = !mapHallOfFame.empty() && mapHallOfFame.front().first->Id == userTeamId;
    if (hasUserHallOfFamer) {
        AddRetiredPlayersIfNeeded(mapHallOfFame);
        UnlockAchievement(ACHIEVEMENT_HALL_OF_FAMER, true);
        ChallengesEngine::GetInstance().AccomplishStarterChallenge(STARTER_HALL_OF_FAMER);
    }
    SetVisible(EmptyView, mapHallOfFame.empty());
    if (TeamsContainer) TeamsContainer->setProperty("model", static_cast<int>(mapHallOfFame.size()));
}

void HofScreen::BindRow(QQuickItem* row, int index) {
    if (!row || index < 0 || index >= static_cast<int>(mapHallOfFame.size())) return;
    auto* cell = row->findChild<HofTeamCell*>(QString(), Qt::FindDirectChildrenOnly);
    if (!cell) cell = new HofTeamCell(row, row);
    const auto& [team, players] = mapHallOfFame[static_cast<std::size_t>(index)];
    row->setObjectName(QStringLiteral("HofTeamCell_") + QString::number(index));
    cell->SetTeamAndPlayers(team, players, [this](const auto& clickedTeam, const auto& player) {
        OnPlayerClick(clickedTeam, player);
    });
}

void HofScreen::OnPlayerClick(const std::shared_ptr<SportsTeam>& team,
                              const std::shared_ptr<SportsPlayer>& player) {
    if (!team || !player) return;
    // The last argument opens the card in hall-of-fame mode; the two before it stay false.
    NavigateToScreen("Lineup/PlayerDetails",
                     std::make_shared<PlayerDetailsArgs>(team->Id, player->Id, false, false, true));
}

void HofScreen::AddRetiredPlayersIfNeeded(const std::vector<TeamAndPlayers>& map) {
    // The cast gives null for a null season as well as for one of another kind, and either way
    // nothing is added.
    auto* league = dynamic_cast<BaseballSeason*>(season.get());
    if (!league || !coachTeam) return;
    try {
        for (const auto& [team, players] : map) {
            if (team->Id != coachTeam->Id) continue;
            for (const auto& player : players) {
                // The list is fetched again for each player, so the check does not rest on a copy
                // taken before earlier additions.
                const auto retired = DataContainer::Instance().GetListRetiredPlayers();
                const bool isListed = std::any_of(retired.begin(), retired.end(), [&](const auto& entry) {
                    return entry && player && entry->Id == player->Id;
                });
                if (player && !isListed) league->AddRetiredPlayerToList(*player, true);
            }
        }
    } catch (const std::exception& e) {
        // An exception ends the remaining additions but goes no further, so OnNavigateTo still
        // sets the row count.
        Logger::LogException(e);
    }
}

} // namespace xb
