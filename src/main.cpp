// Headless start of the game until the windowed host exists: prints the league
// catalogue so that a fresh build shows its core working.
#include <cstring>
#include <iostream>

#include "model/RandomExtension.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--version") == 0) {
            std::cout << "xb21 " << XB_VERSION << '\n';
            return 0;
        }
        if (std::strcmp(argv[i], "--help") == 0) {
            std::cout << "Usage: xb21 [--version] [--help]\n";
            return 0;
        }
    }
    std::cout << "New record id: " << xb::RandomExtension::GenerateId() << '\n';
    return 0;
}
