// "pictures/{name}.png" and its kin: the pictures of the content folder, the
// weekly events' headers among them, with no ticket, as the game's picture
// cache fetches them. A name is letters, digits, '-' and '_' only, so no
// request reaches outside the folder; the extension gives the content type.

#include "frame/HttpError.h"
#include "maker/Maker.h"

#include <fstream>
#include <sstream>

namespace xb::server {
namespace {

constexpr std::uintmax_t kMaxPictureBytes = 4 * 1024 * 1024;

std::filesystem::path PicturesFolder(const ServiceConfig& config) {
    return config.picturesDir.empty() ? std::filesystem::path(XB_DEFAULT_PICTURES_DIR) : config.picturesDir;
}

std::string PictureBytes(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error) ||
        std::filesystem::file_size(file, error) > kMaxPictureBytes)
        throw HttpError(404, "No such picture");
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    if (!in) throw HttpError(404, "No such picture");
    return bytes.str();
}

} // namespace

std::string PictureUrl(const RequestContext& context, const std::string& picture) {
    // A whole address is the content's own; a name is one of ours.
    if (picture.empty() || picture.find(':') != std::string::npos || picture.find('/') != std::string::npos)
        return picture;
    return context.Origin() + Maker::PICTURES_PATH + picture;
}

void AddPictureRoutes(Maker& maker) {
    const std::filesystem::path folder = PicturesFolder(maker.http.Config());
    const struct {
        const char* extension;
        const char* contentType;
    } kinds[] = {{"png", "image/png"}, {"jpg", "image/jpeg"}, {"svg", "image/svg+xml"}};
    for (const auto& kind : kinds) {
        const std::string extension = kind.extension;
        maker.http.GetText(
            "GET pictures/{name}." + extension,
            std::string(Maker::PICTURES_PATH) + "([A-Za-z0-9_-]{1,64})\\." + extension,
            [folder, extension](RequestContext& context) {
                return PictureBytes(folder / (context.pathParts.at(0) + "." + extension));
            },
            {.contentType = kind.contentType});
    }
}

} // namespace xb::server
