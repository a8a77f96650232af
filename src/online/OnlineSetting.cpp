/*
 * Reads a data folder's setting and hands its values to the statics that the online clients use.
 * Load only parses; nothing takes effect until Apply runs, and CommunityChatUrl stays empty before
 * that.
 */
#include "online/OnlineSetting.h"

#include "model/Logger.h"
#include "online/GameBackendHttp.h"
#include "online/HttpTransport.h"
#include "online/MakerServer.h"
#include "online/MpReply.h"

#include <fstream>
#include <sstream>

namespace xb {
namespace {

std::string& AppliedCommunityChatUrl() {
    static std::string url;
    return url;
}

} // namespace

std::optional<OnlineSetting> OnlineSetting::Load(const std::filesystem::path& dataFolder) {
    const std::filesystem::path path = dataFolder / FILE_NAME;
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    try {
        return MpReply::Read<OnlineSetting>(text.str());
    } catch (const MpReplyError& e) {
        Logger::LogException(e);
        return std::nullopt;
    }
}

void OnlineSetting::Apply() const {
    // An empty address or title id leaves the client's current value in place, whereas the trust
    // file and chat link are handed over even when empty, so applying a setting without a link
    // clears the earlier one.
    if (!makerUrl.empty()) MakerServer::SetBaseUrl(makerUrl);
    if (!backendUrl.empty()) GameBackendHttp::SetBaseUrl(backendUrl);
    if (!titleId.empty()) GameBackendHttp::SetTitleId(titleId);
    HttpTransport::SetTrustFile(trustFile);
    AppliedCommunityChatUrl() = communityChatUrl;
}

const std::string& OnlineSetting::CommunityChatUrl() {
    return AppliedCommunityChatUrl();
}

} // namespace xb
