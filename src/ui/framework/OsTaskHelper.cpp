/*
 * Hands texts and links to the desktop through Qt and reports by return value whether that worked.
 * Links pass through OpenLink, the store page included, so one check in IsOpenableLink covers them
 * before the system sees them.
 */
#include "ui/framework/OsTaskHelper.h"

#include "model/Logger.h"
#include "online/MakerServer.h"
#include "state/AppConsts.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

namespace xb {
namespace {

constexpr const char* STORE_PAGE_FORMAT = "https://play.google.com/store/apps/details?id=";

bool IsMailLink(const std::string& url) {
    const QUrl parsed(QString::fromStdString(url), QUrl::StrictMode);
    if (!parsed.isValid() || parsed.scheme() != QLatin1String("mailto")) return false;
    // One address: a name, one "@" and a domain with a dot, nothing the shell could read.
    const QString address = parsed.path();
    const auto at = address.indexOf(QLatin1Char('@'));
    return at > 0 && at == address.lastIndexOf(QLatin1Char('@')) &&
           address.indexOf(QLatin1Char('.'), at) > at + 1 && !address.endsWith(QLatin1Char('.')) &&
           MakerServer::IsSafeLink(std::string("https://") + address.mid(at + 1).toStdString());
}

} // namespace

bool OsTaskHelper::ShareText(const std::string& title, const std::string& text) {
    if (!CopyToClipboard(text)) return false;
    Logger::Log("Shared to the clipboard: " + title);
    return true;
}

bool OsTaskHelper::CopyToClipboard(const std::string& text) {
    // The clipboard needs a QGuiApplication; under a plain QCoreApplication, or with no
    // application at all, the cast gives null and the copy reports failure.
    QClipboard* clipboard =
        qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
    if (!clipboard) {
        Logger::Log("No clipboard on this system: nothing copied");
        return false;
    }
    clipboard->setText(QString::fromStdString(text));
    return true;
}

bool OsTaskHelper::IsOpenableLink(const std::string& url) {
    return MakerServer::IsSafeLink(url) || IsMailLink(url);
}

// False covers two cases: a refused link, logged as a warning, and one the system could not open.
bool OsTaskHelper::OpenLink(const std::string& url) {
    if (!IsOpenableLink(url)) {
        Logger::LogWarning("Refused to open the link " + url);
        return false;
    }
    if (!QDesktopServices::openUrl(QUrl(QString::fromStdString(url)))) {
        Logger::Log("No browser on this system for " + url);
        return false;
    }
    return true;
}

std::string OsTaskHelper::StorePageUrl() {
    return std::string(STORE_PAGE_FORMAT) + AppConsts::STORE_PACKAGE_ID;
}

bool OsTaskHelper::OpenStorePage() {
    return OpenLink(StorePageUrl());
}

bool OsTaskHelper::OpenAndroidRatingDialog() {
    return OpenStorePage();
}

} // namespace xb
