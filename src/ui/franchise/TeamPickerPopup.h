#pragma once
// A popup listing clubs, one row each. In listener mode (SetTeams, then the
// inherited Show) a tapped club goes to the owner's OnTeamClick and the user
// may sort the list; in awaited mode Show(listTeams) answers with the tapped
// club, or with null when the popup is dismissed, so no caller waits for good.

#include "model/SportsTeam.h"
#include "ui/framework/GamePopup.h"
#include "ui/franchise/ITeamPickerListener.h"

#include <QFuture>
#include <QPromise>
#include <memory>
#include <vector>

class QQmlComponent;

namespace xb {

class GenericStringPickerPopup;

class TeamPickerPopup : public GamePopup {
    Q_OBJECT

public:
    using TeamList = std::vector<std::shared_ptr<SportsTeam>>;

    // `root` holds "Content", "SortButton", the row template in its
    // `cellTemplate` property and the sort menu's in `sortPopupTemplate`.
    explicit TeamPickerPopup(QQuickItem* root, QObject* parent = nullptr);
    ~TeamPickerPopup() override;

    template <class T>
    void SetTeams(ITeamPickerListener* owner, const std::vector<std::shared_ptr<T>>& teams, bool canSort) {
        SetTeamList(owner, TeamList(teams.begin(), teams.end()), canSort);
    }
    void SetTeamList(ITeamPickerListener* owner, TeamList teams, bool canSort);

    using GamePopup::Show;
    template <class T>
    QFuture<std::shared_ptr<SportsTeam>> Show(const std::vector<std::shared_ptr<T>>& teams) {
        return ShowForAnswer(TeamList(teams.begin(), teams.end()));
    }
    QFuture<std::shared_ptr<SportsTeam>> ShowForAnswer(const TeamList& teams);
    // Closes without a choice.
    void Hide() override;
    void OnSortClick();

    const TeamList& ListTeams() const { return listTeams; }
    int CurrentSortingOption() const { return currentSortingOptionSelection; }

    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> SortButton;
    QPointer<QQmlComponent> TeamPickerCell;
    GenericStringPickerPopup* SortOptionPopup = nullptr;

private:
    void SortTeams();
    void UpdateUi();
    void FillRows(const TeamList& teams, bool isAwaited);
    void OnRowClick(const std::shared_ptr<SportsTeam>& team, bool isAwaited);
    void Answer(std::shared_ptr<SportsTeam> team);

    TeamList listTeams;
    ITeamPickerListener* listener = nullptr;
    std::unique_ptr<QPromise<std::shared_ptr<SportsTeam>>> selectionTask;
    int currentSortingOptionSelection = 0;
};

} // namespace xb
