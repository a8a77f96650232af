#include "ui/hub/UnlockedAchievementView.h"

#include "model/Achievements.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/UiTasks.h"

namespace xb {

UnlockedAchievementView* UnlockedAchievementView::Instantiate(const VelkornComponent& screen,
                                                              QQmlComponent* bannerTemplate, QQuickItem* parent) {
    QQuickItem* banner = screen.InstantiateTemplate(bannerTemplate, parent, true);
    return banner ? new UnlockedAchievementView(banner, banner) : nullptr;
}

UnlockedAchievementView::UnlockedAchievementView(QQuickItem* root, QObject* parent)
    : VelkornComponent(root, parent) {
    BindWidget(AchievementIcon, "AchievementIcon");
    BindWidget(AchievementName, "AchievementName", WidgetKind::Text);
    HideAnimation = FindObject("HideAnimation");
    // The animation's end is a signal of QML's animation types, named at run time.
    if (HideAnimation) connect(HideAnimation, SIGNAL(finished()), this, SLOT(OnHideComplete()));
    ConnectClick("AchievementBannerButton", [this] {
        if (isHiding) return;
        if (OnTapped) OnTapped();
        Hide();
    });
}

UnlockedAchievementView::~UnlockedAchievementView() {
    Answer(false);
}

QFuture<bool> UnlockedAchievementView::Show(const Achievement& achievement) {
    Answer(false);
    selectionTask = std::make_unique<QPromise<bool>>();
    selectionTask->start();
    if (AchievementIcon) AchievementIcon->setProperty("icon", QString::fromStdString(achievement.Icon));
    SetText(AchievementName, achievement.Name);
    ScheduleHide();
    return selectionTask->future();
}

void UnlockedAchievementView::ScheduleHide() {
    // The delay belongs to the banner, so a banner already gone is left be.
    // It hides even under another screen: a banner kept for the hub's return
    // would hold the queue behind it.
    UiTasks::Delay(this, SHOW_DURATION_MS, [this] { Hide(); });
}

void UnlockedAchievementView::Hide() {
    if (isHiding) return;
    isHiding = true;
    if (!HideAnimation) {
        OnHideComplete();
        return;
    }
    QMetaObject::invokeMethod(HideAnimation, "start");
}

void UnlockedAchievementView::OnHideComplete() {
    Answer(true);
    if (Root()) Root()->deleteLater();
}

void UnlockedAchievementView::Answer(bool isGone) {
    if (!selectionTask) return;
    selectionTask->addResult(isGone);
    selectionTask->finish();
    selectionTask.reset();
}

} // namespace xb
