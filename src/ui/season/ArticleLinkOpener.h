#pragma once
// Follows a tapped link of a letter or an article by the rule of ArticleText:
// a player's card, a screen the game registers, or an https address in the
// browser. Anything else only toasts.

#include <QString>

namespace xb {

class AbstractPlayerScreen;

class ArticleLinkOpener {
public:
    static void Open(AbstractPlayerScreen& from, const QString& link);
};

} // namespace xb
