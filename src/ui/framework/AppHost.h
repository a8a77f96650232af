#pragma once
// The game's host on Qt: reads the command line, picks the data folder, loads
// the texts, fonts and sounds, and opens the phone-shaped window.

#include <QString>
#include <filesystem>
#include <string>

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
    // The online clients over the data folder's online setting: the game
    // backend's requests, the live-operations fetch and the push token's
    // registration; the game scene's start-up logs in through them.
    static void StartOnline(const std::filesystem::path& dataFolder);
    // Engine settings every scene needs: the module's import path.
    static void PrepareEngine(QQmlEngine& engine);
    // The sound player with the packaged clips, silent when `silent`.
    static void CreateSoundPlayer(QObject* owner, bool silent);
    // The toast service on the scene's "ToastLayer" with its toastTemplate.
    static void AttachToasts(QQuickItem* sceneRoot);
    // The screen stack on the scene's "ScreensContainer", opened on the main
    // menu; loading a scene runs its start-up and opens its first screen.
    // Null without a container; a failing start-up throws.
    static ScreenManager* StartScreens(QQuickItem* sceneRoot, const std::filesystem::path& dataFolder);
    // Runs the scene's start-up and pushes its first screen.
    static void OpenScene(ScreenManager& screens, const std::string& scene,
                          const std::filesystem::path& dataFolder);
};

} // namespace xb
