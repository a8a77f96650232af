#pragma once
// The popup that presents a new weekly live event: its name, its short
// description and its header picture, with the validate button in the
// event's colour. It shows only once the header picture has loaded.

#include "online/MpWeeklyLiveEvent.h"
#include "ui/framework/GamePopup.h"

namespace xb {

class MpWeeklyLiveEventPopup : public GamePopup {
    Q_OBJECT

public:
    explicit MpWeeklyLiveEventPopup(QQuickItem* root, QObject* parent = nullptr);

    // `owner` is the screen the picture is loaded for.
    void SetEvent(QObject* owner, const MpWeeklyLiveEvent& event);

    QPointer<QQuickItem> HeaderEventImage;
    QPointer<QQuickItem> HeaderImageBlurry;
    QPointer<QQuickItem> EventName;
    QPointer<QQuickItem> EventShortDescription;
    QPointer<QQuickItem> ValidateButtonBackground;
};

} // namespace xb
