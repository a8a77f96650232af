#pragma once
// Every text the player reads, by key, from the two packaged XML documents
// (single strings and string arrays). The tables are built once at start-up and
// only read afterwards, so worker tasks may read them without a lock.

#include "model/IStringProvider.h"
// Qt's moc reads the headers of interface classes and cannot parse C++20 concepts.
#ifndef Q_MOC_RUN
#include "model/DotNetFormat.h"
#endif

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace xb {

class TranslationService : public IStringProvider {
public:
    // Takes the documents' contents; Init parses them.
    TranslationService(std::string stringsXml, std::string stringArraysXml);

    // The shared instance; null before Start.
    static std::shared_ptr<TranslationService> Instance();
    // Registers a new service built from the documents, unless one is already
    // registered: then that one stays and is returned. A document that is not
    // well-formed throws std::runtime_error and registers nothing.
    static std::shared_ptr<TranslationService> Start(std::string stringsXml, std::string stringArraysXml);
    static void ResetInstance();

    // Parses both documents again (strings first: array items refer to them).
    void Init();

    std::string GetString(const std::string& key) const override;
    std::string GetString(const std::string& key, const std::string& arg) const override;
    std::vector<std::string> GetStringArray(const std::string& key) const override;
    // The text of `key` as a composite format with {0}, {1}... filled.
    std::string GetString(const std::string& key, std::initializer_list<FormatArg> args) const;

private:
    std::string stringsXml_;
    std::string stringArraysXml_;
    std::map<std::string, std::string> translations_;
    std::map<std::string, std::vector<std::string>> translationsArrays_;
};

} // namespace xb
