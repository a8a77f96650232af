#pragma once
// The developer page of the framework's widgets, driven the way a screen
// drives its layout: by the objectNames of its widgets.

#include "ui/framework/ConfirmPopup.h"
#include "ui/framework/GameBottomSheet.h"
#include "ui/framework/GamePopup.h"
#include "ui/framework/LinkableText.h"

#include <memory>

namespace xb {

class WidgetGallery : public VelkornComponent {
    Q_OBJECT

public:
    explicit WidgetGallery(QQuickItem* root, QObject* parent = nullptr);

    std::unique_ptr<ConfirmPopup> GalleryConfirmPopup;
    std::unique_ptr<GamePopup> GalleryPopup;
    std::unique_ptr<GameBottomSheet> GallerySheet;
    std::unique_ptr<LinkableText> LinkLabel;

public slots:
    void OnConfirmShowClick();
    void OnPopupShowClick();
    void OnPopupCloseClick();
    void OnSheetShowClick();
    void OnToastShowClick();
    void OnToastQueueClick();
    void SeePlayerDetails(const QString& playerId);

private:
    void Connect(const char* name, const char* slot);
};

} // namespace xb
