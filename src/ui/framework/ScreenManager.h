#pragma once
// The one screen stack of a scene. Screens are created from the layout their
// route names, placed on top, told where they came from and closed again; the
// screen below is shown again with the result of the one that closed.
//
// The stack IS the ordered child list of the screens container: the last
// child is the top screen. The scene may keep other items in the container
// (the game's keeps its backdrop first); CanGoBack counts every child.
//
// Only active screens run their per-frame step; a covered screen is hidden,
// keeping its state and scroll positions, and runs nothing until it is the top
// screen again.

#include "ui/framework/NavigationArgs.h"
#include "ui/framework/ScreenRoutes.h"

#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <functional>
#include <memory>
#include <string>

namespace xb {

class AbstractScreen;
class FrameTicker;

class ScreenManager : public QObject {
    Q_OBJECT

public:
    // Alpha units per second of a screen's fade-in: 0.25 s.
    static constexpr float fadeSpeed = 4.0f;

    ScreenManager(QQuickItem* screensContainer, const ScreenRoutes& routes, QObject* parent = nullptr);
    ~ScreenManager() override;

    // The scene's start: loads CurrentScreenName without animation when set.
    void Start();

    // Pushes the screen of `route` and returns it. A route without a screen or a
    // layout that fails to build throws, with nothing pushed.
    AbstractScreen* LoadScreen(const std::string& route, std::shared_ptr<INavigationArgs> args, bool animate);
    // Closes the top screen; with `shouldEnablePreviousScreen` the one below
    // becomes the top screen again and receives `resultArgs`. A closed screen
    // leaves the stack at once and is destroyed at the end of the frame.
    void GoBack(bool shouldEnablePreviousScreen, std::shared_ptr<INavigationArgs> resultArgs);
    // Three children or more.
    bool CanGoBack() const;

    // Replaces the whole scene by the named one through the host's scene loader.
    static void DisplayScene(const std::string& name);
    // The same, started on the next frame (the loading screen runs it).
    static void DisplaySceneAsync(const std::string& name);
    using SceneLoader = std::function<void(const std::string& name)>;
    static void SetSceneLoader(SceneLoader loader);

    // The fade-in every animated load starts: alpha from 0 to 1 at fadeSpeed.
    void FadeIn(QQuickItem* group);

    // The screen most recently loaded or shown again; after GoBack(false, ...)
    // still the closed one until the next load. Null when that child carries no screen.
    AbstractScreen* CurrentScreen() const;
    void SetCurrentScreen(AbstractScreen* screen);

    // Every screen the stack holds, bottom first.
    std::vector<AbstractScreen*> Screens() const;
    QQuickItem* ScreensContainer() const { return screensContainer_; }
    const ScreenRoutes& Routes() const { return routes_; }

    // True once per press of the back key (Escape on a keyboard), for the first
    // screen that asks in the frame after it; a held key repeats nothing.
    bool TakeBackKeyPress();

    // The rewritten route of the last load; set before Start to choose the first screen.
    std::string CurrentScreenName;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static AbstractScreen* ScreenOf(QQuickItem* item);
    void Activate(QQuickItem* item, bool active);
    void Close(QQuickItem* item);
    void OnFrame();

    QPointer<QQuickItem> screensContainer_;
    const ScreenRoutes& routes_;
    QPointer<QQuickItem> currentScreen_;
    FrameTicker* ticker_ = nullptr;
    bool backKeyPressed_ = false;
};

} // namespace xb
