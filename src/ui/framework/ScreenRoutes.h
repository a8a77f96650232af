#pragma once
// The table of screens the stack can open: a route ("Lineup/PlayerDetailsScreen")
// names a QML layout and the screen class that drives it. A route that does not
// contain "Screen" names the route with "Screen" appended, so "Lineup/PlayerDetails"
// opens the same screen.
//
// A new screen adds one line to ScreenRoutes::App() (ScreenRoutes.cpp):
//   routes.Add<NextGameScreen>("NextGameScreen", "season/NextGameScreen.qml");
// A sport's own screens are added by its folder with AddForSport; in a save of
// that sport they take their routes before the shared table.

#include "model/GameType.h"

#include <QString>
#include <QUrl>
#include <functional>
#include <map>
#include <string>
#include <vector>

class QQuickItem;

namespace xb {

class AbstractScreen;

struct ScreenRoute {
    using Factory = std::function<AbstractScreen*(QQuickItem* root)>;
    // As rewritten, with "Screen".
    std::string Route;
    QUrl Layout;
    // Makes the screen's class over its layout's root; the class lives as long as the root.
    Factory Create;
};

class ScreenRoutes {
public:
    // Every screen of the app.
    static const ScreenRoutes& App();

    // "Screen" appended unless the route already contains it anywhere.
    static std::string Rewrite(const std::string& route);
    // A layout of the interface's module, by its path under src/ui ("framework/X.qml").
    static QUrl ModuleLayout(const QString& path);

    void Add(const std::string& route, const QUrl& layout, ScreenRoute::Factory create);
    template <class Screen> void Add(const std::string& route, const QString& modulePath) {
        Add(route, ModuleLayout(modulePath),
            [](QQuickItem* root) -> AbstractScreen* { return new Screen(root); });
    }
    void AddForSport(GameType sport, const std::string& route, const QUrl& layout,
                     ScreenRoute::Factory create);
    template <class Screen>
    void AddForSport(GameType sport, const std::string& route, const QString& modulePath) {
        AddForSport(sport, route, ModuleLayout(modulePath),
                    [](QQuickItem* root) -> AbstractScreen* { return new Screen(root); });
    }
    // The route as rewritten; null when no screen has it.
    const ScreenRoute* Find(const std::string& route) const;
    // The sport's own screen of the route, else the shared one.
    const ScreenRoute* Find(const std::string& route, GameType sport) const;
    // The shared table, without the sports' own screens.
    const std::vector<ScreenRoute>& All() const { return routes_; }

private:
    std::vector<ScreenRoute> routes_;
    std::map<GameType, std::vector<ScreenRoute>> sportRoutes_;
};

} // namespace xb
