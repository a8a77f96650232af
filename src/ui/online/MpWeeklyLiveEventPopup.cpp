/*
 * Brings an event's header picture into the picture cache and shows the popup once it is there. A
 * picture already cached, or one at an address no online service may have, goes straight to
 * Varnel. Any other is fetched as a SideBySideLoads job, whose bytes come back through a promise
 * to a continuation that decodes them, writes the cache file and only then asks Varnel to show it.
 * The weekly event screen uses the same static loader for its own header.
 */
#include "ui/online/MpWeeklyLiveEventPopup.h"

#include "model/Logger.h"
#include "online/HttpTransport.h"
#include "online/MakerServer.h"
#include "online/SideBySideLoads.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/PictureDownload.h"
#include "ui/framework/TeamUiUtils.h"
#include "ui/framework/UiTasks.h"
#include "ui/framework/Varnel.h"

#include <QImage>
#include <filesystem>
#include <future>
#include <optional>

namespace xb {
namespace {

// The picture's bytes, none when the service did not give them.
std::optional<std::string> FetchEventPicture(const std::string& address) {
    HttpRequest request;
    request.url = address;
    request.maxReplyBytes = static_cast<std::size_t>(PictureDownload::MAX_BYTES);
    try {
        HttpReply reply = HttpTransport::Send(request);
        // Only a 200 counts as a picture; another status is logged and ends in the same empty
        // result as a transport error. The move is spelled out because a member of a local is not
        // moved on return by itself.
        if (reply.status == 200) return std::move(reply.body);
        Logger::LogError("The event picture " + address + " answered " + std::to_string(reply.status));
    } catch (const HttpError& e) {
        Logger::LogException(e);
    }
    return std::nullopt;
}

} // namespace

void MpWeeklyLiveEventPopup::LoadEventPicture(QObject* owner, QObject* image, const QString& url,
                                              std::function<void(bool)> done) {
    const std::string address = url.toStdString();
    const std::filesystem::path cached = Varnel::CachePathOf(address);
    std::error_code error;
    // The error_code overload does not throw: a path that cannot be checked counts as not cached,
    // and the address then decides the way.
    if (std::filesystem::exists(cached, error) || !MakerServer::IsAllowedServerAddress(address)) {
        Varnel::LoadSpriteIntoImage(owner, image, url, std::move(done));
        return;
    }
    // A std::promise cannot be copied, so the job holds it through a shared pointer, which also
    // keeps it alive after this method has returned.
    auto fetched = std::make_shared<std::promise<std::optional<std::string>>>();
    try {
        SideBySideLoads::Submit([fetched, address] { fetched->set_value(FetchEventPicture(address)); });
    } catch (const std::logic_error& e) {
        // A job that was not taken never sets the promise, so waiting on it would be pointless:
        // the caller gets its answer here instead.
        Logger::LogException(e);
        if (done) done(false);
        return;
    }
    // The screen or the image can be destroyed during the download; these pointers then turn null
    // and the continuation sees it.
    const QPointer<QObject> screen(owner);
    const QPointer<QObject> target(image);
    UiTasks::WhenReady<std::optional<std::string>>(
        owner, fetched->get_future().share(),
        [screen, target, url, cached, done](const std::shared_future<std::optional<std::string>>& bytes) {
            const auto& body = bytes.get();
            const QImage picture =
                body ? PictureDownload::Decode(QByteArray::fromStdString(*body)) : QImage();
            // The order matters: the picture is saved before the screen is checked, so one that
            // arrives after the screen has closed is still in the cache for the next opening.
            if (picture.isNull() || !TeamUiUtils::SaveTextureToFile(picture, cached) || !screen || !target) {
                // Missing bytes were already logged by the fetch, so only bytes that do not decode
                // are logged here.
                if (body && picture.isNull()) Logger::LogError("The event picture " + url.toStdString() + " is no picture");
                if (done) done(false);
                return;
            }
            Varnel::LoadSpriteIntoImage(screen, target, url, done);
        });
}

MpWeeklyLiveEventPopup::MpWeeklyLiveEventPopup(QQuickItem* root, QObject* parent) : GamePopup(root, parent) {
    BindWidget(HeaderEventImage, "HeaderEventImage", WidgetKind::Image);
    BindWidget(HeaderImageBlurry, "HeaderImageBlurry", WidgetKind::Image);
    BindWidget(EventName, "EventName", WidgetKind::Text);
    BindWidget(EventShortDescription, "EventShortDescription", WidgetKind::Text);
    BindWidget(ValidateButtonBackground, "ValidateButtonBackground");
    ConnectClick("CloseWeeklyPopupButton", [this] { Hide(); });
}

void MpWeeklyLiveEventPopup::SetEvent(QObject* owner, const MpWeeklyLiveEvent& event) {
    SetText(EventName, event.Name);
    SetText(EventShortDescription, event.ShortDescription);
    if (ValidateButtonBackground)
        ValidateButtonBackground->setProperty("color", ColorUtils::ParseColor(event.Color));
    // Show is called from the load's callback below, so without the header image this method fills
    // the texts and leaves the popup hidden.
    if (!HeaderEventImage) return;
    const QPointer<MpWeeklyLiveEventPopup> self(this);
    const QPointer<QObject> screen(owner);
    const QString url = QString::fromStdString(event.HeaderImage);
    LoadEventPicture(owner, HeaderEventImage, url, [self, screen, url](bool loaded) {
        if (!self || !screen || !loaded || !self->HeaderImageBlurry) return;
        // A hidden picture is not drawn into: the popup shows first, then
        // both pictures take the one now in the cache.
        self->Show();
        Varnel::LoadSpriteIntoImage(screen, self->HeaderEventImage, url, {});
        Varnel::LoadSpriteIntoImage(screen, self->HeaderImageBlurry, url, {});
    });
}

} // namespace xb
