/*
 * Brings a list of names into the current season, from a typed address or from an installed mod.
 * Both ways produce an ImportData and meet in StartToImportData, which reports problems by
 * throwing; each caller catches, logs and shows its own message. The download answers later, so
 * the dialog swaps its buttons for a loading view in the meantime and must allow for being gone
 * when the answer arrives.
 */
#include "ui/settings/ImportNamesDialog.h"

#include "model/Logger.h"
#include "mods/ModsService.h"
#include "mods/NamesDocument.h"
#include "online/MakerServer.h"
#include "online/VelkornApiHelper.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "sports/baseball/BaseballSeason.h"
#include "state/VornEngine.h"
#include "ui/framework/AbstractScreen.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/UiTasks.h"
#include "ui/settings/ModsUi.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace xb {

ImportNamesDialog::ImportNamesDialog(QQuickItem* root, QObject* parent) : GameBottomSheet(root, parent) {
    BindWidget(ActionsLayout, "ActionsLayout");
    BindWidget(LoadingLayout, "LoadingLayout");
    BindWidget(UrlField, "UrlField", WidgetKind::Text);
    ConnectClick("ImportValidateButton", [this] { OnValidateClick(); });
    ConnectClick("PickFromModsButton", [this] { OnPickFromOnlineModsClick(); });
    // Developers start from a test list of their own, named in the environment.
    if (const char* testList = std::getenv(TEST_NAMES_URL_SETTING); testList && Logger::CanLog())
        SetText(UrlField, testList);
}

// Trims blanks at both ends and puts https in front when no scheme was typed. A scheme that was
// typed is kept, so that OnValidateClick can judge it.
std::string ImportNamesDialog::CompleteAddress(const std::string& typed) {
    // The parameter is unsigned because isspace is undefined for negative values, which a plain
    // char can hold for letters outside ASCII.
    const auto isBlank = [](unsigned char c) { return std::isspace(c) != 0; };
    std::string address(std::find_if_not(typed.begin(), typed.end(), isBlank), typed.end());
    // Searching backwards finds the last character that is not blank, and base() points just
    // behind it, so only the trailing blanks are erased.
    address.erase(std::find_if_not(address.rbegin(), address.rend(), isBlank).base(), address.end());
    if (address.find("://") == std::string::npos) address = "https://" + address;
    return address;
}

void ImportNamesDialog::OnValidateClick() {
    const std::string address =
        CompleteAddress(UrlField ? UrlField->property("text").toString().toStdString() : std::string());
    if (address.size() < 10 || address.find(".json") == std::string::npos) {
        ToastWithTranslation("settings_names_import_error_url");
        return;
    }
    // Names lists travel only over https, as the download itself insists.
    if (!MakerServer::IsSafeLink(address)) {
        ToastWithTranslation("settings_names_import_error_https");
        return;
    }
    StartLoading();
    // The dialog may be destroyed before the answer comes; the QPointer is then null and the
    // answer is dropped.
    const QPointer<ImportNamesDialog> self(this);
    VelkornApiHelper::DoHttpGetCall<std::string>(address, [self](const VelkornApiHelper::Task<std::string>& task) {
        if (!self) return;
        try {
            const auto body = task.get();
            // No answer, a Version of 0 or less, and a failure inside StartToImportData all end in
            // the same catch and the same message.
            if (!body) throw std::runtime_error("No answer");
            const ImportData data = NamesDocument::Read(*body);
            if (data.Version <= 0) throw std::runtime_error("Null result");
            self->StartToImportData(data);
        } catch (const std::exception& e) {
            Logger::LogException(e);
            self->ToastWithTranslation("mp_ballpark_network_error");
        }
        // Reached after success and failure alike, so the buttons return either way.
        self->HideLoading();
    });
}

// Shared by both sources and meant to be called inside a try block. The season is checked before
// anything is changed, and an exception from ImportNames skips the success message and leaves the
// dialog open.
void ImportNamesDialog::StartToImportData(const ImportData& importData) {
    const auto season = BaseballDataContainer::Instance()->GetSeason();
    if (!season) throw std::runtime_error("No season to import names into");
    Logger::Log("We've loaded " + std::to_string(importData.ListPlayers.size()) + " names");
    SendEvent("EVENT_IMPORT_NAMES_SUCCESS");
    VornEngine::ImportNames(importData);
    ToastWithTranslation("settings_names_import_success");
    Hide(true);
}

// Opens the mods screen with arguments that ask for mods of type Name. Without a parent screen the
// click does nothing.
void ImportNamesDialog::OnPickFromOnlineModsClick() {
    if (ParentScreen)
        ParentScreen->NavigateToScreen("More/Mods",
                                       std::make_shared<ModPickerArgs>(ModPickerArgs::ModType::Name));
}

// Takes a mod's id and works only with mods already installed. An unknown id, a mod without a
// document and an unreadable one all lead to the same message.
void ImportNamesDialog::OnOnlineModPicked(int modId) {
    try {
        const auto service = ModsUi::Service();
        const auto installed = service->GetInstalledMods();
        const auto mod = std::find_if(installed.begin(), installed.end(),
                                      [modId](const InstalledMod& entry) { return entry.ModId == modId; });
        if (mod == installed.end())
            throw std::runtime_error("Mod " + std::to_string(modId) + " is not installed");
        const auto document = ModsService::FirstDocument(mod->InstallPath);
        if (!document) throw std::runtime_error("The mod has no names document");
        StartToImportData(NamesDocument::Read(ModsService::ReadDocument(*document)));
    } catch (const std::exception& e) {
        Logger::LogException(e);
        ToastWithTranslation("settings_mods_import_error");
    }
}

void ImportNamesDialog::StartLoading() {
    AnimationUtils::FadeIn(LoadingLayout, true);
    AnimationUtils::FadeOut(ActionsLayout);
}

// The views change back only after a delay. The dialog is handed to Delay along with the task,
// which uses its members.
void ImportNamesDialog::HideLoading() {
    UiTasks::Delay(this, HIDE_LOADING_DELAY_MS, [this] {
        AnimationUtils::FadeIn(ActionsLayout, true);
        AnimationUtils::FadeOut(LoadingLayout);
    });
}

} // namespace xb
