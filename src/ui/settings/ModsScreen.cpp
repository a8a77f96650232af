/*
 * Loads the installed mods, then a page of published ones, and builds a cell for each accepted
 * mod. A tap on a cell downloads the mod or, if it is installed, opens the details popup, whose
 * buttons work on selectedMod. Service calls run directly inside the handlers, and their results
 * go on to the next On... method. Installing or deleting a mod reloads both lists, which is how
 * the installed marks are brought up to date. Paths that show the loading layer end in
 * HideLoading.
 */
#include "ui/settings/ModsScreen.h"

#include "model/Logger.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/GamePopup.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/ScreenManager.h"
#include "ui/framework/UiTasks.h"
#include "ui/settings/ModCell.h"
#include "ui/settings/ModsUi.h"

#include <QQmlComponent>
#include <algorithm>

namespace xb {

ModsScreen::ModsScreen(QQuickItem* root) : AbstractScreen(root) {
    BindWidget(Content, "Content");
    BindWidget(ModDetailsTitle, "ModDetailsTitle", WidgetKind::Text);
    BindWidget(ModDetailsDescription, "ModDetailsDescription", WidgetKind::Text);
    BindWidget(ModDetailsImportLabel, "ModDetailsImportLabel", WidgetKind::Text);
    BindWidget(LoadingLayout, "LoadingLayout");
    BindWidget(LoadingText, "LoadingText", WidgetKind::Text);
    BindWidget(EmptyLabel, "EmptyLabel", WidgetKind::Text);
    if (auto* dialog = qobject_cast<QQuickItem*>(FindObject("ModDetailsDialog")))
        ModDetailsDialog = new GamePopup(dialog, dialog);
    if (root) ModCellTemplate = root->property("modCell").value<QQmlComponent*>();
    ConnectClick("UpdateModButton", [this] { OnUpdateModClick(); });
    ConnectClick("EnableModButton", [this] { OnEnableModClick(); });
    ConnectClick("DeleteModButton", [this] { OnDeleteSelectedModClick(); });
    ConnectClick("CloseModDetailsButton", [this] {
        if (ModDetailsDialog) ModDetailsDialog->Hide();
    });
}

// Kinds other than Name and Draft fall to the default and list full rosters.
std::string ModsScreen::TagFilterOf(ModPickerArgs::ModType type) {
    switch (type) {
    case ModPickerArgs::ModType::Name:
        return "Names";
    case ModPickerArgs::ModType::Draft:
        return "Draft class";
    default:
        return "Full rosters";
    }
}

void ModsScreen::OnNavigateTo(std::shared_ptr<INavigationArgs> args, bool) {
    // Without picker arguments the filter keeps its value; it starts empty, which queries with no
    // tag.
    if (const auto picker = std::dynamic_pointer_cast<ModPickerArgs>(args))
        tagsFilter = TagFilterOf(picker->Type);
    LoadLocalAndOnlineMods();
}

void ModsScreen::LoadLocalAndOnlineMods() {
    try {
        // The installed list must be stored before the online one loads, because AddModCell
        // compares the two to set the installed mark.
        OnInstalledModsLoaded(ModsUi::Service()->GetInstalledMods());
    } catch (const std::exception& e) {
        Logger::LogException(e);
        OnModsLoadingError(e.what());
    }
}

void ModsScreen::OnInstalledModsLoaded(std::vector<InstalledMod> list) {
    listInstalledMods = std::move(list);
    LoadModsFromApi();
}

void ModsScreen::LoadModsFromApi() {
    StartLoading(GetString("settings_mods_loading"));
    // A ModsError shows the error toast, while other standard exceptions are logged and just take
    // the loading layer away.
    try {
        OnModsLoaded(ModsUi::Service()->QueryMods(tagsFilter, PAGE_SIZE));
    } catch (const ModsError& e) {
        OnModsLoadingError(e.what());
    } catch (const std::exception& e) {
        Logger::LogException(e);
        HideLoading();
    }
}

void ModsScreen::OnModsLoaded(std::vector<ModRecord> page) {
    // Mods that are not accepted are dropped after the query, so a page can show fewer than
    // PAGE_SIZE cells: 50 records with 3 unaccepted give 47.
    listOnlineMods.clear();
    for (auto& mod : page)
        if (mod.IsAccepted) listOnlineMods.push_back(std::move(mod));
    UpdateListOnlineModsUi();
    HideLoading();
}

void ModsScreen::OnModsLoadingError(const std::string& error) {
    Logger::LogWarning("The mods did not load: " + error);
    ToastWithTranslation("settings_mods_error");
    HideLoading();
}

void ModsScreen::UpdateListOnlineModsUi() {
    if (Content) ObjectTreeUtils::DeleteChildItems(Content);
    for (const ModRecord& mod : listOnlineMods)
        AddModCell(mod);
    SetVisible(EmptyLabel, listOnlineMods.empty());
}

void ModsScreen::AddModCell(const ModRecord& mod) {
    const bool installed = std::any_of(listInstalledMods.begin(), listInstalledMods.end(),
                                       [&mod](const InstalledMod& entry) { return entry.ModId == mod.Id; });
    QQuickItem* item = InstantiateTemplate(ModCellTemplate, Content, true);
    if (!item) return;
    item->setObjectName(QStringLiteral("ModCell_%1").arg(mod.Id));
    auto* cell = new ModCell(item, item);
    cell->SetMod(mod, installed);
    // The handler holds copies of the record and the installed flag, since listOnlineMods is
    // cleared on a reload. The flag is fixed when the cell is built, so a change shows after the
    // cells are built again.
    ClickRelay::Connect(
        cell->CellButton, [this, mod, installed] { OnModCellClick(mod, installed); }, item);
}

void ModsScreen::OnModCellClick(const ModRecord& mod, bool isInstalled) {
    if (!isInstalled) {
        StartModDownload(mod);
        return;
    }
    selectedMod = mod;
    SetText(ModDetailsTitle, mod.Name);
    SetText(ModDetailsDescription, mod.Description);
    if (ModDetailsDialog) ModDetailsDialog->Show();
}

void ModsScreen::StartModDownload(const ModRecord& mod) {
    StartLoading(GetString("settings_mods_loading"));
    try {
        ModsUi::Service()->DownloadAndUpdate(mod.Id);
        OnModInstalled();
    } catch (const ModsError& e) {
        OnModInstallError(e.what());
    } catch (const std::exception& e) {
        Logger::LogException(e);
        HideLoading();
    }
}

void ModsScreen::OnModInstalled() {
    ToastWithTranslation("settings_mods_downloaded");
    // The reload rebuilds the cells, so the new mod gets its mark and its next tap opens the
    // details instead of downloading again.
    LoadLocalAndOnlineMods();
    HideLoading();
}

void ModsScreen::OnModInstallError(const std::string& error) {
    Logger::LogWarning("The mod was not installed: " + error);
    ToastWithTranslation("settings_mods_error");
    HideLoading();
}

void ModsScreen::OnUpdateModClick() {
    if (!selectedMod) return;
    if (ModDetailsDialog) ModDetailsDialog->Hide();
    StartModDownload(*selectedMod);
}

void ModsScreen::OnEnableModClick() {
    if (!selectedMod || !ScreenManager) return;
    // The id and name travel back as navigation arguments; SettingsScreen::OnNavigateTo passes the
    // id on to its import sheet.
    ScreenManager->GoBack(true, std::make_shared<ModSelectionArgs>(selectedMod->Id, selectedMod->Name));
}

void ModsScreen::OnDeleteSelectedModClick() {
    if (!selectedMod) return;
    bool removed = false;
    try {
        // removed stays false both when Uninstall returns false and when it throws, so the two
        // cases show the same error toast.
        removed = ModsUi::Service()->Uninstall(selectedMod->Id);
    } catch (const std::exception& e) {
        Logger::LogException(e);
    }
    // Cleared after Uninstall has read the id; from here the update, enable and delete handlers
    // return early until an installed mod is picked again.
    selectedMod.reset();
    // A removal that failed says so: the mod is still on the device.
    ToastWithTranslation(removed ? "settings_mods_deleted" : "settings_mods_delete_error");
    if (ModDetailsDialog) ModDetailsDialog->Hide();
    LoadLocalAndOnlineMods();
}

void ModsScreen::StartLoading(const std::string& message) {
    SetText(LoadingText, message);
    AnimationUtils::FadeIn(LoadingLayout, true);
}

void ModsScreen::HideLoading() {
    UiTasks::Delay(this, HIDE_LOADING_DELAY_MS, [this] { AnimationUtils::FadeOut(LoadingLayout); });
}

} // namespace xb
