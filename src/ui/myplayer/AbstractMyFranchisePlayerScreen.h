#pragma once
// The base of every franchise-player screen: on a fresh navigation it takes
// the career record and the user's own player in the user's team. A screen
// that finds either missing leaves with a toast instead of drawing.

#include "careers/MyFranchisePlayer.h"
#include "sports/baseball/BaseballPlayer.h"
#include "ui/framework/AbstractPlayerScreen.h"

#include <memory>
#include <string>

namespace xb {

class MyPlayerMetadata;

class AbstractMyFranchisePlayerScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    static constexpr int MISSING_CAREER_CLOSE_MS = 16;
    static constexpr const char* NO_CAREER_LOG =
        "No franchise player or not in team, create one or change team!";
    static constexpr const char* NO_CAREER_MESSAGE = "my_player_error_no_career";

    using AbstractPlayerScreen::AbstractPlayerScreen;

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    static const MyPlayerMetadata& GetMetadata();
    bool HasCareer() const { return franchisePlayer && selectedPlayer; }
    bool IsPitcher() const;
    // Once the stack has finished opening the screen: logs the line, toasts
    // the message and closes it. Nothing runs when the screen is no longer
    // on top by then: finishing would close whatever screen is.
    void CloseForMissingCareer(const std::string& logLine = NO_CAREER_LOG,
                               const std::string& messageKey = NO_CAREER_MESSAGE);

    std::shared_ptr<MyFranchisePlayer> franchisePlayer;
    std::shared_ptr<BaseballPlayer> selectedPlayer;
};

} // namespace xb
