// The system bridges on this desktop: only https addresses and mail links
// reach the system's handlers, the store page is the game's, and a share
// lands on the clipboard, the store page stands in for the in-app review,
// there is no vibrator, and a container sheds its shown cells.
#include "state/AppConsts.h"
#include "ui/GameFixtures.h"
#include "ui/framework/ContainerExtensions.h"
#include "ui/framework/OsTaskHelper.h"
#include "ui/framework/ShareHelper.h"
#include "ui/framework/Vibrator.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickItem>
#include <gtest/gtest.h>

namespace xb {
namespace {

// Reroutes six URL schemes to one catcher, so a link the bridges pass to the desktop is recorded
// in `links.urls` instead of opening a program. The link tests call a bridge, then compare its
// return value with what was caught. Handlers and clipboard are shared by the whole process, so
// the fixture registers its handlers before each test and removes them after it.
class OsBridgesTest : public ::testing::Test {
protected:
    OsBridgesTest() {
        for (const char* scheme : SCHEMES)
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &links, "Open");
    }
    // The handlers point at `links`, so they must go first; this body runs before the members are
    // destroyed.
    ~OsBridgesTest() override {
        for (const char* scheme : SCHEMES)
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    }
    // Refused schemes are caught too: a link wrongly let through then shows up as a recorded URL.
    static constexpr const char* SCHEMES[] = {"https", "http", "mailto", "market", "javascript", "file"};
    test::UrlCatcher links;
};

TEST_F(OsBridgesTest, OnlyHttpsAndMailLinksAreOpened) {
    const std::pair<const char*, bool> cases[] = {
        {"https://velkorn.example/terms#privacy", true},
        {"mailto:support@velkorn.example", true},
        {"mailto:support", false},
        {"mailto:a@b@velkorn.example", false},
        {"http://velkorn.example/terms", false},
        {"https://", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"market://details?id=com.velkorn.xb21", false},
        {"https://velkorn.example/a b", false},
        {"", false},
    };
    for (const auto& [url, opens] : cases) {
        // Emptied for each case, so the count below is 1 or 0 for this address alone.
        links.urls.clear();
        EXPECT_EQ(OsTaskHelper::OpenLink(url), opens) << url;
        EXPECT_EQ(links.urls.size(), opens ? 1u : 0u) << url;
    }
}

TEST_F(OsBridgesTest, TheStorePageIsTheGamesAndASharedTextIsOnTheClipboard) {
    EXPECT_TRUE(OsTaskHelper::OpenStorePage());
    ASSERT_EQ(links.urls.size(), 1u);
    EXPECT_EQ(links.urls.front().scheme(), QStringLiteral("https"));
    EXPECT_TRUE(links.urls.front().query().contains(QString::fromLatin1(AppConsts::STORE_PACKAGE_ID)));

    // Each call shares a different text, so a call that copied nothing would leave the previous
    // text and fail.
    EXPECT_TRUE(OsTaskHelper::ShareText("", "Comets 5, Tides 3"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Comets 5, Tides 3"));
    EXPECT_TRUE(OsTaskHelper::CopyToClipboard("ACE7F00"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("ACE7F00"));
    EXPECT_TRUE(ShareHelper::ShareText("Lineup: Ortega, Blake"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("Lineup: Ortega, Blake"));

    EXPECT_TRUE(OsTaskHelper::OpenAndroidRatingDialog());
    // The list isn't cleared in this test: one entry from the store page above, one from the
    // rating call.
    ASSERT_EQ(links.urls.size(), 2u) << "the review is the store page";
    EXPECT_EQ(links.urls.back(), links.urls.front());
}

TEST_F(OsBridgesTest, ADesktopHasNoVibratorAndEveryVibrationIsQuiet) {
    EXPECT_FALSE(Vibrator::HasVibrator());
    Vibrator::Vibrate();
    Vibrator::Vibrate(200);
    Vibrator::Vibrate({0, 100, 50, 100}, -1);
    Vibrator::LongVibrate();
    Vibrator::Cancel();
}

TEST_F(OsBridgesTest, AContainerShedsItsShownChildrenAtOnce) {
    QQuickItem container;
    QQuickItem* hidden = nullptr;
    QList<QPointer<QQuickItem>> shown;
    for (int i = 0; i < 3; ++i) {
        auto* child = new QQuickItem(&container);
        child->setParentItem(&container);
        shown << child;
    }
    hidden = new QQuickItem(&container);
    hidden->setParentItem(&container);
    hidden->setVisible(false);

    ContainerExtensions::DestroyAllChildren(&container);
    EXPECT_EQ(container.childItems(), QList<QQuickItem*>{hidden}) << "a hidden template stays";
    // No event loop runs here, so deletions queued with deleteLater happen only when flushed; then
    // the QPointers turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const auto& child : shown)
        EXPECT_TRUE(child.isNull());
    ContainerExtensions::DestroyAllChildren(nullptr);
}

} // namespace
} // namespace xb
