/*
 * Turns the games of the last game day into list rows and opens a game's score screen when its row
 * is tapped. SetSeason stores the season and the coach's team and hands over to UpdateUi, which
 * rebuilds the rows and the remembered game day id in one pass. A tap comes back from the list
 * model as a row number and is joined with that day id to name the game, so the rows and the id
 * have to be replaced together.
 */
#include "ui/season/SeasonScoreboardTab.h"

#include "model/DotNetFormat.h"
#include "model/Logger.h"
#include "sports/baseball/BaseballSeason.h"
#include "sports/baseball/SeasonBoard.h"
#include "ui/framework/AbstractScreen.h"
#include "ui/framework/NavigationArgs.h"
#include "ui/season/ScoreboardListModel.h"

#include <QQuickItem>

namespace xb {

SeasonScoreboardTab::SeasonScoreboardTab(QQuickItem* root, AbstractScreen* parentScreen)
    : VelkornComponent(root, root), ParentScreen(parentScreen) {
    BindWidget(Content, "Content");
    BindWidget(EmptyScoreboard, "EmptyScoreboard");
    // Parented to this component, so Qt deletes it. It is made whether or not Content was found,
    // which is why UpdateUi can use it unchecked.
    model_ = new ScoreboardListModel(this);
    if (Content) Content->setProperty("model", QVariant::fromValue(static_cast<QObject*>(model_)));
    connect(model_, &ScoreboardListModel::rowClicked, this, [this](int row) { OnGameScoreClick(row); });
    ConnectClick("LeagueDaysButton", [this] {
        if (ParentScreen) ParentScreen->NavigateToScreen("Season/Schedule");
    });
}

void SeasonScoreboardTab::SetSeason(std::shared_ptr<BaseballSeason> newSeason,
                                    std::shared_ptr<BaseballTeam> team) {
    season = std::move(newSeason);
    coachTeam = std::move(team);
    UpdateUi();
}

void SeasonScoreboardTab::UpdateUi() {
    std::vector<ScoreboardListModel::Row> rows;
    // Cleared first: without a season or a game day it stays empty, and OnGameScoreClick then
    // ignores taps.
    gameDayId_.clear();
    if (season) {
        const std::string coachId = coachTeam ? coachTeam->Id : std::string();
        const auto board = SeasonBoard::LastGameDay(*season, coachId);
        if (board.GameDay) gameDayId_ = board.GameDay->id;
        for (const auto& game : board.Games) {
            ScoreboardListModel::Row row;
            row.Home = season->GetBaseballTeamById(game->homeTeamId);
            row.Visitor = season->GetBaseballTeamById(game->visitorTeamId);
            // The visitor's runs come first: visitor 3, home 5 reads "3 - 5".
            row.ScoreText = DotNetFormat::Format("{0} - {1}", {game->visitorTeamScore, game->homeTeamScore});
            row.IsPlayerGame = game->homeTeamId == coachId || game->visitorTeamId == coachId;
            row.GameScoreId = game->id;
            // A game with a club the season cannot find gets no row.
            if (row.Home && row.Visitor) rows.push_back(std::move(row));
        }
    }
    model_->SetRows(std::move(rows));
    if (EmptyScoreboard) EmptyScoreboard->setVisible(season && season->CurrentDay == 0);
}

void SeasonScoreboardTab::SetActive(bool isActive) {
    if (Root()) Root()->setVisible(isActive);
}

void SeasonScoreboardTab::OnGameScoreClick(int row) {
    if (!ParentScreen || !model_->IsRow(row) || gameDayId_.empty()) return;
    try {
        ParentScreen->NavigateToScreen(
            "Game/GameScoreScreen",
            std::make_shared<GameScoreArgs>(gameDayId_, model_->At(row).GameScoreId, false));
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
}

} // namespace xb
