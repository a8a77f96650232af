#include "ui/season/GameScoreShare.h"

#include "model/Logger.h"
#include "ui/framework/VelkornComponent.h"

#include <QClipboard>
#include <QGuiApplication>

namespace xb {

void GameScoreShare::ShareText(const VelkornComponent& from, const std::string& title, const std::string& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) {
        Logger::Log("No clipboard to share " + title);
        return;
    }
    // The desktop has no share sheet to title: the text waits on the clipboard.
    clipboard->setText(QString::fromStdString(text));
    from.ToastWithTranslation("share_copied");
}

} // namespace xb
