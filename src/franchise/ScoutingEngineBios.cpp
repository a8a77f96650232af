// New international scouts and the bios of scouts and coaches.

#include "franchise/ScoutingEngine.h"
#include "model/ListExtensions.h"
#include "model/MinorCoach.h"
#include "model/RandomExtension.h"
#include "model/StringExtensions.h"
#include "text/BaseProceduralTextEngine.h"
#include "text/OutsideText.h"

#include <algorithm>
#include <cctype>

namespace xb {
namespace {

// Builds a person's identity first and then the bio that quotes it. A bio starts as a template
// whose upper-case tokens are filled in stages: names, catalogue words, gender words and last the
// procedural text. Scouts and coaches share the catalogue and expansion stages but differ in when
// the names go in, early and sealed for a scout, late and escaped for a coach.
// GenerateGenericScout also serves the draft side, which calls it for its own scouts.
constexpr int kFemalePortraits = 12;
constexpr int kMalePortraits = 10;

using Text = BaseProceduralTextEngine;

std::string Lower(std::string text) {
    // The lambda takes an unsigned char because std::tolower is undefined for the negative values
    // a plain char can hold. It works byte by byte, so letters of several bytes are not handled as
    // letters.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The catalogue's own tokens of a bio, each kind drawn once, in the order the
// bios of scouts and coaches share.
std::string ReplaceCatalogueTokens(std::string bio, const ScoutingMetadata& tuning) {
    // Job, team size, company and epithet are drawn even when the bio lacks their token;
    // newspaper, book and fake team are drawn only when it is present. The steps run over the
    // whole text, so a token inside a word put in earlier is replaced by its later step.
    bio = Text::ReplaceEvery(std::move(bio), Text::JOB_TOKEN, ListExtensions::Sample(tuning.ListJobs));
    bio = Text::ReplaceEvery(std::move(bio), "TEAMSIZE", ListExtensions::Sample(tuning.ListTeamSizes));
    bio =
        Text::ReplaceEvery(std::move(bio), Text::COMPANY_TOKEN, ListExtensions::Sample(tuning.ListCompanies));
    if (bio.find(Text::NEWSPAPER_TOKEN) != std::string::npos) {
        const std::string first = ListExtensions::Sample(tuning.ListFirstNewspapers);
        const std::string second = ListExtensions::Sample(tuning.ListSecondNewspapers);
        bio = Text::ReplaceEvery(std::move(bio), Text::NEWSPAPER_TOKEN, "The " + first + " " + second);
    }
    if (bio.find(Text::BOOK_TOKEN) != std::string::npos) {
        // The title has no article in front, so its first word gets the capital. Newspapers begin
        // with "The" and fake teams with a lower-case "the", to sit inside a sentence.
        const std::string first = StringExtensions::UcFirst(ListExtensions::Sample(tuning.ListFirstBooks));
        const std::string second = ListExtensions::Sample(tuning.ListSecondBooks);
        bio = Text::ReplaceEvery(std::move(bio), Text::BOOK_TOKEN, first + " " + second);
    }
    if (bio.find("FAKETEAM") != std::string::npos) {
        const std::string first = ListExtensions::Sample(tuning.ListFirstFakeTeams);
        const std::string second = ListExtensions::Sample(tuning.ListSecondFakeTeams);
        bio = Text::ReplaceEvery(std::move(bio), "FAKETEAM", "the " + first + " " + second);
    }
    // Lowered before the article is chosen, so both work on the same spelling. Nothing adds a
    // space between them: the article has to bring its own.
    const std::string epithet = Lower(ListExtensions::Sample(tuning.ListEpithets));
    return Text::ReplaceEvery(std::move(bio), Text::EPITHET_TOKEN,
                              Text::GetArticleForEpithet(epithet) + epithet);
}

// Gender words, then every procedural token; names put in sealed come out escaped.
template <class Person>
std::string ExpandBio(const std::string& bio, const Person& person,
                      const BaseProceduralTextEngine* textEngine) {
    const std::string gendered = Text::ReplaceGenderTexts(bio, person);
    // Without a text engine the seals around the names still have to come off, so Unseal stands in
    // for the expansion.
    return textEngine ? textEngine->ReplaceAllProceduralText(gendered) : OutsideText::Unseal(gendered);
}

} // namespace

void ScoutingEngine::GenerateListScouts() {
    // The new list is built aside and put in place when complete, so an exception during the draws
    // leaves the former scouts cached.
    auto scouts = std::make_shared<ScoutList>();
    for (const Continent& continent : Metadata().ListContinents)
        scouts->push_back(GenerateNewScout(continent));
    listScouts = std::move(scouts);
    SaveListScoutsSync();
}

std::shared_ptr<Scout> ScoutingEngine::GenerateNewScout(const Continent& continent) const {
    const std::string name = ListExtensions::Sample(continent.ListNames);
    const std::string city = ListExtensions::Sample(continent.ListCities);
    auto scout = std::make_shared<Scout>(name, continent.Id, city);
    GenerateGenericScout(*scout);
    return scout;
}

void ScoutingEngine::GenerateGenericScout(Scout& scout) const {
    const ScoutingMetadata& tuning = Metadata();
    scout.Nickname = ListExtensions::Sample(tuning.ListNicknames);
    const BaseProceduralTextEngine* textEngine = host->ProceduralText();
    // The first name comes before the bio, which quotes it, and before the gender is read for the
    // portrait. Without the procedural metadata this step is skipped, and the bio takes what
    // GetFirstNameOrName gives.
    if (textEngine && textEngine->GetProceduralTextMetadata())
        scout.GenerateFirstNameFromGender(*textEngine->GetProceduralTextMetadata());
    scout.Bio = GenerateScoutBio(scout, ListExtensions::Sample(tuning.ListScoutBios), scout.Nickname);
    const bool isFemale = scout.Gender == Scout::GENDER_FEMALE;
    // Numbering starts at 1 and the upper bound follows the gender: a draw of 4 for a man gives
    // "npc_portrait_male_4".
    const int portrait = RandomExtension::NextInt(1, isFemale ? kFemalePortraits : kMalePortraits);
    scout.Avatar =
        std::string("npc_portrait_") + (isFemale ? "female" : "male") + "_" + std::to_string(portrait);
}

std::string ScoutingEngine::GenerateScoutBio(const Scout& scout, const std::string& bio,
                                             const std::string& nickname) const {
    // "NAME" is part of "NICKNAME" and "FNAME", so it goes last of the three.
    std::string text = Text::ReplaceEvery(bio, Text::NICKNAME_TOKEN, OutsideText::Seal(nickname));
    text = Text::ReplaceEvery(std::move(text), Text::FIRST_NAME_TOKEN,
                              OutsideText::Seal(scout.GetFirstNameOrName()));
    text = Text::ReplaceEvery(std::move(text), Text::NAME_TOKEN, OutsideText::Seal(scout.Name));
    text = Text::ReplaceEvery(std::move(text), Text::AGE_TOKEN, std::to_string(scout.Age));
    text = Text::ReplaceEvery(std::move(text), "OCITY", OutsideText::Seal(scout.OriginCity));
    return ExpandBio(ReplaceCatalogueTokens(std::move(text), Metadata()), scout, host->ProceduralText());
}

std::string ScoutingEngine::GenerateCoachBio(const MinorCoach& coach, const std::string& bio) const {
    // The order is the reverse of GenerateScoutBio. The names miss the stage that removes seals,
    // so they are escaped directly. The nickname is drawn for this text alone and is not kept on
    // the coach.
    std::string text = ExpandBio(ReplaceCatalogueTokens(bio, Metadata()), coach, host->ProceduralText());
    // The names go in after the expansion, so no token can reach them.
    text = Text::ReplaceEvery(std::move(text), Text::NICKNAME_TOKEN,
                              OutsideText::Escape(ListExtensions::Sample(Metadata().ListNicknames)));
    text = Text::ReplaceEvery(std::move(text), Text::FIRST_NAME_TOKEN,
                              OutsideText::Escape(coach.GetFirstNameOrName()));
    return Text::ReplaceEvery(std::move(text), Text::NAME_TOKEN, OutsideText::Escape(coach.Name));
}

} // namespace xb
