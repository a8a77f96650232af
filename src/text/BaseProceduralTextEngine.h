#pragma once
// Template expansion shared by every generated text: random names and words
// from the packaged lists, "{a|b}" alternatives, "[syn:word]" synonyms, the
// sport word, gender words and player links.
//
// Callers replace their own tokens first. Anything that did not come from our
// packaged content (team, player, coach and user-typed names) must be put in
// through OutsideText::Seal; ReplaceAllProceduralText unseals it, escaped, as
// its very last step, so no pass can touch it.

#include "model/SportsPlayer.h"
#include "text/OutsideText.h"
#include "text/ProceduralTextMetadata.h"

#include <functional>
#include <memory>
#include <string>

namespace xb {

class BaseProceduralTextEngine {
public:
    static inline const std::string COACH_TOKEN = "COACH";
    static inline const std::string NAME_TOKEN = "NAME";
    static inline const std::string FIRST_NAME_TOKEN = "FNAME";
    static inline const std::string NICKNAME_TOKEN = "NICKNAME";
    static inline const std::string AGE_TOKEN = "AGE";
    static inline const std::string RANDOM_FIRST_NAME_TOKEN = "RFNAME";
    static inline const std::string RANDOM_FIRST_NAME_FEMALE_TOKEN = "RFFNAME";
    static inline const std::string RANDOM_FIRST_NAME_MALE_TOKEN = "RFMNAME";
    static inline const std::string RANDOM_NAME_TOKEN = "RNAME";
    static inline const std::string UNIVERSITY_TOKEN = "UNIVERSITY";
    static inline const std::string ITEM_SUFFIX_TOKEN = "ISUFFIX";
    static inline const std::string COMPANY_TOKEN = "COMPANY";
    static inline const std::string FASHION_BRAND_TOKEN = "FASHION";
    static inline const std::string MOVIE_TOKEN = "MOVIE";
    static inline const std::string MOVIE_COMPLEX_TOKEN = "MOVIEC";
    static inline const std::string BOOK_TOKEN = "BOOK";
    static inline const std::string SPORTS_TEAM_TOKEN = "RTEAM";
    static inline const std::string BAND_TOKEN = "BAND";
    static inline const std::string RESTAURANT_TOKEN = "RESTAURANT";
    static inline const std::string HOTEL_TOKEN = "HOTEL";
    static inline const std::string RANDOM_CITY_TOKEN = "RCITY";
    static inline const std::string GREETINGS_TOKEN = "GREETINGS";
    static inline const std::string NEWSPAPER_TOKEN = "NEWSPAPER";
    static inline const std::string COUNTRY_TOKEN = "COUNTRY";
    static inline const std::string JOB_TOKEN = "JOB";
    static inline const std::string RANDOM_NUMBER_10 = "RN10";
    static inline const std::string RANDOM_NUMBER_50 = "RN50";
    static inline const std::string RANDOM_NUMBER_100 = "RN100";
    static inline const std::string EPITHET_TOKEN = "EPITHET";
    static inline const std::string VISITPLACE_TOKEN = "VISITPLACE";
    static inline const std::string ACTIVITY_TOKEN = "ACTIVITY";
    static inline const std::string GENDER_ARTICLE_UPPER_TOKEN = "UHEA";
    static inline const std::string GENDER_ARTICLE_TOKEN = "HEA";
    static inline const std::string GENDER_QUALIFIER_TOKEN = "HER";
    static inline const std::string GENDER_OWNING_TOKEN = "OWN";
    static inline const std::string SPORTS_TOKEN = "SPORTS";

    // The game type numbers of the state hub: Baseball 0 .. Racing 5.
    using GameTypeSource = std::function<int()>;

    BaseProceduralTextEngine() = default;
    virtual ~BaseProceduralTextEngine() = default;

    void InitMetadata(std::shared_ptr<const ProceduralTextMetadata> metadata) {
        metadata_ = std::move(metadata);
    }
    const std::shared_ptr<const ProceduralTextMetadata>& GetProceduralTextMetadata() const {
        return metadata_;
    }
    void SetProceduralTextMetadata(std::shared_ptr<const ProceduralTextMetadata> metadata) {
        InitMetadata(std::move(metadata));
    }
    // Without a source the sport word is that of baseball.
    void SetGameTypeSource(GameTypeSource source) { gameTypeSource_ = std::move(source); }

    // The full expansion; its result is final rich text (sealed names unsealed).
    std::string ReplaceAllProceduralText(const std::string& text) const;
    // The same passes, leaving sealed names sealed, for a text that will be
    // expanded once more before anyone shows it.
    std::string ExpandProceduralText(const std::string& text) const;

    std::string ReplaceProceduralNames(const std::string& text) const;
    std::string ReplaceAlternativeTexts(const std::string& text, char separator) const;
    std::string ReplaceSynonyms(const std::string& text) const;

    // Any person with the three gender-word operations: players, coaches,
    // scouts and other characters.
    template <typename Person>
    static std::string ReplaceGenderTexts(const std::string& text, const Person& person) {
        return ReplaceGenderWords(text, person.GetGenderArticle(), person.GetGenderOwning(),
                                  person.GetGenderQualifier());
    }

    // "<link=player/ID>Name</link>", in bold when asked; id and name sealed.
    static std::string MakePlayerLink(const std::string& playerId, const std::string& playerName,
                                      bool isBold);
    static std::string MakePlayerLink(const SportsPlayer& player, bool isBold) {
        return MakePlayerLink(player.Id, player.Name, isBold);
    }

    static std::string GetArticleForEpithet(const std::string& epithet);

    // A plot sentence about the named character and a freshly drawn nemesis.
    std::string GeneratePlot(const std::string& npcName, const std::string& npcFirstName) const;

    // Plain replacement of every occurrence, left to right, never rescanning
    // what was put in.
    static std::string ReplaceEvery(std::string text, const std::string& token, const std::string& value);

private:
    static std::string ReplaceGenderWords(const std::string& text, const std::string& article,
                                          const std::string& owning, const std::string& qualifier);
    std::string SportWord() const;

    std::shared_ptr<const ProceduralTextMetadata> metadata_;
    GameTypeSource gameTypeSource_;
};

} // namespace xb
