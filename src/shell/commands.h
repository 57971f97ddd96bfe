// What every menu command does; screens post the same commands as events.
#pragma once

#include "files/language_file.h"
#include "files/level_set_file.h"
#include "game/program_state.h"
#include "game/screen.h"
#include "game/text_table.h"

#include <functional>
#include <string>

namespace platform {
class Platform;
}

namespace support {
class AppWindow;
class DrawCanvas;
class MenuBar;
} // namespace support

namespace game {
class GameState;
class Options;
struct LevelData;
} // namespace game

namespace editor {
class EditorSession;
class LevelEditor;
} // namespace editor

namespace shell {

// What the commands read and change without owning it; everything outlives the commands.
struct CommandContext {
    platform::Platform& platform;
    const game::ProgramState& programState;
    // Every command that leaves the screen goes through here.
    game::ScreenSwitch& screens;
    std::string& levelSetPath;
    std::string& podPath;
    const game::Texts& texts;
    const game::Options& options;
    game::LevelData& levelData;
    game::GameState& play;
    editor::LevelEditor& editor;
    editor::EditorSession& session;
    game::HighscoreTable& highscores;
    support::AppWindow& mainWindow;
    support::DrawCanvas& mainCanvas;
    support::MenuBar& menuBar;
    // What level-set files read and write.
    std::function<files::LevelSetContext()> levelSetContext;
    // Ends a name entry in progress and writes its table; run before leaving the table.
    std::function<void()> finishNameEntry;
    // The canvas took another size or zoom: the screens follow it.
    std::function<void()> followCanvas;
    // A text of the current language beyond the table; "%1" in it becomes path.
    std::function<std::string(files::OptionalEntry entry, const std::string& path)> message;
};

class Commands {
  public:
    explicit Commands(const CommandContext& context) : context_(context) {}

    // Runs the command of the tag; tag 0 does nothing.
    void dispatch(int tag);
    // Asks before a running game is ended, while option 21 is on; true to go ahead.
    bool confirmEndGame();
    // Posts a menu command to the end of the event queue, as if its item were chosen.
    void post(int tag);
    // Opens a file named outside the requesters (the command line, a drop) as the load or
    // the import would open the file chosen, after their question about a running game and
    // one about an edited set not yet saved. A file that cannot be read is reported and
    // changes nothing. systemPath is the path as the system gave it.
    void openFile(const std::string& systemPath);

    // "Screenshot N.png" with the first free N.
    static std::string nextScreenshotName();

  private:
    void newGame();
    void restartLevel();
    void loadLevelSet();
    void saveLevelSet();
    void importPod();
    // The load and the import once the file is chosen; false, with nothing changed, when
    // the file cannot be read or is refused.
    bool openLevelSet(const std::string& path);
    bool importPodFile(const std::string& path);
    // Asks before an edited set that was not saved is replaced; true to go ahead.
    bool confirmDiscardChanges();
    // Before the file chosen in a requester replaces the set: the same question.
    bool mayReplaceSet(const std::string& path);
    void exportPod();
    void showHighscores();
    void toggleEditor();
    void showStatistics();
    void recountWorkingLevel();
    void assignKeys();
    void takeScreenshot();
    // A canvas of this size at the current zoom, or the largest smaller zoom whose window
    // fits into the desktop; out of full screen first.
    void setCanvasSize(int width, int height);
    // One step of zoom in or out: in a window the window grows or shrinks to keep the
    // canvas's size, fitted into the desktop; a step that would leave less than 640 x 480
    // (or less than the canvas had) is not taken.
    void zoomBy(int step);
    void zoomAutomatically();
    void toggleFullScreen();
    // The window's shape, fitted into the desktop, and the canvas after it.
    void applyWindowShape();
    // The screens follow a canvas that is no longer width x height.
    void followCanvasFrom(int width, int height);
    // Whether the window's client area can hold this many of its pixels on the desktop.
    bool windowFits(int clientWidth, int clientHeight) const;
    void startCurrentLevel();
    // After a level set was loaded or imported: level 1, a new game, a new undo history;
    // saved says whether the set is a file on disk as it stands.
    void startNewSet(bool saved);
    // A new game pauses at its start while that option is on, unless it starts in the
    // editor.
    void pauseAtStartIfWanted(game::ProgramState screen);
    // The file requester with the texts of the table; the empty string when cancelled, and
    // after telling the player so when the name chosen cannot be used.
    std::string requestFile(int title, int filter, bool save, const std::string& startPath,
                            const std::string& defaultSuffix = {});
    // Tells the player that nothing was written to path (a path of the program's own form).
    void reportWriteFailed(const std::string& path);
    // A message box with the program's caption, OK alone and the warning icon.
    void warn(const std::string& text);

    CommandContext context_;
};

} // namespace shell
