/*
 * Lists, installs and removes mods that are kept as plain folders on disk. A catalogue folder is
 * recognised by its manifest, an installed one by its name alone, and no index is kept: each call
 * scans the folders again. Installing looks up the manifest, collects the documents, copies them
 * into a staging folder and only then swaps that folder in for the old install. Helpers report bad
 * input by throwing ModsError; ReadManifest turns that into a logged warning so that one bad mod
 * does not spoil a listing.
 */
#include "mods/ModsService.h"

#include "model/BoundedFile.h"
#include "model/Logger.h"
#include "mods/OutsideInput.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>

namespace xb {
namespace fs = std::filesystem;
namespace {

constexpr std::size_t MAX_MOD_NAME = 60;
constexpr std::size_t MAX_DESCRIPTION = 600;
constexpr std::size_t MAX_TAGS = 8;
constexpr std::size_t MAX_TAG_NAME = 30;
constexpr std::size_t MAX_USER_NAME = 30;

// symlink_status looks at the link itself, so a symbolic link to a folder does not count as one. A
// path that cannot be examined gives false instead of throwing.
bool IsRealFolder(const fs::path& path) {
    std::error_code error;
    return fs::is_directory(fs::symlink_status(path, error));
}

bool IsRealFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(fs::symlink_status(path, error));
}

// Rethrows read failures as ModsError so that callers have a single error type to handle.
std::string ReadBounded(const fs::path& file, std::size_t maxBytes) {
    try {
        return BoundedFile::Read(file, maxBytes);
    } catch (const std::runtime_error& e) {
        throw ModsError(e.what());
    }
}

// A missing or null field reads as an empty text, while a value of another type throws. Callers
// that require the field must test for empty themselves.
std::string Text(const nlohmann::json& json, const char* field, std::size_t maxChars) {
    const auto it = json.find(field);
    if (it == json.end() || it->is_null()) return {};
    if (!it->is_string()) throw ModsError(std::string(field) + " is not a text");
    return OutsideInput::Clean(it->get<std::string>(), maxChars);
}

int Id(const nlohmann::json& json, const char* field, int minimum) {
    const auto it = json.find(field);
    if (it == json.end() || !it->is_number_integer())
        throw ModsError(std::string(field) + " is not a whole number");
    // The value is range checked as a long long before the cast; the upper bound of 999999999 fits
    // a 32-bit int.
    const auto value = it->get<long long>();
    if (value < minimum || value > 999999999) throw ModsError(std::string(field) + " is out of range");
    return static_cast<int>(value);
}

// "<mod id>_<file id>", digits only.
std::optional<std::pair<int, int>> ParseInstallName(const std::string& name) {
    const auto underscore = name.find('_');
    if (underscore == std::string::npos || underscore == 0 || underscore + 1 == name.size())
        return std::nullopt;
    int modId = 0;
    int fileId = 0;
    const char* begin = name.data();
    const char* end = begin + name.size();
    // Each number must be consumed up to its boundary: "12_7" gives 12 and 7, while "12a_7" stops
    // at the letter and "1_2_3" at the second underscore, so both are refused.
    const auto first = std::from_chars(begin, begin + underscore, modId);
    const auto second = std::from_chars(begin + underscore + 1, end, fileId);
    if (first.ec != std::errc() || first.ptr != begin + underscore || second.ec != std::errc() ||
        second.ptr != end)
        return std::nullopt;
    return std::make_pair(modId, fileId);
}

// The manifest sits beside the documents with the same extension and has to be excluded by name.
// The extension test is case-sensitive, so "names.JSON" is passed over.
bool IsDocumentName(const fs::path& file) {
    const std::string name = file.filename().string();
    return name != ModsService::MANIFEST && file.extension() == ".json" && OutsideInput::IsSafeFileName(name);
}

} // namespace

ModsService::ModsService(fs::path catalogueFolder, fs::path installFolder)
    : catalogueFolder_(std::move(catalogueFolder)), installFolder_(std::move(installFolder)) {}

// Returns a reference to the static pointer itself, so the host sets the service by assigning to
// the result.
std::shared_ptr<ModsService>& ModsService::Instance() {
    static std::shared_ptr<ModsService> service;
    return service;
}

// Any fault, from an unreadable file to a single bad tag, discards the whole record; callers see
// nullopt and the reason goes to the log.
std::optional<ModRecord> ModsService::ReadManifest(const fs::path& folder) const {
    try {
        const auto json = nlohmann::json::parse(ReadBounded(folder / MANIFEST, MAX_MANIFEST_BYTES));
        if (!json.is_object()) throw ModsError("The manifest is not an object");
        ModRecord mod;
        mod.Id = Id(json, "Id", 1);
        mod.FileId = Id(json, "FileId", 0);
        mod.Name = Text(json, "Name", MAX_MOD_NAME);
        if (mod.Name.empty()) throw ModsError("The mod has no name");
        mod.Description = Text(json, "Description", MAX_DESCRIPTION);
        mod.UserName = Text(json, "UserName", MAX_USER_NAME);
        // A missing status or any text other than "accepted" leaves the mod unaccepted without
        // rejecting the manifest.
        mod.IsAccepted = Text(json, "Status", 20) == "accepted";
        // Tags may be absent, but once the key is present it must be an array; even null is
        // refused.
        if (const auto tags = json.find("Tags"); tags != json.end()) {
            if (!tags->is_array() || tags->size() > MAX_TAGS) throw ModsError("Tags is not a short list");
            for (const auto& tag : *tags) {
                if (!tag.is_object()) throw ModsError("A tag is not an object");
                mod.Tags.push_back({Text(tag, "Name", MAX_TAG_NAME)});
            }
        }
        return mod;
    } catch (const std::exception& e) {
        Logger::LogWarning("Mod " + folder.filename().string() + " left out: " + e.what());
        return std::nullopt;
    }
}

std::vector<ModRecord> ModsService::QueryMods(const std::optional<std::string>& tagFilter,
                                              std::size_t pageSize) const {
    std::vector<ModRecord> mods;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(catalogueFolder_, error)) {
        if (!IsRealFolder(entry.path())) continue;
        auto mod = ReadManifest(entry.path());
        if (!mod) continue;
        if (tagFilter && std::none_of(mod->Tags.begin(), mod->Tags.end(),
                                      [&](const ModTag& tag) { return tag.Name == *tagFilter; }))
            continue;
        mods.push_back(std::move(*mod));
    }
    // A catalogue that cannot be opened makes the loop run zero times, so the error has to be
    // tested here to tell it from an empty catalogue.
    if (error) throw ModsError("The mods cannot be listed: " + error.message());
    std::sort(mods.begin(), mods.end(), [](const ModRecord& a, const ModRecord& b) { return a.Id < b.Id; });
    // Cut only after sorting, because directory order is unspecified: ids 9, 3 and 5 with a page
    // size of 2 give 3 and 5.
    if (mods.size() > pageSize) mods.resize(pageSize);
    return mods;
}

// The error code is not looked at, so an install folder that does not exist yet simply means that
// nothing is installed.
std::vector<InstalledMod> ModsService::GetInstalledMods() const {
    std::vector<InstalledMod> installed;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(installFolder_, error)) {
        const auto ids = ParseInstallName(entry.path().filename().string());
        if (ids && IsRealFolder(entry.path())) installed.push_back({ids->first, ids->second, entry.path()});
    }
    std::sort(installed.begin(), installed.end(),
              [](const InstalledMod& a, const InstalledMod& b) { return a.ModId < b.ModId; });
    return installed;
}

// Install uses file system calls that throw their own exception type; this wrapper turns them into
// ModsError.
void ModsService::DownloadAndUpdate(int modId) {
    try {
        Install(modId);
    } catch (const fs::filesystem_error& e) {
        throw ModsError(std::string("The mod could not be installed: ") + e.what());
    }
}

void ModsService::Install(int modId) {
    std::optional<ModRecord> mod;
    fs::path source;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(catalogueFolder_, error)) {
        if (!IsRealFolder(entry.path())) continue;
        mod = ReadManifest(entry.path());
        if (mod && mod->Id == modId) {
            source = entry.path();
            break;
        }
        // Without the reset, the last manifest that did not match would still be in mod after the
        // loop and pass for the wanted one.
        mod.reset();
    }
    if (!mod) throw ModsError("Mod " + std::to_string(modId) + " is not published");

    std::vector<fs::path> documents;
    for (const auto& entry : fs::directory_iterator(source, error))
        if (IsDocumentName(entry.path())) documents.push_back(entry.path());
    if (documents.empty()) throw ModsError(mod->Name + " has no document");
    if (documents.size() > MAX_DOCUMENTS) throw ModsError(mod->Name + " has too many documents");

    fs::create_directories(installFolder_);
    const fs::path staging = installFolder_ / (".staging_" + std::to_string(modId));
    // Clears what an interrupted earlier install may have left behind, so that old documents do
    // not mix with the new ones.
    fs::remove_all(staging);
    fs::create_directory(staging);
    try {
        for (const auto& document : documents) {
            const std::string text = ReadBounded(document, MAX_DOCUMENT_BYTES);
            std::ofstream out(staging / document.filename(), std::ios::binary);
            out << text;
            // Flushing here brings out a failed write, such as on a full disk, while the old
            // install is still in place.
            if (!out.flush()) throw ModsError("Cannot write " + document.filename().string());
        }
    } catch (...) {
        // The error code overload keeps a failed clean-up from replacing the exception that is
        // being passed on.
        fs::remove_all(staging, error);
        throw;
    }
    // The new documents are complete before the old install goes.
    Uninstall(modId);
    // Staging lies inside the install folder, so the finished folder is renamed under the same
    // parent and nothing is copied again.
    fs::rename(staging, GetInstallFolder(modId, mod->FileId));
}

// One mod can have several folders, one for each file id, so the loop goes on after a removal. The
// first folder that fails ends it with false, even if others were already removed.
bool ModsService::Uninstall(int modId) {
    bool removed = false;
    for (const auto& mod : GetInstalledMods()) {
        if (mod.ModId != modId) continue;
        std::error_code error;
        fs::remove_all(mod.InstallPath, error);
        if (error) {
            Logger::LogWarning("Mod " + std::to_string(modId) + " not removed: " + error.message());
            return false;
        }
        removed = true;
    }
    return removed;
}

fs::path ModsService::GetInstallFolder(int modId, int modFileId) const {
    return installFolder_ / (std::to_string(modId) + "_" + std::to_string(modFileId));
}

std::optional<fs::path> ModsService::FirstDocument(const fs::path& folder) {
    std::vector<fs::path> documents;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (IsDocumentName(entry.path()) && IsRealFile(entry.path())) documents.push_back(entry.path());
    if (documents.empty()) return std::nullopt;
    // Takes the smallest path so that the choice does not depend on directory order.
    return *std::min_element(documents.begin(), documents.end());
}

std::string ModsService::ReadDocument(const fs::path& file) {
    return ReadBounded(file, MAX_DOCUMENT_BYTES);
}

} // namespace xb
