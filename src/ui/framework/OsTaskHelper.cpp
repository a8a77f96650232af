#include "ui/framework/OsTaskHelper.h"

#include "model/Logger.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QUrl>
#include <QGuiApplication>

namespace xb {

void OsTaskHelper::ShareText(const std::string& title, const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return;
    clipboard->setText(QString::fromStdString(text));
    Logger::Log("Shared to the clipboard: " + title);
}

void OsTaskHelper::OpenLink(const std::string& url) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

void OsTaskHelper::OpenStorePage() {
    OpenLink(STORE_PAGE_URL);
}

} // namespace xb
