// The court commentary: one pending line at a time, its tokens filled with
// the players' names exactly as written, and the keeper's single engine.

#include "model/RandomExtension.h"
#include "sports/basketball/BasketballDataContainer.h"
#include "sports/basketball/BasketballPlayer.h"
#include "sports/basketball/OnCourtPersonaEngine.h"
#include "sports/basketball/PersonaCourtSamples.h"

#include <gtest/gtest.h>
#include <string>

namespace xb {
namespace {

using Trigger = PersonaCourtSample::Trigger;

// With one line per trigger, the event alone decides the text, so the tests can compare it in
// full. Ids count up from 1.
PersonaCourtSamples CourtSamples() {
    PersonaCourtSamples samples;
    int id = 0;
    for (const auto& [trigger, text] : {std::pair{Trigger::THREE, "OPLAYER from deep, DPLAYER watching."},
                                        std::pair{Trigger::STEALS, "DPLAYER takes it from OPLAYER!"},
                                        std::pair{Trigger::BLOCKS, "DPLAYER blocks OPLAYER."}})
        samples.ListSamples.push_back({++id, text, trigger});
    return samples;
}

BasketballPlayer CommentaryPlayer(const std::string& id, const std::string& name) {
    BasketballPlayer player;
    player.Id = id;
    player.Name = name;
    return player;
}

TEST(BasketballCommentaryTest, OnlyTheFirstOfTwoUnshownThreesCanBeWritten) {
    OnCourtPersonaEngine engine;
    engine.Init(CourtSamples());
    const auto first = CommentaryPlayer("a", "Ashford");
    const auto second = CommentaryPlayer("b", "Brandt");
    RandomExtension::Seed(7);
    // An event brings a line only by chance, so it is repeated until one is pending. The limit
    // stops the loop after at most 999 events, and the assertion below then fails instead of the
    // test hanging.
    int tries = 0;
    while (!engine.GetTextToDisplay() && ++tries < 1000) engine.OnThreePointer(first);
    ASSERT_TRUE(engine.GetTextToDisplay());
    // A three names no defender: the token leaves nothing behind.
    EXPECT_EQ(*engine.GetTextToDisplay(), "<b>Ashford</b> from deep,  watching.");
    // A pending line must hold against later events, and 200 repeats give a chance replacement
    // many openings to show.
    for (int i = 0; i < 200; ++i) engine.OnThreePointer(second);
    EXPECT_EQ(engine.GetFeaturedPlayerId(), "a");
    // Reading the text leaves it pending; this call is what clears it.
    engine.OnTextDisplayed();
    EXPECT_FALSE(engine.GetTextToDisplay());
}

TEST(BasketballCommentaryTest, AStealFeaturesTheStealerAndNamesGoInAsWritten) {
    OnCourtPersonaEngine engine;
    engine.Init(CourtSamples());
    // The name contains a token and markup. Filling OPLAYER first and then searching the whole
    // text for DPLAYER would put Okoro inside the handler's name, and unescaped tags would become
    // formatting.
    const auto handler = CommentaryPlayer("h", "DPLAYER <i>Jr</i>");
    const auto stealer = CommentaryPlayer("s", "Okoro");
    int tries = 0;
    while (!engine.GetTextToDisplay() && ++tries < 1000) engine.OnSteal(handler, stealer);
    ASSERT_TRUE(engine.GetTextToDisplay());
    EXPECT_EQ(*engine.GetTextToDisplay(), "<b>Okoro</b> takes it from <b>DPLAYER &lt;i&gt;Jr&lt;/i&gt;</b>!");
    EXPECT_EQ(engine.GetFeaturedPlayerId(), "s");
}

TEST(BasketballCommentaryTest, TheKeeperMakesItsEngineOnceFromTheFirstSamples) {
    BasketballDataContainer keeper;
    // Null samples make no engine and do not use up the single initialisation, since the next call
    // still succeeds.
    keeper.InitFieldPersonaEngine(nullptr);
    EXPECT_FALSE(keeper.getOnFieldPersonaEngine());
    keeper.InitFieldPersonaEngine(std::make_shared<const PersonaCourtSamples>(CourtSamples()));
    auto* engine = keeper.getOnFieldPersonaEngine();
    ASSERT_TRUE(engine);
    // Comparing pointers shows that a later call, even with other samples, leaves the engine in
    // place.
    keeper.InitFieldPersonaEngine(std::make_shared<const PersonaCourtSamples>());
    EXPECT_EQ(keeper.getOnFieldPersonaEngine(), engine);
}

} // namespace
} // namespace xb
