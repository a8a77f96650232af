/*
 * Drives the bottom navigation bar: the constructor binds the tab widgets and routes their clicks,
 * and four of the five tabs end in OpenTab, which swaps the current screen for the tab's own. The
 * online tab goes through GoToMpMode instead. Until InitScreenManager has supplied the manager,
 * OpenTab does nothing.
 */
#include "ui/framework/BottomView.h"

#include "online/PellumService.h"
#include "state/DataContainer.h"
#include "ui/framework/AbstractPlayerScreen.h"
#include "ui/framework/ScreenManager.h"

namespace xb {

BottomView::BottomView(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    // The vectors reach full size before the first binding, because growing them later would move
    // the entries.
    ButtonBackgrounds.resize(TAB_COUNT);
    ButtonImages.resize(TAB_COUNT);
    ButtonTexts.resize(TAB_COUNT);
    for (int i = 0; i < TAB_COUNT; ++i) {
        const std::string index = std::to_string(i);
        BindWidget(ButtonBackgrounds[i], ("ButtonBackground" + index).c_str());
        BindWidget(ButtonImages[i], ("ButtonImage" + index).c_str(), WidgetKind::Image);
        BindWidget(ButtonTexts[i], ("ButtonText" + index).c_str(), WidgetKind::Text);
    }
    BindWidget(MpChip, "MpChip");
    BindWidget(MpButton, "MpButton");
    const auto profile = DataContainer::Instance().GetPlayer();
    // Decided once, at construction: an account gained later does not hide the badge on this view.
    // A missing profile hides it, and the null test must stay ahead of SeasonsCount.
    if (MpChip) MpChip->setVisible(!PellumService::GetUserAccount() && profile && profile->SeasonsCount >= 2);

    ConnectClick("NextGameTab", [this] { OnNextGameClick(); });
    ConnectClick("SeasonTab", [this] { OnSeasonClick(); });
    ConnectClick("ClubhouseTab", [this] { OnClubhouseClick(); });
    ConnectClick("MpButton", [this] { OnMpClick(); });
    ConnectClick("MoreTab", [this] { OnMoreClick(); });
}

void BottomView::InitScreenManager(::xb::ScreenManager* screenManager) {
    ScreenManager = screenManager;
    // ParentScreen has to be set before this call, otherwise the online button stays visible in
    // that mode.
    if (ParentScreen && MpButton && ParentScreen->IsInMyPlayerMode()) MpButton->setVisible(false);
}

void BottomView::OnNextGameClick() {
    OpenTab("NextGameScreen");
}

void BottomView::OnSeasonClick() {
    OpenTab("SeasonScreen");
}

void BottomView::OnClubhouseClick() {
    OpenTab("Clubhouse/ClubhouseScreen");
}

void BottomView::OnMpClick() {
    GoToMpMode(ScreenManager, nullptr);
}

void BottomView::OnMoreClick() {
    OpenTab("More/MoreScreen");
}

void BottomView::OpenTab(const char* route) {
    // Closing first would leave no screen when the tab's screen cannot open.
    if (!ScreenManager || !ScreenManager->Routes().Find(route)) return;
    ScreenManager->GoBack(false, nullptr);
    ScreenManager->LoadScreen(route, nullptr, true);
}

} // namespace xb
