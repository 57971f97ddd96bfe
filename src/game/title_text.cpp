// The game's own German title text, typed out on the title screen until a language replaces it.
#include "game/title_text.h"

#include "support/latin1.h"

#include <array>

namespace game {

std::vector<std::string> builtInTitleText() {
    // Short lines: they must fit the small 640-pixel canvas too.
    static constexpr std::array<const char*, 11> kGerman = {
        "Willkommen bei Quon Stravel!",
        "",
        "Lenke den Spielstein mit den Pfeiltasten.",
        "Jeder Block, den du verlässt, wird schwächer -",
        "räume so alle farbigen Blöcke ab.",
        "Wer ins Leere tritt, verliert ein Leben.",
        "Der rote Block nutzt sich nie ab.",
        "Ein Teleporter versetzt dich - aber nur einmal.",
        "Ein Wurmloch beendet den Level sofort.",
        "",
        "Viel Glück!",
    };
    std::vector<std::string> lines;
    lines.reserve(kGerman.size());
    for (const char* line : kGerman) {
        lines.push_back(support::latin1FromUtf8(line));
    }
    return lines;
}

} // namespace game
