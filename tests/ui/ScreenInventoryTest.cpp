// Every screen the app can open: it builds from its layout, every widget its
// classes bind exists and is unique within the screen's own tree (nested
// views and popups keep names of their own), and no name repeats within one
// layout file. A screenshot of each is written into the build folder.
#include "franchise/Scenario.h"
#include "model/JsonConverter.h"
#include "model/Resources.h"
#include "state/DataContainer.h"
#include "support/TestEnvironment.h"
#include "ui/GameFixtures.h"
#include "ui/framework/AbstractScreen.h"
#include "ui/framework/ObjectTreeUtils.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <deque>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace xb {
namespace {

using test::StackScene;
using test::TestClock;

bool HasComponent(QObject* object) {
    return object->findChild<VelkornComponent*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

// The objects of `root`'s tree outside the trees of nested components, whose
// roots count.
std::vector<QObject*> OwnTree(QObject* root) {
    std::vector<QObject*> own;
    std::deque<QObject*> queue{root};
    while (!queue.empty()) {
        QObject* next = queue.front();
        queue.pop_front();
        own.push_back(next);
        if (next != root && HasComponent(next)) continue;
        for (QObject* child : ObjectTreeUtils::ChildrenOf(next))
            queue.push_back(child);
    }
    return own;
}

void CheckComponent(const VelkornComponent& component, const std::string& route) {
    QObject* root = component.Root();
    ASSERT_TRUE(root) << route;
    const std::vector<QObject*> own = OwnTree(root);
    std::map<QString, int> ownNames, fileNames;
    QQmlContext* file = QQmlEngine::contextForObject(root);
    // The layout files of the component's own objects: what they declare
    // inside a nested popup is the component's still.
    std::set<QQmlContext*> files;
    for (QObject* object : own)
        files.insert(QQmlEngine::contextForObject(object));
    for (QObject* object : own) {
        if (object == root || object->objectName().isEmpty()) continue;
        ++ownNames[object->objectName()];
        if (QQmlEngine::contextForObject(object) == file) ++fileNames[object->objectName()];
    }
    for (const auto& [name, count] : fileNames)
        EXPECT_EQ(count, 1) << route << ": " << name.toStdString() << " repeats in the layout";
    for (const auto& [name, bound] : component.DeclaredWidgets()) {
        EXPECT_TRUE(bound) << route << ": " << component.metaObject()->className() << " has no "
                           << name.toStdString();
        EXPECT_LE(ownNames[name], 1) << route << ": " << name.toStdString() << " is not unique";
        QObject* found = ObjectTreeUtils::FindDeepChild(root, name);
        EXPECT_TRUE(found && files.count(QQmlEngine::contextForObject(found)))
            << route << ": " << name.toStdString() << " resolves into a nested component";
    }
}

// The packaged scenarios, as the app has them, whatever ran before: the
// scenario screen shows its cells in every run.
class PackagedScenarios {
public:
    PackagedScenarios() : previous_(DataContainer::Instance().ScenarioMetadatas) {
        Resources::SetRoot(test::AssetsDir());
        DataContainer::Instance().ScenarioMetadatas = std::make_shared<const ScenarioMetadatas>(
            JsonConverter::FromResFile<ScenarioMetadatas>(ScenarioMetadatas::RESOURCE_PATH));
    }
    ~PackagedScenarios() { DataContainer::Instance().ScenarioMetadatas = previous_; }
    PackagedScenarios(const PackagedScenarios&) = delete;
    PackagedScenarios& operator=(const PackagedScenarios&) = delete;

private:
    std::shared_ptr<const ScenarioMetadatas> previous_;
};

// Analytics names the dashboards know from before the "SCREEN_" rule.
const std::set<std::string> OLDER_SCREEN_NAMES = {"EVENT_TOURNAMENT_LEADERBOARD",
                                                  "EVENT_TOURNAMENT_JOIN_FRANCHISE"};

class ScreenInventory : public ::testing::TestWithParam<std::string> {};

TEST_P(ScreenInventory, BuildsWithEveryNamedWidget) {
    const std::string route = GetParam();
    test::GameWorld world;
    const PackagedScenarios scenarios;
    StackScene stack(ScreenRoutes::App());
    AbstractScreen* screen = stack.screens->LoadScreen(route, nullptr, true);
    ASSERT_TRUE(screen);
    // A screen reports its "SCREEN_" name once, or no name at all.
    const std::string name = screen->GetScreenNameForAnalytics();
    if (!name.empty()) {
        EXPECT_TRUE(name.rfind("SCREEN_", 0) == 0 || OLDER_SCREEN_NAMES.count(name) == 1)
            << route << ": " << name;
        EXPECT_EQ(world.analytics->Count(name), 1);
    }
    EXPECT_EQ(world.analytics->Count(""), 0);
    CheckComponent(*screen, route);
    for (VelkornComponent* nested : screen->Root()->findChildren<VelkornComponent*>())
        if (nested != screen) CheckComponent(*nested, route + " / " + nested->metaObject()->className());
    TestClock::Instance().Advance(400);
    std::string file = "route_" + route + ".png";
    std::replace(file.begin(), file.end(), '/', '_');
    stack.scene.Screenshot(file);
}

std::vector<std::string> AppRoutes() {
    std::vector<std::string> routes;
    for (const ScreenRoute& entry : ScreenRoutes::App().All())
        routes.push_back(entry.Route);
    return routes;
}

INSTANTIATE_TEST_SUITE_P(AppRoutes, ScreenInventory, ::testing::ValuesIn(AppRoutes()), [](const auto& info) {
    std::string name = info.param;
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
});

} // namespace
} // namespace xb
