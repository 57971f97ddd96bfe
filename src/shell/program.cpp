// The program object: every long-lived object, the start-up, the main loop and the shutdown.
#include "shell/program.h"

#include "files/language_codes.h"
#include "files/program_file_names.h"
#include "files/settings_reader.h"
#include "game/block_colors.h"
#include "game/command_tags.h"
#include "game/version.h"
#include "platform/event.h"
#include "platform/key_codes.h"
#include "platform/user_locale.h"
#include "shell/commands.h"
#include "shell/menu_tree.h"
#include "shell/pad_controls.h"
#include "support/string_helpers.h"

#include <algorithm>

namespace shell {

namespace {

constexpr int kCanvasWidth = 800;
constexpr int kCanvasHeight = 600;
// The window is created hidden; startUp shows it only once the previous run is restored and the
// first screen entered.
constexpr int kWindowStyle = platform::kStyleTitleBar | platform::kStyleResizable |
                             platform::kStyleMenuBar | platform::kStyleHidden;
// These repeat values hold until applySettings replaces them with those of the settings file.
constexpr int kRepeatDelay = 300;
constexpr int kRepeatRate = 50;
constexpr float kFrameRate = 60.0f;
constexpr float kGameRate = 1.0f;
// Room for the status line beside the board.
constexpr int kStatusMargin = 20;
// A start that ended on a missing or broken file, after saying why.
constexpr int kStartUpFailed = 1;

} // namespace

// Only the members that cannot fail to a return value are set here; windows, resources and game
// objects are made in startUp, which can report failure to run.
Program::Program(platform::Platform& platform, const std::string& programPath)
    : userLocale(platform::userLocale()), library(platform, programPath), platform_(platform) {}

// Defined here because destroying what commands_ holds needs the full definition of Commands,
// which this source includes.
Program::~Program() = default;

// A failed start returns before the loop and before shutDown, so no configuration is written over
// the one on disk.
int Program::run() {
    if (!startUp()) {
        return kStartUpFailed;
    }
    // The state is tested after a whole pass, so the steps of iterate that follow a switch to
    // kStateQuit still run once.
    do {
        iterate();
    } while (programState_ != kStateQuit);
    return shutDown();
}

// The order matters: the canvas is created inside the window and takes its client size, fitWindow
// then sizes the window around an 800 x 600 canvas, and centring comes after because it depends on
// the resulting size.
void Program::createWindow() {
    mainWindow = std::make_unique<support::AppWindow>(library, kApplicationTitle, 0, 0,
                                                      kCanvasWidth, kCanvasHeight, kWindowStyle);
    mainCanvas = std::make_unique<support::DrawCanvas>(library, 0, 0, mainWindow->clientWidth,
                                                       mainWindow->clientHeight, *mainWindow);
    mainWindow->focusGadget = mainCanvas->gadget;
    mainCanvas->fitWindow(kCanvasWidth, kCanvasHeight, *mainWindow);
    mainWindow->centerOnDesktop();
    mainWindow->applyShape();
    mainCanvas->refreshCanvas();
}

// Runs after createWindow, since the close event bound below carries the window's gadget, and
// before anything that reads options, since these are built on the menu bar.
void Program::createMenu() {
    const MenuTreeEntry& first = menuTree().front();
    // The bar cannot be made without a first menu, so entry 0 goes into its constructor and
    // buildMenuTree carries on from entry 1.
    menuBar = std::make_unique<support::MenuBar>(library, first.text, first.tag);
    buildMenuTree(*menuBar);
    options = std::make_unique<game::MenuOptions>(*menuBar);
    // Alt + X closes the window like its close button.
    platform_.hotKeys().bind(
        platform::letterKey('X'), platform::kModAlt,
        platform::Event{platform::kEventWindowClose, mainWindow->gadget, 0, 0, 0, 0});
    // The zoom's other keys: "+" typed with Shift, and the keypad's.
    const auto bindCommand = [this](int key, int modifiers, int tag) {
        // The bound key produces the same event as choosing the menu item, with the tag as its
        // data. It therefore takes the same path through iterate, and the help sheet holds it back
        // alike.
        platform_.hotKeys().bind(
            key, modifiers,
            platform::Event{platform::kEventMenuAction, &platform_.menu(), tag, 0, 0, 0});
    };
    // Together with the key in the menu tree, zooming in answers to Ctrl and "=", Ctrl, Shift and
    // "=", and Ctrl with the keypad's plus.
    bindCommand(platform::kKeyEquals, platform::kModControl | platform::kModShift, kCommandZoomIn);
    bindCommand(platform::kKeyAdd, platform::kModControl, kCommandZoomIn);
    bindCommand(platform::kKeySubtract, platform::kModControl, kCommandZoomOut);
    bindCommand(platform::kKeyNumpad0, platform::kModControl, kCommandZoomAuto);
}

// Returns false at the first group of files that fails, which ends the start. The piece comes
// first because its size decides the size of the board's cells.
bool Program::loadResources() {
    resources = std::make_unique<Resources>(platform_, *options, kApplicationTitle);
    if (!resources->loadPiece()) {
        return false;
    }
    levelData.piecePos = {0, 0};
    // The extra pixel is the grid line between cells.
    const platform::Image& piece = resources->images.piece;
    // A piece 32 pixels wide gives cells 33 pixels wide.
    geometry.cellWidth = piece.width() + 1;
    geometry.cellHeight = piece.height() + 1;
    // The taller of text and piece decides: a line height of 16 and a piece of 32 give 32 + 20 =
    // 52 pixels.
    geometry.statusHeight = std::max(font.lineHeight, piece.height()) + kStatusMargin;
    if (!resources->loadBlockImages()) {
        return false;
    }
    // These colours stay unless the settings ask for passes of deriveBlockColors, which start from
    // them.
    blockColors = game::kDefaultBlockColors;
    return resources->loadDecorations() && resources->loadSounds();
}

// Builds the game's objects in order of need: the game state first, then the aids, the editor's
// session and the editor, and the commands last because their context refers to all of these.
// Input, options, resources and the canvas must exist already.
void Program::createGame() {
    movementKeys = game::kDefaultMovementKeys;
    // Fills the table before any file is read, so there is one to show even if no level set can be
    // loaded.
    game::resetHighscores(highscores, platform_.random());
    gameState = std::make_unique<game::GameState>(
        game::PlayContext{levelData, *input, *options, *resources, platform_.random(),
                          platform_.queue(), settings, movementKeys, geometry, *this, *this});
    // Applies the built-in settings; applySettings does so again if a settings file is read.
    gameState->applySettings(settings);
    hintWorker = std::make_unique<solver::HintWorker>();
    practiceAids = std::make_unique<game::PracticeAids>(
        game::PracticeContext{*gameState, levelData, *options, *hintWorker});
    editorSession = std::make_unique<editor::EditorSession>(editor::SessionContext{
        levelData, gameState->levelIndex, *options, *resources, platform_.clock()});
    editor = std::make_unique<editor::LevelEditor>(editor::EditorContext{
        *editorSession, levelData, *input, *options, *menuBar, platform_.random(), texts, geometry,
        mainCanvas->width, mainCanvas->height, fileSettings.levelListLength, font,
        resources->images, blockColors,
        [this](const std::string& text, platform::MessageButtons buttons) {
            return platform_.backend().messageBox(kApplicationTitle, text, buttons,
                                                  platform::MessageIcon::Information);
        },
        [this] {
            // The reset table is written straight away, so the old scores do not come back from
            // the file at the next start.
            game::resetHighscores(highscores, platform_.random());
            writeTableInPlace();
        },
        platform_.clock()});
    editor->showModeInMenu(false);
    // The callbacks capture the program and look up backdrop and languages when called. Both are
    // still unset here, so no command may run before createViews and createLanguages are through.
    commands_ = std::make_unique<Commands>(CommandContext{
        platform_, programState_, *this, levelSetPath, podPath, texts, *options, levelData,
        *gameState, *editor, *editorSession, highscores, *mainWindow, *mainCanvas, *menuBar,
        [this] { return levelSetContext(); }, [this] { finishNameEntry(); },
        [this] {
            followCanvasSize();
            backdrop->scatterStars();
        },
        [this](files::OptionalEntry entry, const std::string& path) {
            return languages->withPath(entry, path);
        }});
}

// The views refer to the game state, the editor session and the aids, so this follows createGame.
// The play view must exist before createScreens, which hands it to four screens.
void Program::createViews() {
    backdrop =
        std::make_unique<game::Backdrop>(resources->images, viewSettings, platform_.random());
    playView = std::make_unique<game::PlayView>(
        game::PlayViewContext{font, resources->images, *gameState, levelData, texts, geometry,
                              levelSetPath, *editorSession, programState_, *practiceAids});
    // Lets the level data have the board laid out again without knowing the view; it must not be
    // called before the play view exists.
    levelData.layoutBoard = [this] { playView->layoutBoard(); };
    title = std::make_unique<game::TitleSequence>(
        game::TitleContext{resources->images, font, texts, *resources, *input, movementKeys,
                           platform_.queue(), &platform_.menu(), geometry, *this});
    createScreens();
    // The backdrop has to know the canvas size before the moon is placed and the stars are created
    // on it.
    followCanvasSize();
    backdrop->placeMoon();
    backdrop->createStars(viewSettings.stars);
}

// Fills the table that showScreen indexes by program state. A new state needs its entry here, or
// switching to it would call through a pointer never set.
void Program::createScreens() {
    const platform::EventSource canvas = mainCanvas->gadget;
    playScreen =
        std::make_unique<game::PlayScreen>(*gameState, *playView, *practiceAids, *input, canvas);
    editorScreen =
        std::make_unique<editor::EditorScreen>(*editor, *editorSession, *playView, *input, canvas);
    highscoreScreen = std::make_unique<screens::HighscoreScreen>(
        screens::HighscoreScreenContext{font, texts, highscores, *playView, *editorSession, *input,
                                        canvas, *title, *this, [this] { writeTableInPlace(); },
                                        [this] { finishNameEntry(); }},
        highscoreEntry);
    keyBindings = std::make_unique<screens::KeyBindingsScreen>(
        screens::KeyBindingsContext{font, texts, *input, movementKeys, *playView, *title});
    keyBindings->beginAssign();
    screens_[kStateQuit] = &quitScreen_;
    screens_[kStateTitle] = title.get();
    screens_[kStateEditor] = editorScreen.get();
    screens_[kStatePlaying] = playScreen.get();
    screens_[kStateHighscores] = highscoreScreen.get();
    screens_[kStateKeyBindings] = keyBindings.get();
    // Only selects the first screen; startUp enters it later, when the language and level are
    // loaded.
    screen_ = screens_[programState_];
}

// Needs languages, whose current index the context takes, and screen_, set by createScreens.
void Program::createHelpSheet() {
    helpSheet = std::make_unique<screens::HelpSheet>(
        screens::HelpSheetContext{font, texts, *input, languages->currentLanguage, screen_});
}

// The one place where state and screen change, which keeps the two in step. Asking for the screen
// already shown skips leave but runs enter again, so it acts as a restart of that screen.
void Program::showScreen(ProgramState state) {
    game::Screen* const next = screens_[state];
    if (next != screen_) {
        game::Screen* const last = screen_;
        programState_ = state;
        screen_ = next;
        // State and pointer are already the new ones here, so whatever leave looks up through the
        // program sees the next screen, not the one being left.
        last->leave();
    }
    next->enter();
}

// Passes the canvas size on to backdrop and play view, then lays out board and status line, which
// depend on it. Both objects must exist, so the first call comes from createViews.
void Program::followCanvasSize() {
    backdrop->setCanvas(mainCanvas->width, mainCanvas->height, geometry.statusHeight);
    playView->setCanvas(mainCanvas->width, mainCanvas->height);
    playView->layoutBoard();
    playView->layoutStatusLine();
}

// Made anew for each load or save from the program's current objects; the mark is passed by
// address so that file code can update it.
files::LevelSetContext Program::levelSetContext() {
    return files::LevelSetContext{levelData, highscores, gameState->levelIndex, *options,
                                  &levelSetMark};
}

// Without a readable file nothing is applied, and the values set during start-up stay in force.
void Program::readSettings() {
    if (!files::readSettingsFile(files::settingsFilePath(library.programPath()), fileSettings)) {
        return;
    }
    applySettings();
}

// Hands the values read to the objects that use them, so input, game state, resources and backdrop
// must exist first. That is why startUp reads the settings only after createViews.
void Program::applySettings() {
    const files::Settings& s = fileSettings;
    settings = s.play;
    gameState->applySettings(settings);
    input->setRepeatTiming({s.repeatDelay, s.repeatRate});
    viewSettings.moon = s.moon;
    viewSettings.starMinSpeed = s.starMinSpeed;
    viewSettings.starMaxSpeed = s.starMaxSpeed;
    viewSettings.stars = s.stars;
    // The stars made in createViews are made again, now with the number and speeds from the file.
    backdrop->createStars(s.stars);
    // The volume is optional in the file; without it the resources keep their own.
    if (s.volume) {
        resources->setVolume(*s.volume);
    }
    const game::GameImages& images = resources->images;
    // Each pass works on the colours left by the one before, so 2 passes differ from 1, and 0
    // leave the defaults.
    for (int pass = 0; pass < s.blockColorPasses; ++pass) {
        game::deriveBlockColors(blockColors, {&images.blockImages[0], &images.blockImages[1],
                                              &images.blockImages[2], &images.blockImages[3],
                                              &images.blockImages[4], &images.blockImages[5]});
    }
}

// Gathers the state kept between runs, for reading as well as writing. What has no plain variable
// of its own goes through callbacks or through copies in members.
files::ConfigurationState Program::configuration() {
    // These two copies are refreshed from the live objects on each call. After a read they may
    // hold the file's values instead, which restorePreviousRun and startUp then pass on to
    // session, canvas and window.
    configurationModified_ = editorSession->modified();
    display_ = {mainCanvas->zoomSetting(), mainWindow->fullScreen()};
    return files::ConfigurationState{
        [this](platform::Stream& out) { mainWindow->saveShape(out); },
        [this](platform::Stream& in) {
            // Loading only changes the stored shape; applyShape brings the window to it.
            mainWindow->loadShape(in);
            mainWindow->applyShape();
        },
        levelSetContext(),
        configurationModified_,
        editor->currentBlock,
        levelSetPath,
        podPath,
        highscoreEntry.lastEntryName,
        gameState->lives,
        gameState->score,
        gameState->shownScore,
        [this](int tag) { return menuBar->itemState(tag); },
        [this](int tag, int state) { menuBar->setItemState(tag, state); },
        movementKeys,
        languages->currentLanguage,
        display_,
        gameState->assisted};
}

// Follows createViews because it takes the title's lines, and the callback uses the play view and
// key bindings. Once texts change, the status line and key names built from them must be made
// again.
bool Program::createLanguages() {
    languages = files::LanguageSettings::create(files::LanguageContext{
        platform_.backend(), kApplicationTitle, *menuBar, texts, title->lines,
        files::languageFilePath(library.programPath()), [this] {
            playView->layoutStatusLine();
            keyBindings->rebuildNames();
        }});
    // A null result means the languages could not be set up; startUp then gives up.
    return languages != nullptr;
}

// Loads the level set first and the configuration over it, then sets up the undo history and the
// file mark. Returns whether a configuration was read, so that startUp can choose a language for a
// first run.
bool Program::restorePreviousRun() {
    files::loadCurrentLevelSet(levelSetPath, levelSetContext());
    const bool restored = files::readConfigurationFile(
        files::configurationFilePath(library.programPath()), configuration());
    // Undo starts here; an edited set kept from the last run stays marked as such.
    editorSession->startNewSet(!(restored && configurationModified_));
    // The set this session started with is the one its file holds now.
    files::markLevelSetFile(levelSetPath, levelSetMark);
    if (restored) {
        // A new zoom changes how many pixels the canvas has, so the views must be laid out again.
        // Full screen waits until startUp has shown the window.
        mainCanvas->setZoomSetting(display_.zoomSetting);
        followCanvasSize();
    }
    return restored;
}

// Only picks the index from the user's locale; applyLanguage loads the texts afterwards.
void Program::chooseFirstLanguage() {
    languages->currentLanguage = files::firstLanguageIndex(languages->languageNames, userLocale);
}

void Program::switchLanguage(int index) {
    // A file broken since start-up keeps the language in use, and the session goes on.
    languages->switchLanguage(index);
}

// Runs at the end of startUp, when the objects that receive the timers exist, but before the first
// iterate, which reads the frame timer's rate.
void Program::createTimers() {
    gameTimer = std::make_unique<support::RateTimer>(library, kGameRate);
    frameTimer = std::make_unique<support::RateTimer>(library, kFrameRate);
    library.setFrameTimer(frameTimer.get());
    gameState->setGameTimer(gameTimer.get());
    playView->setFrameTimer(frameTimer.get());
    title->setFrameTimer(*frameTimer);
}

// Each step relies on those before it, so the order is part of the code. False means a required
// file failed; the steps that report it come before the window is shown.
bool Program::startUp() {
    library.startUp();
    createWindow();
    createMenu();
    input = std::make_unique<support::InputState>(library);
    input->setRepeatTiming({kRepeatDelay, kRepeatRate});
    // Without the font images texts are simply not drawn.
    font.load(platform_.images(), "data\\font.png", 1);
    font.addOutline(0, 0, 0, 255);
    if (!loadResources()) {
        return false;
    }
    createGame();
    createViews();
    readSettings();
    if (!createLanguages()) {
        return false;
    }
    // Comes after the tree's last menu, Language, so Help stands to its right; applyLanguage below
    // fills in its texts.
    createHelpMenu();
    createHelpSheet();
    if (!restorePreviousRun()) {
        chooseFirstLanguage();
    }
    if (!languages->applyLanguage()) {
        return false;
    }
    // The index comes from the configuration and may lie beyond a set that has since become
    // shorter, so it is brought into range before it is used to pick a level.
    const int index = levelData.levels.clampIndex(gameState->levelIndex);
    levelData.loadLevel(levelData.workingLevel, levelData.levels[index]);
    screen_->enter();
    mainWindow->showWindow();
    if (display_.fullScreen) {
        // Uses the menu's own command, so switching at start takes the same steps as a switch by
        // the player.
        commands_->dispatch(kCommandFullScreen);
    }
    mainWindow->activateFocus();
    bindPads();
    createTimers();
    if (!startFile.empty()) {
        // Opening a file can ask questions, switch screens and replace the set, so it waits until
        // everything else is ready.
        commands_->openFile(startFile);
    }
    return true;
}

void Program::gameOver(int score) {
    highscoreEntry.submitScore(score, editorSession->modified(), highscores, gameState->assisted);
    highscoreEntry.resetScreen();
}

// Writes the table only if finishEntry reports a name taken over. It can be called without an
// entry in progress, as on closing, where handleWindowEvent and then shutDown both call it.
void Program::finishNameEntry() {
    if (highscoreEntry.finishEntry(highscores)) {
        writeTableInPlace();
    }
}

// Escape is the hot key of "&Beenden". While a name is typed or the sheet is open the key must
// reach the screen instead, or it would end the program.
void Program::holdBackQuitKey() {
    const bool typing = programState_ == kStateHighscores && highscoreEntry.entering();
    platform_.hotKeys().holdBack(platform::kKeyEscape, 0, typing || helpSheet->shown());
}

// Called after each event because the keys depend on things that change: with the sheet open B
// presses Escape, otherwise Ctrl + Z. The comparison avoids setting equal bindings again.
void Program::bindPads() {
    platform::Gamepads* pads = platform_.gamepads();
    // No gamepads object means there is nothing to bind.
    if (pads == nullptr) {
        return;
    }
    const platform::PadBindings bindings = padBindings(movementKeys, helpSheet->shown());
    if (bindings != pads->bindings()) {
        pads->setBindings(bindings, platform_);
    }
}

void Program::createHelpMenu() {
    // The texts come with the language, which is applied next.
    menuBar->addMenu({}, -1, kMenuHelp, 0);
    menuBar->addItem({}, kCommandHelpKeys, 0, platform::functionKey(9));
    menuBar->addItem({}, kCommandAbout, 0);
}

// Only menu commands are held back; other events pass and reach the sheet through inputScreen.
bool Program::heldBackByHelp(const platform::Event& event) const {
    if (!helpSheet->shown() || event.kind != platform::kEventMenuAction) {
        return false;
    }
    // The sheet's own commands act, and a screenshot takes the sheet along.
    return event.data != kCommandHelpKeys && event.data != kCommandAbout &&
           event.data != kCommandScreenshot;
}

// The sheet lies over the current screen without replacing it: programState_ and screen_ stay, and
// the screen gets neither leave nor enter.
void Program::toggleHelp() {
    if (helpSheet->shown()) {
        helpSheet->leave();
    } else {
        // The sheet stands the game still: a search for a hint would answer too late.
        practiceAids->putAway();
        helpSheet->enter();
    }
}

void Program::showAbout() {
    platform_.backend().messageBox(
        kApplicationTitle,
        support::replaceAll(texts[game::OptionalText::AboutText], "%1", game::kVersion),
        platform::MessageButtons::Ok, platform::MessageIcon::Information);
}

// Paints from back to front: backdrop, screen, frame and logo, with the help sheet last so that it
// covers them.
void Program::paintFrame() {
    if (programState_ != paintedState_) {
        // Another screen: nothing of the last frame is kept.
        mainCanvas->drawNextWhole(platform::WholeReason::ScreenChange);
        paintedState_ = programState_;
    }
    mainCanvas->drawFrame([this](platform::Graphics& graphics) {
        const int width = mainCanvas->width;
        const int height = mainCanvas->height;
        graphics.clear();
        backdrop->drawBackdrop(graphics);
        screen_->draw(graphics, width, height);
        backdrop->drawPlayFrame(graphics);
        backdrop->drawMakerLogo(graphics);
        if (helpSheet->shown()) {
            helpSheet->draw(graphics, width, height);
        }
    });
}

// Sends input and after-event work to the sheet while it is open; drawing and commands still go to
// screen_.
game::Screen& Program::inputScreen() {
    return helpSheet->shown() ? static_cast<game::Screen&>(*helpSheet) : *screen_;
}

void Program::handleWindowEvent(int kind) {
    switch (kind) {
    case platform::kEventWindowClose:
        // Run while the table is still the current screen, so a half-typed name is kept before the
        // switch.
        finishNameEntry();
        showScreen(kStateQuit);
        break;
    case platform::kEventWindowActivate:
        mainWindow->activateFocus();
        // The click that only brought the window to the front reaches no screen.
        library.queue().removeAll(platform::kEventMouseDown);
        break;
    case platform::kEventWindowSize:
        followCanvasSize();
        backdrop->scatterStars();
        break;
    case platform::kEventFileDrop:
        // One drop can bring several files; they are opened in turn, each with its own questions,
        // and the last one accepted is the set in use.
        while (const auto dropped = platform_.takeDroppedFile()) {
            commands_->openFile(*dropped);
        }
        break;
    default:
        break;
    }
}

// Must run before the command or window event is handled, so that the session is interrupted
// before either can change the level or the screen.
void Program::interruptEditor(int tag) {
    const int kind = library.currentEvent().kind;
    if (tag != 0 || kind == platform::kEventWindowClose || kind == platform::kEventFileDrop) {
        editorSession->interrupt();
    }
}

// Handles one event: paint or input first, then the menu command, then the window's own event.
// Keys and pads are rebound last, so they match whatever screen or sheet the event left behind.
void Program::iterate() {
    library.waitEvent();
    const int canvasKind = mainCanvas->filterEvent(frameTimer->rate);
    if (canvasKind == platform::kEventGadgetPaint) {
        paintFrame();
    } else {
        input->update();
        inputScreen().handleInput();
    }
    // Under the sheet the screen stands still: the level clock among it.
    inputScreen().afterEvent(library.currentEvent());
    // Under the sheet a command is not even taken in: an option's mark would flip.
    const int tag = heldBackByHelp(library.currentEvent()) ? 0 : menuBar->pollCommand();
    interruptEditor(tag);
    if (tag == kCommandHelpKeys) {
        toggleHelp();
    } else if (tag == kCommandAbout) {
        showAbout();
    }
    commands_->dispatch(tag);
    // Language items are numbered upwards from kFirstLanguageTag, so that tag plus 2 selects index
    // 2.
    if (tag >= kFirstLanguageTag) {
        switchLanguage(tag - kFirstLanguageTag);
    }
    // The pointer is read again after dispatch: if the command switched screens, the new screen
    // receives the tag.
    screen_->handleCommand(tag);
    handleWindowEvent(mainWindow->filterEvent());
    // The state test keeps a close already handled above from being handled a second time.
    if (platform_.terminationRequested() && programState_ != kStateQuit) {
        // The close it posted may have found the queue full.
        handleWindowEvent(platform::kEventWindowClose);
    }
    holdBackQuitKey();
    bindPads();
}

// The name entry is finished first so that its score is in the table when the configuration is
// written. A failed write shows in the exit code, kExitSessionLost instead of 0.
int Program::shutDown() {
    finishNameEntry();
    return writeConfiguration() ? 0 : kExitSessionLost;
}

} // namespace shell
