#include "ui/framework/OsTaskHelper.h"

#include "model/Logger.h"

#include <QClipboard>
#include <QGuiApplication>

namespace xb {

void OsTaskHelper::ShareText(const std::string& title, const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return;
    clipboard->setText(QString::fromStdString(text));
    Logger::Log("Shared to the clipboard: " + title);
}

} // namespace xb
