#include "ui/framework/WidgetGallery.h"

#include "ui/framework/FxManager.h"

namespace xb {

WidgetGallery::WidgetGallery(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    auto item = [this](const char* name) { return qobject_cast<QQuickItem*>(FindObject(name)); };
    GalleryConfirmPopup = std::make_unique<ConfirmPopup>(item("GalleryConfirmPopup"));
    GalleryPopup = std::make_unique<GamePopup>(item("GalleryPopup"));
    GallerySheet = std::make_unique<GameBottomSheet>(item("GallerySheet"));
    LinkLabel = std::make_unique<LinkableText>(item("LinkLabel"));
    LinkLabel->ParentScreen = this;
    Connect("ConfirmShowButton", SLOT(OnConfirmShowClick()));
    Connect("PopupShowButton", SLOT(OnPopupShowClick()));
    Connect("PopupCloseButton", SLOT(OnPopupCloseClick()));
    Connect("SheetShowButton", SLOT(OnSheetShowClick()));
    Connect("ToastShowButton", SLOT(OnToastShowClick()));
    Connect("ToastQueueButton", SLOT(OnToastQueueClick()));
}

void WidgetGallery::Connect(const char* name, const char* slot) {
    if (QObject* button = FindObject(name)) connect(button, SIGNAL(clicked()), this, slot);
}

void WidgetGallery::OnConfirmShowClick() {
    GalleryConfirmPopup->ShowForAnswer().then(this, [this](bool confirmed) {
        ToastWithTranslation(confirmed ? "gallery_confirmed" : "gallery_declined");
    });
}

void WidgetGallery::OnPopupShowClick() {
    GalleryPopup->Show();
}

void WidgetGallery::OnPopupCloseClick() {
    FxManager::Play(FxManager::MENU_CLICK);
    GalleryPopup->Hide();
}

void WidgetGallery::OnSheetShowClick() {
    GallerySheet->Show();
}

void WidgetGallery::OnToastShowClick() {
    ToastWithTranslation("gallery_toast_single");
}

void WidgetGallery::OnToastQueueClick() {
    for (const std::string& text : GetStringArray("gallery_toast_queue"))
        Toast(text);
}

void WidgetGallery::SeePlayerDetails(const QString& playerId) {
    Toast(GetString("gallery_player_link_toast", playerId.toStdString()));
}

} // namespace xb
