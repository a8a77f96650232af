#pragma once
// The user-made content service of this build: published mods are folders of
// a catalogue folder, each with its manifest "mod.json" and its documents;
// installing copies a mod's documents into the install folder, one folder per
// (mod id, file id). Manifests and documents are outside data: a manifest
// that does not read is left out of every list and logged, only regular JSON
// files of bounded size are copied, and folder names come from checked ids.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace xb {

struct ModTag {
    std::string Name;
};

struct ModRecord {
    int Id = 0;
    // Bumped by every update of the mod's documents.
    int FileId = 0;
    std::string Name;
    std::string Description;
    std::vector<ModTag> Tags;
    std::string UserName;
    bool IsAccepted = false;
};

struct InstalledMod {
    int ModId = 0;
    int ModFileId = 0;
    std::filesystem::path InstallPath;
};

class ModsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ModsService {
public:
    static constexpr const char* MANIFEST = "mod.json";
    static constexpr std::size_t MAX_DOCUMENT_BYTES = 8 * 1024 * 1024;
    static constexpr std::size_t MAX_DOCUMENTS = 16;
    static constexpr std::size_t MAX_MANIFEST_BYTES = 64 * 1024;

    ModsService(std::filesystem::path catalogueFolder, std::filesystem::path installFolder);

    // The game's service; none until the host sets one.
    static std::shared_ptr<ModsService>& Instance();

    // Published mods carrying a tag of that name (every mod without a
    // filter), by id, at most `pageSize`.
    std::vector<ModRecord> QueryMods(const std::optional<std::string>& tagFilter, std::size_t pageSize) const;
    std::vector<InstalledMod> GetInstalledMods() const;
    // Installs the mod's current documents, replacing an older install.
    // Throws ModsError when the mod is unknown or a document is refused; an
    // install that fails leaves the previous one as it was.
    void DownloadAndUpdate(int modId);
    // False when the mod was not installed or its folder could not be removed.
    bool Uninstall(int modId);
    std::filesystem::path GetInstallFolder(int modId, int modFileId) const;

    // The first "*.json" regular file of an install folder by name, the
    // manifest aside; nothing when there is none.
    static std::optional<std::filesystem::path> FirstDocument(const std::filesystem::path& folder);
    // The whole file, refused over MAX_DOCUMENT_BYTES.
    static std::string ReadDocument(const std::filesystem::path& file);

private:
    void Install(int modId);
    std::optional<ModRecord> ReadManifest(const std::filesystem::path& folder) const;

    std::filesystem::path catalogueFolder_;
    std::filesystem::path installFolder_;
};

} // namespace xb
