#pragma once
// One short message: fades in over 0.25 s, stays until 3 s after it was set,
// fades out over 0.25 s and then destroys itself. A tap on its "Button" starts
// the fade-out at once.

#include "ui/framework/VelkornComponent.h"

#include <QPointer>
#include <QSequentialAnimationGroup>

namespace xb {

class Toast : public VelkornComponent {
    Q_OBJECT

public:
    static constexpr double TOAST_DURATION = 3.0;

    explicit Toast(QQuickItem* root, QObject* parent = nullptr);

    void SetText(const std::string& text);

    QPointer<QQuickItem> FadeGroup;
    QPointer<QQuickItem> Label;
    QPointer<QQuickItem> Button;

signals:
    // Raised once, after the fade-out, just before the toast is destroyed.
    void ToastHiddenEvent(xb::Toast* sender);

private slots:
    void OnButtonClicked();

private:
    void StartFadeOut();
    void OnFadedOut();

    QPointer<QSequentialAnimationGroup> life_;
    bool fadingOut_ = false;
};

} // namespace xb
