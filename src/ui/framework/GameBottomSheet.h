#pragma once
// A dialog that rises from the bottom of a screen's layout: its "FadeGroup"
// fades over 0.15 s above an optional "ScrimGroup"; "TitleAnimation" restarts
// on every show.

#include "ui/framework/VelkornComponent.h"

namespace xb {

class GameBottomSheet : public VelkornComponent {
    Q_OBJECT

public:
    static constexpr int FADE_TIME_MS = 150;

    explicit GameBottomSheet(QQuickItem* root, QObject* parent = nullptr);

    virtual void Show();
    // Without animation both disappear at once.
    virtual void Hide(bool animate);

    QPointer<QQuickItem> FadeGroup;
    QPointer<QQuickItem> ScrimGroup;
    QPointer<QObject> TitleAnimation;

public slots:
    void HideAnimated() { Hide(true); }
};

} // namespace xb
