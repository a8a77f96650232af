/*
 * Picks the address API calls start from and holds the chat link. The override and the link are
 * process-wide strings behind one mutex, handed out as copies. ApiUrl asks BaseUrl anew on each
 * call, so a changed setting counts from the next address built.
 */
#include "online/MakerServer.h"

#include "model/SafeLinks.h"

#include <cstdlib>
#include <mutex>

namespace xb {
namespace {

// Not recursive: BaseUrl takes it, so a method already holding it must not call BaseUrl or ApiUrl.
std::mutex& MakerUrlMutex() {
    static std::mutex mutex;
    return mutex;
}

std::string& OverrideUrl() {
    static std::string url;
    return url;
}

std::string& ChatUrl() {
    static std::string url;
    return url;
}

// API_PATH brings its own leading slash, so a base ending in "//" loses both. Text of slashes
// alone becomes empty, which as an override means none is set.
std::string WithoutTrailingSlash(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

} // namespace

std::string MakerServer::BaseUrl() {
    {
        std::lock_guard lock(MakerUrlMutex());
        if (!OverrideUrl().empty()) return OverrideUrl();
    }
    if (const char* fromEnvironment = std::getenv("XB_MAKER_SERVER"); fromEnvironment && *fromEnvironment)
        return WithoutTrailingSlash(fromEnvironment);
    return DEFAULT_BASE_URL;
}

void MakerServer::SetBaseUrl(std::string url) {
    std::lock_guard lock(MakerUrlMutex());
    OverrideUrl() = WithoutTrailingSlash(std::move(url));
}

std::string MakerServer::ApiUrl(std::string_view path) {
    return BaseUrl() + API_PATH + std::string(path);
}

bool MakerServer::IsAllowedServerAddress(std::string_view url) {
    if (!HasOnlyVisibleCharacters(url)) return false;
    if (!HostOf(url, "https://").empty()) return true;
    const std::string_view host = HostOf(url, "http://");
    return host == "127.0.0.1" || host == "localhost";
}

bool MakerServer::IsSafeLink(std::string_view url) { return ::xb::IsSafeLink(url); }

std::string MakerServer::CommunityChatUrl() {
    std::lock_guard lock(MakerUrlMutex());
    return ChatUrl();
}

void MakerServer::SetCommunityChatUrl(std::string url) {
    std::lock_guard lock(MakerUrlMutex());
    ChatUrl() = IsSafeLink(url) ? std::move(url) : std::string();
}

} // namespace xb
