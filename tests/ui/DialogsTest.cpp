/*
 * Drives toasts, popups and the bottom sheet in small QML scenes, where a test clock steps the
 * animations so that a state in the middle of a fade can be checked. Toasts go through one shared
 * service and appear in the scene's ToastLayer, so a scene must exist before its toast is looked
 * up. Popups wrap an item found by its objectName, and ConfirmPopup hands its answer back through
 * a QFuture that settles when the popup is closed, replaced or destroyed. The look and the sound
 * setting outlive a single test, so the tests that change them set them again at the end.
 */
#include "ui/UiTestSupport.h"
#include "ui/framework/ConfirmPopup.h"
#include "ui/framework/FxManager.h"
#include "ui/framework/GameBottomSheet.h"
#include "ui/framework/ToastService.h"
#include "ui/framework/UiEnvironment.h"
#include "ui/RecordedSounds.h"

#include <QFuture>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace xb {
namespace {

using test::Scene;
using test::TestClock;

// Gives an empty string when no toast label exists, so a comparison fails with a readable message
// instead of reading through null.
QString ShownToast(const Scene& scene) {
    QObject* label = scene.Object("Label");
    return label ? label->property("text").toString() : QString();
}

// Opacity runs from 0 to 1, so -1 tells a missing group from one that is fully faded.
double ToastOpacity(const Scene& scene) {
    QObject* group = scene.Object("FadeGroup");
    return group ? group->property("opacity").toDouble() : -1;
}

TEST(Toasts, ThreeToastsOfOneFrameShowOneAfterAnotherInOrder) {
    Scene scene("Item { ToastLayer {} }");
    for (const char* text : {"first", "second", "first"})
        ToastService::Instance()->Toast(text);
    // The toast on display is not counted: of the three, one is shown at once and two wait.
    EXPECT_EQ(ToastService::Instance()->QueuedCount(), 2u);

    TestClock::Instance().Advance(300);
    EXPECT_EQ(ShownToast(scene), "first");
    EXPECT_DOUBLE_EQ(ToastOpacity(scene), 1.0);
    // A toast takes about 3.25 s in all, so the changes fall near 3250, 6500 and 9750 ms. The
    // checks stand at 3100 (first), 3300 (second), 6550 (the repeated first) and 9850 ms (nothing
    // left).
    TestClock::Instance().Advance(2800);
    EXPECT_EQ(ShownToast(scene), "first") << "still fading out before 3.25 s";
    TestClock::Instance().Advance(200);
    EXPECT_EQ(ShownToast(scene), "second");
    TestClock::Instance().Advance(3250);
    EXPECT_EQ(ShownToast(scene), "first") << "a repeated text is queued again";
    TestClock::Instance().Advance(3300);
    EXPECT_EQ(scene.Object("Label"), nullptr);
    EXPECT_FALSE(ToastService::Instance()->IsDisplayingSomething());
}

TEST(Toasts, ATapHidesTheToastAndTheNextOneFollowsAtOnce) {
    Scene scene("Item { ToastLayer {} }");
    ToastService::Instance()->Toast("tapped");
    ToastService::Instance()->Toast("next");
    TestClock::Instance().Advance(500);
    // The tap comes at 500 ms, long before the toast would end by itself. After 150 ms it is still
    // closing, and after 300 ms the next one has taken its place.
    Scene::Click(scene.Object("Button"));
    TestClock::Instance().Advance(150);
    EXPECT_EQ(ShownToast(scene), "tapped");
    TestClock::Instance().Advance(150);
    EXPECT_EQ(ShownToast(scene), "next");
}

// The pill's and the label's colours of a toast shown in a fresh scene.
std::pair<QColor, QColor> ToastColours(const Scene& scene) {
    // Neither object is checked for null, so this may be called only while a toast is up.
    return {scene.Object("FadeGroup")->property("color").value<QColor>(),
            scene.Object("Label")->property("color").value<QColor>()};
}

TEST(Toasts, AToastFollowsALookChangedWhileItIsShown) {
    auto& ui = UiEnvironment::Instance();
    // The first loop records the colours of toasts opened in each look, keyed by whether it is
    // dark. The second loop uses them as the expected result.
    std::map<bool, std::pair<QColor, QColor>> fresh;
    for (const bool dark : {false, true}) {
        ui.SetDarkModeEnabled(dark);
        Scene scene("Item { ToastLayer {} }");
        ToastService::Instance()->Toast("fresh");
        TestClock::Instance().Advance(300);
        fresh[dark] = ToastColours(scene);
    }
    EXPECT_LT(fresh[true].first.lightnessF(), 0.4) << "no light pill in the dark look";
    EXPECT_GT(fresh[true].second.lightnessF() - fresh[true].first.lightnessF(), 0.5) << "readable";
    for (const bool startDark : {false, true}) {
        ui.SetDarkModeEnabled(startDark);
        Scene scene("Item { ToastLayer {} }");
        ToastService::Instance()->Toast("switched");
        TestClock::Instance().Advance(300);
        // The look changes while the toast is up, so its colours must now equal those of a toast
        // opened in the other look. Both directions are tried.
        ui.SetDarkModeEnabled(!startDark);
        EXPECT_EQ(ToastColours(scene), fresh[!startDark]) << "started dark: " << startDark;
    }
    // The environment is a shared instance, so the light look is set again for the tests that
    // follow.
    ui.SetDarkModeEnabled(false);
}

TEST(Toasts, TranslatesOnlyWhenAsked) {
    Scene scene("Item { ToastLayer {} }");
    ToastService::Toaster("draft_finished_message", false);
    TestClock::Instance().Advance(300);
    EXPECT_EQ(ShownToast(scene), "draft_finished_message");
    // The tap clears the first toast. The 600 ms below then cover its closing and the opening of
    // the translated one.
    Scene::Click(scene.Object("Button"));
    ToastService::Toaster("draft_finished_message", true);
    TestClock::Instance().Advance(600);
    EXPECT_EQ(ShownToast(scene), "The draft is over. Meet your new prospects!");
}

// A toast often carries a server's words: markup in them is shown as written,
// never drawn, so no answer can restyle the game or load a picture into it.
TEST(Toasts, MarkupInATextIsShownAsWritten) {
    // The label's natural width tells the two cases apart. Drawn as markup, the italic word would
    // be about as wide as the plain one; written out it has ten characters against three, hence
    // more than double.
    const auto shownWidth = [](const char* text) {
        Scene scene("Item { width: 400; ToastLayer {} }");
        ToastService::Instance()->Toast(text);
        TestClock::Instance().Advance(300);
        const double width = scene.Object("Label")->property("implicitWidth").toDouble();
        // The toast is tapped away before the scene goes, so the second call does not have to wait
        // behind the first.
        Scene::Click(scene.Object("Button"));
        TestClock::Instance().Advance(300);
        return width;
    };
    EXPECT_GT(shownWidth("<i>Try</i>"), shownWidth("Try") * 2);
}

// Sound is switched on for each test and off again afterwards, because the setting lives outside
// the fixture. The recorder is shared with the FxManager, so a test can read which clips were
// played.
class ConfirmPopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::SetSoundSetting(true);
        fx = std::make_unique<FxManager>(recorder);
        // Each list holds a single clip, so the recorded name shows which kind of click was heard.
        fx->ClickSounds = {QUrl("qrc:/click")};
        fx->MenuClickSounds = {QUrl("qrc:/menu")};
    }
    void TearDown() override { test::SetSoundSetting(false); }

    std::shared_ptr<test::RecordedSounds> recorder = std::make_shared<test::RecordedSounds>();
    std::unique_ptr<FxManager> fx;
    // The scene is declared before the popup that wraps one of its items, so the popup is
    // destroyed first.
    Scene scene{"Item { ConfirmPopup { objectName: \"Popup\"; title: \"Release?\" } }"};
    ConfirmPopup popup{scene.Item("Popup")};
};

TEST_F(ConfirmPopupTest, ConfirmAnswersTrueOnceWithOneClick) {
    QFuture<bool> answer = popup.ShowForAnswer();
    TestClock::Instance().Advance(300);
    EXPECT_TRUE(scene.Item("FadeGroup")->isVisible());
    EXPECT_DOUBLE_EQ(scene.Item("FadeGroup")->opacity(), 1.0);
    Scene::Click(scene.Object("ConfirmButton"));
    ASSERT_TRUE(answer.isFinished());
    EXPECT_TRUE(answer.result());
    // A second click lands while the popup is closing. It must neither change the answer nor play
    // another sound, which is why the recorder holds exactly one clip.
    Scene::Click(scene.Object("CancelButton"));
    TestClock::Instance().Advance(300);
    EXPECT_TRUE(answer.result());
    EXPECT_EQ(recorder->clips, std::vector<std::string>{"click"});
    EXPECT_FALSE(scene.Item("FadeGroup")->isVisible());
    EXPECT_FALSE(scene.Item("ScrimGroup")->isVisible());
}

TEST_F(ConfirmPopupTest, EveryOtherWayOfClosingAnswersFalse) {
    // The scrim is the area behind the popup; a tap on it counts as a refusal, just like the
    // cancel button.
    for (const char* control : {"CancelButton", "ScrimGroup"}) {
        QFuture<bool> answer = popup.ShowForAnswer();
        TestClock::Instance().Advance(300);
        Scene::Click(scene.Object(control));
        ASSERT_TRUE(answer.isFinished()) << control;
        EXPECT_FALSE(answer.result()) << control;
        TestClock::Instance().Advance(300);
    }
    // Nobody answers the first question. Showing the popup again has to finish its future with
    // false, or whoever waits for it would wait forever.
    QFuture<bool> forgotten = popup.ShowForAnswer();
    popup.ShowForAnswer();
    ASSERT_TRUE(forgotten.isFinished()) << "a new question settles the old one";
    EXPECT_FALSE(forgotten.result());
}

// A screen owns its popups, so they go after the screen itself: the open
// question must not then answer into the gone screen.
TEST(ConfirmPopupOwnerTest, AnOpenQuestionGoesUnansweredWithItsOwnerAndFalseWithThePopupAlone) {
    for (const bool ownerGoes : {true, false}) {
        Scene scene{"Item { ConfirmPopup { objectName: \"Popup\"; title: \"Retire?\" } }"};
        auto owner = std::make_unique<QObject>();
        // The popup is a child of the owner, so resetting the owner deletes it too. Deleted by
        // hand, it leaves its parent's list and is not deleted twice.
        auto* popup = new ConfirmPopup(scene.Item("Popup"), owner.get());
        // Stays empty if the continuation never runs, which is different from hearing false.
        std::optional<bool> heard;
        QFuture<bool> answer = popup->ShowForAnswer();
        // The owner is the context of the continuation, so Qt does not run it once the owner is
        // gone. The future itself still finishes: cancelled with the owner, and with the result
        // false when only the popup goes.
        answer.then(owner.get(), [&heard](bool yes) { heard = yes; });
        if (ownerGoes)
            owner.reset();
        else
            delete popup;
        ASSERT_TRUE(answer.isFinished()) << ownerGoes;
        EXPECT_EQ(answer.isCanceled(), ownerGoes);
        EXPECT_EQ(heard, ownerGoes ? std::nullopt : std::optional<bool>(false));
    }
}

TEST(GameBottomSheetTest, HidingWithoutAnimationHidesSheetAndScrimAtOnce) {
    Scene scene("Item { GameBottomSheet { objectName: \"Sheet\"; title: \"Sort\" } }");
    GameBottomSheet sheet(scene.Item("Sheet"));
    sheet.Show();
    // After 100 ms the fade-in is still under way. The 200 ms after the hide give a fade that was
    // not stopped the time to show the group again.
    TestClock::Instance().Advance(100);
    EXPECT_TRUE(scene.Item("ScrimGroup")->isVisible());
    sheet.Hide(false);
    EXPECT_FALSE(scene.Item("FadeGroup")->isVisible());
    EXPECT_FALSE(scene.Item("ScrimGroup")->isVisible());
    TestClock::Instance().Advance(200);
    EXPECT_FALSE(scene.Item("FadeGroup")->isVisible()) << "the interrupted fade-in does not bring it back";
}

TEST(GamePopupTest, APopupWithoutScrimFadesOnlyItsGroup) {
    // This popup has no ScrimGroup, and a plain pause of 1000 ms serves as its reveal animation.
    Scene scene(R"(Item {
        Item {
            objectName: "Popup"
            Item { objectName: "FadeGroup"; visible: false }
            PauseAnimation { objectName: "RevealAnimation"; duration: 1000 }
        }
    })");
    GamePopup popup(scene.Item("Popup"));
    EXPECT_EQ(popup.ScrimGroup, nullptr);
    popup.Show();
    TestClock::Instance().Advance(300);
    EXPECT_TRUE(popup.RevealAnimation->property("running").toBool());
    // Only 600 ms pass in total, so the pause cannot have ended by itself. Whether it still runs
    // at the end depends on Hide() alone.
    popup.Hide();
    TestClock::Instance().Advance(300);
    EXPECT_FALSE(scene.Item("FadeGroup")->isVisible());
    EXPECT_TRUE(popup.RevealAnimation->property("running").toBool())
        << "only a popup with a scrim rewinds it";
}

} // namespace
} // namespace xb
