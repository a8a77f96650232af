#pragma once
// The names-import sheet of the settings: renames the players and clubs of
// the current save from a names document fetched from a typed address or
// read from an installed names mod picked on the mods screen. A document that
// does not read changes nothing.

#include "model/ImportData.h"
#include "ui/framework/GameBottomSheet.h"

#include <string>

namespace xb {

class AbstractScreen;

class ImportNamesDialog : public GameBottomSheet {
    Q_OBJECT

public:
    static constexpr int HIDE_LOADING_DELAY_MS = 200;
    // The environment variable whose address a development build puts in the field.
    static constexpr const char* TEST_NAMES_URL_SETTING = "XB_TEST_NAMES_URL";

    explicit ImportNamesDialog(QQuickItem* root, QObject* parent = nullptr);

    // The typed address trimmed, with "https://" put in front when it names
    // no scheme; a typed scheme is kept, so a plain http address can be refused.
    static std::string CompleteAddress(const std::string& typed);

    void OnValidateClick();
    void StartToImportData(const ImportData& importData);
    void OnPickFromOnlineModsClick();
    // The mods screen's pick, handed on by the settings screen.
    void OnOnlineModPicked(int modId);
    void StartLoading();
    void HideLoading();

    AbstractScreen* ParentScreen = nullptr;
    QPointer<QQuickItem> ActionsLayout;
    QPointer<QQuickItem> LoadingLayout;
    QPointer<QQuickItem> UrlField;
};

} // namespace xb
