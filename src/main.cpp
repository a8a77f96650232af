// Headless start of the game until the windowed host exists: reads the packaged
// team catalogue and prints the league's cities by conference.
#include <cstring>
#include <iostream>

#include "model/JsonConverter.h"
#include "model/Resources.h"
#include "model/TeamData.h"

// Arguments are taken from left to right. The version and help options end the run with 0 before
// any asset is read, and unknown arguments are passed over.
int main(int argc, char** argv) {
    std::string assets = XB_DEFAULT_ASSETS_DIR;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::cout << "xb21 " << XB_VERSION << '\n';
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            std::cout << "Usage: xb21 [--assets DIR] [--version] [--help]\n";
            return 0;
        }
        // The increment consumes the directory, so it is not examined as an option itself. The
        // last one given wins, and a trailing option without a directory changes nothing.
        if (std::strcmp(argv[i], "--assets") == 0 && i + 1 < argc) assets = argv[++i];
    }
    try {
        // The root must be set before the catalogue is read.
        xb::Resources::SetRoot(assets);
        const auto catalogue = xb::JsonConverter::FromResFile<xb::TeamData>("Data/teams");
        // Conferences count from 0 in the data and from 1 in the output.
        for (int conference = 0; conference < 3; ++conference) {
            std::cout << "Conference " << conference + 1 << ':';
            // A space before the first city, a comma before the later ones.
            const char* separator = " ";
            for (const auto& city : catalogue.listCities) {
                if (city.conference != conference) continue;
                std::cout << separator << city.name;
                separator = ", ";
            }
            std::cout << '\n';
        }
        std::cout << catalogue.listTeamNames.size() << " team names, " << catalogue.listColors.size()
                  << " colours\n";
    } catch (const std::exception& e) {
        std::cerr << "xb21: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
