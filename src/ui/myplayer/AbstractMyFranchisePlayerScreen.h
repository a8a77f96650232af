#pragma once
// The base of every franchise-player screen: on a fresh navigation it takes
// the career record and the user's own player in the user's team. A screen
// that finds either missing leaves with a toast instead of drawing.

#include "baseball/BaseballPlayer.h"
#include "careers/MyFranchisePlayer.h"
#include "ui/framework/AbstractPlayerScreen.h"

#include <memory>

namespace xb {

class MyPlayerMetadata;

class AbstractMyFranchisePlayerScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    static constexpr int MISSING_CAREER_CLOSE_MS = 16;

    using AbstractPlayerScreen::AbstractPlayerScreen;

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    const MyPlayerMetadata& GetMetadata() const;
    bool HasCareer() const { return franchisePlayer && selectedPlayer; }
    // Logs, toasts "my_player_error_no_career" and closes the screen shortly,
    // once the stack has finished opening it; nothing runs if it is gone first.
    void CloseForMissingCareer();

    std::shared_ptr<MyFranchisePlayer> franchisePlayer;
    std::shared_ptr<BaseballPlayer> selectedPlayer;
};

} // namespace xb
