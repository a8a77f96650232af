/*
 * Turns one PersonaMessage into the widgets of a feed row. SetMessage keeps a copy of the post,
 * and SetAuthorImage and UpdatePollUi read that copy, so it has to run before them. Which mark,
 * likes band and kind of picture apply is decided by PersonaFeedRules; the cell passes bands and
 * kinds to the layout as plain numbers in properties. The coach's team serves to recognise the
 * user's own posts.
 */
#include "ui/season/FeedPostCell.h"

#include "model/DotNetFormat.h"
#include "model/SportsTeam.h"
#include "text/PersonaFeedRules.h"
#include "ui/framework/AbstractScreen.h"
#include "ui/framework/ClickRelay.h"
#include "ui/framework/ItemProperties.h"
#include "ui/framework/PictureCache.h"
#include "ui/framework/TeamUiUtils.h"

namespace xb {
namespace {

// A tag is matched as exact text, so a sprite written with other quotes or spacing is not
// replaced.
struct SpriteSymbol {
    const char* tag;
    const char* symbol;
};

// Our sprite sheet: symbols of the game's bundled font, so the feed looks
// the same on every machine.
constexpr SpriteSymbol SPRITE_SYMBOLS[] = {
    {"<sprite name=\"1f60d\">", "\u2665"},     {"<sprite name=\"star\">", "\u2605"},
    {"<sprite index=\"7\">", "\u2600"},        {"<sprite index=\"0\">", "\u203C"},
    {"<sprite index=\"9\">", "\u2198"},        {"<sprite index=\"4\">", "\u263C"},
    {"<sprite name=\"baseball\">", "\u25CF"},  {"<sprite name=\"fire\">", "\u25B2"},
    {"<sprite name=\"thumb\">", "\u2191"},     {"<sprite name=\"check\">", "\u2713"},
    {"<sprite name=\"fiesta\">", "\u2756"},    {"<sprite name=\"king\">", "\u25C6"},
    {"<sprite name=\"fireworks\">", "\u2042"}, {"<sprite name=\"music\">", "\u2764"},
    {"<sprite name=\"flex\">", "\u2B06"},      {"<sprite name=\"think\">", "\u2049"},
    {"<sprite name=\"monocle\">", "\u2606"},
};

} // namespace

FeedPostCell::FeedPostCell(QQuickItem* root, QObject* parent) : VelkornComponent(root, parent) {
    BindWidget(PersonaImage, "PersonaImage", WidgetKind::Image);
    BindWidget(PersonaAuthor, "PersonaAuthor", WidgetKind::Text);
    BindWidget(PersonaText, "PersonaText", WidgetKind::Text);
    BindWidget(Separator, "Separator");
    BindWidget(ReadArticleButton, "ReadArticleButton");
    BindWidget(VerifiedAccountCheck, "VerifiedAccountCheck");
    BindWidget(LikesImage, "LikesImage");
    BindWidget(LikesLabel, "LikesLabel", WidgetKind::Text);
    BindWidget(PollContainer, "PollContainer");
    BindWidget(PollOption1ProgressBar, "PollOption1ProgressBar");
    BindWidget(PollOption2ProgressBar, "PollOption2ProgressBar");
    BindWidget(PollOption1Text, "PollOption1Text", WidgetKind::Text);
    BindWidget(PollOption2Text, "PollOption2Text", WidgetKind::Text);
    ConnectClick("PersonaImageButton", [this] {
        if (OnAuthorClick) OnAuthorClick();
    });
}

// Goes through the table once for each tag and replaces every occurrence, so two star tags in a
// row give two stars. The search resumes where the symbol was put, which ends because no symbol
// contains a tag. Tags missing from the table stay in the text.
std::string FeedPostCell::ShowEmojis(const std::string& text) {
    std::string shown = text;
    for (const auto& sprite : SPRITE_SYMBOLS) {
        const std::string tag = sprite.tag;
        for (auto at = shown.find(tag); at != std::string::npos; at = shown.find(tag, at))
            shown.replace(at, tag.size(), sprite.symbol);
    }
    return shown;
}

void FeedPostCell::SetMessage(AbstractScreen* screen, const PersonaMessage& post, const SportsTeam& coachTeam,
                              bool isLast) {
    // Stored first, because the picture and the poll below are drawn from this member and not from
    // the parameter.
    message = post;
    SetText(PersonaAuthor, post.Author);
    SetText(PersonaText, ShowEmojis(PersonaFeedRules::ReplaceEmojis(post.Content)));
    SetVisible(Separator, !isLast);
    SetAuthorImage(coachTeam);

    // The game id is optional and is dereferenced below, so hasArticle must cover its presence as
    // well as the article flag. The click handler copies the id, but holds the screen as a plain
    // pointer.
    const bool hasArticle = post.GamescoreId && post.HasQuilloArticle;
    SetVisible(ReadArticleButton, hasArticle);
    if (hasArticle && screen && ReadArticleButton)
        ClickRelay::Connect(
            ReadArticleButton, [screen, id = *post.GamescoreId] { screen->DisplayQuilloArticle(id); },
            Root());

    bool verified = PersonaFeedRules::HasVerifiedMark(post.AuthorId, coachTeam.Id);
    // Both the id and the name must match, so another author who posts under the team's id is not
    // marked as the coach. A match grants the verified mark whatever the rules said.
    const bool isCoach = post.AuthorId == coachTeam.Id && post.Author == "Coach " + coachTeam.CoachName;
    if (isCoach) verified = true;
    SetVisible(VerifiedAccountCheck, verified);
    if (PersonaAuthor) PersonaAuthor->setProperty("isCoach", isCoach);

    // The K is just appended, with no division: a Likes value of 12 reads 12K. The same raw value
    // chooses the band.
    SetText(LikesLabel, DotNetFormat::Format("{0}K", {post.Likes}));
    if (LikesImage) LikesImage->setProperty("band", static_cast<int>(PersonaFeedRules::BandOf(post.Likes)));
    SetVisible(PollContainer, post.IsPoll);
    if (post.IsPoll) UpdatePollUi();
}

void FeedPostCell::UpdatePollUi() {
    SetVisible(PollContainer, true);
    const auto [first, second] =
        PersonaFeedRules::PollPercentages(message.PollOption1Votes, message.PollOption2Votes);
    // The bars take a fraction and the labels a percentage: 60 gives a share of 0.6 and the text
    // 60%.
    if (PollOption1ProgressBar) PollOption1ProgressBar->setProperty("share", first / 100.0);
    if (PollOption2ProgressBar) PollOption2ProgressBar->setProperty("share", second / 100.0);
    SetText(PollOption1Text, DotNetFormat::Format("{0} - {1}%", {message.PollOption1, first}));
    SetText(PollOption2Text, DotNetFormat::Format("{0} - {1}%", {message.PollOption2, second}));
}

// The layout learns the kind of author through a property. Just the user's own posts load a
// picture here, the team logo, cached under the team's id.
void FeedPostCell::SetAuthorImage(const SportsTeam& coachTeam) {
    if (!Root()) return;
    using Kind = PersonaFeedRules::AuthorKind;
    const Kind kind = PersonaFeedRules::KindOf(message.AuthorId, coachTeam.Id);
    Root()->setProperty("authorKind", static_cast<int>(kind));
    if (kind == Kind::User && PersonaImage)
        PictureCache::ShowIn(PersonaImage,
                             QStringLiteral("feed_logo/") + QString::fromStdString(coachTeam.Id),
                             TeamUiUtils::GetTeamLogo(coachTeam));
}

} // namespace xb
