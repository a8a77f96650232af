/*
 * Gives the screen tests their shared tools: translation lookups, a stored sound switch, list
 * scrolling, a manual clock and a scene that hosts QML in a window. A Scene builds engine, window
 * and root item in its constructor, then lets TestClock handle the first events; Screenshot asks
 * the same clock for one more frame before it grabs the window. The clock and the data folder in
 * UiEnvironment are shared by the whole process. A Scene swaps that folder and puts the former one
 * back on destruction, so nested scenes must end in reverse order.
 */
#include "ui/UiTestSupport.h"

#include "state/SettingsService.h"
#include "ui/framework/AppHost.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/TranslationService.h"
#include "ui/framework/UiEnvironment.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QThread>
#include <stdexcept>

namespace xb::test {

QString Tr(const std::string& key, std::initializer_list<FormatArg> args) {
    return QString::fromStdString(TranslationService::Instance()->GetString(key, args));
}

std::string TrString(const std::string& key, std::initializer_list<FormatArg> args) {
    const auto texts = TranslationService::Instance();
    return args.size() == 0 ? texts->GetString(key) : texts->GetString(key, args);
}

// Stored, as the settings screen does: a device without a record stays silent.
void SetSoundSetting(bool on) {
    auto& service = SettingsService::GetInstance();
    const auto settings = service.GetGameSettings();
    settings->HasSoundEnabled = on;
    service.SaveGameSettings(settings);
}

void BringRowIntoView(QObject* listView, int index) {
    // ListView.Contain, as QML spells the position mode.
    constexpr int CONTAIN = 4;
    QMetaObject::invokeMethod(listView, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, CONTAIN));
}

TestClock& TestClock::Instance() {
    static TestClock* clock = new TestClock();
    return *clock;
}

namespace {

// A duration of -1 means the animation has no end. Once started it keeps the installed driver
// running, even while no screen animates anything.
class Forever : public QAbstractAnimation {
public:
    int duration() const override { return -1; }

protected:
    void updateCurrentTime(int) override {}
};

} // namespace

void TestClock::InstallAndRun() {
    install();
    (new Forever())->start();
}

void TestClock::Advance(int ms) {
    QCoreApplication::processEvents();
    // The last frame is cut to fit: 50 ms run as 16, 16, 16 and 2. With 0 ms the loop is skipped,
    // so only waiting events are handled and time stands still.
    for (int done = 0; done < ms;) {
        const int step = std::min(16, ms - done);
        elapsed_ += step;
        done += step;
        advance();
        QCoreApplication::processEvents();
    }
    // Outside a running event loop processEvents() does not carry out deleteLater(), so those
    // deletions are sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

Scene::Scene(const std::string& qml, int width, int height, const std::string& imports)
    : previousData_(UiEnvironment::Instance().DataFolder()) {
    UiEnvironment::Instance().SetDataFolder(data_.Path());
    engine_ = std::make_unique<QQmlEngine>();
    AppHost::PrepareEngine(*engine_);
    window_ = std::make_unique<QQuickWindow>();
    window_->resize(width, height);
    QQmlComponent component(engine_.get());
    component.setData(QByteArray("import QtQuick\nimport XB.Ui\n") + QByteArray::fromStdString(imports + qml),
                      QUrl());
    root_ = qobject_cast<QQuickItem*>(component.create());
    if (!root_) throw std::runtime_error("QML did not load: " + component.errorString().toStdString());
    root_->setParentItem(window_->contentItem());
    root_->setSize(QSizeF(width, height));
    if (Object("ToastLayer")) AppHost::AttachToasts(root_);
    window_->show();
    TestClock::Instance().Advance(0);
}

Scene::~Scene() {
    // The items go first, while the window they sit in and the engine behind their bindings still
    // exist. Deletions posted on the way are flushed before the folder changes back.
    delete root_;
    window_.reset();
    engine_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    UiEnvironment::Instance().SetDataFolder(previousData_);
}

QQuickItem* Scene::Item(const char* name) const {
    return qobject_cast<QQuickItem*>(Object(name));
}

QObject* Scene::Object(const char* name) const {
    return ObjectTreeUtils::FindDeepChild(root_, QString::fromLatin1(name));
}

void Scene::Click(QObject* widget) {
    if (!widget) throw std::runtime_error("No widget to click");
    QMetaObject::invokeMethod(widget, "clicked");
}

std::filesystem::path Scene::Screenshot(const std::string& fileName) {
    TestClock::Instance().Advance(16);
    const QImage frame = window_->grabWindow().convertToFormat(QImage::Format_RGB32);
    const std::filesystem::path path = std::filesystem::path(XB_TEST_OUTPUT_DIR) / fileName;
    if (frame.isNull() || !frame.save(QString::fromStdString(path.string()))) {
        throw std::runtime_error("Could not write " + path.string());
    }
    return path;
}

} // namespace xb::test
