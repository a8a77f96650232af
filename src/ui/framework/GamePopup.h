#pragma once
// A centred dialog of a screen's layout, hidden until shown: its "FadeGroup"
// fades in and out over 0.25 s, above an optional dimming "ScrimGroup".
// "TitleAnimation" and "RevealAnimation" restart on every show.

#include "ui/framework/VelkornComponent.h"

namespace xb {

class GamePopup : public VelkornComponent {
    Q_OBJECT

public:
    explicit GamePopup(QQuickItem* root, QObject* parent = nullptr);

    virtual void Show();
    virtual void Hide();

    QPointer<QQuickItem> FadeGroup;
    QPointer<QQuickItem> ScrimGroup;
    QPointer<QObject> TitleAnimation;
    QPointer<QObject> RevealAnimation;

protected:
    // The fade-out shared by every way of closing.
    void HideBase();
};

} // namespace xb
