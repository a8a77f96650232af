#pragma once
// The developer menu of debug builds, opened from the season screen: jumps
// of game days through the real day pipeline, the rest of the playoffs,
// training points, the best club for the user and fresh challenges. Days run
// one at a time on the worker pool with their reports dropped, and the
// career is saved once after the last.

#include "ui/framework/AbstractPlayerScreen.h"

#include <functional>
#include <memory>

namespace xb {

class BaseballSeason;
class IAnalyticsSender;

class DevMenuScreen : public AbstractPlayerScreen {
    Q_OBJECT

public:
    static constexpr const char* ROUTE = "Developer/DevMenu";

    explicit DevMenuScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_DEV_MENU"; }
    // Leaving while days run would leave them unsaved: the key waits.
    void OnBackPressed() override;

    void OnAdvanceTenDaysClick();
    void OnAdvanceToPlayoffsClick();
    void OnAdvanceToDraftClick();
    void OnSkipPlayoffsClick();
    void OnAddTrainingPoints();
    void TakeOwnershipOfBestTeam();
    void ResetChallenges();
    void OnCloseClick();

    bool IsBusy() const { return isBusy_; }

    QPointer<QQuickItem> StatusLabel;
    QPointer<QQuickItem> TeamLabel;

private:
    std::shared_ptr<BaseballSeason> Season() const;
    void AdvanceXDaysInSeason(int days);
    // Plays up to `left` days, one after the other, until `shouldStop`, then
    // saves; `done` gets whether every day and the save went through.
    void PlayDays(int left, std::function<bool()> shouldStop, std::function<void(bool)> done);
    void Save(std::function<void(bool)> done);
    void SetBusy(bool busy);
    void UpdateUi();

    std::shared_ptr<IAnalyticsSender> silentSender_;
    bool isBusy_ = false;
};

} // namespace xb
