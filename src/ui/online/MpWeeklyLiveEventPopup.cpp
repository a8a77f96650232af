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
    Varnel::LoadSpriteIntoImage(owner, HeaderEventImage, QString::fromStdString(event.HeaderImage),
                                [self](bool loaded) {
                                    if (!self || !loaded || !self->HeaderImageBlurry) return;
                                    self->HeaderImageBlurry->setProperty(
                                        "source", self->HeaderEventImage->property("source"));
                                    self->Show();
                                });
}

} // namespace xb
