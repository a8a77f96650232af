#pragma once
// The developer page of the framework's widgets, driven the way a screen
// drives its layout: by the objectNames of its widgets.

#include "ui/framework/AbstractScreen.h"
#include "ui/framework/ConfirmPopup.h"
#include "ui/framework/GameBottomSheet.h"
#include "ui/framework/GamePopup.h"
#include "ui/framework/GenericStringPickerPopup.h"
#include "ui/framework/ITeamLogoPickerListener.h"
#include "ui/framework/LinkableText.h"
#include "ui/framework/NpcAvatarPicker.h"
#include "ui/framework/TeamLogoPicker.h"

namespace xb {

class WidgetGallery : public AbstractScreen, public ITeamLogoPickerListener {
    Q_OBJECT

public:
    explicit WidgetGallery(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs>, bool) override {}
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_WIDGET_GALLERY"; }

    // Each belongs to its layout object.
    QPointer<ConfirmPopup> GalleryConfirmPopup;
    QPointer<GamePopup> GalleryPopup;
    QPointer<GameBottomSheet> GallerySheet;
    QPointer<LinkableText> LinkLabel;
    QPointer<GenericStringPickerPopup> GalleryStringPicker;
    QPointer<NpcAvatarPicker> GalleryPortraitPicker;
    QPointer<TeamLogoPicker> GalleryLogoPicker;

    void onLogoClick(const std::string& logo) override;

public slots:
    void OnConfirmShowClick();
    void OnPopupShowClick();
    void OnPopupCloseClick();
    void OnSheetShowClick();
    void OnToastShowClick();
    void OnToastQueueClick();
    void SeePlayerDetails(const QString& playerId);
    void OnStringPickerClick();
    void OnPortraitPickerClick();

private:
    // The shared views, shown with a catalogue team and packaged portraits.
    void ShowViews();
};

} // namespace xb
