#pragma once
// The banner of one freshly unlocked achievement: its badge and name, shown
// for a few seconds, then slid away and destroyed. The answer of Show comes
// once the banner is gone: true after its hide animation, false when the
// screen closes under it.

#include "ui/framework/VelkornComponent.h"

#include <QFuture>
#include <QPromise>
#include <functional>
#include <memory>

class QQmlComponent;

namespace xb {

struct Achievement;

class UnlockedAchievementView : public VelkornComponent {
    Q_OBJECT

public:
    static constexpr int SHOW_DURATION_MS = 3500;

    // A banner made from `bannerTemplate` under `parent`; it belongs to its
    // layout object. Null when the template fails.
    static UnlockedAchievementView* Instantiate(const VelkornComponent& screen, QQmlComponent* bannerTemplate,
                                                QQuickItem* parent);

    explicit UnlockedAchievementView(QQuickItem* root, QObject* parent = nullptr);
    ~UnlockedAchievementView() override;

    QFuture<bool> Show(const Achievement& achievement);
    void ScheduleHide();
    void Hide();
    // Runs on a tap on the banner, which then hides at once.
    std::function<void()> OnTapped;

    QPointer<QQuickItem> AchievementIcon;
    QPointer<QQuickItem> AchievementName;
    QPointer<QObject> HideAnimation;

public slots:
    // The end of the hide animation: the banner goes and the answer is true.
    void OnHideComplete();

private:
    void Answer(bool isGone);

    std::unique_ptr<QPromise<bool>> selectionTask;
    bool isHiding = false;
};

} // namespace xb
