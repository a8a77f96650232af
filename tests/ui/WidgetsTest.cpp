/*
 * Exercises small UI building blocks one by one, from name lookup in object trees to text scaling,
 * fill bars, dark-mode colours, key shortcuts and labels. Most tests build a tiny QML tree from an
 * inline string through Scene, act on it with a C++ call, an invoked QML method or a Qt event, and
 * read the outcome back as properties. Animated widgets move on with TestClock::Advance, so no
 * test waits in real time. Dark mode and the clock are reached through singletons, so the
 * dark-mode test switches its setting back by hand. The moc include at the end belongs to
 * CardOpener, which declares Q_OBJECT in a source file.
 */
#include "model/RandomExtension.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/CameraShake.h"
#include "ui/framework/ColorUtils.h"
#include "ui/framework/LinkableText.h"
#include "ui/framework/ObjectTreeUtils.h"
#include "ui/framework/UiEnvironment.h"
#include "ui/framework/UiScalerUtils.h"
#include "ui/framework/VelkornComponent.h"
#include "ui/framework/ZeverIvezerozUdu.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

namespace xb {
namespace {

using test::Scene;
using test::TestClock;

// Three objects share the name Target, at depths 4, 2 and 1, and the deepest one comes first in
// the tree. A depth-first walk would return 4, so expecting 1 pins the search to going level by
// level.
TEST(ObjectTreeUtilsTest, FindsTheShallowestObjectOfTheName) {
    Scene scene(R"(Item {
        objectName: "Root"
        Item { objectName: "A"; Item { objectName: "Deep"; Item { Item { objectName: "Target"; property int depth: 4 } } } }
        Item { objectName: "B"; Item { objectName: "Target"; property int depth: 2; visible: false } }
        Item { objectName: "Target"; property int depth: 1 }
    })");
    // The starting object counts as a candidate itself.
    EXPECT_EQ(ObjectTreeUtils::FindDeepChild(scene.Root(), "Root"), scene.Root());
    EXPECT_EQ(ObjectTreeUtils::FindDeepChild(scene.Root(), "Target")->property("depth").toInt(), 1);
    // Seen from B, the Target at depth 2 is the nearest one, although it is declared invisible.
    EXPECT_EQ(ObjectTreeUtils::FindDeepChild(scene.Item("B"), "Target")->property("depth").toInt(), 2)
        << "hidden objects count";
    EXPECT_EQ(ObjectTreeUtils::FindDeepChild(scene.Root(), "target"), nullptr) << "names match exactly";
    EXPECT_EQ(ObjectTreeUtils::FindDeepChild(nullptr, "Target"), nullptr);
}

// A component that declares its widgets like a screen does.
class BoundComponent : public VelkornComponent {
public:
    // The fields themselves are handed over, not their values, because FindAndSetTexts fills them
    // later. The calls stand in the body, where the QPointer members are already constructed.
    explicit BoundComponent(QQuickItem* root) : VelkornComponent(root) {
        DeclareWidget(ToolbarTitle, "ToolbarTitle", WidgetKind::Text);
        DeclareWidget(TeamLogo, "TeamLogo", WidgetKind::Image);
        DeclareWidget(Panel, "Panel", WidgetKind::Rect);
        // No object of the test scene has this name, so the field has to stay null.
        DeclareWidget(Missing, "Missing", WidgetKind::Text);
        // Shares the name Panel with the field above but asks for a text. The lookup by name
        // succeeds here, so only the check of the kind can leave the field null.
        DeclareWidget(WrongKind, "Panel", WidgetKind::Text);
    }
    // A QPointer turns null when its item is destroyed, so these fields do not dangle once the
    // scene is gone.
    QPointer<QQuickItem> ToolbarTitle, TeamLogo, Panel, Missing, WrongKind;
};

TEST(VelkornComponentTest, FindAndSetTextsFillsOnlyEmptyFieldsByName) {
    Scene scene(R"(Item {
        Item { objectName: "Panel"; Text { objectName: "ToolbarTitle"; text: "Roster" } }
        Image { objectName: "TeamLogo" }
        Text { objectName: "Preset"; text: "kept" }
    })");
    BoundComponent component(scene.Root());
    // Set before the fill, and with a Text where an image is declared: a field that already holds
    // something is neither replaced nor cleared for its kind.
    component.TeamLogo = scene.Item("Preset");
    component.FindAndSetTexts();
    // The title lies inside Panel, so the search reaches below the root's direct children.
    EXPECT_EQ(component.ToolbarTitle, scene.Item("ToolbarTitle"));
    EXPECT_EQ(component.Panel, scene.Item("Panel"));
    EXPECT_EQ(component.TeamLogo, scene.Item("Preset")) << "a set field stays";
    EXPECT_EQ(component.Missing, nullptr);
    EXPECT_EQ(component.WrongKind, nullptr) << "a rectangle is no text label";
}

// A missing key gives an empty string, with arguments or without, and not the key itself.
// TranslatableText differs: it keeps showing an unknown key, as the label test below checks.
TEST(VelkornComponentTest, TextsOfMissingKeysAreEmptyAlsoWithArguments) {
    Scene scene("Item {}");
    VelkornComponent component(scene.Root());
    EXPECT_EQ(component.GetString("no_such_key"), "");
    EXPECT_EQ(component.GetString("no_such_key", "a"), "");
    EXPECT_EQ(component.GetString("no_such_key", {"a", 2, 3.5}), "");
    // A known key shows that arguments do reach the text; without it, a GetString that returned
    // nothing at all would pass.
    EXPECT_EQ(component.GetString("gallery_player_link_toast", "P-7"), "Opening the card of player P-7.");
    EXPECT_TRUE(component.GetStringArray("no_such_key").empty());
}

TEST(VelkornComponentTest, InstantiatesRowTemplatesUnderTheirParent) {
    Scene scene(R"(Item {
        property Component rowTemplate: Component { Rectangle { width: 10; height: 10; rotation: 45; x: 30 } }
        Column { objectName: "List" }
    })");
    VelkornComponent component(scene.Root());
    auto* rowTemplate = scene.Root()->property("rowTemplate").value<QQmlComponent*>();
    QQuickItem* shown = component.InstantiateTemplate(rowTemplate, scene.Item("List"), true);
    // The last argument decides only the visibility: the hidden row is still created and returned.
    QQuickItem* hidden = component.InstantiateTemplate(rowTemplate, scene.Item("List"), false);
    ASSERT_TRUE(shown && hidden);
    EXPECT_EQ(shown->parentItem(), scene.Item("List"));
    // The template asks for 45 degrees, so the upright row shows that InstantiateTemplate resets
    // the rotation.
    EXPECT_EQ(shown->rotation(), 0.0);
    EXPECT_TRUE(shown->isVisible());
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_EQ(component.InstantiateTemplate(nullptr, scene.Item("List"), true), nullptr);
}

TEST(VelkornComponentTest, ALabelClickFlipsItsToggle) {
    Scene scene("Item { Item { objectName: \"Toggle\"; property bool checked: false } }");
    VelkornComponent::OnToggleToggleClick(scene.Item("Toggle"));
    EXPECT_TRUE(scene.Item("Toggle")->property("checked").toBool());
}

// The sizes fit a factor of 0.4 rounded to the nearest whole number: 32 gives 12.8 and so 13,
// while 36.25 gives exactly 14.5 and goes to the even 14. From 31 down no value comes back, which
// means the text keeps its size.
TEST(UiScalerUtilsTest, ShrinksLargeMaximumsOnly) {
    const std::pair<double, std::optional<int>> cases[] = {{40, 16}, {35, 14},           {36.25, 14},
                                                           {32, 13}, {31, std::nullopt}, {0, std::nullopt}};
    for (const auto& [maximum, expected] : cases)
        EXPECT_EQ(UiScalerUtils::ScaledMaximum(maximum), expected) << maximum;

    Scene scene(R"(Item {
        Text { objectName: "Big"; font.pixelSize: 40; ScalableText {} }
        Text { objectName: "Small"; font.pixelSize: 31; minimumPixelSize: 8; ScalableText {} }
    })");
    EXPECT_EQ(scene.Item("Big")->property("font").value<QFont>().pixelSize(), 16);
    // The scene sets no minimum for Big, so the 10 comes from ScalableText. Small is below the
    // threshold and keeps both its size and its own minimum of 8.
    EXPECT_EQ(scene.Item("Big")->property("minimumPixelSize").toInt(), 10);
    EXPECT_EQ(scene.Item("Small")->property("font").value<QFont>().pixelSize(), 31);
    EXPECT_EQ(scene.Item("Small")->property("minimumPixelSize").toInt(), 8);
}

// The fill is (value - min) / (max - min), capped at 1 but not at 0: -10 in 0..100 gives -0.1. An
// empty range cannot be divided by, so 5 in 5..5 counts as full and 4 in 5..5 as empty.
TEST(ZeverIvezerozUduTest, AnimatesTheFillToTheValuesPlace) {
    const std::tuple<double, double, double, double> cases[] = {
        {50, 0, 100, 0.5}, {150, 0, 100, 1.0}, {-10, 0, 100, -0.1}, {5, 5, 5, 1.0}, {4, 5, 5, 0.0}};
    for (const auto& [value, min, max, fill] : cases) {
        EXPECT_DOUBLE_EQ(ZeverIvezerozUdu::FillOf(value, min, max), fill)
            << value << " in " << min << ".." << max;
    }
    Scene scene("Item { FillBar { objectName: \"Bar\"; width: 200 } }");
    auto* bar = scene.Item("ForegroundBar");
    QMetaObject::invokeMethod(scene.Item("Bar"), "updateBar", Q_ARG(QVariant, 50), Q_ARG(QVariant, 0),
                              Q_ARG(QVariant, 100));
    // At 250 ms the bar is still moving, yet already past half of its way to 0.5. At 550 ms in
    // total it has to rest exactly on the target.
    TestClock::Instance().Advance(250);
    const double halfway = bar->property("horizontalScale").toDouble();
    EXPECT_GT(halfway, 0.25);
    EXPECT_LT(halfway, 0.5);
    TestClock::Instance().Advance(300);
    EXPECT_DOUBLE_EQ(bar->property("horizontalScale").toDouble(), 0.5);
    // No time passes between the reset and the check, so resetBar has to drop the fill at once
    // instead of animating it.
    QMetaObject::invokeMethod(scene.Item("Bar"), "resetBar");
    EXPECT_DOUBLE_EQ(bar->property("horizontalScale").toDouble(), 0.0);
}

TEST(DisplayAdaptersTest, DarkModeColoursApplyInDarkModeOrWhenForced) {
    const ColorUtils& palette = ColorUtils::Instance();
    // Each object starts out red, so a different colour can only come from the component inside
    // it.
    const char* layout = R"(Item {
        Rectangle { objectName: "Plain"; color: "red"; DarkModeBackground {} }
        Rectangle { objectName: "Card"; color: "red"; DarkModeBackground { isCard: true } }
        Rectangle { objectName: "Forced"; color: "red"; DarkModeBackground { forceDarkMode: true } }
        Rectangle { objectName: "Override"; color: "red"; DarkModeBackground { isOverridingColor: true; overrideDarkColor: "#123456" } }
        Text { objectName: "Label"; color: "red"; DarkModeText {} }
        Text { objectName: "Primary"; color: "red"; TextColorToPrimary {} }
    })";
    {
        // The light scene lives in its own block, so it is gone before dark mode is switched on.
        Scene light(layout);
        EXPECT_EQ(light.Item("Plain")->property("color").value<QColor>(), QColor("red"));
        EXPECT_EQ(light.Item("Forced")->property("color").value<QColor>(), palette.DarkModeBackground);
        EXPECT_EQ(light.Item("Label")->property("color").value<QColor>(), QColor("red"));
        EXPECT_EQ(light.Item("Primary")->property("color").value<QColor>(), palette.PrimaryColor);
    }
    // Dark mode has to be on while the scene is built and goes off right after, so later tests
    // start in light mode. The checks below therefore also show that the built objects keep their
    // dark colours after the switch.
    UiEnvironment::Instance().SetDarkModeEnabled(true);
    Scene dark(layout);
    UiEnvironment::Instance().SetDarkModeEnabled(false);
    EXPECT_EQ(dark.Item("Plain")->property("color").value<QColor>(), palette.DarkModeBackground);
    EXPECT_EQ(dark.Item("Card")->property("color").value<QColor>(), palette.DarkModeCardBackground);
    EXPECT_EQ(dark.Item("Override")->property("color").value<QColor>(), QColor("#123456"));
    EXPECT_EQ(dark.Item("Label")->property("color").value<QColor>(), palette.DarkModeTextColor);
}

TEST(DisplayAdaptersTest, DebugOnlyObjectsNeverShow) {
    Scene scene("Item { Item { objectName: \"Helper\"; DebugOnlyComponent {} } }");
    EXPECT_FALSE(scene.Item("Helper")->isVisible());
}

TEST(DisplayAdaptersTest, AKeyShortcutClicksOncePerRelease) {
    Scene scene(R"(Item {
        Item { objectName: "Button"; signal clicked(); property int clicks: 0; onClicked: clicks++
               KeyShortcutButton { key: Qt.Key_Escape } }
    })");
    // sendEvent delivers the event before it returns, so the click count can be read straight
    // after.
    auto send = [&](QEvent::Type type, bool autoRepeat) {
        QKeyEvent event(type, Qt::Key_Escape, Qt::NoModifier, QString(), autoRepeat);
        QCoreApplication::sendEvent(&scene.Window(), &event);
    };
    send(QEvent::KeyPress, false);
    EXPECT_EQ(scene.Item("Button")->property("clicks").toInt(), 0) << "a press does nothing";
    // Qt marks the releases it makes up while a key is held as auto-repeat. This one must not
    // count, which leaves one click for the real release.
    send(QEvent::KeyRelease, true);
    send(QEvent::KeyRelease, false);
    EXPECT_EQ(scene.Item("Button")->property("clicks").toInt(), 1);
}

TEST(DisplayAdaptersTest, AShakeJoltsTheItemAndPutsItBack) {
    // A fixed seed makes the run repeatable, as the check during the shake needs an offset other
    // than zero.
    RandomExtension::Seed(5);
    Scene scene(
        "Item { Item { objectName: \"Field\"; x: 20; y: 40; CameraShake { objectName: \"Shake\" } } }");
    auto* shake = qobject_cast<CameraShake*>(scene.Object("Shake"));
    ASSERT_TRUE(shake);
    EXPECT_EQ(CameraShake::Instance(), shake);
    shake->ShakeCamera(6, 0.2f);
    // The duration is given in seconds, so 0.2 means 200 ms: the first check falls at 100 ms,
    // inside the shake, the second at 300 ms, after its end.
    TestClock::Instance().Advance(100);
    EXPECT_NE(scene.Item("Field")->position(), QPointF(20, 40));
    TestClock::Instance().Advance(200);
    EXPECT_EQ(scene.Item("Field")->position(), QPointF(20, 40));
}

// A text is translated only when the whole of it is a known key. A sentence that merely contains a
// key, and a key without a translation, stay as written.
TEST(TextWidgetsTest, LabelsTranslateTheirKeys) {
    Scene scene(R"(Item {
        TranslatableText { objectName: "Key"; text: "gallery_toast_single" }
        TranslatableText { objectName: "Sentence"; text: "gallery_toast_single stays" }
        TranslatableText { objectName: "Unknown"; text: "no_such_key" }
        TranslatableText { objectName: "Html"; isHtml: true; text: "gallery_html_label" }
        Text { objectName: "ByComponent"; TranslatableComponent { resKey: "gallery_title" } }
        Text { objectName: "Breaks"; text: "one<br/>two"; HtmlText {} }
    })");
    EXPECT_EQ(scene.Item("Key")->property("text").toString(), "Lineup saved.");
    EXPECT_EQ(scene.Item("Sentence")->property("text").toString(), "gallery_toast_single stays");
    EXPECT_EQ(scene.Item("Unknown")->property("text").toString(), "no_such_key");
    EXPECT_EQ(scene.Item("Html")->property("text").toString(),
              "Line breaks come from the text itself.\nThis is the second line.");
    EXPECT_EQ(scene.Item("ByComponent")->property("text").toString(), "Widget gallery");
    EXPECT_EQ(scene.Item("Breaks")->property("text").toString(), "one\ntwo");
}

// Stands in for the screen that opens player cards.
class CardOpener : public QObject {
    Q_OBJECT
public slots:
    // LinkableText cannot know this local class, so it can reach the method only by name through
    // Qt's meta-object. That is why it is a slot, and why its name and parameter must stay in step
    // with LinkableText.
    void SeePlayerDetails(const QString& playerId) { opened.append(playerId); }

public:
    QStringList opened;
};

TEST(TextWidgetsTest, PlayerLinksOpenTheCardThroughTheParentScreen) {
    Scene scene("Item { Text { objectName: \"Feed\" } }");
    CardOpener opener;
    // Declared after the opener and so destroyed before it, which keeps ParentScreen valid for as
    // long as the text exists.
    LinkableText text(scene.Item("Feed"));
    text.OnLinkActivated("player/P-17");
    EXPECT_TRUE(opener.opened.isEmpty()) << "no parent screen yet";
    text.ParentScreen = &opener;
    for (const char* link : {"player/P-17", "team/T-3", ""})
        text.OnLinkActivated(link);
    // One entry shows three things: the click made without a screen was not kept for later, the
    // team link and the empty link open nothing, and the player's id arrives without its "player/"
    // prefix.
    EXPECT_EQ(opener.opened, QStringList{"P-17"});
}

} // namespace
} // namespace xb

#include "WidgetsTest.moc"
