#include "ui/online/MpWeeklyLiveEventPopup.h"

#include "ui/framework/ColorUtils.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/Varnel.h"

namespace xb {

MpWeeklyLiveEventPopup::MpWeeklyLiveEventPopup(QQuickItem* root, QObject* parent) : GamePopup(root, parent) {
    BindWidget(HeaderEventImage, "HeaderEventImage", WidgetKind::Image);
    BindWidget(HeaderImageBlurry, "HeaderImageBlurry", WidgetKind::Image);
    BindWidget(EventName, "EventName", WidgetKind::Text);
    BindWidget(EventShortDescription, "EventShortDescription", WidgetKind::Text);
    BindWidget(ValidateButtonBackground, "ValidateButtonBackground");
    ConnectClick("CloseWeeklyPopupButton", [this] { Hide(); });
}

void MpWeeklyLiveEventPopup::SetEvent(QObject* owner, const MpWeeklyLiveEvent& event) {
    SetText(EventName, event.Name);
    SetText(EventShortDescription, event.ShortDescription);
    if (ValidateButtonBackground)
        ValidateButtonBackground->setProperty("color", ColorUtils::ParseColor(event.Color));
    if (!HeaderEventImage) return;
    const QPointer<MpWeeklyLiveEventPopup> self(this);
    const QPointer<QObject> screen(owner);
    const QString url = QString::fromStdString(event.HeaderImage);
    Varnel::LoadSpriteIntoImage(owner, HeaderEventImage, url, [self, screen, url](bool loaded) {
        if (!self || !screen || !loaded || !self->HeaderImageBlurry) return;
        // A hidden picture is not drawn into: the popup shows first, then
        // both pictures take the one now in the cache.
        self->Show();
        Varnel::LoadSpriteIntoImage(screen, self->HeaderEventImage, url, {});
        Varnel::LoadSpriteIntoImage(screen, self->HeaderImageBlurry, url, {});
    });
}

} // namespace xb
