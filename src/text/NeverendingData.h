#pragma once
// The storyline's content: the plot letters of each chapter, the letters of
// the rival coaches, the taunts of the storyline rival and the second rival's
// challenge. Read-only once loaded.

#include "franchise/RandomEvents.h"
#include "model/JsonConverter.h"

#include <string>
#include <vector>

namespace xb {

// A letter sent once, on a given season day of a given chapter.
struct NeverendingPlotMessage {
    // Letters go out in rising id order.
    int id = -1;
    std::string message;
    std::string subject;
    std::string sender;
    int chapter = -1;
    int day = -1;
    // Sending it grants the special player.
    bool offersReward = false;
};

// A taunt of the storyline rival after he beats the user.
struct NeverendingTauntMessage {
    int id = -1;
    std::string message;
    std::string subject;
    // The least rival level; 0 for any.
    int level = -1;
    // The rival's reputation must be above it.
    int reputation = -1;
};

struct NeverendingData {
    static constexpr const char* RESOURCE_PATH = "Data/Scriptables/NeverendingData";

    std::vector<NeverendingPlotMessage> listHiddenPlotMessages;
    // The first entry is the letter of a new rival.
    std::vector<NeverendingPlotMessage> listRivalMessages;
    // The first entry of each is read: the rival's arrival and his first season end.
    std::vector<NeverendingPlotMessage> listMorvathArrivalMessages;
    std::vector<NeverendingPlotMessage> listMorvathFirstYearMessages;
    // The rival's farewell once his club lets him go; kept with the content, no step sends it.
    std::vector<NeverendingPlotMessage> listMorvathFiredMessages;
    std::vector<NeverendingTauntMessage> listMorvathTauntMessages;
    // The d100 bound of the day's challenge event.
    int DuzevuridiChallengeProbability = 2;
    // Training points for winning the challenge series.
    int DuzevuridiTrainingPointsReward = 0;
    // The first entry is the challenge's opening letter.
    std::vector<NeverendingPlotMessage> ListDuzevuridiStartMessages;
    // The second rival's first words on her screen.
    std::string DuzevuridiFirstDialog;
    // The events that invite the user to the next challenge game.
    RandomEvents DuzevuridiRandomEvents;
};

void from_json(const nlohmann::json& json, NeverendingPlotMessage& record);
void from_json(const nlohmann::json& json, NeverendingTauntMessage& record);
void from_json(const nlohmann::json& json, NeverendingData& data);

} // namespace xb
