/*
 * Runs the whole game window inside a test and drives it by object names. The constructor
 * remembers the process-wide services and the destructor puts them back, so tests in one process
 * do not disturb each other. Launch and Quit can be repeated in between on the same data folder,
 * as when a player closes and reopens the game. Time moves only as the helpers advance the test
 * clock, which is why most of them end or begin with a step of it.
 */
#include "ui/AppRoadFixture.h"

#include "model/GlobalPlayerProfile.h"
#include "sports/baseball/BaseballDataContainer.h"
#include "state/DataContainer.h"
#include "state/SettingsService.h"
#include "store/DataSaver.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/AbstractScreen.h"
#include "ui/framework/AppHost.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/UiEnvironment.h"

#include <QImage>

namespace xb::test {
namespace {

// The cast gives null when the hub has no saver or one of another kind, and then there is nothing
// to wait for.
void WaitForSaves() {
    if (auto* saver = dynamic_cast<DataSaver*>(DataContainer::Instance().DataSaver.get()))
        saver->WaitForPendingSaves();
}

} // namespace

// Only pointers and the folder are remembered here; the hub keeps its services until something
// replaces them.
AppRoad::AppRoad() : previousDataFolder_(UiEnvironment::Instance().DataFolder()) {
    DataContainer& hub = DataContainer::Instance();
    previousSaver_ = hub.DataSaver;
    previousAnalytics_ = hub.AnalyticsSender;
    previousStrings_ = hub.StringProvider;
    previousScenarios_ = hub.ScenarioMetadatas;
    // A new device: the hub caches the device's profile for the whole
    // process, and the last test's device must not lend it its own.
    hub.SaveGlobalPlayerProfile(std::make_shared<GlobalPlayerProfile>());
    UiEnvironment::Instance().SetDataFolder(data.Path());
}

// Quits first, so no screen is alive while the shared state is reset, and waits for saves before
// the saver is swapped. Quit also works when the test has already quit or never launched.
AppRoad::~AppRoad() {
    Quit();
    DataContainer& hub = DataContainer::Instance();
    WaitForSaves();
    hub.RestartGame();
    BaseballDataContainer::Instance()->RestartGame();
    hub.TextEngineFactory.reset();
    hub.DataSaver = previousSaver_;
    // The baseball container holds its own pointer to the saver, so restoring the hub's alone
    // would leave it on this test's one.
    BaseballDataContainer::Instance()->DataSaver = previousSaver_;
    hub.AnalyticsSender = previousAnalytics_;
    hub.StringProvider = previousStrings_;
    hub.ScenarioMetadatas = previousScenarios_;
    SettingsService::GetInstance().Reset();
    SetSoundSetting(false);
    UiEnvironment::Instance().SetDataFolder(previousDataFolder_);
}

void AppRoad::Launch() {
    engine = std::make_unique<QQmlApplicationEngine>();
    AppHost::PrepareEngine(*engine);
    engine->load(QUrl(QStringLiteral("qrc:/qt/qml/XB/Ui/framework/Main.qml")));
    // load does not throw on a QML error; an empty list of root objects is the sign of failure.
    if (engine->rootObjects().isEmpty()) throw std::runtime_error("The game window did not load");
    window = qobject_cast<QQuickWindow*>(engine->rootObjects().first());
    // The phone at its design size, whatever the offscreen screen offers.
    window->resize(412, 915);
    AppHost::AttachToasts(window->contentItem());
    screens = AppHost::StartScreens(window->contentItem(), data.Path());
    TestClock::Instance().Advance(400);
}

void AppRoad::Quit() {
    // The animation timer outlives the engine in this process: an animation
    // still running on the deleted items would tick at the next launch.
    TestClock::Instance().Advance(2000);
    // The loader and the raw pointers are cleared before the engine deletes the window, so Find
    // returns null after this instead of reaching into deleted items.
    ScreenManager::SetSceneLoader(nullptr);
    screens = nullptr;
    window = nullptr;
    engine.reset();
    WaitForSaves();
}

void AppRoad::OpenCreation() {
    Launch();
    // Set as a property, not through Click, so this step does not call afterAction.
    Item("PrivacyToggle")->setProperty("checked", true);
    Click("ValidateTermsButton");
    if (!WaitForScreen("CreateTeamScreen")) throw std::runtime_error("The new-career screen did not open");
}

// Looks only below the current screen's root, and gives null both before a launch and for an
// unknown name.
QObject* AppRoad::Find(const char* name) const {
    AbstractScreen* screen = screens ? screens->CurrentScreen() : nullptr;
    return screen ? ObjectTreeUtils::FindDeepChild(screen->Root(), QString::fromLatin1(name)) : nullptr;
}

void AppRoad::Click(const char* name) const {
    QObject* widget = Find(name);
    if (!widget) throw std::runtime_error(std::string("No widget ") + name + " on " + CurrentRoute());
    Scene::Click(widget);
    // Time moves on before afterAction, so the hook sees the screen after the click has had its
    // 400 ms.
    TestClock::Instance().Advance(400);
    if (afterAction) afterAction();
}

bool AppRoad::IsShown(const char* name) const {
    QObject* dialog = Find(name);
    auto* group =
        dialog
            ? qobject_cast<QQuickItem*>(ObjectTreeUtils::FindDeepChild(dialog, QStringLiteral("FadeGroup")))
            : nullptr;
    // Any opacity above zero counts, so a dialog still fading in or out is reported as shown.
    return group && group->isVisible() && group->opacity() > 0;
}

void AppRoad::Type(const char* name, const QString& text) const {
    QObject* input = Find(name);
    if (!input) throw std::runtime_error(std::string("No input ") + name);
    // Writes the text in one go without key events, and leaves the clock where it is.
    input->setProperty("text", text);
    if (afterAction) afterAction();
}

bool AppRoad::WaitForScreen(const std::string& route, int ms) const {
    // Looks before each step of 100 ms. With ms at 300 it checks at 0, 100, 200 and 300, and a
    // last time after 400.
    for (int waited = 0; waited <= ms; waited += 100) {
        if (CurrentRoute() == route) return true;
        TestClock::Instance().Advance(100);
    }
    return CurrentRoute() == route;
}

QString AppRoad::ShownToast() const {
    auto* layer = window ? qobject_cast<QQuickItem*>(ObjectTreeUtils::FindDeepChild(
                               window->contentItem(), QStringLiteral("ToastLayer")))
                         : nullptr;
    if (!layer) return {};
    // The newest toast on show; older ones may still be fading away.
    const auto toasts = layer->childItems();
    // Walks from the last child back. A visible toast without a Label is passed over for the next
    // older one.
    for (auto it = toasts.rbegin(); it != toasts.rend(); ++it)
        if ((*it)->isVisible())
            if (QObject* label = ObjectTreeUtils::FindDeepChild(*it, QStringLiteral("Label")))
                return label->property("text").toString();
    return {};
}

void AppRoad::Screenshot(const std::string& fileName) const {
    // Lets switches and fades settle.
    TestClock::Instance().Advance(200);
    const QImage frame = window->grabWindow().convertToFormat(QImage::Format_RGB32);
    const auto path = std::filesystem::path(XB_TEST_OUTPUT_DIR) / fileName;
    // A null frame is caught before save is tried, so both a failed grab and a failed write end in
    // the same exception.
    if (frame.isNull() || !frame.save(QString::fromStdString(path.string())))
        throw std::runtime_error("Could not write " + path.string());
}

} // namespace xb::test
