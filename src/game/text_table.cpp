// The 37 texts the game shows, by index; a language file replaces them.
#include "game/text_table.h"

#include "support/latin1.h"

namespace game {

// Builds the German default table by converting each UTF-8 literal to Latin-1. Texts are looked up
// by number, so the order of the literals has to match TextIndex, and filters and titles stand in
// pairs there. Neighbouring literals without a comma between them form one entry, as in the
// highscore question.
TextTable builtInTexts() {
    // The array's size is fixed by kTextCount: one literal too many does not compile, but one too
    // few leaves a null pointer at the end. Placeholders such as %1 have to stay, since the
    // drawing code replaces them with numbers.
    static constexpr std::array<const char*, kTextCount> kGerman = {
        "Pod-Level importieren",
        "Pod-Level:pod,txt;Alle Dateien:*",
        "Pod-Level exportieren",
        "Pod-Level:pod,txt;Alle Dateien:*",
        "Level-Set laden",
        "Level-Sets:lvl;Alle Dateien:*",
        "Level-Set speichern",
        "Level-Sets:lvl",
        "Die Highscore-Tabelle wirklich zurücksetzen?\nDie Tabelle in der Level-Datei wird "
        "dabei überschrieben.",
        "Pfad-Modus: Cursor setzt Blöcke",
        "GAME OVER",
        "PAUSE",
        "Punkte: ",
        "Level: ",
        "Zeit: ",
        "F1: Spiel starten",
        "F4: Editor",
        "F3: Highscores",
        "HIGHSCORES",
        "Letztes Spiel: ",
        "Diesen Level wirklich entfernen?",
        "Zwischenablage",
        "Blöcke im Level:\n\nEinfach: %0\nDoppelt: %1\nDreifach: %2\nRot: %3\n"
        "Teleporter: %4\nWurmlöcher: %5",
        "Runde %1 geschafft!",
        "Bestehende Datei überschreiben?\n\nJa: überschreiben\nNein: Level anhängen",
        " (verändert)",
        "Das laufende Spiel wird beendet. Fortfahren?",
        "Alle leeren Felder mit dem aktuellen Block füllen?\n\nJa: nur leere Felder\n"
        "Nein: alle Felder",
        "Alle Blöcke löschen?\n\nJa: nur Blöcke des aktuellen Typs\nNein: alle Blöcke",
        "TASTATURBELEGUNG",
        "Taste drücken...",
        "Links",
        "Rechts",
        "Hoch",
        "Runter",
        "Cursor",
        "Ziffernblock",
    };
    TextTable table;
    for (int i = 0; i < kTextCount; ++i) {
        table[i] = support::latin1FromUtf8(kGerman[i]);
    }
    return table;
}

} // namespace game
