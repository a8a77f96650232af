/*
 * Turns the stored seasons into one flat list of section titles and records, and opens the card of
 * a record's holder on a tap. OnNavigateTo hands the query one step that works out the book and a
 * second that passes it to UpdateUi, which fills rows_. BindRow and OnRowClick address that vector
 * by the list's index, and OnCellClick finds out where the player is now before it navigates.
 */
#include "ui/history/LeagueRecordsScreen.h"

#include "text/OutsideText.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/history/HistoryTexts.h"

namespace xb {
namespace {

// Carries the outcome of the first query step to the second. The flag is separate from the book
// because it depends on whether there were seasons at all, not on whether they yielded records.
struct Loaded {
    LeagueRecordsBook book;
    bool hasHistory = false;
};

} // namespace

LeagueRecordsScreen::LeagueRecordsScreen(QQuickItem* root) : AbstractPlayerScreen(root) {
    BindWidget(NoHistoryMessage, "NoHistoryMessage");
    BindWidget(Content, "Content");
    if (root) root->setProperty("controller", QVariant::fromValue<QObject*>(this));
}

void LeagueRecordsScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) {
    AbstractPlayerScreen::OnNavigateTo(args, fromBack);
    if (fromBack) return;
    SetVisible(NoHistoryMessage, false);
    query_.Run<Loaded>(
        this,
        [](StoredSeasonsQuery::Seasons seasons) {
            return Loaded{LeagueRecordsBook::Of(seasons), !seasons.empty()};
        },
        [this](Loaded loaded) { UpdateUi(loaded.book, loaded.hasHistory); });
}

void LeagueRecordsScreen::UpdateUi(const LeagueRecordsBook& book, bool hasHistory) {
    rows_.clear();
    SetVisible(NoHistoryMessage, !hasHistory);
    if (hasHistory) {
        // Titles and records share one index space: with 2 batting and 3 pitching records there
        // are 7 rows, with the titles at 0 and 3.
        rows_.push_back({GetString("batters_title"), {}, true});
        for (const auto& record : book.Batters())
            rows_.push_back({GetString(record.LabelKey), record, false});
        rows_.push_back({GetString("pitchers"), {}, true});
        for (const auto& record : book.Pitchers())
            rows_.push_back({GetString(record.LabelKey), record, false});
    }
    if (Content) Content->setProperty("model", static_cast<int>(rows_.size()));
}

void LeagueRecordsScreen::BindRow(QQuickItem* row, int index) {
    if (!row || index < 0 || index >= static_cast<int>(rows_.size())) return;
    const Row& entry = rows_[static_cast<std::size_t>(index)];
    row->setObjectName(QStringLiteral("RecordRow_") + QString::number(index));
    row->setProperty("isSection", entry.isSection);
    row->setProperty("title", QString::fromStdString(entry.title));
    // A title row needs nothing more. If the row item showed a record before, those properties
    // keep their old values, and isSection tells the two kinds apart.
    if (entry.isSection) return;
    const LeagueRecord& record = entry.record;
    // The record stores a team id, so the name shown is the one that team has in the current
    // season.
    const std::string team = HistoryTexts::CompleteName(season.get(), record.TeamId);
    row->setProperty("playerText", QString::fromStdString(OutsideText::Escape(record.PlayerName) + " (" +
                                                          record.ValueText + ")"));
    row->setProperty(
        "teamText",
        QString::fromStdString(team + " (" +
                               std::to_string(HistoryTexts::CalendarYear(season.get(), record.Year)) + ")"));
    // A record without a player id has no card to open.
    row->setProperty("isTappable", !record.PlayerId.empty());
}

void LeagueRecordsScreen::OnRowClick(int index) {
    if (index < 0 || index >= static_cast<int>(rows_.size())) return;
    // The kind of row is not tested here, since OnCellClick turns away an empty id.
    OnCellClick(rows_[static_cast<std::size_t>(index)].record.PlayerId);
}

void LeagueRecordsScreen::OnCellClick(const std::string& playerId) {
    if (!season || playerId.empty()) return;
    const auto player = season->GetPlayerById(playerId);
    // A player the season cannot find ends the search here, before the hall of fame is looked at.
    if (!player) return;
    std::string teamId;
    bool isFreeAgent = false;
    bool isHof = false;
    const auto freeAgents = season->GetFreeAgentsTeamAsSportsTeam();
    if (freeAgents && freeAgents->HasPlayer(player)) {
        // The league lookup also reaches the free agents: they open as such.
        teamId = freeAgents->Id;
        isFreeAgent = true;
    } else if (const auto team = season->GetPlayerTeamById(playerId)) {
        teamId = team->Id;
    } else {
        // Reached only when the player is neither a free agent nor on a team. The loops run to the
        // end, so if he were listed under two teams the later one would be used.
        for (const auto& [hofTeamId, players] : season->MapHallOfFame)
            for (const auto& inducted : players)
                if (inducted && inducted->Id == playerId) teamId = hofTeamId;
        // The card is opened with a team id, so it must have been found and must still resolve to
        // a team of the season.
        if (teamId.empty() || !season->GetTeamById(teamId)) return;
        isHof = true;
    }
    NavigateToScreen("Lineup/PlayerDetailsScreen",
                     std::make_shared<PlayerDetailsArgs>(teamId, playerId, isFreeAgent, false, isHof));
}

} // namespace xb
