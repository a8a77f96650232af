#pragma once
// The base of the franchise player's item, sponsor and badge screens: on a
// first navigation it takes the career record and the user's player in the
// coach team; a screen that misses either closes itself a frame later.

#include "baseball/BaseballPlayer.h"
#include "careers/MyFranchisePlayer.h"
#include "ui/framework/AbstractPlayerScreen.h"

#include <memory>
#include <string>

namespace xb {

class MyPlayerMetadata;

class MyPlayerCareerScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    static constexpr int CLOSE_DELAY_MS = 16;
    static constexpr const char* NO_CAREER_LOG =
        "No franchise player or not in team, create one or change team!";

    using AbstractPlayerScreen::AbstractPlayerScreen;

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;

    static const MyPlayerMetadata& GetMetadata();
    bool HasCareer() const { return franchisePlayer && selectedPlayer; }
    bool IsPitcher() const;
    // After the wait the line is logged and the screen finishes; the wait
    // ends with the screen when it is closed first.
    void CloseForMissingCareer(const std::string& logLine);

    std::shared_ptr<MyFranchisePlayer> franchisePlayer;
    std::shared_ptr<BaseballPlayer> selectedPlayer;
};

} // namespace xb
