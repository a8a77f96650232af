/*
 * Gives each test its own saver, with the game slot already chosen and the random draws seeded, so
 * that runs repeat. Saves go through CountingSaver, which notes the key and then lets the real
 * store write. TemplatePostman, Letter and FixedStrings stand in for packaged texts, and the
 * Player and Team helpers build the people those texts are about.
 */
#pragma once
// A real save store over a temporary folder with one slot current, counting
// the writes of each key, and the small sport of the model tests.

#include "model/FakeSports.h"
#include "model/IStringProvider.h"
#include "model/RandomExtension.h"
#include "sports/baseball/BaseballPostmanEngine.h"
#include "store/DataSaver.h"
#include "store/WorkerPool.h"
#include "support/TestEnvironment.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>

namespace xb::test {

inline const std::string TEXT_SLOT = "6a1f3c2e-8b4d-4e5f-9a0b-1c2d3e4f5a6b";

class CountingSaver : public DataSaver {
public:
    using DataSaver::DataSaver;
    std::map<std::string, int> writes;

protected:
    // Counts before the write, so an attempt that throws is counted as well. The count goes by key
    // alone: the same key written for two slots, or with and without the game id, adds to one
    // number.
    void WriteRecord(const std::string& key, std::optional<std::string> recordFile, bool useGameId) override {
        ++writes[key];
        DataSaver::WriteRecord(key, std::move(recordFile), useGameId);
    }
};

// The baseball inbox without the packaged templates: with none, or with those
// the test writes itself.
class TemplatePostman : public BaseballPostmanEngine {
public:
    using BaseballPostmanEngine::BaseballPostmanEngine;
    // Does nothing, so the base class's own Init never runs and the templates are whatever Use
    // last set.
    void Init() override {}
    // Replaces the whole set at once; templates from an earlier call are not merged in.
    void Use(PostmanData data) { postmanData = std::make_shared<const PostmanData>(std::move(data)); }
};

inline PostmanMessage Letter(const std::string& body, const std::string& subject = "Subject",
                             const std::string& sender = "Sender") {
    PostmanMessage letter;
    letter.sender = sender;
    letter.subject = subject;
    letter.body = body;
    return letter;
}

// Strings with the draft titles only.
class FixedStrings : public IStringProvider {
public:
    std::string GetString(const std::string&) const override { return {}; }
    std::string GetString(const std::string&, const std::string&) const override { return {}; }
    // An unknown key gives an empty array, as GetString gives an empty text for every key.
    std::vector<std::string> GetStringArray(const std::string& key) const override {
        return key == "draft_player_titles" ? std::vector<std::string>{"Speedster", "Slugger"}
                                            : std::vector<std::string>{};
    }
};

class TextStoreTest : public ::testing::Test {
protected:
    TextStoreTest()
        : pool(std::make_shared<WorkerPool>(1)), saver(std::make_shared<CountingSaver>(temp.Path(), pool)) {
        saver->Init();
        saver->SetCurrentGameId(TEXT_SLOT);
        RandomExtension::Seed(2024);
    }

    std::filesystem::path SlotFolder() const { return temp.Path() / "XB21" / ("Save_" + TEXT_SLOT); }

    static std::shared_ptr<FakePlayer> Player(const std::string& id, const std::string& name, int gender) {
        auto player = std::make_shared<FakePlayer>();
        player->Id = id;
        player->Name = name;
        player->Gender = gender;
        return player;
    }

    static std::shared_ptr<FakeTeam> Team(const std::string& id, const std::string& city,
                                          const std::string& name) {
        auto team = std::make_shared<FakeTeam>();
        team->Id = id;
        team->City = city;
        team->Name = name;
        team->CoachName = "Coach " + name;
        return team;
    }

    // Members are destroyed in reverse order, so the fixture lets go of the saver first, then the
    // pool, and the folder goes last. Keep this order: the constructor also builds the saver from
    // the other two.
    TempDir temp;
    std::shared_ptr<WorkerPool> pool;
    std::shared_ptr<CountingSaver> saver;
};

} // namespace xb::test
