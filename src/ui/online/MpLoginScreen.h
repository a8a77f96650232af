#pragma once
// The entry to the online modes for a device without an online account: it
// joins at once, creating the account on the maker's server with the
// device's gamer tag and uploading the user's team, then opens the online
// hub. A refused login leaves the join button for another try.

#include "online/PellumUser.h"
#include "ui/online/AbstractMpScreen.h"

namespace xb {

class MpLoginScreen : public AbstractMpScreen {
    Q_OBJECT

public:
    static constexpr const char* DASHBOARD_ROUTE = "MP/MpDashboard";

    explicit MpLoginScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MP_LOGIN"; }

    void OnJoinClick();
    bool IsJoining() const { return isJoining_; }

    QPointer<QQuickItem> JoinButton;
    QPointer<QQuickItem> JoinButtonCanvas;

private:
    void LogIn(const std::string& teamJson);
    void SaveTeam(const std::string& teamJson, std::shared_ptr<PellumUser> account);
    void OnJoined(std::shared_ptr<PellumUser> account);
    void OnLoginError();
    void ShowJoinButton();
    void OpenDashboard();

    bool isJoining_ = false;
};

} // namespace xb
