/*
 * Queues short messages and shows them one after another on the scene's toast layer. The static
 * Toaster translates if asked and passes the text to the current service, which displays it or
 * queues it. When a toast reports that it is hidden, the next queued text is displayed, so the
 * hidden signal is what keeps the queue moving.
 */
#include "ui/framework/ToastService.h"

#include "model/Logger.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/Toast.h"
#include "ui/framework/TranslationService.h"

#include <QQmlContext>

namespace xb {
namespace {

ToastService* current = nullptr;

} // namespace

ToastService::ToastService(QQuickItem* layer, QQmlComponent* toastTemplate, QObject* parent)
    : QObject(parent), ToastTemplate(toastTemplate), layer_(layer) {
    // One service per scene: the newest scene's layer shows the toasts.
    current = this;
}

ToastService::~ToastService() {
    // A newer service may already have taken over; destroying the older one must not unregister
    // it.
    if (current == this) current = nullptr;
}

ToastService* ToastService::Instance() {
    return current;
}

void ToastService::Toaster(const std::string& text, bool shouldTranslate) {
    std::string shown = text;
    if (shouldTranslate) {
        const auto translations = TranslationService::Instance();
        shown = translations ? translations->GetString(text) : std::string();
    }
    if (ToastService* service = Instance()) {
        service->Toast(shown);
    } else {
        // Without a scene the text is only logged; it is not kept for a later one.
        Logger::LogWarning("No toast layer for: " + shown);
    }
}

void ToastService::Toast(const std::string& text) {
    if (isDisplayingSomething) {
        listQueuedMessages.push_back(text);
        return;
    }
    Display(text);
}

void ToastService::Display(const std::string& text) {
    if (!layer_ || !ToastTemplate) return;
    QQuickItem* item = ObjectTreeUtils::CreateItem(*ToastTemplate, qmlContext(layer_), [this](QQuickItem* created) {
        // The parent item makes the toast visible on the layer; the QObject parent makes the layer
        // own it.
        created->setParentItem(layer_);
        created->setParent(layer_);
    });
    if (!item) {
        Logger::LogError("The toast template did not create an item: " +
                         ToastTemplate->errorString().toStdString());
        return;
    }
    // Set only once an item exists, because OnToastHidden is what clears it. Set before the
    // returns above, a failed creation would leave later texts queued with nothing to release
    // them.
    isDisplayingSomething = true;
    // The xb:: is needed, since plain Toast names the method inside this class. The item is both
    // root and owner of the toast object.
    auto* toast = new xb::Toast(item, item);
    connect(toast, &Toast::ToastHiddenEvent, this, &ToastService::OnToastHidden);
    toast->SetText(text);
}

void ToastService::OnToastHidden(xb::Toast*) {
    isDisplayingSomething = false;
    if (listQueuedMessages.empty()) return;
    // Copied, because pop_front destroys the element.
    const std::string next = listQueuedMessages.front();
    listQueuedMessages.pop_front();
    Display(next);
}

} // namespace xb
