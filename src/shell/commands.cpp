// What every menu command does; screens post the same commands as events.
#include "shell/commands.h"

#include "editor/editor_session.h"
#include "editor/level_editor.h"
#include "files/game_file_kind.h"
#include "files/level_set_file.h"
#include "files/pod_file.h"
#include "game/command_tags.h"
#include "game/game_state.h"
#include "game/highscores.h"
#include "game/level_data.h"
#include "game/options.h"
#include "platform/file_system.h"
#include "platform/graphics/png.h"
#include "platform/platform.h"
#include "shell/application_title.h"
#include "support/app_window.h"
#include "support/draw_canvas.h"
#include "support/menu_bar.h"
#include "support/path_helpers.h"
#include "support/string_helpers.h"

#include <algorithm>
#include <array>

namespace shell {

using enum game::CommandTag;
using enum game::ProgramState;

namespace {

// Commands that neither leave the highscore screen nor touch the level set or its path;
// every other command ends a name entry first.
bool keepsNameEntry(int tag) {
    switch (tag) {
    case kCommandHighscores:
    case kCommandStatistics:
    case kCommandScreenshot:
    case kCommandCanvas640:
    case kCommandCanvas800:
    case kCommandZoomIn:
    case kCommandZoomOut:
    case kCommandZoomAuto:
    case kCommandFullScreen:
    case kCommandHelpKeys:
    case kCommandAbout:
    // The editor's own commands do nothing outside the editor.
    case kCommandClearBlocks:
    case kCommandFillBlocks:
    case kCommandRandomLevel:
    case kCommandResetHighscores:
    case kCommandHint:
    case game::kOptionWarnAtDeadEnds:
        return true;
    default:
        return (tag >= game::kOptionFinishOnRedBlock && tag <= game::kOptionWarnOnEndGame) ||
               tag >= kFirstLanguageTag;
    }
}

// The level-set path renamed after an imported or exported pod file: the set's folder, the
// pod file's name.
std::string levelSetPathAfter(const std::string& levelSetPath, const std::string& podFile) {
    return support::folderOf(levelSetPath) + support::baseName(podFile, false) + ".lvl";
}

} // namespace

void Commands::dispatch(int tag) {
    if (tag != 0 && !keepsNameEntry(tag)) {
        context_.finishNameEntry();
    }
    switch (tag) {
    case kCommandNewGame:
        newGame();
        break;
    case kCommandRestartLevel:
        restartLevel();
        break;
    case kCommandLoadLevelSet:
        loadLevelSet();
        break;
    case kCommandSaveLevelSet:
        saveLevelSet();
        break;
    case kCommandImportPod:
        importPod();
        break;
    case kCommandExportPod:
        exportPod();
        break;
    case kCommandHighscores:
        showHighscores();
        break;
    case kCommandEditorMode:
        toggleEditor();
        break;
    case kCommandStatistics:
        showStatistics();
        break;
    case game::kOptionTeleportersCount:
        recountWorkingLevel();
        break;
    case kCommandKeyBindings:
        assignKeys();
        break;
    case kCommandScreenshot:
        takeScreenshot();
        break;
    case kCommandCanvas640:
        setCanvasSize(640, 480);
        break;
    case kCommandCanvas800:
        setCanvasSize(800, 600);
        break;
    case kCommandZoomIn:
        zoomBy(1);
        break;
    case kCommandZoomOut:
        zoomBy(-1);
        break;
    case kCommandZoomAuto:
        zoomAutomatically();
        break;
    case kCommandFullScreen:
        toggleFullScreen();
        break;
    case kCommandQuit:
        context_.screens.showScreen(kStateQuit);
        break;
    default:
        break;
    }
}

bool Commands::confirmEndGame() {
    if (context_.programState != kStatePlaying ||
        !context_.options.isOn(game::kOptionWarnOnEndGame)) {
        return true;
    }
    const int answer = context_.platform.backend().messageBox(
        kApplicationTitle, context_.texts[game::kTextEndGameQuestion],
        platform::MessageButtons::OkCancel, platform::MessageIcon::Information);
    return answer == platform::kAnswerOk;
}

void Commands::post(int tag) {
    context_.platform.menuCommand(tag);
}

void Commands::startCurrentLevel() {
    game::LevelData& data = context_.levelData;
    game::tlevel& entry = data.levels[data.levels.clampIndex(context_.play.levelIndex)];
    entry.recount(context_.options);
    data.loadLevel(data.workingLevel, entry);
}

void Commands::newGame() {
    if (!confirmEndGame()) {
        return;
    }
    if (context_.programState != kStatePlaying) {
        if (context_.programState == kStateTitle) {
            context_.session.startNewSet(!context_.session.modified());
        }
        context_.play.newGame();
        pauseAtStartIfWanted(kStatePlaying);
        context_.screens.showScreen(kStatePlaying);
    } else {
        // F1 during a game leaves it for the title; the play state stays as it is.
        context_.screens.showScreen(kStateTitle);
    }
    startCurrentLevel();
}

void Commands::restartLevel() {
    if (!confirmEndGame()) {
        return;
    }
    switch (context_.programState) {
    case kStateEditor:
        post(kCommandEditorMode);
        break;
    case kStatePlaying:
        context_.play.restartLevel();
        break;
    default:
        post(kCommandNewGame);
        break;
    }
}

void Commands::loadLevelSet() {
    if (!confirmEndGame()) {
        return;
    }
    context_.levelSetPath = support::nearestExistingPath(context_.levelSetPath);
    const std::string chosen =
        requestFile(game::kTextLoadTitle, game::kTextLoadFilter, false, context_.levelSetPath);
    if (!chosen.empty() && mayReplaceSet(chosen)) {
        openLevelSet(chosen);
    }
}

bool Commands::openLevelSet(const std::string& path) {
    // A file that cannot be opened, or that is refused, leaves set and path as they were.
    if (!files::loadCurrentLevelSet(path, context_.levelSetContext())) {
        return false;
    }
    context_.levelSetPath = path;
    startNewSet(true);
    return true;
}

void Commands::saveLevelSet() {
    context_.levelSetPath = support::nearestExistingPath(context_.levelSetPath);
    // The requester adds the extension itself, so its question before replacing a file
    // sees the name that is saved.
    const std::string chosen = requestFile(game::kTextSaveTitle, game::kTextSaveFilter, true,
                                           context_.levelSetPath, files::kLevelSetExtension);
    if (chosen.empty()) {
        return;
    }
    const std::string path = files::levelSetSavePath(chosen);
    // Only the editor's working level is a level as designed: during play it is worn down.
    // A failed save leaves the list as it was.
    game::LevelData& data = context_.levelData;
    game::tlevel& entry = data.levels[data.levels.clampIndex(context_.play.levelIndex)];
    const game::tlevel before = entry;
    if (context_.programState == kStateEditor) {
        entry.copyFrom(data.workingLevel);
    }
    if (!files::saveLevelSetFile(path, context_.levelSetContext())) {
        // The file and the set's mark stay as they were, and the player hears of it.
        entry = before;
        reportWriteFailed(path);
        return;
    }
    context_.levelSetPath = path;
    if (context_.session.modified()) {
        // The file keeps the table it had; the edited set starts a fresh one.
        game::resetHighscores(context_.highscores, context_.platform.random());
    }
    context_.session.markSaved();
}

void Commands::importPod() {
    if (!confirmEndGame()) {
        return;
    }
    context_.podPath = support::nearestExistingPath(context_.podPath);
    const std::string chosen =
        requestFile(game::kTextImportTitle, game::kTextImportFilter, false, context_.podPath);
    if (!chosen.empty() && mayReplaceSet(chosen) && !importPodFile(chosen)) {
        warn(context_.message(files::OptionalEntry::ReadFailed, platform::toSystemPath(chosen)));
    }
}

bool Commands::importPodFile(const std::string& path) {
    // A file that cannot be opened, or holds no pod levels, changes nothing.
    const auto lines = files::readPodFile(path);
    if (!lines) {
        return false;
    }
    context_.podPath = path;
    context_.levelSetPath = levelSetPathAfter(context_.levelSetPath, path);
    files::importPodLines(*lines, context_.levelData.levels, context_.options);
    // The set exists in no level-set file yet.
    startNewSet(false);
    game::resetHighscores(context_.highscores, context_.platform.random());
    return true;
}

void Commands::openFile(const std::string& systemPath) {
    const std::string path = platform::chosenPath(systemPath);
    if (path == platform::kUnusablePath) {
        warn(context_.message(files::OptionalEntry::UnusableName, {}));
        return;
    }
    const files::GameFileKind kind = files::gameFileKindOf(path);
    if (kind != files::GameFileKind::Unreadable &&
        (!confirmEndGame() || !confirmDiscardChanges())) {
        return;
    }
    // As before the menu's load: a name being typed is entered first.
    context_.finishNameEntry();
    const bool opened = kind == files::GameFileKind::LevelSet ? openLevelSet(path)
                        : kind == files::GameFileKind::Pod    ? importPodFile(path)
                                                              : false;
    if (!opened) {
        warn(context_.message(files::OptionalEntry::ReadFailed, systemPath));
    }
}

bool Commands::mayReplaceSet(const std::string& path) {
    // A file that does not open replaces nothing, so there is nothing to ask.
    return files::gameFileKindOf(path) == files::GameFileKind::Unreadable ||
           confirmDiscardChanges();
}

bool Commands::confirmDiscardChanges() {
    if (!context_.session.modified()) {
        return true;
    }
    const int answer = context_.platform.backend().messageBox(
        kApplicationTitle, context_.message(files::OptionalEntry::DiscardChanges, {}),
        platform::MessageButtons::OkCancel, platform::MessageIcon::Warning);
    return answer == platform::kAnswerOk;
}

std::string Commands::requestFile(int title, int filter, bool save, const std::string& startPath,
                                  const std::string& defaultSuffix) {
    const std::string chosen = context_.platform.backend().requestFile(
        context_.texts[title], context_.texts[filter], save, startPath, defaultSuffix);
    if (chosen != platform::kUnusablePath) {
        return chosen;
    }
    // The program could not name that very file: it touches none rather than another one.
    warn(context_.message(files::OptionalEntry::UnusableName, {}));
    return {};
}

void Commands::reportWriteFailed(const std::string& path) {
    warn(context_.message(files::OptionalEntry::WriteFailed, platform::toSystemPath(path)));
}

void Commands::warn(const std::string& text) {
    context_.platform.backend().messageBox(kApplicationTitle, text, platform::MessageButtons::Ok,
                                           platform::MessageIcon::Warning);
}

void Commands::startNewSet(bool saved) {
    game::LevelData& data = context_.levelData;
    data.copyLevel(data.workingLevel, data.levels[0]);
    context_.session.startNewSet(saved);
    context_.play.newGame();
    pauseAtStartIfWanted(context_.programState);
}

void Commands::pauseAtStartIfWanted(game::ProgramState screen) {
    if (context_.options.isOn(game::kOptionPauseAtLevelStart) && screen != kStateEditor) {
        context_.play.pause();
    }
}

void Commands::exportPod() {
    context_.podPath = support::nearestExistingPath(context_.podPath);
    platform::Backend& backend = context_.platform.backend();
    const std::string proposed = support::folderOf(context_.podPath) +
                                 support::baseName(context_.levelSetPath, false) + ".pod";
    const std::string chosen =
        requestFile(game::kTextExportTitle, game::kTextExportFilter, true, proposed);
    if (chosen.empty()) {
        return;
    }
    const int answer = backend.messageBox(
        kApplicationTitle, context_.texts[game::kTextExportMarkQuestion],
        platform::MessageButtons::YesNoCancel, platform::MessageIcon::Information);
    if (answer == platform::kAnswerCancel) {
        return;
    }
    if (!files::writePodFile(chosen, context_.levelData.levels, answer == platform::kAnswerYes)) {
        // Nothing was written: the set keeps its path, and the player hears of it.
        reportWriteFailed(chosen);
        return;
    }
    context_.podPath = chosen;
    context_.levelSetPath = levelSetPathAfter(context_.levelSetPath, chosen);
}

void Commands::showHighscores() {
    if (!confirmEndGame()) {
        return;
    }
    context_.screens.showScreen(kStateHighscores);
}

void Commands::toggleEditor() {
    if (!confirmEndGame()) {
        // The menu already flipped the mark; put it back to match the screen.
        context_.editor.showModeInMenu(context_.programState == kStateEditor);
        return;
    }
    game::GameState& play = context_.play;
    game::LevelData& data = context_.levelData;
    const int index = play.levelIndex;
    const game::ProgramState from = context_.programState;
    play.newGame();
    if (from == kStateEditor) {
        // Play the edited level: it goes back into the list and the piece to its start.
        play.startAtLevel(index);
        context_.screens.showScreen(kStatePlaying);
        data.workingLevel.recount(context_.options);
        data.loadLevel(data.levels[data.levels.clampIndex(index)], data.workingLevel);
        return;
    }
    if (from == kStatePlaying) {
        play.startAtLevel(index);
    }
    context_.screens.showScreen(kStateEditor);
    startCurrentLevel();
}

void Commands::showStatistics() {
    std::array<int, 6> counts{};
    const game::tlevel& level = context_.levelData.workingLevel;
    const int height = level.height();
    for (const auto& column : level.grid) {
        for (int y = 0; y < height && y < static_cast<int>(column.size()); ++y) {
            const int code = column[y];
            if (code >= game::STEP1 && code <= game::SAFE) {
                ++counts[code - 1];
            } else if (code == game::TELEPORTER) {
                ++counts[4];
            } else if (code == game::WORMHOLE) {
                ++counts[5];
            }
        }
    }
    std::string body = context_.texts[game::kTextStatistics];
    for (int j = 0; j < 6; ++j) {
        // Appended, not "%" + ...: GCC 12 reports a false overlap (-Wrestrict) for that.
        std::string placeholder = "%";
        placeholder += std::to_string(j);
        body = support::replaceAll(body, placeholder, std::to_string(counts[j]));
    }
    const std::string text = context_.levelSetPath + "\n" + context_.texts[game::kTextLevel] +
                             std::to_string(context_.play.levelIndex + 1) + "\n\n" + body;
    context_.platform.backend().messageBox(kApplicationTitle, text, platform::MessageButtons::Ok,
                                           platform::MessageIcon::Information);
}

void Commands::recountWorkingLevel() {
    context_.levelData.workingLevel.recount(context_.options);
}

void Commands::assignKeys() {
    if (!confirmEndGame()) {
        return;
    }
    context_.screens.showScreen(kStateKeyBindings);
}

std::string Commands::nextScreenshotName() {
    for (int n = 0;; ++n) {
        std::string name = "Screenshot " + std::to_string(n) + ".png";
        // A link there, even one that leads nowhere, is never written through.
        if (!platform::nameTaken(name)) {
            return name;
        }
    }
}

void Commands::takeScreenshot() {
    const support::DrawCanvas& canvas = context_.mainCanvas;
    platform::Image shot(canvas.width, canvas.height);
    context_.mainCanvas.graphics().grab(shot, 0, 0);
    const std::string name = nextScreenshotName();
    if (!platform::savePng(shot, name)) {
        reportWriteFailed(name);
    }
}

void Commands::setCanvasSize(int width, int height) {
    support::AppWindow& window = context_.mainWindow;
    support::DrawCanvas& canvas = context_.mainCanvas;
    if (window.fullScreen()) {
        toggleFullScreen();
    }
    int zoom = canvas.zoom;
    while (zoom > 1 && !windowFits(width * zoom, height * zoom)) {
        --zoom;
    }
    if (canvas.zoomSetting() != support::kAutomaticZoom) {
        canvas.setZoomSetting(zoom);
    }
    canvas.fitWindow(width, height, window, zoom);
    applyWindowShape();
}

bool Commands::windowFits(int clientWidth, int clientHeight) const {
    const support::AppWindow& window = context_.mainWindow;
    const support::DrawCanvas& canvas = context_.mainCanvas;
    const platform::Size desktop = context_.platform.backend().desktopSize();
    return clientWidth + window.width - canvas.clientWidth <= desktop.width &&
           clientHeight + window.height - canvas.clientHeight <= desktop.height;
}

void Commands::applyWindowShape() {
    support::AppWindow& window = context_.mainWindow;
    window.fitIntoDesktop();
    window.applyShape();
    context_.mainCanvas.refreshCanvas();
}

void Commands::followCanvasFrom(int width, int height) {
    const support::DrawCanvas& canvas = context_.mainCanvas;
    // A new window size brings its own event; a canvas that changed inside the same client
    // area does not.
    if (canvas.width != width || canvas.height != height) {
        context_.followCanvas();
    }
}

void Commands::zoomBy(int step) {
    support::AppWindow& window = context_.mainWindow;
    support::DrawCanvas& canvas = context_.mainCanvas;
    const int zoom = canvas.zoom + step;
    if (zoom < 1 || zoom > support::kMaxZoom) {
        return;
    }
    // In full screen the client area stays and the canvas changes; in a window the canvas
    // stays, as far as the desktop has room for it.
    int roomWidth = canvas.clientWidth;
    int roomHeight = canvas.clientHeight;
    if (!window.fullScreen()) {
        const platform::Size desktop = context_.platform.backend().desktopSize();
        roomWidth =
            std::min(canvas.width * zoom, desktop.width - (window.width - canvas.clientWidth));
        roomHeight =
            std::min(canvas.height * zoom, desktop.height - (window.height - canvas.clientHeight));
    }
    const bool enough =
        (roomWidth / zoom >= support::kSmallestCanvasWidth || roomWidth / zoom >= canvas.width) &&
        (roomHeight / zoom >= support::kSmallestCanvasHeight || roomHeight / zoom >= canvas.height);
    if (step > 0 && !enough) {
        return;
    }
    const int width = canvas.width;
    const int height = canvas.height;
    canvas.setZoomSetting(zoom);
    if (!window.fullScreen()) {
        canvas.fitWindow(width, height, window, zoom);
        window.limitToDesktop();
        applyWindowShape();
    }
    followCanvasFrom(width, height);
}

void Commands::zoomAutomatically() {
    support::DrawCanvas& canvas = context_.mainCanvas;
    const int width = canvas.width;
    const int height = canvas.height;
    canvas.setZoomSetting(support::kAutomaticZoom);
    followCanvasFrom(width, height);
}

void Commands::toggleFullScreen() {
    support::AppWindow& window = context_.mainWindow;
    support::DrawCanvas& canvas = context_.mainCanvas;
    const int width = canvas.width;
    const int height = canvas.height;
    window.setFullScreen(!window.fullScreen());
    context_.menuBar.setItemState(game::kCommandFullScreen,
                                  window.fullScreen() ? support::kItemChecked : 0);
    canvas.refreshCanvas();
    followCanvasFrom(width, height);
}

} // namespace shell
