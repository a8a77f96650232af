// The rules under the inbox and the article reader: which button a letter
// offers, what a written text may carry into a rich-text label, and where
// its links may lead.

#include "text/PostmanMessage.h"
#include "ui/season/ArticleText.h"
#include "ui/season/LetterActions.h"

#include <gtest/gtest.h>

namespace xb {
namespace {

using Action = LetterActions::Action;

// Runs LetterActions::ForLetter over tags and the circumstances that change the result. "Trades"
// needs a pending offer and "Legends Contest" a tag id, while "Draft Rankings" offers its article
// without one. College mode changes the label of "Free agency" but not its action. The last row,
// "draft", shows that tags are compared with their case.
TEST(LetterRules, EachTagOffersItsButton) {
    const struct {
        const char* tag;
        bool hasTagId;
        bool collegeMode;
        bool pendingOffers;
        Action action;
        const char* label;
    } cases[] = {
        {"Draft", false, false, false, Action::OpenDraft, "inbox_draft_action"},
        {"Draft Rankings", false, false, false, Action::Article, "inbox_draft_rankings_action"},
        {"University", true, false, false, Action::Universities, "university"},
        {"Free agency", false, false, false, Action::FreeAgents, "free_agents"},
        {"Free agency", false, true, false, Action::FreeAgents, "free_agents_college"},
        {"Trades", false, false, true, Action::Trades, "trade_offers"},
        {"Trades", false, false, false, Action::None, ""},
        {"Legends Contest", true, true, false, Action::Article, "season_legends_contest_college"},
        {"Legends Contest", false, false, false, Action::None, ""},
        {"Ballpark Awards", true, false, false, Action::Article, "stadium_awards"},
        {"Int. Scouts", false, false, false, Action::InternationalScouts, "inbox_action_scouts"},
        {"Scouts", false, false, false, Action::Scouts, "inbox_action_scouts"},
        {"Multiplayer mode", false, false, false, Action::Multiplayer, "inbox_action_multiplayer"},
        {"draft", false, false, false, Action::None, ""},
    };
    for (const auto& c : cases) {
        PostmanMessage letter;
        letter.tag = c.tag;
        // Left unset in the other cases, which stand for letters that point at nothing.
        if (c.hasTagId) letter.tagId = "12";
        const auto button = LetterActions::ForLetter(letter, {c.collegeMode, c.pendingOffers});
        // A letter without a button is written in the table as None with an empty label, so both
        // kinds of result go through the same two checks.
        EXPECT_EQ(button ? button->action : Action::None, c.action) << c.tag;
        EXPECT_EQ(button ? button->labelKey : "", c.label) << c.tag;
    }
    PostmanMessage refusal;
    refusal.tag = "Contracts";
    // The table has no column for this flag, so the contract letter is checked on its own. The
    // empty braces mean no college mode and no pending offers.
    refusal.CanReofferContract = true;
    EXPECT_EQ(LetterActions::ForLetter(refusal, {})->action, Action::ContractReoffer);
    EXPECT_EQ(LetterActions::IconFor(refusal), "");
}

TEST(LetterRules, TextsKeepTheEnginesMarksAndShowEverythingElseAsWritten) {
    EXPECT_EQ(ArticleText::ToRichText("One<br/><b>Two</b> &amp; <link=player/p-7>Ada</link>"),
              "One<br><b>Two</b> &amp; <a href=\"player/p-7\">Ada</a>");
    // An ordinary HTML link is shown as text: anchors come from the engines' own link mark. Quotes
    // are escaped too.
    EXPECT_EQ(ArticleText::ToRichText("<img src=x> & <a href=\"https://x\">y</a> 3 < 4"),
              "&lt;img src=x&gt; &amp; &lt;a href=&quot;https://x&quot;&gt;y&lt;/a&gt; 3 &lt; 4");
    // A quote in the target would end the href early, so this opening mark is not turned into a
    // link and stays visible as text. The closing mark is replaced by itself, which leaves the
    // </a>.
    EXPECT_EQ(ArticleText::ToRichText("<link=\"><b>x</link>"), "&lt;link=&quot;&gt;<b>x</a>");
    // Each newline becomes one break, so an empty line between paragraphs survives as two.
    EXPECT_EQ(ArticleText::ToRichText("First.\n\nSecond:\n1. Ada"), "First.<br><br>Second:<br>1. Ada");
}

// For players and routes the target is what follows the prefix, so player/abc gives abc; a web
// link keeps its full address. A refused link has an empty target, so nothing of it is passed on.
TEST(LetterRules, LinksLeadOnlyToPlayersTheGamesScreensAndHttps) {
    using Kind = ArticleText::LinkKind;
    // The refused rows mark the limits: the scheme must be lower-case https with a host and no
    // user name, a space is not accepted, a route may not climb with "..", and a bare prefix names
    // nothing.
    const struct {
        const char* link;
        Kind kind;
        const char* target;
    } cases[] = {
        {"player/abc", Kind::Player, "abc"},
        {"route/Lineup/LineupScreen", Kind::Route, "Lineup/LineupScreen"},
        {"https://velkorn.example/a?b=1", Kind::Web, "https://velkorn.example/a?b=1"},
        {"http://velkorn.example/", Kind::Refused, ""},
        {"HTTPS://velkorn.example/", Kind::Refused, ""},
        {"https://", Kind::Refused, ""},
        {"https://me@velkorn.example/", Kind::Refused, ""},
        {"javascript:alert(1)", Kind::Refused, ""},
        {"route/../etc", Kind::Refused, ""},
        {"route/", Kind::Refused, ""},
        {"player/", Kind::Refused, ""},
        {"https://velkorn.example/a b", Kind::Refused, ""},
        {"", Kind::Refused, ""},
    };
    for (const auto& c : cases) {
        const auto link = ArticleText::ClassifyLink(c.link);
        EXPECT_EQ(link.kind, c.kind) << c.link;
        EXPECT_EQ(link.target, c.target) << c.link;
    }
}

} // namespace
} // namespace xb
