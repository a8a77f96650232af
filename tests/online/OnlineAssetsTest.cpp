// The packaged online assets: five franchises in the road trip's order, one
// road-trip town per trip id at its id's position, and a week of calendar items.

#include "model/JsonConverter.h"
#include "model/Resources.h"
#include "online/MpCalendarItems.h"
#include "online/MpFranchises.h"
#include "online/MpRoadTripMetadatas.h"
#include "support/HexColor.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>
#include <set>

namespace xb {
namespace {

using test::IsColor;

class OnlineAssets : public ::testing::Test {
protected:
    // Set before each test, because the root is shared and tests elsewhere point it at folders of
    // their own.
    void SetUp() override { Resources::SetRoot(test::AssetsDir()); }
};

TEST_F(OnlineAssets, FiveFranchisesInTheRoadTripsOrder) {
    const auto franchises = JsonConverter::FromResFile<MpFranchises>(MpFranchises::RESOURCE);
    // A name's place is the franchise's id, so "Fox" must have id 1.
    const char* names[] = {"Fire", "Fox", "Stars", "Galactic", "Thunder"};
    ASSERT_EQ(franchises.ListFranchises.size(), 5u);
    for (int id = 0; id < 5; ++id) {
        const MpFranchise* franchise = franchises.GetFranchiseById(id);
        ASSERT_TRUE(franchise) << id;
        // Compares addresses: the lookup gives the record in the list itself, not a copy, and the
        // id equals the position.
        EXPECT_EQ(franchise, &franchises.ListFranchises[id]);
        EXPECT_EQ(franchise->Name, names[id]);
        EXPECT_FALSE(franchise->Description.empty());
        EXPECT_FALSE(franchise->Logo.empty());
        EXPECT_NE(franchise->AltLogo, franchise->Logo);
        EXPECT_TRUE(IsColor(franchise->Color)) << franchise->Color;
    }
    // The ids run from 0 to 4, so 5 is the first one without a franchise, and the answer is null.
    EXPECT_FALSE(franchises.GetFranchiseById(5));
}

TEST_F(OnlineAssets, EveryTripIdHasItsTownAtItsPosition) {
    const auto towns = JsonConverter::FromResFile<MpRoadTripMetadatas>(MpRoadTripMetadatas::RESOURCE);
    ASSERT_GE(towns.ListMetadatas.size(), 5u);
    std::set<std::string> names;
    for (std::size_t i = 0; i < towns.ListMetadatas.size(); ++i) {
        const auto& town = towns.ListMetadatas[i];
        // Ids start at 0 without a gap or a repeat, so moving a town within the file without
        // renumbering fails here.
        EXPECT_EQ(town.Id, static_cast<int>(i));
        EXPECT_EQ(towns.GetMetadataById(town.Id), &town);
        // The insertion reports false for a name already in the set, so two towns can't share one.
        EXPECT_TRUE(names.insert(town.Name).second) << town.Name;
        EXPECT_FALSE(town.Description.empty());
        EXPECT_FALSE(town.Image.empty());
        EXPECT_TRUE(IsColor(town.Color)) << town.Color;
    }
    EXPECT_FALSE(towns.GetMetadataById(-1));
}

TEST_F(OnlineAssets, TheCalendarFillsOneWeek) {
    const auto calendar = JsonConverter::FromResFile<MpCalendarItems>(MpCalendarItems::RESOURCE);
    ASSERT_FALSE(calendar.ListCalendarItems.empty());
    std::set<MpCalendarItem::EventType> types;
    for (const auto& item : calendar.ListCalendarItems) {
        EXPECT_FALSE(item.Title.empty());
        EXPECT_GE(item.StartDay, 0);
        EXPECT_GE(item.Duration, 1);
        // Days count from 0 and the end is exclusive: a start on day 4 lasting 3 days gives 7 and
        // just fits, while day 5 with 3 days gives 8 and runs over the week.
        EXPECT_LE(item.StartDay + item.Duration, 7) << item.Title;
        EXPECT_GT(item.TextScale, 0) << item.Title;
        EXPECT_FALSE(item.EventIcon.empty());
        EXPECT_TRUE(IsColor(item.EventColor)) << item.EventColor;
        types.insert(item.Type);
    }
    // The set keeps one entry per kind, however many items share it.
    EXPECT_EQ(types.size(), 6u) << "every kind of event is on the calendar";
    // An item built in code without a text scale gets 1, which meets the same above-zero rule as
    // those from the file.
    EXPECT_EQ(MpCalendarItem("Tower", MpCalendarItem::EventType::Tower, 2, 3).TextScale, 1);
}

} // namespace
} // namespace xb
