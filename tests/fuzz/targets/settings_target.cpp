// The settings file as the start-up reads it.
#include "fuzz_checks.h"

#include "files/settings_reader.h"

namespace fuzz {

void settings(Bytes input) {
    platform::MemoryStream in = streamOf(input);
    files::Settings read;
    files::readSettings(in, read);
    // The values that size or pace something stay where the program can live with them.
    require(read.stars >= 0 && read.stars <= 10000);
    require(read.repeatDelay >= 1 && read.repeatRate >= 1);
    require(read.levelListLength >= 1 && read.levelListLength <= 100);
    require(!read.volume || (*read.volume >= 0.0f && *read.volume <= 1.0f));
    require(read.starMinSpeed >= 0.0f && read.starMaxSpeed >= 0.0f);
    require(read.blockColorPasses >= 0 && read.blockColorPasses <= 100);
}

} // namespace fuzz
