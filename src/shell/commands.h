// What every menu command does; screens post the same commands as events.
#pragma once

#include <string>

namespace shell {

class Program;

class Commands {
  public:
    explicit Commands(Program& program) : program_(program) {}

    // Runs the command of the tag; tag 0 does nothing.
    void dispatch(int tag);
    // Asks before a running game is ended, while option 21 is on; true to go ahead.
    bool confirmEndGame();
    // Posts a menu command to the end of the event queue, as if its item were chosen.
    void post(int tag);

    // "Screenshot N.png" with the first free N.
    static std::string nextScreenshotName();

  private:
    void newGame();
    void restartLevel();
    void loadLevelSet();
    void saveLevelSet();
    void importPod();
    void exportPod();
    void showHighscores();
    void toggleEditor();
    void showStatistics();
    void recountWorkingLevel();
    void assignKeys();
    void takeScreenshot();
    void setCanvasSize(int width, int height);
    void startCurrentLevel();

    Program& program_;
};

} // namespace shell
