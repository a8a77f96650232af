/*
 * Feeds a list of games to a Qt view, one row per game. SetRows replaces the whole content, data
 * answers for one row and role, and roleNames gives the names under which a delegate reads those
 * roles. A new role needs an entry in both of the last two.
 */
#include "ui/season/ScoreboardListModel.h"

#include "ui/season/SeasonTeamVisuals.h"

namespace xb {

void ScoreboardListModel::SetRows(std::vector<Row> rows) {
    // The rows are swapped between the begin and end calls, so that views drop their old indexes
    // and read everything again.
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int ScoreboardListModel::rowCount(const QModelIndex& parent) const {
    // The list is flat: a valid parent is itself a row, and rows have no children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant ScoreboardListModel::data(const QModelIndex& index, int role) const {
    // Rejects an index outside the rows before At is used.
    if (!IsRow(index.row())) return {};
    const Row& row = At(index.row());
    // These helpers accept a missing team, so a row with one side still unset shows blank text, an
    // invalid colour and no logo for it.
    const auto name = [](const auto& team) {
        return team ? QString::fromStdString(team->teamCompleteName()) : QString();
    };
    const auto city = [](const auto& team) { return team ? QString::fromStdString(team->City) : QString(); };
    const auto color = [](const auto& team) { return team ? SeasonTeamVisuals::Color(*team) : QColor(); };
    const auto logo = [](const auto& team) {
        return team ? SeasonTeamVisuals::LogoSource(*team) : QString();
    };
    switch (role) {
    case HomeNameRole:
        return name(row.Home);
    case VisitorNameRole:
        return name(row.Visitor);
    case HomeCityRole:
        return city(row.Home);
    case VisitorCityRole:
        return city(row.Visitor);
    case HomeColorRole:
        return color(row.Home);
    case VisitorColorRole:
        return color(row.Visitor);
    case HomeLogoRole:
        return logo(row.Home);
    case VisitorLogoRole:
        return logo(row.Visitor);
    case ScoreRole:
        return QString::fromStdString(row.ScoreText);
    case RoundTitleRole:
        return QString::fromStdString(row.RoundTitle);
    case RoundFormatRole:
        return QString::fromStdString(row.RoundFormat);
    case IsPlayerGameRole:
        return row.IsPlayerGame;
    default:
        return {};
    }
}

// Delegates look the values up by these strings, so renaming one means changing the delegates that
// use it too.
QHash<int, QByteArray> ScoreboardListModel::roleNames() const {
    return {{HomeNameRole, "homeName"},
            {VisitorNameRole, "visitorName"},
            {HomeCityRole, "homeCity"},
            {VisitorCityRole, "visitorCity"},
            {HomeColorRole, "homeColor"},
            {VisitorColorRole, "visitorColor"},
            {HomeLogoRole, "homeLogo"},
            {VisitorLogoRole, "visitorLogo"},
            {ScoreRole, "score"},
            {RoundTitleRole, "roundTitle"},
            {RoundFormatRole, "roundFormat"},
            {IsPlayerGameRole, "isPlayerGame"}};
}

} // namespace xb
