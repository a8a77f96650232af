#pragma once
// The popup that presents a new weekly live event: its name, its short
// description and its header picture, with the validate button in the
// event's colour. It shows only once the header picture has loaded.
//
// The event's pictures are the maker's: they come the way every online
// request does (its trusted certificates, plain http to a local maker), off
// the main thread, and are kept in the picture cache, which then shows them.

#include "online/MpWeeklyLiveEvent.h"
#include "ui/framework/GamePopup.h"

#include <QString>
#include <functional>

namespace xb {

class MpWeeklyLiveEventPopup : public GamePopup {
    Q_OBJECT

public:
    explicit MpWeeklyLiveEventPopup(QQuickItem* root, QObject* parent = nullptr);

    // `owner` is the screen the picture is loaded for.
    void SetEvent(QObject* owner, const MpWeeklyLiveEvent& event);

    // Shows the picture at `url` in `image` once it is in the picture cache,
    // fetching it first when it is not; `done` learns whether it showed. An
    // address no online service may have goes to the picture cache's own fetch.
    static void LoadEventPicture(QObject* owner, QObject* image, const QString& url, std::function<void(bool)> done);

    QPointer<QQuickItem> HeaderEventImage;
    QPointer<QQuickItem> HeaderImageBlurry;
    QPointer<QQuickItem> EventName;
    QPointer<QQuickItem> EventShortDescription;
    QPointer<QQuickItem> ValidateButtonBackground;
};

} // namespace xb
