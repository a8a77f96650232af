#pragma once
// Serves the game's own pictures to QML as "image://xb/<path>":
//   gfx/teams/ic_team_<logo>[?color=%23rrggbb]   a drawn team crest
//   gfx/cities/city_<city>, gfx/cities/epic_game_background
//   gfx/portraits/<folder>/<name>                a packaged portrait
//   gfx/icons/<name>[?color=%23rrggbb]           a small flat icon
//   cache/<key>                                  a downloaded or stored picture

#include <QQuickImageProvider>

namespace xb {

class TeamImageProvider : public QQuickImageProvider {
public:
    TeamImageProvider() : QQuickImageProvider(QQuickImageProvider::Image) {}
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;
};

} // namespace xb
