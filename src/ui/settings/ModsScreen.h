#pragma once
// "More/Mods": the published mods, optionally of one kind, each downloaded
// with a tap; an installed mod opens its details to update it, remove it or
// hand it back to the screen that opened the list.

#include "mods/ModsService.h"
#include "ui/framework/AbstractScreen.h"

#include <optional>
#include <string>
#include <vector>

class QQmlComponent;

namespace xb {

class GamePopup;

class ModsScreen : public AbstractScreen {
    Q_OBJECT

public:
    static constexpr std::size_t PAGE_SIZE = 50;
    static constexpr int HIDE_LOADING_DELAY_MS = 100;

    explicit ModsScreen(QQuickItem* root);

    void OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool fromBack) override;
    std::string GetScreenNameForAnalytics() const override { return "SCREEN_MODS"; }

    // The tag a picker kind filters on.
    static std::string TagFilterOf(ModPickerArgs::ModType type);

    void LoadLocalAndOnlineMods();
    void OnInstalledModsLoaded(std::vector<InstalledMod> list);
    void LoadModsFromApi();
    void OnModsLoaded(std::vector<ModRecord> page);
    void OnModsLoadingError(const std::string& error);
    void UpdateListOnlineModsUi();
    void AddModCell(const ModRecord& mod);
    void OnModCellClick(const ModRecord& mod, bool isInstalled);
    void StartModDownload(const ModRecord& mod);
    void OnModInstalled();
    void OnModInstallError(const std::string& error);
    void OnUpdateModClick();
    void OnEnableModClick();
    void OnDeleteSelectedModClick();
    void StartLoading(const std::string& message);
    void HideLoading();

    QPointer<QQuickItem> Content;
    QPointer<QQuickItem> ModDetailsTitle;
    QPointer<QQuickItem> ModDetailsDescription;
    QPointer<QQuickItem> ModDetailsImportLabel;
    QPointer<QQuickItem> LoadingLayout;
    QPointer<QQuickItem> LoadingText;
    QPointer<QQuickItem> EmptyLabel;
    GamePopup* ModDetailsDialog = nullptr;
    QQmlComponent* ModCellTemplate = nullptr;

private:
    std::vector<ModRecord> listOnlineMods;
    std::optional<ModRecord> selectedMod;
    std::vector<InstalledMod> listInstalledMods;
    std::optional<std::string> tagsFilter;
};

} // namespace xb
