#pragma once
// What the two online ranking screens share: loading a ranking by id from
// the maker's server ("world" is the world ranking), its rows, and the
// profile card of a tapped row in visitor mode.

#include "online/PellumUser.h"
#include "ui/online/AbstractMpScreen.h"

#include <functional>
#include <optional>
#include <vector>

namespace xb {

class MpProfilePopup;

class MpRankingScreen : public AbstractMpScreen {
    Q_OBJECT

public:
    using Users = std::vector<PellumUser>;

    explicit MpRankingScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;

    Q_INVOKABLE void OnUserClick(int index);
    MpProfilePopup* ProfilePopup() const { return profilePopup; }
    const Users& ShownUsers() const { return shownUsers; }

    QPointer<QQuickItem> Content;

protected:
    // `then` runs on this screen with the list, or none on any failure (logged).
    void LoadRanking(const std::string& leaderboardId, std::function<void(std::optional<Users>)> then);
    void ShowUsers(Users users, bool shouldShowTrophies);

private:
    Users shownUsers;
    MpProfilePopup* profilePopup = nullptr;
};

} // namespace xb
