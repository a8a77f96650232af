#pragma once
// The game's host on Qt: reads the command line, picks the data folder, loads
// the texts, fonts and sounds, and opens the phone-shaped window.

#include <QString>
#include <filesystem>

class QObject;
class QQmlEngine;
class QQuickItem;

namespace xb {

class ScreenManager;

class AppHost {
public:
    static constexpr int DESIGN_WIDTH = 412;
    static constexpr int DESIGN_HEIGHT = 915;

    static int Run(int argc, char** argv, const char* version, const char* assetsFolder);

    // Start-up shared by the app and the screen tests: the packaged texts
    // (throws when a resource is damaged) and the bundled fonts.
    static void LoadTextsAndFonts();
    // The packaged data folder and the team catalogue the pictures draw on
    // (throws when the catalogue is missing or damaged).
    static void LoadPackagedData(const std::filesystem::path& assetsFolder);
    // Engine settings every scene needs: the module's import path.
    static void PrepareEngine(QQmlEngine& engine);
    // The sound player with the packaged clips, silent when `silent`.
    static void CreateSoundPlayer(QObject* owner, bool silent);
    // The toast service on the scene's "ToastLayer" with its toastTemplate.
    static void AttachToasts(QQuickItem* sceneRoot);
    // The save adapter and the analytics sender of the state hub, over the data folder.
    static void AttachGameState(const std::filesystem::path& dataFolder);
    // The screen stack on the scene's "ScreensContainer", opened on its first
    // screen; a restart of the scene opens it again. Null without a container.
    static ScreenManager* StartScreens(QQuickItem* sceneRoot);
};

} // namespace xb
