// What a season writes reads as finished text: every letter of the inbox,
// every article of the magazine and every story event of the packaged
// catalogue, as the hub would show it, has each of its template's choices,
// synonyms and placeholders filled in.

#include "baseball/HeadlessSeasonFixture.h"
#include "franchise/RandomEvents.h"
#include "model/JsonConverter.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace xb::test {
namespace {

using SeasonTextsTest = HeadlessSeasonTest;

void ExpectNoMarkupLeft(const std::string& where, const std::string& text) {
    EXPECT_EQ(text.find_first_of("{}|"), std::string::npos) << where << ": " << text;
    EXPECT_EQ(text.find("[syn:"), std::string::npos) << where << ": " << text;
}

TEST_F(SeasonTextsTest, NoTemplateMarkupIsLeftInTheSeasonsLettersArticlesAndEvents) {
    NewLeague();
    // The inbox keeps its latest letters only: each is read on the day it arrives.
    std::set<std::string> read;
    const auto readNewLetters = [&] {
        for (const auto& letter : postman->GetListAllMessages()) {
            if (!read.insert(letter->id).second) continue;
            ExpectNoMarkupLeft("letter sender", letter->sender);
            ExpectNoMarkupLeft("letter subject", letter->subject);
            ExpectNoMarkupLeft(letter->subject, letter->body);
        }
    };
    PlaySeason(readNewLetters);
    EXPECT_GE(read.size(), 20u);

    saver->WaitForPendingSaves();
    int articles = 0;
    const auto slot = temp.Path() / "XB21" / ("Save_" + SEASON_SLOT);
    for (const auto& entry : std::filesystem::directory_iterator(slot)) {
        const std::string key = entry.path().stem().string();
        if (!key.starts_with(BaseQuilloEngine::ARTICLE_KEY_PREFIX)) continue;
        const auto article =
            magazine->GetArticleById(key.substr(BaseQuilloEngine::ARTICLE_KEY_PREFIX.size()));
        ASSERT_TRUE(article) << key;
        ExpectNoMarkupLeft("article title", article->Title);
        ExpectNoMarkupLeft(article->Title, article->Content);
        ++articles;
    }
    EXPECT_GE(articles, 10);

    auto events = JsonConverter::FromResFile<RandomEvents>(RandomEvents::RESOURCE_PATH);
    ASSERT_FALSE(events.ListEvents.empty());
    auto& hub = DataContainer::Instance();
    const auto& team = *season->ListTeams.front();
    for (auto& event : events.ListEvents) {
        events.PrepareRandomEvent(event, *hub.GetPlayer(), team.listBatters.front(), hub.SlotServices());
        const auto expand = [&](const std::string& text) {
            return event.GetTransformedText(*hub.ProceduralTextEngine, text, team, nullptr);
        };
        ExpectNoMarkupLeft(event.Id, event.Title);
        ExpectNoMarkupLeft(event.Id, expand(event.Text));
        for (const auto& choice : event.ListChoices) {
            ExpectNoMarkupLeft(event.Id, expand(choice.Text));
            ExpectNoMarkupLeft(event.Id, expand(choice.Consequence));
            for (const auto& reward : choice.ListRewards) {
                if (reward.RewardValueType == RandomEventReward::RewardType::NICKNAME)
                    ExpectNoMarkupLeft(event.Id, event.GetRewardNickname(*hub.ProceduralTextEngine, reward));
                ExpectNoMarkupLeft(event.Id, reward.PersonaMessageToPost);
            }
        }
    }
}

} // namespace
} // namespace xb::test
