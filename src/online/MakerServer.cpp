#include "online/MakerServer.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>

namespace xb {
namespace {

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

std::string WithoutTrailingSlash(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    return url;
}

bool HasOnlyVisibleCharacters(std::string_view url) {
    return std::all_of(url.begin(), url.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte > 0x20 && byte != 0x7F;
    });
}

// The host of "scheme://host[:port][/...]", empty when there is none.
std::string_view HostOf(std::string_view url, std::string_view scheme) {
    if (url.substr(0, scheme.size()) != scheme) return {};
    std::string_view rest = url.substr(scheme.size());
    rest = rest.substr(0, rest.find_first_of("/?#"));
    // Credentials in an address hide where it really goes.
    if (rest.find('@') != std::string_view::npos) return {};
    return rest.substr(0, rest.find(':'));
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

bool MakerServer::IsSafeLink(std::string_view url) {
    return HasOnlyVisibleCharacters(url) && !HostOf(url, "https://").empty();
}

std::string MakerServer::CommunityChatUrl() {
    std::lock_guard lock(MakerUrlMutex());
    return ChatUrl();
}

void MakerServer::SetCommunityChatUrl(std::string url) {
    std::lock_guard lock(MakerUrlMutex());
    ChatUrl() = IsSafeLink(url) ? std::move(url) : std::string();
}

} // namespace xb
