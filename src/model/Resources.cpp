/*
 * Finds and reads data files below one process-wide root. SetRoot must run before Resolve or
 * ReadText, as Root throws while the path is empty. ReadText goes through Resolve, which checks
 * the path's form before it touches the disk.
 */
#include "model/Resources.h"

#include <fstream>
#include <mutex>
#include <sstream>
#include <stdexcept>

namespace xb {
namespace {

std::mutex rootMutex;
std::filesystem::path root;

// Resource paths come from data files and mods too: keep them inside the root.
std::filesystem::path CheckedRelative(std::string_view path) {
    const std::filesystem::path relative{std::string(path)};
    // Joining an absolute path to the root would replace the root, so rooted forms are refused
    // before Resolve joins them.
    if (path.empty() || relative.is_absolute() || relative.has_root_name() || relative.has_root_directory())
        throw std::invalid_argument("resource path must be relative: \"" + std::string(path) + "\"");
    for (const auto& part : relative)
        if (part == "..")
            throw std::invalid_argument("resource path leaves the assets: \"" + std::string(path) + "\"");
    return relative;
}

bool IsFile(const std::filesystem::path& path) {
    // With an error code the query does not throw; an unreadable path counts as no file.
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

} // namespace

void Resources::SetRoot(std::filesystem::path newRoot) {
    std::lock_guard lock(rootMutex);
    root = std::move(newRoot);
}

std::filesystem::path Resources::Root() {
    std::lock_guard lock(rootMutex);
    if (root.empty()) throw std::runtime_error("the assets folder is not set");
    // Returns a copy made under the lock, so a later SetRoot cannot change it in the caller's
    // hands.
    return root;
}

std::filesystem::path Resources::Resolve(std::string_view path) {
    const std::filesystem::path relative = CheckedRelative(path);
    const std::filesystem::path base = Root() / relative;
    if (relative.has_extension() && IsFile(base)) return base;
    for (const char* extension : {".json", ".txt"}) {
        std::filesystem::path candidate = base;
        // Appends to the name instead of replacing an extension: "a.b" becomes "a.b.json".
        candidate += extension;
        if (IsFile(candidate)) return candidate;
    }
    throw std::runtime_error("missing resource \"" + std::string(path) + "\" in " + Root().string());
}

std::string Resources::ReadText(std::string_view path) {
    const std::filesystem::path file = Resolve(path);
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file passes, since only the input stream is tested.
    if (!in) throw std::runtime_error("cannot read resource " + file.string());
    std::string result = std::move(text).str();
    if (result.starts_with("\xEF\xBB\xBF")) result.erase(0, 3);
    return result;
}

} // namespace xb
