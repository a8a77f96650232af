// The check of what texts a window shows, on small layouts that each hold
// one fault or the look that must not be taken for one.
#include "ui/TextFaults.h"
#include "ui/UiTestSupport.h"
#include "ui/framework/ColorUtils.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

using test::Scene;

// One row of the table below. The qml is pasted in as children of a white page, so it may hold
// several siblings, and later ones are drawn on top. All three members point at string literals,
// so a row can be copied freely.
struct Layout {
    const char* what;
    const char* qml;
    // The start of the one fault it shows, empty when it reads right.
    const char* fault;
};

class TextFaultsTest : public ::testing::TestWithParam<Layout> {};

// Runs once per row and compares the whole list of faults, not just the one looked for. A layout
// that shows its own fault and a second, unexpected one therefore fails too.
TEST_P(TextFaultsTest, FindsTheFaultALayoutShows) {
    const Layout& layout = GetParam();
    // The white page gives each text a known background, so a row's colours alone decide its
    // contrast unless the row draws a surface of its own.
    Scene scene(std::string("Rectangle { color: \"#FFFFFF\"; anchors.fill: parent\n") + layout.qml + "\n}");
    test::TestClock::Instance().Advance(32);
    const auto faults = test::TextFaults(scene.Window());
    if (*layout.fault == '\0') {
        // The message is evaluated only when the expectation fails, that is when there is a first
        // fault to print; on an empty list front() is never reached.
        EXPECT_TRUE(faults.empty()) << faults.front();
    } else {
        // This must stop the test on a mismatch, because the next line reads the first element.
        // Only the start of that fault is compared, which leaves its wording after the prefix free
        // to change.
        ASSERT_EQ(faults.size(), 1u) << (faults.empty() ? "none" : faults.back());
        EXPECT_TRUE(faults.front().starts_with(layout.fault)) << faults.front();
    }
}

// Rows come in near pairs that differ in what decides the verdict. The neighbouring texts have
// boxes at 0 to 100 and 110 to 210, which never meet: only the unwrapped words do. #566273 reads
// at about 6.2:1 on white, but at half opacity it blends to roughly #AAB0B9 and about 2.2:1. White
// on #4F8EF7 reaches only about 3.2:1. The stray stroke lies at x 8 to 24, under the first plain
// word and well before the link.
INSTANTIATE_TEST_SUITE_P(
    Layouts, TextFaultsTest,
    ::testing::Values(
        Layout{"two columns that keep apart",
               R"(Text { width: 150; wrapMode: Text.WordWrap; text: "No outing yet this season" }
                  Text { x: 200; width: 150; wrapMode: Text.WordWrap; text: "No outing yet this season" })",
               ""},
        Layout{"a line that runs into its neighbour's column",
               R"(Text { width: 100; text: "No outing yet this season" }
                  Text { x: 110; width: 100; horizontalAlignment: Text.AlignRight; text: "No outing yet this season" })",
               "drawn over each other"},
        Layout{"a text cut by its elision",
               R"(Text { width: 60; elide: Text.ElideRight; text: "The San Francisco Harbor Lights" })", "cut short"},
        Layout{"pale lavender on white",
               R"(Text { text: "Ada Marsh"; color: "#C9B8F0" })", "reads at"},
        Layout{"a pale text made faint by its layer",
               R"(Text { text: "Ada Marsh"; color: "#566273"; opacity: 0.5 })", "reads at"},
        Layout{"white on a dark badge over a white page",
               R"(Rectangle { width: 120; height: 40; color: "#0F2347"
                      Text { anchors.centerIn: parent; text: "Portland"; color: "#FFFFFF" } })",
               ""},
        Layout{"white on a mid-tone badge",
               R"(Rectangle { width: 120; height: 40; color: "#4F8EF7"
                      Text { anchors.centerIn: parent; text: "Portland"; color: "#FFFFFF" } })",
               "reads at"},
        Layout{"a text under an opaque card drawn later",
               R"(Text { text: "Hidden below"; color: "#EEEEEE" }
                  Rectangle { width: 200; height: 60; color: "#FFFFFF"
                      Text { text: "On the card" } })",
               ""},
        Layout{"a disabled control's pale label",
               R"(Item { enabled: false; width: 200; height: 40
                      Text { text: "Save"; color: "#C0C0C0" } })",
               ""},
        Layout{"a text scrolled out of its clipped list",
               R"(Item { clip: true; width: 200; height: 40
                      Text { y: 60; width: 60; text: "Far below the fold, cut"; color: "#EEEEEE" } })",
               ""},
        Layout{"a link underlined once",
               R"(Text { width: 300; textFormat: Text.StyledText; linkColor: "#1E63E9"; font.pixelSize: 16
                         lineHeightMode: Text.FixedHeight; lineHeight: 30
                         text: "Plain words, then <a href=\"x\">Calland</a> singled." })",
               ""},
        Layout{"a stroke of the link colour under plain words",
               R"(Rectangle { x: 8; y: 26; width: 16; height: 2; color: "#1E63E9" }
                  Text { width: 300; textFormat: Text.StyledText; linkColor: "#1E63E9"; font.pixelSize: 16
                         lineHeightMode: Text.FixedHeight; lineHeight: 30
                         text: "Plain words, then <a href=\"x\">Calland</a> singled." })",
               "a stray stroke"}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so "a link underlined once"
        // becomes "alinkunderlinedonce". Two descriptions that differ only in spaces or
        // punctuation would give the same name, which the framework rejects.
        std::string name;
        for (const char c : std::string(info.param.what))
            if (std::isalnum(static_cast<unsigned char>(c))) name += c;
        return name;
    });

TEST(ContrastRatioTest, MatchesTheKnownPairsAndPicksTheTextThatReads) {
    // The largest ratio there is: (1 + 0.05) / (0 + 0.05) = 21.
    EXPECT_NEAR(ColorUtils::ContrastRatio(Qt::black, Qt::white), 21.0, 0.01);
    // A grey just above the 4.5 limit, so a small error in the luminance formula would show here.
    EXPECT_NEAR(ColorUtils::ContrastRatio(QColor("#767676"), Qt::white), 4.54, 0.01);
    EXPECT_NEAR(ColorUtils::ContrastRatio(Qt::white, QColor("#767676")), 4.54, 0.01) << "the order does not matter";
    // Club colours of a badge: dark ones carry white, mid-tone and pale ones the dark text.
    for (const auto& [club, text] : {std::pair{"#0C2C56", "#ffffff"}, std::pair{"#C8102E", "#ffffff"},
                                     std::pair{"#4F8EF7", "#141a24"}, std::pair{"#F1C40F", "#141a24"},
                                     std::pair{"#C9B8F0", "#141a24"}}) {
        const QColor readable = ColorUtils::ReadableTextOn(QColor(club));
        // QColor::name() gives lower-case hex, which is why the expected text colours are written
        // in lower case.
        EXPECT_EQ(readable.name().toStdString(), text) << club;
        EXPECT_GE(ColorUtils::ContrastRatio(readable, QColor(club)), 4.5) << club;
    }
    // A colour as text keeps its hue, moved away from its background only as far as it must.
    EXPECT_EQ(ColorUtils::ReadableOn(QColor("#1E63E9"), Qt::white), QColor("#1E63E9")) << "it reads already";
    // Three pairs have to darken on white and one has to lighten on a dark ground, so both
    // directions are covered.
    for (const auto& [text, background] : {std::pair{"#3C8DAD", "#FFFFFF"}, std::pair{"#D4A72C", "#FFFFFF"},
                                           std::pair{"#6F7B8F", "#182030"}, std::pair{"#50835A", "#FFFFFF"}}) {
        const QColor moved = ColorUtils::ReadableOn(QColor(text), QColor(background));
        EXPECT_GE(ColorUtils::ContrastRatio(moved, QColor(background)), 4.5) << text << " on " << background;
        // The upper bound rules out the easy answer of black on white, which would pass the 4.5
        // check with 21.
        EXPECT_LT(ColorUtils::ContrastRatio(moved, QColor(background)), 5.5) << text << " moved no further";
        // hueF() runs from 0 to 1 around the colour circle, so 0.02 allows about 7 degrees of
        // drift.
        EXPECT_NEAR(moved.hueF(), QColor(text).hueF(), 0.02) << text;
    }
}

} // namespace
} // namespace xb
