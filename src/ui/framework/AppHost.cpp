/*
 * Brings the game up in a fixed order and runs it to its end. Run answers the command line,
 * settles on a data folder, restores the reminders and loads the texts and the team catalogue;
 * then come the engine, the window, sound, toasts, the online clients and the screens. A bad
 * option, an unusable folder, damaged data or a missing window ends the run with a message and a
 * non-zero code, while a missing toast layer or font is only logged. Later scene changes come back
 * through the loader that StartScreens installs, which empties the stack and calls OpenScene
 * again.
 */
#include "ui/framework/AppHost.h"

#include "model/JsonConverter.h"
#include "model/Logger.h"
#include "model/Resources.h"
#include "model/TeamData.h"
#include "online/BrokenPipes.h"
#include "online/GameBackendHttp.h"
#include "online/OnlineSetting.h"
#include "online/PlayfabService.h"
#include "online/VelkornApiHelper.h"
#include "state/FirebaseHelper.h"
#include "state/NotificationHelper.h"
#include "state/StoredNotifications.h"
#include "store/DataSaver.h"
#include "ui/framework/DesktopNotifications.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/QtSoundOutput.h"
#include "ui/framework/ScreenManager.h"
#include "ui/framework/TeamImageProvider.h"
#include "ui/framework/TeamVisuals.h"
#include "ui/framework/ToastService.h"
#include "ui/framework/TranslationService.h"
#include "ui/framework/UiEnvironment.h"
#include "ui/start/QtMainThread.h"
#include "ui/start/SceneStart.h"

#include <QAudioDevice>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTimer>
#include <iostream>

namespace xb {
namespace {

std::string ReadResource(const QString& path) {
    QFile file(path);
    // A missing text resource is fatal: the exception passes through LoadTextsAndFonts to Run,
    // which prints the path and returns 1.
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("Missing packaged resource " + path.toStdString());
    return file.readAll().toStdString();
}

QUrl Clip(const char* name) {
    return QUrl(QStringLiteral("qrc:/assets/Sounds/%1.wav").arg(QLatin1String(name)));
}

// Numbers start at 1: Clips("click", 3) gives click_1.wav, click_2.wav and click_3.wav. The count
// is not checked against the packaged files, so it must change together with them.
QList<QUrl> Clips(const char* stem, int count) {
    QList<QUrl> clips;
    for (int i = 1; i <= count; ++i)
        clips.append(Clip((std::string(stem) + "_" + std::to_string(i)).c_str()));
    return clips;
}

// Sound is silent: the clip recorder of a run without audio.
class SilentOutput : public FxManager::SoundOutput {
public:
    void PlayClip(const QUrl&, double) override {}
    // The track is remembered though nothing sounds, so HasMusic turns true after a load as its
    // callers expect.
    void LoadMusic(const QUrl& track) override { track_ = track; }
    bool HasMusic() const override { return !track_.isEmpty(); }
    void PlayMusicLooping() override {}
    void PauseMusic() override {}
    void SetMusicVolume(double) override {}

private:
    QUrl track_;
};

} // namespace

void AppHost::LoadTextsAndFonts() {
    TranslationService::Start(ReadResource(QStringLiteral(":/assets/Strings/strings.xml")),
                              ReadResource(QStringLiteral(":/assets/Strings/string_arrays.xml")));
    const QDir fonts(QStringLiteral(":/assets/Fonts"));
    for (const QString& name : fonts.entryList(QDir::Files)) {
        // Qt returns -1 for a font it cannot read. That costs a warning and the start goes on,
        // unlike a missing text, which throws.
        if (QFontDatabase::addApplicationFont(fonts.filePath(name)) < 0) {
            Logger::LogWarning("Font not loaded: " + name.toStdString());
        }
    }
    QGuiApplication::setFont(QFont(QStringLiteral("Inter")));
}

void AppHost::LoadPackagedData(const std::filesystem::path& assetsFolder) {
    // The root comes first, because the catalogue below is asked for by a relative name.
    Resources::SetRoot(assetsFolder);
    TeamVisuals::UseCatalogue(JsonConverter::FromJson<TeamData>(Resources::ReadText("Data/teams")));
}

void AppHost::StartOnline(const std::filesystem::path& dataFolder) {
    // Without a stored setting nothing is applied, and the clients below are installed all the
    // same. A setting that exists is applied before any of them.
    if (const auto online = OnlineSetting::Load(dataFolder)) online->Apply();
    VelkornApiHelper::InstallLiveOpsFetcher();
    GameBackendHttp::Install(PlayfabService::GetInstance());
    // A token may come on the push service's own thread.
    FirebaseHelper::SetTokenRegistrar([](const std::string& token, std::function<void(bool)> done) {
        // Posting moves the registration to Qt's main thread. The token is captured by value,
        // since the reference may be gone by the time the task runs.
        QtMainThread().Post([token, done] { PlayfabService::GetInstance().RegisterForPush(token, done); });
    });
}

void AppHost::PrepareEngine(QQmlEngine& engine) {
    // Qt Quick Controls takes its style when the first document importing it loads, so this has to
    // run before engine.load.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.addImageProvider(QStringLiteral("xb"), new TeamImageProvider());
}

void AppHost::CreateSoundPlayer(QObject* owner, bool silent) {
    std::shared_ptr<FxManager::SoundOutput> output;
    if (silent) {
        output = std::make_shared<SilentOutput>();
    } else {
        output = std::make_shared<QtSoundOutput>();
    }
    auto* fx = new FxManager(output, owner);
    fx->ClickSounds = Clips("click", 3);
    fx->PrimaryClickSounds = Clips("primary_click", 2);
    fx->TrainingSounds = Clips("training", 2);
    fx->CrowdSounds = Clips("crowd", 2);
    fx->DuzevuridiClickSounds = Clips("story_click", 2);
    fx->PurchaseSounds = Clips("purchase", 2);
    fx->MainMenuClickSound = Clip("main_menu_click");
    fx->MenuClickSounds = Clips("menu_click", 2);
    fx->RandomEventChoiceSounds = Clips("event_choice", 2);
    fx->MainMusic = Clip("music_main");
    fx->RandomEventMusic = Clip("music_random_event");
    fx->OffseasonMusic = Clip("music_offseason");
    fx->SpringTrainingMusic = Clip("music_spring_training");
    fx->EndSeasonMusic = Clip("music_end_season");
    fx->RilvaryMusic = Clip("music_rivalry");
    fx->WorldCupMusic = Clip("music_world_cup");
    fx->ChefChallengeMusic = Clip("music_chef_challenge");
}

void AppHost::AttachToasts(QQuickItem* sceneRoot) {
    auto* layer =
        qobject_cast<QQuickItem*>(ObjectTreeUtils::FindDeepChild(sceneRoot, QStringLiteral("ToastLayer")));
    auto* toastTemplate = layer ? layer->property("toastTemplate").value<QQmlComponent*>() : nullptr;
    if (!layer || !toastTemplate) {
        Logger::LogError("The scene has no toast layer");
        return;
    }
    new ToastService(layer, toastTemplate, layer);
}

void AppHost::OpenScene(ScreenManager& screens, const std::string& scene,
                        const std::filesystem::path& dataFolder) {
    // The start-up runs to its end before anything is pushed, and it names the first screen. If it
    // throws, the stack is left as it was.
    const std::string first = SceneStart::Start(scene, dataFolder);
    screens.LoadScreen(first, nullptr, true);
}

ScreenManager* AppHost::StartScreens(QQuickItem* sceneRoot, const std::filesystem::path& dataFolder) {
    auto* container = qobject_cast<QQuickItem*>(
        ObjectTreeUtils::FindDeepChild(sceneRoot, QStringLiteral("ScreensContainer")));
    if (!container) {
        Logger::LogError("The scene has no screens container");
        return nullptr;
    }
    auto* screens = new ScreenManager(container, ScreenRoutes::App(), container);
    // The loader is handed to a static function and so may be called when this stack is gone; a
    // QPointer turns null then, where a plain pointer would dangle.
    QPointer<ScreenManager> guard(screens);
    // The scene is rebuilt after the current frame, since the screen asking for
    // it is still running.
    ScreenManager::SetSceneLoader([guard, dataFolder](const std::string& scene) {
        QTimer::singleShot(0, guard, [guard, dataFolder, scene] {
            if (!guard) return;
            // Closes from the top down. With false, a screen below is not enabled merely to be
            // closed in the next round.
            while (!guard->Screens().empty())
                guard->GoBack(false, nullptr);
            // This runs from the event loop, after Run has left its try block, so a failing
            // start-up has to be caught here.
            try {
                OpenScene(*guard, scene, dataFolder);
            } catch (const std::exception& e) {
                Logger::LogException(e);
            }
        });
    });
    // Opened after the loader is installed, so a start-up that asks for another scene already
    // finds it. An exception here is not caught and reaches Run, which ends with code 1.
    OpenScene(*screens, SceneStart::MAIN_MENU_SCENE, dataFolder);
    return screens;
}

int AppHost::Run(int argc, char** argv, const char* version, const char* assetsFolder) {
    IgnoreBrokenPipes();
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("XB21, a baseball franchise-management game."));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and quit."));
    const QCommandLineOption versionOption(QStringLiteral("version"),
                                           QStringLiteral("Show the version and quit."));
    const QCommandLineOption dataDir(QStringLiteral("data-dir"),
                                     QStringLiteral("Keep the game's saves and pictures in <folder>."),
                                     QStringLiteral("folder"));
    const QCommandLineOption gallery(QStringLiteral("gallery"),
                                     QStringLiteral("Developer option: open the widget gallery at start."));
    parser.addOptions({help, versionOption, dataDir, gallery});
    // Built by hand because QCoreApplication::arguments needs an application object, and none
    // exists yet. The program's name stays in first place, where parse expects it and skips it.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    // Answered before Qt needs a display.
    if (!parser.parse(arguments)) {
        std::cerr << "xb21: " << parser.errorText().toStdString() << "\nTry xb21 --help.\n";
        return 2;
    }
    if (parser.isSet(help)) {
        // With no application object Qt cannot tell the program's name and leaves a placeholder in
        // the help text, which is filled in here.
        std::cout << parser.helpText()
                         .replace(QStringLiteral("<executable_name>"), QStringLiteral("xb21"))
                         .toStdString();
        return 0;
    }
    if (parser.isSet(versionOption)) {
        std::cout << "xb21 " << version << '\n';
        return 0;
    }

    // Debian's FFmpeg backend plays the packaged clips without further plugins.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    // Both names must be set before the folder is chosen: AppDataLocation is built from them, so
    // changing either one would make the game look for its saves in another place.
    QGuiApplication::setOrganizationName(QStringLiteral("Velkorn"));
    QGuiApplication::setApplicationName(QStringLiteral("XB21"));
    QGuiApplication::setApplicationVersion(QString::fromLatin1(version));
    QGuiApplication app(argc, argv);

    // A relative --data-dir is resolved against the working directory once, here, so every later
    // user of the folder gets the same absolute path.
    const QString folder = parser.isSet(dataDir)
                               ? QDir(parser.value(dataDir)).absolutePath()
                               : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // mkpath also succeeds when the folder already exists, so this fails only when there is no
    // path or it cannot be created.
    if (folder.isEmpty() || !QDir().mkpath(folder)) {
        std::cerr << "xb21: cannot use the data folder " << folder.toStdString() << '\n';
        return 1;
    }
    UiEnvironment::Instance().SetDataFolder(folder.toStdString());
    // The reminders of the last run come back: the ones due meanwhile show now.
    const auto reminderStore = std::make_shared<DataSaver>(folder.toStdString(), SceneStart::Pool());
    reminderStore->Init();
    NotificationHelper::SetService(StoredNotifications::Restore(DesktopNotifications::ForPlatform(), reminderStore));

    try {
        LoadTextsAndFonts();
        LoadPackagedData(assetsFolder);
    } catch (const std::exception& e) {
        std::cerr << "xb21: " << e.what() << '\n';
        return 1;
    }

    QQmlApplicationEngine engine;
    PrepareEngine(engine);
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/XB/Ui/framework/Main.qml")));
    auto* window =
        engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    // Null covers two cases: load leaves no root object when the document is broken, and the cast
    // fails when the root is not a window.
    if (!window) {
        std::cerr << "xb21: the game window could not be created\n";
        return 1;
    }
    // Qt's audio thread crashes on a machine without any audio output, so the
    // game plays silently there.
    const bool hasAudio = !QMediaDevices::audioOutputs().isEmpty();
    if (!hasAudio) Logger::LogWarning("No audio output: the game plays without sound");
    // StartScreens runs the main menu's start-up at once, so the sound player, the toasts and the
    // online clients are all set up before it.
    CreateSoundPlayer(&app, !hasAudio);
    AttachToasts(window->contentItem());
    StartOnline(folder.toStdString());
    try {
        ScreenManager* screens = StartScreens(window->contentItem(), folder.toStdString());
        // The gallery is pushed on top of the main menu, so going back from it leads there. A null
        // stack, already logged, only skips this step.
        if (screens && parser.isSet(gallery)) screens->LoadScreen("Developer/WidgetGallery", nullptr, true);
    } catch (const std::exception& e) {
        std::cerr << "xb21: the game could not start: " << e.what() << '\n';
        return 1;
    }
    // The app sent to the background settles its saves beside the game; a
    // window closed waits for them.
    QObject::connect(&app, &QGuiApplication::applicationStateChanged, &app, [](Qt::ApplicationState state) {
        if (state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden)
            SceneStart::Pool()->Submit([] { SceneStart::SettleSaves(); });
    });
    const int exitCode = app.exec();
    // Called directly rather than through the pool, so Run does not return, and the app and engine
    // are not torn down, before it is done.
    SceneStart::SettleSaves();
    return exitCode;
}

} // namespace xb
