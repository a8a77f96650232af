/*
 * Drives the screen stack of a scene: it builds layouts into the container, hands navigation
 * arguments up and down the stack, and ticks the visible screens. LoadScreen and GoBack change the
 * stack, while the frame ticker calls OnFrame. The event filter only records a back press; a
 * screen collects it through TakeBackKeyPress during the next tick, after which it expires.
 */
#include "ui/framework/ScreenManager.h"

#include "model/Logger.h"
#include "state/DataContainer.h"
#include "ui/framework/AbstractScreen.h"
#include "ui/framework/AnimationUtils.h"
#include "ui/framework/FrameTicker.h"
#include "ui/framework/ObjectTreeUtils.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTimer>
#include <stdexcept>

namespace xb {
namespace {

// One loader shared by all managers, empty until SetSceneLoader runs, which is why DisplayScene
// tests it first.
ScreenManager::SceneLoader& Loader() {
    static ScreenManager::SceneLoader loader;
    return loader;
}

bool IsBackKey(int key) {
    return key == Qt::Key_Back || key == Qt::Key_Escape;
}

} // namespace

// The filter sits on the application because key events go to the window, not to this object.
// Without an application instance no back press is ever recorded.
ScreenManager::ScreenManager(QQuickItem* screensContainer, const ScreenRoutes& routes, QObject* parent)
    : QObject(parent), screensContainer_(screensContainer), routes_(routes) {
    ticker_ = new FrameTicker([this](double) { OnFrame(); }, this);
    ticker_->start();
    if (QCoreApplication* app = QCoreApplication::instance()) app->installEventFilter(this);
}

ScreenManager::~ScreenManager() = default;

void ScreenManager::Start() {
    if (!CurrentScreenName.empty()) LoadScreen(CurrentScreenName, nullptr, false);
}

AbstractScreen* ScreenManager::LoadScreen(const std::string& route, std::shared_ptr<INavigationArgs> args,
                                          bool animate) {
    // Rewritten up front so that CurrentScreenName and the error texts carry the stored key; the
    // current game type lets a sport's own screen win.
    const std::string rewritten = ScreenRoutes::Rewrite(route);
    const ScreenRoute* entry = routes_.Find(rewritten, DataContainer::Instance().Type);
    if (!entry) throw std::runtime_error("No screen for the route " + rewritten);
    QQmlEngine* engine = screensContainer_ ? qmlEngine(screensContainer_) : nullptr;
    if (!engine) throw std::logic_error("The screens container is not part of a scene");
    // Guarded, since the new screen's start-up code runs before this is used again.
    QPointer<QQuickItem> previous = currentScreen_;

    QQmlComponent layout(engine, entry->Layout, QQmlComponent::PreferSynchronous);
    // setParent gives the container ownership, setParentItem puts the item on top of the stack.
    QQuickItem* item = layout.isReady() ? ObjectTreeUtils::CreateItem(layout, engine->rootContext(),
                                                                      [this](QQuickItem* created) {
                                                                          created->setParent(screensContainer_);
                                                                          created->setParentItem(screensContainer_);
                                                                      })
                                        : nullptr;
    if (!item) {
        throw std::runtime_error("The layout of " + rewritten +
                                 " did not build: " + layout.errorString().toStdString());
    }
    AbstractScreen* screen = nullptr;
    try {
        screen = entry->Create(item);
    } catch (...) {
        // The item is already in the container, so it must go for the stack to be as before.
        delete item;
        throw;
    }
    // Set before OnNavigateTo, so that a screen asking for the current one there gets itself.
    currentScreen_ = item;
    screen->ScreenManager = this;
    screen->OnNavigateTo(std::move(args), false);
    // A few screens report no name.
    if (const std::string name = screen->GetScreenNameForAnalytics(); !name.empty()) screen->SendEvent(name);
    CurrentScreenName = rewritten;
    // Without animation the previous screen stays visible and gets no OnNavigateFrom.
    if (animate) {
        FadeIn(screen->FadeGroup);
        if (previous && previous != item) {
            if (AbstractScreen* covered = ScreenOf(previous)) covered->OnNavigateFrom();
            Activate(previous, false);
        }
    }
    return screen;
}

void ScreenManager::GoBack(bool shouldEnablePreviousScreen, std::shared_ptr<INavigationArgs> resultArgs) {
    if (!screensContainer_) return;
    const QList<QQuickItem*> stack = screensContainer_->childItems();
    if (stack.isEmpty()) return;
    // Picked before Close shortens the child list. With backdrop, A and B this is A; with backdrop
    // and A it is the backdrop, which carries no screen and gets no arguments.
    QQuickItem* below = shouldEnablePreviousScreen && stack.size() > 1 ? stack[stack.size() - 2] : nullptr;
    Close(stack.last());
    if (!below) return;
    currentScreen_ = below;
    Activate(below, true);
    if (AbstractScreen* screen = ScreenOf(below)) {
        // A screen covered in mid-fade could come back half transparent, so the tween is stopped
        // and the opacity set to its end value.
        if (screen->FadeGroup) {
            AnimationUtils::Kill(screen->FadeGroup, "opacity");
            screen->FadeGroup->setOpacity(1);
        }
        screen->OnNavigateTo(std::move(resultArgs), true);
    }
}

// A backdrop and one screen make two children, so nothing is left to go back to; a second screen
// makes three.
bool ScreenManager::CanGoBack() const {
    return screensContainer_ && screensContainer_->childItems().size() > 2;
}

void ScreenManager::DisplayScene(const std::string& name) {
    if (!Loader()) {
        Logger::LogError("No scene loader for " + name);
        return;
    }
    Loader()(name);
}

void ScreenManager::DisplaySceneAsync(const std::string& name) {
    QTimer::singleShot(0, QCoreApplication::instance(), [name] { DisplayScene(name); });
}

void ScreenManager::SetSceneLoader(SceneLoader loader) {
    Loader() = std::move(loader);
}

void ScreenManager::FadeIn(QQuickItem* group) {
    if (!group) return;
    group->setOpacity(0);
    group->setEnabled(true);
    // 1000 / 4 gives 250 ms.
    const int ms = static_cast<int>(1000 / fadeSpeed);
    AnimationUtils::Tween(group, "opacity", 1, ms, QEasingCurve(QEasingCurve::Linear));
}

AbstractScreen* ScreenManager::CurrentScreen() const {
    return currentScreen_ ? ScreenOf(currentScreen_) : nullptr;
}

void ScreenManager::SetCurrentScreen(AbstractScreen* screen) {
    currentScreen_ = screen ? screen->Root() : nullptr;
}

std::vector<AbstractScreen*> ScreenManager::Screens() const {
    std::vector<AbstractScreen*> screens;
    if (!screensContainer_) return screens;
    for (QQuickItem* child : screensContainer_->childItems())
        if (AbstractScreen* screen = ScreenOf(child)) screens.push_back(screen);
    return screens;
}

bool ScreenManager::TakeBackKeyPress() {
    const bool pressed = backKeyPressed_;
    backKeyPressed_ = false;
    return pressed;
}

bool ScreenManager::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    // A press reaches the filter once per receiver on its way up; only the
    // window's copy counts.
    if (!screensContainer_ || watched != screensContainer_->window()) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (IsBackKey(key->key()) && !key->isAutoRepeat()) backKeyPressed_ = true;
    // False lets the key travel on to the focused item.
    return false;
}

AbstractScreen* ScreenManager::ScreenOf(QQuickItem* item) {
    // Direct children only, so a screen nested deeper in the layout is not taken for this item's
    // own.
    return item ? item->findChild<AbstractScreen*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void ScreenManager::Activate(QQuickItem* item, bool active) {
    item->setVisible(active);
}

void ScreenManager::Close(QQuickItem* item) {
    // The closed screen keeps its manager, so that a screen replacing itself
    // can still open the next one.
    item->setVisible(false);
    // Unparenting takes it off the stack at once; deletion waits because the call may come from
    // the closing screen's own code.
    item->setParentItem(nullptr);
    item->deleteLater();
}

void ScreenManager::OnFrame() {
    // A copy of guarded pointers, because a screen's step may load or close screens and change the
    // child list.
    std::vector<QPointer<AbstractScreen>> active;
    for (AbstractScreen* screen : Screens())
        if (screen->Root() && screen->Root()->isVisible()) active.emplace_back(screen);
    // The top screen asks first, so a back press goes to it.
    for (auto it = active.rbegin(); it != active.rend(); ++it)
        if (*it && (*it)->ScreenManager == this) (*it)->OnFrame();
    // A press nobody took ends with this frame and cannot close a screen later.
    backKeyPressed_ = false;
}

} // namespace xb
