// The program's own texts for the optional entries of the language file: what a section
// without them shows.
#include "files/built_in_texts.h"

namespace files {

namespace {

// Supplies default wording for optional interface texts, from error messages and menu items to the
// help sheets and the lines of the level check. Each row of a constant table pairs an entry with
// its text, and fillBuiltInTexts copies the rows into the caller's array at the position given by
// the entry's enum value. The order of the rows therefore does not matter, and an entry without a
// row keeps whatever the array held before. Numbered marks such as %1 stay in the texts as they
// are; nothing here fills them in.
struct BuiltInText {
    // Names the slot the text goes to, so a row can be moved freely within the table. Should two
    // rows name the same entry, the later one wins, because the rows are copied in table order.
    OptionalEntry entry;
    // A pointer to a string literal, which lives as long as the program and lets the whole table
    // be constexpr. Adjacent literals join into one text, so every line but the last of a help
    // sheet needs its own \n; a line added at the end needs one put on the line before it. In
    // those sheets a leading # marks a heading and | parts the keys from what they do, as in
    // "F2|restart the level". The number in a mark like %2 tells which value belongs there, not
    // its position: LanguageBroken uses %1, %3, %2 in that order.
    const char* text;
};

// The key bindings item takes the menu's own text instead.
constexpr BuiltInText kBuiltInTexts[] = {
    {OptionalEntry::WriteFailed, "%1 could not be written."},
    {OptionalEntry::UnusableName,
     "This file name holds characters the game cannot use. Please choose another name."},
    {OptionalEntry::ReadFailed, "%1 could not be read as a level set or a pod file."},
    {OptionalEntry::LanguageBroken,
     "Error in %1, line %3: the language %2 ends there before all of its texts."},
    {OptionalEntry::DiscardChanges, "The edited level set has not been saved. Replace it anyway?"},
    {OptionalEntry::HelpMenu, "&Help"},
    {OptionalEntry::HelpKeysItem, "&Keys and Mouse"},
    {OptionalEntry::ZoomInItem, "Zoom &In"},
    {OptionalEntry::ZoomOutItem, "Zoom &Out"},
    {OptionalEntry::ZoomAutoItem, "&Automatic Zoom"},
    {OptionalEntry::FullScreenItem, "F&ull Screen"},
    {OptionalEntry::HintItem, "&Hint"},
    {OptionalEntry::WarnDeadEndsItem, "Warn at &Dead Ends"},
    {OptionalEntry::NoWayOutUndo,
     "No way out from here.\nCtrl+Z takes the step back, F2 restarts the level."},
    {OptionalEntry::NoWayOut, "No way out from here. F2 restarts the level."},
    {OptionalEntry::NoHintFound, "No hint found."},
    {OptionalEntry::AssistedMark, "Assisted"},
    {OptionalEntry::AssistedNoHighscore, "Assisted game: no high score"},
    {OptionalEntry::AboutItem, "&About Quon Stravel"},
    {OptionalEntry::AboutText,
     "Quon Stravel %1 by Marlek\n"
     "A tile puzzle game with a level editor.\n"
     "\n"
     "It uses Qt 6 (LGPL 3), OpenAL Soft (LGPL 2), libpng (libpng licence), zlib (zlib licence), "
     "SDL2 (zlib licence), libogg and libvorbis (BSD licence)."},
    {OptionalEntry::HelpHint, "F9: Keys"},
    {OptionalEntry::HelpClose, "F9, Esc or a click closes this sheet."},
    {OptionalEntry::HelpCommon, "#Everywhere\n"
                                "F1|new game / title\n"
                                "F2|restart the level\n"
                                "F3 / F4|high scores / editor\n"
                                "F5 / F8|save / load a set\n"
                                "F6 / F7|export / import pods\n"
                                "F10|start at the death point\n"
                                "F11 / F12|640 x 480 / 800 x 600\n"
                                "Ctrl++ / - / 0|zoom in / out / auto\n"
                                "Alt+Enter|full screen\n"
                                "Ctrl+K|key bindings\n"
                                "Ctrl+O|screenshot\n"
                                "Ctrl+N / M / P|sound / mouse / pause\n"
                                "Esc, Alt+X|quit\n"
                                "#Pad\n"
                                "D-pad, stick|move\n"
                                "A / B|as Enter / Ctrl+Z, Esc\n"
                                "Start / Back|as Pause / F9\n"
                                "X|as Ctrl+H"},
    {OptionalEntry::HelpTitle, "#Title\n"
                               "Enter, Space, arrows|start a game\n"
                               "click|start a game\n"
                               "right click|open the editor"},
    {OptionalEntry::HelpPlay, "#Playing\n"
                              "arrows|move the piece\n"
                              "P, Space, Pause|pause\n"
                              "any key, click|go on after a pause\n"
                              "Ctrl+Z|take back a step\n"
                              "Ctrl+C|copy the level\n"
                              "Ctrl+H|hint: the next move\n"
                              "Ctrl+E|warn at dead ends\n"
                              "click|step toward it (Ctrl+M)"},
    {OptionalEntry::HelpEditor, "#Editor: mouse\n"
                                "left button|paint the block\n"
                                "right button|erase\n"
                                "middle, G|pick the block\n"
                                "wheel|block / level\n"
                                "click in the list|go to the level\n"
                                "right click there|swap the levels\n"
                                "click the palette|choose the block\n"
                                "#Editor: keys\n"
                                "arrows|move the cursor\n"
                                "T / X / W|cursor / start / target\n"
                                "0 to 9, + / -|time: tens / seconds\n"
                                "Enter|path mode on / off\n"
                                "Alt+arrows|resize the board\n"
                                "Ctrl+arrows|roll the board\n"
                                "Shift+arrows|move the level\n"
                                "Home / End|first / last level\n"
                                "PgUp / PgDn|previous / next level\n"
                                "Ins / Del|new / remove level\n"
                                "Ctrl+C / V / X|copy / paste / swap\n"
                                "Ctrl+Z / Y|undo / redo\n"
                                "Ctrl+D / F / R|clear / fill / random\n"
                                "S / P|check / show solution\n"
                                "A|take the suggested time"},
    {OptionalEntry::HelpHighscores, "#High scores\n"
                                    "letters|type your name\n"
                                    "Enter, Esc|name done\n"
                                    "Home, End, arrows|move in the name\n"
                                    "Backspace, Del|delete a letter\n"
                                    "Space, click|start a game\n"
                                    "right click|open the editor"},
    {OptionalEntry::HelpKeyBindings, "#Key bindings\n"
                                     "four keys|left, right, up, down\n"
                                     "Space, click|start a game (when done)\n"
                                     "right click|open the editor"},
    {OptionalEntry::CheckRunning, "Checking the level..."},
    {OptionalEntry::CheckSolved, "Solvable in %1 moves, %2 dead ends, time %3 s"},
    {OptionalEntry::CheckUnsolvable, "No solution"},
    {OptionalEntry::CheckUndecided, "Not decided after %1 states"},
    {OptionalEntry::CheckShowing, "Showing the solution: any key stops it."},
    {OptionalEntry::ConfigurationNotSaved,
     "The game's state could not be saved in %1.\nTry again?\n\nCancel: end the game without "
     "saving it"},
    {OptionalEntry::TableNotWritten, "%1 no longer holds the level set these high scores belong "
                                     "to. They were not written into it."},
};

} // namespace

// Overwrites the slot of every entry listed in the table, whatever it held. Texts that are meant
// to take precedence, such as those read from a language file, therefore have to be written into
// the array after this call, not before it. The array is changed in place and its other slots are
// not cleared, so a caller that passes a used array keeps the old text of an entry that has no
// row, the key bindings item among them.
void fillBuiltInTexts(std::array<std::string, kOptionalEntryCount>& texts) {
    // Walks the table and not the array, so an entry added to the enum without a row here is
    // passed over silently and its slot stays as the caller left it.
    for (const BuiltInText& builtIn : kBuiltInTexts) {
        // The enum value is the index, so the row for HintItem puts "&Hint" into the slot numbered
        // by HintItem. operator[] does not check its index, which means that every listed entry
        // must have a value below kOptionalEntryCount. The assignment copies the characters into
        // the caller's string, so changing that string later does not affect the table.
        texts[static_cast<std::size_t>(builtIn.entry)] = builtIn.text;
    }
}

} // namespace files
