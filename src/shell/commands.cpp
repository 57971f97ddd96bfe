// What every menu command does; screens post the same commands as events.
#include "shell/commands.h"

#include "files/level_set_file.h"
#include "files/pod_file.h"
#include "game/command_tags.h"
#include "game/highscores.h"
#include "game/options.h"
#include "platform/file_system.h"
#include "platform/graphics/png.h"
#include "shell/program.h"
#include "support/path_helpers.h"
#include "support/string_helpers.h"

#include <array>

namespace shell {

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
    // The editor's own commands do nothing outside the editor.
    case kCommandClearBlocks:
    case kCommandFillBlocks:
    case kCommandRandomLevel:
    case kCommandResetHighscores:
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
        program_.finishNameEntry();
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
    case kCommandQuit:
        program_.programState = kStateQuit;
        break;
    default:
        break;
    }
}

bool Commands::confirmEndGame() {
    if (program_.programState != kStatePlaying ||
        !program_.options->isOn(game::kOptionWarnOnEndGame)) {
        return true;
    }
    const int answer = program_.platform().backend().messageBox(
        kApplicationTitle, program_.texts[game::kTextEndGameQuestion],
        platform::MessageButtons::OkCancel, platform::MessageIcon::Information);
    return answer == platform::kAnswerOk;
}

void Commands::post(int tag) {
    program_.platform().menuCommand(tag);
}

void Commands::startCurrentLevel() {
    game::LevelData& data = program_.levelData;
    game::tlevel& entry = data.levels[data.levels.clampIndex(program_.gameState->levelIndex)];
    entry.recount(*program_.options);
    data.loadLevel(data.workingLevel, entry);
}

void Commands::newGame() {
    if (!confirmEndGame()) {
        return;
    }
    if (program_.programState != kStatePlaying) {
        program_.programState = kStatePlaying;
        program_.gameState->newGame();
        if (program_.options->isOn(game::kOptionPauseAtLevelStart)) {
            program_.gameState->phase = game::kPhasePaused;
        }
    } else {
        // F1 during a game leaves it for the title; the play state stays as it is.
        program_.programState = kStateTitle;
        program_.restartTitle();
    }
    program_.editor->updateMenu();
    startCurrentLevel();
}

void Commands::restartLevel() {
    if (!confirmEndGame()) {
        return;
    }
    switch (program_.programState) {
    case kStateEditor:
        post(kCommandEditorMode);
        break;
    case kStatePlaying:
        program_.gameState->restartLevel();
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
    program_.levelSetPath = support::nearestExistingPath(program_.levelSetPath);
    const std::string chosen = program_.platform().backend().requestFile(
        program_.texts[game::kTextLoadTitle], program_.texts[game::kTextLoadFilter], false,
        program_.levelSetPath);
    // A file that cannot be opened, or that is refused, leaves set and path as they were.
    if (chosen.empty() || !files::loadCurrentLevelSet(chosen, program_.levelSetContext())) {
        return;
    }
    program_.levelSetPath = chosen;
    program_.editor->modified = false;
    game::LevelData& data = program_.levelData;
    data.copyLevel(data.workingLevel, data.levels[0]);
    program_.gameState->newGame();
    if (program_.options->isOn(game::kOptionPauseAtLevelStart) &&
        program_.programState != kStateEditor) {
        program_.gameState->phase = game::kPhasePaused;
    }
}

void Commands::saveLevelSet() {
    program_.levelSetPath = support::nearestExistingPath(program_.levelSetPath);
    // The requester adds the extension itself, so its question before replacing a file
    // sees the name that is saved.
    const std::string chosen = program_.platform().backend().requestFile(
        program_.texts[game::kTextSaveTitle], program_.texts[game::kTextSaveFilter], true,
        program_.levelSetPath, files::kLevelSetExtension);
    if (chosen.empty()) {
        return;
    }
    const std::string path = files::levelSetSavePath(chosen);
    // Only the editor's working level is a level as designed: during play it is worn down.
    // A failed save leaves the list as it was.
    game::LevelData& data = program_.levelData;
    game::tlevel& entry = data.levels[data.levels.clampIndex(program_.gameState->levelIndex)];
    const game::tlevel before = entry;
    if (program_.programState == kStateEditor) {
        entry.copyFrom(data.workingLevel);
    }
    if (!files::saveLevelSetFile(path, program_.levelSetContext())) {
        entry = before;
        return;
    }
    program_.levelSetPath = path;
    if (program_.editor->modified) {
        // The file keeps the table it had; the edited set starts a fresh one.
        game::resetHighscores(program_.highscores, program_.platform().random());
    }
    program_.editor->modified = false;
}

void Commands::importPod() {
    if (!confirmEndGame()) {
        return;
    }
    program_.podPath = support::nearestExistingPath(program_.podPath);
    const std::string chosen = program_.platform().backend().requestFile(
        program_.texts[game::kTextImportTitle], program_.texts[game::kTextImportFilter], false,
        program_.podPath);
    if (chosen.empty()) {
        return;
    }
    // A file that cannot be opened changes nothing.
    const auto lines = files::readPodFile(chosen);
    if (!lines) {
        return;
    }
    program_.podPath = chosen;
    program_.levelSetPath = levelSetPathAfter(program_.levelSetPath, chosen);
    game::LevelData& data = program_.levelData;
    files::importPodLines(*lines, data.levels, *program_.options);
    program_.editor->modified = false;
    data.copyLevel(data.workingLevel, data.levels[0]);
    program_.gameState->newGame();
    game::resetHighscores(program_.highscores, program_.platform().random());
    if (program_.options->isOn(game::kOptionPauseAtLevelStart) &&
        program_.programState != kStateEditor) {
        program_.gameState->phase = game::kPhasePaused;
    }
}

void Commands::exportPod() {
    program_.podPath = support::nearestExistingPath(program_.podPath);
    platform::Backend& backend = program_.platform().backend();
    const std::string proposed = support::folderOf(program_.podPath) +
                                 support::baseName(program_.levelSetPath, false) + ".pod";
    const std::string chosen =
        backend.requestFile(program_.texts[game::kTextExportTitle],
                            program_.texts[game::kTextExportFilter], true, proposed);
    if (chosen.empty()) {
        return;
    }
    const int answer = backend.messageBox(
        kApplicationTitle, program_.texts[game::kTextExportMarkQuestion],
        platform::MessageButtons::YesNoCancel, platform::MessageIcon::Information);
    if (answer == platform::kAnswerCancel) {
        return;
    }
    if (!files::writePodFile(chosen, program_.levelData.levels, answer == platform::kAnswerYes)) {
        // Nothing was written: the set keeps its path, and the player hears of it.
        backend.messageBox(kApplicationTitle, chosen + " could not be written.",
                           platform::MessageButtons::Ok, platform::MessageIcon::Warning);
        return;
    }
    program_.podPath = chosen;
    program_.levelSetPath = levelSetPathAfter(program_.levelSetPath, chosen);
}

void Commands::showHighscores() {
    if (!confirmEndGame()) {
        return;
    }
    program_.resetHighscoreScreen();
    program_.programState = kStateHighscores;
    program_.editor->updateMenu();
}

void Commands::toggleEditor() {
    if (!confirmEndGame()) {
        // The menu already flipped the mark; put it back to match the state.
        program_.editor->updateMenu();
        return;
    }
    game::GameState& play = *program_.gameState;
    game::LevelData& data = program_.levelData;
    const int index = play.levelIndex;
    const ProgramState from = program_.programState;
    play.newGame();
    if (from == kStateEditor) {
        // Play the edited level: it goes back into the list and the piece to its start.
        play.levelIndex = index;
        program_.programState = kStatePlaying;
        program_.editor->updateMenu();
        data.workingLevel.recount(*program_.options);
        data.loadLevel(data.levels[data.levels.clampIndex(index)], data.workingLevel);
        return;
    }
    if (from == kStatePlaying) {
        play.levelIndex = index;
    }
    program_.programState = kStateEditor;
    program_.editor->updateMenu();
    startCurrentLevel();
}

void Commands::showStatistics() {
    std::array<int, 6> counts{};
    const game::tlevel& level = program_.levelData.workingLevel;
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
    std::string body = program_.texts[game::kTextStatistics];
    for (int j = 0; j < 6; ++j) {
        // Appended, not "%" + ...: GCC 12 reports a false overlap (-Wrestrict) for that.
        std::string placeholder = "%";
        placeholder += std::to_string(j);
        body = support::replaceAll(body, placeholder, std::to_string(counts[j]));
    }
    const std::string text = program_.levelSetPath + "\n" + program_.texts[game::kTextLevel] +
                             std::to_string(program_.gameState->levelIndex + 1) + "\n\n" + body;
    program_.platform().backend().messageBox(kApplicationTitle, text, platform::MessageButtons::Ok,
                                             platform::MessageIcon::Information);
}

void Commands::recountWorkingLevel() {
    program_.levelData.workingLevel.recount(*program_.options);
}

void Commands::assignKeys() {
    if (!confirmEndGame()) {
        return;
    }
    program_.programState = kStateKeyBindings;
    program_.beginKeyAssignment();
    program_.editor->updateMenu();
}

std::string Commands::nextScreenshotName() {
    for (int n = 0;; ++n) {
        std::string name = "Screenshot " + std::to_string(n) + ".png";
        if (platform::fileType(name) == platform::FileType::None) {
            return name;
        }
    }
}

void Commands::takeScreenshot() {
    const support::DrawCanvas& canvas = *program_.mainCanvas;
    platform::Image shot(canvas.width, canvas.height);
    program_.mainCanvas->graphics().grab(shot, 0, 0);
    platform::savePng(shot, nextScreenshotName());
}

void Commands::setCanvasSize(int width, int height) {
    program_.mainCanvas->fitWindow(width, height, *program_.mainWindow);
    program_.mainWindow->fitIntoDesktop();
    program_.mainWindow->applyShape();
    program_.mainCanvas->refreshCanvas();
}

} // namespace shell
