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
    clipboard->setText(QString::fromStdString(text));
    from.Toast(from.GetString("share_copied", title));
}

} // namespace xb
