/*
 * Builds HTTP requests with Qt's network classes and hands the answer to a callback as an optional
 * string. Calls that name a path get their address and session header from RequestFor, while
 * DoHttpGetCall takes a complete address and sets up its own request. Both ways lead into Follow,
 * which caps the size, checks the status, logs failures and frees the reply. A refused address
 * never gets that far: the callback then receives nullopt before the calling method returns.
 */
#include "ui/shell/VelkornApiHelper.h"

#include "model/Logger.h"
#include "online/LiveOpsManager.h"
#include "online/MakerServer.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <nlohmann/json.hpp>

namespace xb {
namespace {

// One manager serves the whole process and is created on first use. The application object is its
// parent and deletes it, so the first call must come after QCoreApplication exists.
QNetworkAccessManager& Network() {
    static QNetworkAccessManager* manager = new QNetworkAccessManager(QCoreApplication::instance());
    return *manager;
}

std::optional<QNetworkRequest> RequestFor(const std::string& path, const QUrlQuery& query,
                                          const std::string& sessionId) {
    const std::string address = MakerServer::ApiUrl(path);
    if (!MakerServer::IsAllowedServerAddress(address)) {
        Logger::LogWarning("Refused a request to " + address);
        return std::nullopt;
    }
    QUrl url(QString::fromStdString(address));
    // An empty query is not set, which leaves the address exactly as ApiUrl built it.
    if (!query.isEmpty()) url.setQuery(query);
    QNetworkRequest request(url);
    request.setRawHeader("sessionId", QByteArray::fromStdString(sessionId));
    request.setTransferTimeout(MakerServer::TIMEOUT_MS);
    // A redirect may not leave https, and none is followed off the server's scheme.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    return request;
}

// Reads the reply once it is done, cutting it off as soon as it grows past the cap.
void Follow(QNetworkReply* reply, QObject* context, VelkornApiHelper::Done done,
            std::size_t maxBytes = MakerServer::MAX_REPLY_BYTES) {
    const QPointer<QObject> guard(context);
    // Taken before any redirect and without the query, so values such as a gamer tag stay out of
    // the log line below.
    const QString address = reply->url().toString(QUrl::RemoveQuery);
    // Early check on the length the server declares, before the body has been transferred. Exactly
    // maxBytes still passes: with a cap of 1000, 1000 goes on and 1001 is aborted.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, maxBytes] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > static_cast<qint64>(maxBytes)) reply->abort();
    });
    // Covers replies that declare no length or more data than declared. abort() makes the reply
    // emit finished with an error, so the handler below still runs and reports the failure.
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maxBytes](qint64 received, qint64) {
        if (received > static_cast<qint64>(maxBytes)) reply->abort();
    });
    // The reply, not the caller's object, is the context of this connection. A reply is therefore
    // logged and freed even when the caller has gone; only the callback is skipped.
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, guard, address, maxBytes, done = std::move(done)] {
        // Deletion is deferred to the event loop because the reply is still emitting its signal
        // here and is read further down.
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        std::optional<std::string> body;
        // Without an HTTP status the attribute converts to 0 and counts as a failure. The range
        // check also turns away a final 3xx answer, which Qt need not report as an error.
        if (reply->error() == QNetworkReply::NoError && status >= 200 && status < 300) {
            const QByteArray data = reply->readAll();
            if (data.size() <= static_cast<qsizetype>(maxBytes))
                body = data.toStdString();
        }
        if (!body)
            Logger::LogWarning("The maker's server failed at " + address.toStdString() + ": " +
                               reply->errorString().toStdString());
        if (guard) done(std::move(body));
    });
}

} // namespace

void VelkornApiHelper::GetGetRequest(const std::string& path, const QUrlQuery& query, const std::string& sessionId,
                                     QObject* context, Done done) {
    const auto request = RequestFor(path, query, sessionId);
    if (!request) {
        // On refusal the callback runs inside this call, without a look at context, so the
        // caller's state must be ready before it asks.
        done(std::nullopt);
        return;
    }
    Follow(Network().get(*request), context, std::move(done));
}

void VelkornApiHelper::DoHttpGetCall(const std::string& address, std::size_t maxBytes, QObject* context, Done done) {
    if (!MakerServer::IsAllowedServerAddress(address)) {
        Logger::LogWarning("Refused a request to " + address);
        done(std::nullopt);
        return;
    }
    // The address is already complete, so RequestFor is bypassed; timeout and redirect policy must
    // be repeated here to match it.
    QNetworkRequest request(QUrl(QString::fromStdString(address)));
    request.setTransferTimeout(MakerServer::TIMEOUT_MS);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    Follow(Network().get(request), context, std::move(done), maxBytes);
}

void VelkornApiHelper::PostFormRequest(const std::string& path, const QUrlQuery& fields,
                                       const std::string& sessionId, QObject* context, Done done) {
    // The query stays empty: the fields go into the body only.
    auto request = RequestFor(path, {}, sessionId);
    if (!request) {
        done(std::nullopt);
        return;
    }
    request->setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    // toString keeps the percent-encoding the items already have and does not encode a plus sign,
    // so callers should add values through AddQueryItem.
    Follow(Network().post(*request, fields.toString(QUrl::FullyEncoded).toUtf8()), context, std::move(done));
}

void VelkornApiHelper::RegisterToNewsletter(const std::string& sessionId, const std::string& email,
                                            const std::string& gamerTag, const std::string& coachName,
                                            QObject* context, std::function<void(bool)> done) {
    QUrlQuery fields;
    AddQueryItem(fields, QStringLiteral("email"), email);
    AddQueryItem(fields, QStringLiteral("gamerTag"), gamerTag);
    AddQueryItem(fields, QStringLiteral("coachName"), coachName);
    PostFormRequest("newsletter", fields, sessionId, context, [done = std::move(done)](std::optional<std::string> body) {
        bool success = false;
        if (body) {
            // With exceptions switched off, malformed JSON yields a discarded value, which is no
            // object and so ends as false.
            const auto reply = nlohmann::json::parse(*body, nullptr, false);
            const auto flag = reply.is_object() ? reply.find("success") : reply.end();
            // The type is tested first because get<bool> throws on another type. A reply of
            // {"success": "true"} holds a string and counts as failure.
            success = flag != reply.end() && flag->is_boolean() && flag->get<bool>();
        }
        done(success);
    });
}

void VelkornApiHelper::InstallLiveOpsFetcher() {
    LiveOpsManager::GetInstance().fetcher = [](const std::string& gamerTag, auto done) {
        QUrlQuery query;
        AddQueryItem(query, QStringLiteral("gamerTag"), gamerTag);
        // The application object is the context, so the answer does not depend on a screen staying
        // open.
        GetGetRequest("live/content", query, "", QCoreApplication::instance(), std::move(done));
    };
}

// For example "A+B&C" becomes "A%2BB%26C". The encoded text is pure ASCII, so fromLatin1 loses
// nothing.
void VelkornApiHelper::AddQueryItem(QUrlQuery& query, const QString& key, const std::string& value) {
    // Encoded here: QUrlQuery would leave "+" as it is, which servers read as a blank.
    query.addQueryItem(key, QString::fromLatin1(QUrl::toPercentEncoding(QString::fromStdString(value))));
}

} // namespace xb
