#pragma once
// The start-up of the app's two scenes. The main-menu scene wires the state
// the menu reads (save slots, settings); the game scene is the real start of
// a career: analytics, the save adapter, the text lookup, every engine, the
// last used slot, the game backend's login (answered later, never awaited),
// and the first screen: the season hub when the slot holds a
// career, the new-career screen otherwise.
//
// Each run replaces the save adapter and the analytics sender of the scene
// before it, and wires the one controller again (its packaged data assets are
// read once); nothing is caught, so a failing step ends the start.

#include <filesystem>
#include <memory>
#include <string>

namespace xb {

class VornEngine;
class WorkerPool;
struct PersonaFlavorData;

class SceneStart {
public:
    static constexpr const char* MAIN_MENU_SCENE = "MainMenuScene";
    static constexpr const char* GAME_SCENE = "GameScene";
    static constexpr const char* MAIN_MENU_ROUTE = "MainMenu/MainMenuScreen";
    static constexpr const char* HUB_ROUTE = "NextGameScreen";
    static constexpr const char* CREATION_ROUTE = "CreateTeamScreen";

    // Runs the named scene's start-up over the data folder and returns the
    // route of its first screen. An unknown scene throws std::invalid_argument.
    static std::string Start(const std::string& scene, const std::filesystem::path& dataFolder);
    static void StartMainScene(const std::filesystem::path& dataFolder);
    static std::string StartGameScene(const std::filesystem::path& dataFolder);
    // The hub when the current slot holds a profile, else the creation screen.
    static std::string FirstGameScreen();
    // What to tell the player before the slot `gameId` opens (a text key, or
    // empty), and whether it may open: a slot whose saved days cannot be read
    // stays closed, with what to do about it.
    struct SlotOpening {
        bool mayOpen = true;
        std::string messageKey;
    };
    static SlotOpening CheckSlot(const std::string& gameId);
    // Puts what the journals hold in place, so that the next start replays
    // nothing: on the worker pool when the app goes to the background, and
    // waited for when it quits.
    static void SettleSaves();
    // The sound event of the game scene: on only when stored settings say so,
    // so a first launch without settings reports sound off.
    static const char* SoundEvent();

    // The controller of the latest scene; null before the first start.
    static VornEngine* Engine();
    // The controller's flavour texts; read from the package when no scene has
    // started, and empty (logged) when that fails.
    static std::shared_ptr<const PersonaFlavorData> PersonaFlavor();
    // The one worker pool of the run, shared by every save adapter.
    static std::shared_ptr<::xb::WorkerPool> Pool();
};

} // namespace xb
