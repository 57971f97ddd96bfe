// The program object: every long-lived object, the start-up, the main loop and the shutdown.
#pragma once

#include "editor/editor_screen.h"
#include "editor/level_editor.h"
#include "files/configuration_file.h"
#include "files/language_settings.h"
#include "files/level_set_file.h"
#include "files/settings.h"
#include "game/backdrop.h"
#include "game/block_colors.h"
#include "game/board_geometry.h"
#include "game/command_tags.h"
#include "game/game_over_sink.h"
#include "game/game_state.h"
#include "game/highscores.h"
#include "game/level_data.h"
#include "game/menu_options.h"
#include "game/movement_keys.h"
#include "game/play_screen.h"
#include "game/play_settings.h"
#include "game/play_view.h"
#include "game/practice_aids.h"
#include "game/program_state.h"
#include "game/screen.h"
#include "game/text_table.h"
#include "game/title_sequence.h"
#include "game/view_settings.h"
#include "platform/platform.h"
#include "screens/help_sheet.h"
#include "screens/highscore_entry.h"
#include "screens/highscore_screen.h"
#include "screens/key_bindings_screen.h"
#include "shell/application_title.h"
#include "shell/resources.h"
#include "solver/hint_worker.h"
#include "support/app_window.h"
#include "support/draw_canvas.h"
#include "support/image_font.h"
#include "support/input_state.h"
#include "support/menu_bar.h"
#include "support/rate_timer.h"
#include "support/support_library.h"

#include <array>
#include <memory>
#include <string>

namespace shell {

class Commands;

using game::ProgramState;
using enum game::ProgramState;
using enum game::CommandTag;

class Program final : public game::ScreenSwitch, private game::GameOverSink {
  public:
    // programPath is the executable's path as the system gave it.
    Program(platform::Platform& platform, const std::string& programPath);
    ~Program() override;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    // Start-up, the loop until the state is 0, the shutdown; answers the exit code, which
    // is not 0 when the start ended on a missing or broken file.
    int run();

    // Creates every long-lived object and shows the window; false when the program
    // has to end during start-up (a missing file, already reported).
    bool startUp();
    // One iteration of the main loop: waits for an event and handles it.
    void iterate();
    // Writes what the next start restores; answers the exit code: 0, or kExitSessionLost
    // where the configuration could not be written after a termination signal.
    int shutDown();

    static constexpr int kExitSessionLost = 1;

    platform::Platform& platform() { return platform_; }

    // The screen shown; it changes only through showScreen.
    ProgramState state() const { return programState_; }
    void showScreen(ProgramState state) override;
    std::string levelSetPath = "levels\\Default.lvl";
    std::string podPath = "levels\\";
    // A level-set or pod file to open once started, as the system names it; empty for none.
    std::string startFile;
    // The locale a first start picks its language by (LC_ALL, LC_MESSAGES or LANG).
    std::string userLocale;

    support::SupportLibrary library;
    std::unique_ptr<support::AppWindow> mainWindow;
    std::unique_ptr<support::DrawCanvas> mainCanvas;
    std::unique_ptr<support::MenuBar> menuBar;
    std::unique_ptr<game::MenuOptions> options;
    std::unique_ptr<support::InputState> input;
    support::ImageFont font;
    std::unique_ptr<Resources> resources;
    game::BoardGeometry geometry;
    game::BlockColors blockColors = game::kDefaultBlockColors;
    game::MovementKeys movementKeys = game::kDefaultMovementKeys;
    game::LevelData levelData;
    game::HighscoreTable highscores;
    screens::HighscoreEntry highscoreEntry;
    files::Settings fileSettings;
    game::PlaySettings settings;
    game::ViewSettings viewSettings;
    std::unique_ptr<game::Backdrop> backdrop;
    game::Texts texts;
    std::unique_ptr<game::GameState> gameState;
    // The hint and the dead-end warning, searched on the worker.
    std::unique_ptr<solver::HintWorker> hintWorker;
    std::unique_ptr<game::PracticeAids> practiceAids;
    std::unique_ptr<editor::EditorSession> editorSession;
    std::unique_ptr<editor::LevelEditor> editor;
    std::unique_ptr<game::PlayView> playView;
    std::unique_ptr<game::TitleSequence> title;
    std::unique_ptr<game::PlayScreen> playScreen;
    std::unique_ptr<editor::EditorScreen> editorScreen;
    std::unique_ptr<screens::HighscoreScreen> highscoreScreen;
    std::unique_ptr<screens::KeyBindingsScreen> keyBindings;
    std::unique_ptr<files::LanguageSettings> languages;
    // Lies over the current screen while shown.
    std::unique_ptr<screens::HelpSheet> helpSheet;

    // What the current level-set file held when the game last read or wrote it.
    files::LevelSetMark levelSetMark;

    // What level-set files read and write.
    files::LevelSetContext levelSetContext();
    std::unique_ptr<support::RateTimer> gameTimer;
    std::unique_ptr<support::RateTimer> frameTimer;

  private:
    void gameOver(int score) override;

    // Ends a name entry in progress as Enter would and writes the table into the level-set
    // file it belongs to; anything that leaves the table or replaces it runs this first.
    void finishNameEntry();
    // Writes the table into the current level-set file in place and tells the player when
    // that failed or the file holds another set now.
    void writeTableInPlace();
    // Writes the configuration; when that fails the player may try again or leave without
    // it. After a termination signal nobody can answer: the failure goes to standard error.
    // Answers whether the session was kept (or left on purpose).
    bool writeConfiguration();
    // A failure told as a warning box, or on standard error once the program is ending on a
    // signal.
    void reportFailure(const std::string& text);
    // A path as the player reads it in a message: whole, with "/".
    static std::string shownPath(const std::string& programPath);

    void createWindow();
    void createMenu();
    bool loadResources();
    void createGame();
    void createTimers();
    void paintFrame();
    // The help sheet while it is shown, else the current screen: it takes the input.
    game::Screen& inputScreen();
    void handleWindowEvent(int kind);
    void followCanvasSize();
    void createViews();
    // Every program state's screen, the current one among them.
    void createScreens();
    void createHelpSheet();
    void readSettings();
    void applySettings();
    bool createLanguages();
    // Answers whether a configuration of an earlier run was taken.
    bool restorePreviousRun();
    void chooseFirstLanguage();
    void switchLanguage(int index);
    // The Help menu after the Language menu; its texts come with the language.
    void createHelpMenu();
    // F9, a menu command: the sheet opens or closes.
    void toggleHelp();
    // A menu command or hot key that the sheet holds back while it is shown.
    bool heldBackByHelp(const platform::Event& event) const;
    void showAbout();
    // While a name is typed, Escape ends the entry instead of quitting.
    void holdBackQuitKey();
    // The pads press the keys the screen shown takes.
    void bindPads();
    // What the configuration file writes and reads; the set's modified mark is taken from
    // the editor's session as it stands now, and given back to it after a read.
    files::ConfigurationState configuration();
    // Anything other than the screen's own input acts: a menu command or hot key, a drop,
    // the window's close. A solution played in the editor ends first.
    void interruptEditor(int tag);

    platform::Platform& platform_;
    ProgramState programState_ = kStateTitle;
    // The screen the last frame showed.
    ProgramState paintedState_ = kStateTitle;
    // After the last event nothing is taken in or drawn any more.
    struct QuitScreen final : game::Screen {
        void handleInput() override {}
        void draw(platform::Graphics& /*graphics*/, int /*width*/, int /*height*/) override {}
        game::OptionalText helpText() const override { return game::OptionalText::HelpTitle; }
    };
    QuitScreen quitScreen_;
    // Each program state's screen.
    std::array<game::Screen*, kStateKeyBindings + 1> screens_{};
    game::Screen* screen_ = nullptr;
    std::unique_ptr<Commands> commands_;
    bool configurationModified_ = false;
    // The zoom setting and full screen, as written or read last.
    files::DisplayState display_;
};

} // namespace shell
