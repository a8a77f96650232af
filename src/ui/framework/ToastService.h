#pragma once
// Shows one toast at a time above every screen; texts asked for while one is
// visible wait in order, repeats included.

#include <QObject>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <deque>
#include <string>

namespace xb {

class Toast;

class ToastService : public QObject {
    Q_OBJECT

public:
    // Toasts are created from `toastTemplate` as children of `layer`.
    ToastService(QQuickItem* layer, QQmlComponent* toastTemplate, QObject* parent = nullptr);
    ~ToastService() override;

    // The service of the running scene; null when none.
    static ToastService* Instance();
    // Translates `text` as a key first when asked, then shows it.
    static void Toaster(const std::string& text, bool shouldTranslate);

    void Toast(const std::string& text);
    bool IsDisplayingSomething() const { return isDisplayingSomething; }
    std::size_t QueuedCount() const { return listQueuedMessages.size(); }

    QPointer<QQmlComponent> ToastTemplate;

private slots:
    void OnToastHidden(xb::Toast* sender);

private:
    void Display(const std::string& text);

    QPointer<QQuickItem> layer_;
    std::deque<std::string> listQueuedMessages;
    bool isDisplayingSomething = false;
};

} // namespace xb
