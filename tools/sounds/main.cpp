/*
 * Renders the whole library in memory, then brings each track to the same peak and writes it to a
 * WAV file named after its key.
 */
#include <iostream>

#include "library.h"

int main(int argc, char** argv) {
    using namespace qd::sounds;
    if (argc != 2) {
        std::cerr << "Usage: sounds OUTPUT_FOLDER\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);

    Library library;
    AddMenuSounds(library);
    AddMatchSounds(library);
    AddMusic(library);
    for (auto& [name, track] : library) track.Normalize().SaveAsWav(folder / (name + ".wav"));
}
