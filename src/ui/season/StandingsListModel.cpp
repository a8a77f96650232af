/*
 * Holds the standings as a flat list in which section rows and team rows are mixed, and answers
 * the view's questions role by role. SetRows replaces the content inside a model reset, and data
 * reads the stored rows along with the conference names, the coach's team id and the team list set
 * there. Rows may lack a team or a record, so most roles have a fallback value.
 */
#include "ui/season/StandingsListModel.h"

#include "model/ClubName.h"
#include "model/NumberExtensions.h"
#include "model/DotNetFormat.h"
#include "ui/season/SeasonTeamVisuals.h"

namespace xb {

void StandingsListModel::SetRows(std::vector<SeasonBoard::StandingsRow> rows,
                                 std::vector<std::string> conferenceNames, const std::string& coachTeamId) {
    // All the fields change between the begin and end calls, so views drop their old rows and read
    // nothing half replaced.
    beginResetModel();
    rows_ = std::move(rows);
    conferenceNames_ = std::move(conferenceNames);
    coachTeamId_ = coachTeamId;
    // Derived from the new rows, so it is rebuilt after they are moved in. ClubName::Short
    // receives it along with the team.
    league_.clear();
    for (const auto& row : rows_)
        if (row.Team) league_.push_back(row.Team);
    endResetModel();
}

// A flat list has no children, so a valid parent gives 0.
int StandingsListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant StandingsListModel::data(const QModelIndex& index, int role) const {
    // An invalid index has row -1 and ends here with an empty value.
    if (!IsRow(index.row())) return {};
    const auto& row = At(index.row());
    const auto text = [](const std::string& value) { return QString::fromStdString(value); };
    switch (role) {
    case IsSectionRole:
        return row.IsSection;
    // An index outside the names falls back to its number counted from one: with two names,
    // conference 2 shows "3".
    case ConferenceNameRole: {
        const auto conference = static_cast<std::size_t>(row.Conference);
        return row.Conference >= 0 && conference < conferenceNames_.size()
                   ? text(conferenceNames_[conference])
                   : QString::number(row.Conference + 1);
    }
    // Rank counts from zero, so the first team's name starts with "1. ".
    case TeamNameRole:
        return row.Team ? text(DotNetFormat::Format("{0}. {1}", {row.Rank + 1, ClubName::Full(*row.Team)}))
                        : QString();
    case TeamShortNameRole:
        return row.Team ? text(DotNetFormat::Format("{0}. {1}", {row.Rank + 1, ClubName::Short(*row.Team, league_)}))
                        : QString();
    case TeamRecordRole:
        return row.Record
                   ? text(NumberExtensions::ToPercentageString(
                         SeasonBoard::WinPercentage(row.Record->Wins, row.Record->Loses)))
                   : QString();
    case TeamWinsRole:
        return row.Record ? row.Record->Wins : 0;
    case TeamLossesRole:
        return row.Record ? row.Record->Loses : 0;
    case LogoRole:
        return row.Team ? SeasonTeamVisuals::LogoSource(*row.Team) : QString();
    case TeamColorRole:
        return row.Team ? SeasonTeamVisuals::Color(*row.Team) : QColor();
    case IsPlayerTeamRole:
        return row.Team && row.Team->Id == coachTeamId_;
    // Striping goes by rank and not by list position, so section rows in between do not shift it.
    case IsOddRole:
        return row.Rank % 2 == 1;
    default:
        return {};
    }
}

// Goes through data, so the names carry the same rank prefix as in the list; section rows are left
// out.
QStringList StandingsListModel::FullNames() const {
    QStringList names;
    for (int row = 0; row < rowCount(); ++row)
        if (!At(row).IsSection) names.push_back(data(index(row), TeamNameRole).toString());
    return names;
}

// QML delegates read the roles by these names, so renaming one means changing the layouts too.
QHash<int, QByteArray> StandingsListModel::roleNames() const {
    return {{IsSectionRole, "isSection"},
            {ConferenceNameRole, "conferenceName"},
            {TeamNameRole, "teamName"},
            {TeamShortNameRole, "teamShortName"},
            {TeamRecordRole, "teamRecord"},
            {TeamWinsRole, "teamWins"},
            {TeamLossesRole, "teamLosses"},
            {LogoRole, "logo"},
            {TeamColorRole, "teamColor"},
            {IsPlayerTeamRole, "isPlayerTeam"},
            {IsOddRole, "isOdd"}};
}

} // namespace xb
