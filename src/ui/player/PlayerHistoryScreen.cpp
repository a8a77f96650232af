/*
 * Finds the player named by the navigation arguments, loads his yearly snapshots and builds one
 * row for each season found. OnNavigateTo settles selectedPlayer and calls UpdateUi, which gives
 * LoadHistory copies of its inputs; Draw then replaces the rows in Content. historyToDisplay is
 * the range to read and maxKnownHistory the latest range known to have a season just beyond it,
 * which decides whether a load-more row appears. A click on that row widens the range and goes
 * through UpdateUi again.
 */
#include "ui/player/PlayerHistoryScreen.h"

#include "model/Logger.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballMinorTeam.h"
#include "sports/baseball/BaseballSeason.h"
#include "state/DataContainer.h"
#include "state/VornEngine.h"
#include "store/WorkerPool.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/UiTasks.h"
#include "ui/player/PlayerHistorySeasonCell.h"

#include <QQmlComponent>

namespace xb {

PlayerHistoryScreen::PlayerHistoryScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(ToolbarTitle, "ToolbarTitle", WidgetKind::Text);
    BindWidget(Content, "Content");
    BindWidget(EmptyHistoryCard, "EmptyHistoryCard");
    BindWidget(EmptyHistoryText, "EmptyHistoryText", WidgetKind::Text);
    if (root) {
        SeasonHistoryCellTemplate = root->property("seasonHistoryCellTemplate").value<QQmlComponent*>();
        LoadMoreCellTemplate = root->property("loadMoreCellTemplate").value<QQmlComponent*>();
    }
}

// On the way back the player found earlier is kept and args is not read for him; the history is
// loaded again with the range reached so far. A first visit needs both PlayerDetailsArgs and a
// baseball season, and a failed cast or a player who cannot be found closes the screen.
void PlayerHistoryScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (fromBack) {
        if (!selectedPlayer) return;
        if (ToolbarTitle) ToolbarTitle->setProperty("text", QString::fromStdString(selectedPlayer->Name));
        UpdateUi();
        return;
    }
    const auto details = std::dynamic_pointer_cast<PlayerDetailsArgs>(args);
    const auto league = std::dynamic_pointer_cast<BaseballSeason>(season);
    if (!details || !league) {
        CloseSoon();
        return;
    }
    selectedTeam = details->IsFreeAgents ? league->GetFreeAgentsTeam() : league->getTeamById(details->TeamId);
    if (details->IsMinorTeam) {
        if (const auto minorTeam = DataContainer::Instance().GetMinorTeam<BaseballMinorTeam>())
            selectedPlayer =
                std::dynamic_pointer_cast<BaseballPlayer>(minorTeam->GetPlayerById(details->PlayerId));
    } else if (details->IsHof) {
        if (const auto hall = league->MapHallOfFame.find(details->TeamId);
            hall != league->MapHallOfFame.end())
            for (const auto& member : hall->second)
                if (member && member->Id == details->PlayerId) {
                    selectedPlayer = std::dynamic_pointer_cast<BaseballPlayer>(member);
                    break;
                }
        historyToDisplay *= HOF_HISTORY_FACTOR;
    } else if (selectedTeam) {
        selectedPlayer =
            std::dynamic_pointer_cast<BaseballPlayer>(selectedTeam->getPlayerById(details->PlayerId));
    }
    if (!selectedPlayer) {
        CloseSoon();
        return;
    }
    if (ToolbarTitle) ToolbarTitle->setProperty("text", QString::fromStdString(selectedPlayer->Name));
    UpdateUi();
}

void PlayerHistoryScreen::CloseSoon() {
    UiTasks::Delay(this, CLOSE_DELAY_MS, [this] { Finish(true); });
}

// Steps back from the newest index and makes one pass more than it shows: with seasonsCount 10 and
// historyToDisplay 3 it reads 9, 8 and 7 for rows, then 6 as a probe that only sets
// HasOlderSeason. A year without a snapshot or without the player is skipped but still uses up a
// place in the range, so fewer than three rows can come back.
PlayerHistoryScreen::History PlayerHistoryScreen::LoadHistory(int seasonsCount, int historyToDisplay,
                                                              const std::string& playerId) {
    History history;
    const auto& store = BaseballDataContainer::Instance();
    for (int i = 0; i <= historyToDisplay; ++i) {
        const int index = seasonsCount - 1 - i;
        const auto snapshot = store->GetSeasonStatsHistory(index);
        if (!snapshot) continue;
        const auto entry = snapshot->MapPlayerIdAndHistory.find(playerId);
        if (entry == snapshot->MapPlayerIdAndHistory.end()) continue;
        if (i == historyToDisplay) {
            history.HasOlderSeason = true;
            continue;
        }
        history.Seasons.push_back(snapshot);
        if (Logger::CanLog())
            Logger::Log("We have an history in season " + std::to_string(index) +
                        " for our player: " + entry->second.ToString());
    }
    return history;
}

// Each call takes a new generation number, which makes the answers of earlier calls stale.
// isLoading_ must be cleared once the latest load ends, well or badly, since OnLoadMoreClick
// ignores clicks while it is set.
void PlayerHistoryScreen::UpdateUi() {
    if (!selectedPlayer || !playerProfile) return;
    const std::uint64_t generation = ++generation_;
    isLoading_ = true;
    // What the load reads is taken here, on the main thread.
    auto load = [seasonsCount = playerProfile->SeasonsCount, range = historyToDisplay,
                 playerId = selectedPlayer->Id] { return LoadHistory(seasonsCount, range, playerId); };
    const auto pool = VornEngine::TaskPool();
    std::shared_future<History> answer;
    try {
        if (pool) {
            answer = pool->Submit(std::move(load)).share();
        } else {
            // Without a pool the load runs right here and its result goes into a promise already
            // fulfilled, so the code below handles both cases the same way.
            std::promise<History> now;
            now.set_value(load());
            answer = now.get_future().share();
        }
    } catch (const std::exception& e) {
        // No callback will follow a load that failed to start or threw inline, so the flag is
        // cleared here; the old rows stay.
        Logger::LogException(e);
        isLoading_ = false;
        return;
    }
    const int range = historyToDisplay;
    UiTasks::WhenReady<History>(this, answer,
                                [this, generation, range](const std::shared_future<History>& done) {
                                    // A newer request has taken over isLoading_, so a stale answer
                                    // leaves before touching the flag or the rows.
                                    if (generation != generation_) return;
                                    isLoading_ = false;
                                    try {
                                        const History& history = done.get();
                                        if (history.HasOlderSeason) maxKnownHistory = range;
                                        Draw(history);
                                    } catch (const std::exception& e) {
                                        // A snapshot that cannot be read leaves the rows as they were.
                                        Logger::LogException(e);
                                    }
                                });
}

void PlayerHistoryScreen::Draw(const History& history) {
    if (!Content) return;
    ObjectTreeUtils::DeleteChildItems(Content);
    const auto league = std::dynamic_pointer_cast<BaseballSeason>(season);
    // The title year is OriginYear + Year - 1, so a snapshot with Year 1 falls on the origin year
    // itself: 2020 and Year 3 give 2022. Without a configuration the base is 0.
    const int originYear = season && season->SeasonConfig ? season->SeasonConfig->OriginYear : 0;
    const auto pitcher = std::dynamic_pointer_cast<BaseballPitcher>(selectedPlayer);
    int row = 0;
    for (const auto& snapshot : history.Seasons) {
        const auto entry = snapshot->MapPlayerIdAndHistory.find(selectedPlayer->Id);
        if (entry == snapshot->MapPlayerIdAndHistory.end()) continue;
        QQuickItem* item = InstantiateTemplate(SeasonHistoryCellTemplate, Content, true);
        if (!item) continue;
        item->setObjectName(QStringLiteral("SeasonHistoryCell") + QString::number(row++));
        auto* cell = new PlayerHistorySeasonCell(item, item);
        // The snapshot says which club he played for that season, but the club itself is looked up
        // in the league as it stands now.
        const auto team = league ? league->getTeamById(entry->second.TeamId) : nullptr;
        // The layout follows the pitcher's role today, not that season's.
        cell->SetHistory(entry->second, snapshot->Year + originYear - 1, team.get(), !pitcher,
                         pitcher && !pitcher->IsStarter);
    }
    // With range 3, three rows and an older season, maxKnownHistory is 3 and the button appears.
    // If range 7 then gives five rows and nothing beyond, maxKnownHistory stays 3, the test 3 >= 5
    // fails and the button goes. At 20 the last test ends the widening.
    if (row > 0 && maxKnownHistory >= row && maxKnownHistory < MAX_HISTORY) {
        if (QQuickItem* more = InstantiateTemplate(LoadMoreCellTemplate, Content, true)) {
            more->setObjectName(QStringLiteral("LoadMoreCell"));
            ClickRelay::Connect(
                ObjectTreeUtils::FindDeepChild(more, QStringLiteral("LoadMoreButton")),
                [this] { OnLoadMoreClick(); }, more);
        }
    }
    if (EmptyHistoryCard) EmptyHistoryCard->setVisible(row == 0);
    if (row == 0 && EmptyHistoryText)
        EmptyHistoryText->setProperty(
            "text", QString::fromStdString(GetString("history_player_none", selectedPlayer->Name)));
}

void PlayerHistoryScreen::OnLoadMoreClick() {
    if (isLoading_) return;
    // 3 becomes 7 and any other range becomes 20, so a hall-of-famer goes from 9 straight to 20.
    historyToDisplay = historyToDisplay == HISTORY_YEARS ? MORE_HISTORY : MAX_HISTORY;
    UpdateUi();
}

} // namespace xb
