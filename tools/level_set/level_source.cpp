// Levels written as text: a few header lines and a grid of characters per level.
#include "level_set/level_source.h"

#include "game/cell_chars.h"

#include <algorithm>
#include <array>
#include <optional>
#include <sstream>
#include <utility>

namespace level_set {

namespace {

// Reads level text line by line into a list of levels and a list of errors. Each trimmed line is
// taken as a row of cells or as a header line, and both go into one open draft. A "level" line
// closes the draft before it and opens the next, and the end of the text closes the last one; only
// then is the grid built. Errors are noted and reading goes on, so one pass reports as many as it
// can. A level without cells or without a start is left out of the result.
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    // A line of blanks has no first character to keep, and substr would throw on the position
    // npos.
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::string quoted(std::string_view text) {
    std::string result(1, '"');
    result.append(text);
    result.push_back('"');
    return result;
}

// A level while its lines are read.
struct Draft {
    LevelSource source;
    // Rows stay text until the level is complete, because the width of the grid is that of the
    // longest row.
    std::vector<std::string> rows;
    bool hasStart = false;
};

class Parser {
  public:
    ParsedLevels run(std::string_view text);

  private:
    void readLine(std::string_view line);
    void readHeader(std::string_view keyword, std::istringstream& values);
    bool readPair(std::istringstream& values, game::CellPos& pos);
    void finishLevel();
    void error(const std::string& message) {
        result_.errors.push_back("line " + std::to_string(lineNumber_) + ": " + message);
    }

    ParsedLevels result_;
    // Empty until the first "level" line; rows and other header lines that come earlier are
    // reported as errors.
    std::optional<Draft> draft_;
    int lineNumber_ = 0;
};

ParsedLevels Parser::run(std::string_view text) {
    std::size_t begin = 0;
    // The comparison includes the end of the text, so a last line without a line break is read
    // too. After it begin is one past the size and the loop ends.
    while (begin <= text.size()) {
        auto end = text.find('\n', begin);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        ++lineNumber_;
        readLine(trimmed(text.substr(begin, end - begin)));
        begin = end + 1;
    }
    finishLevel();
    // Hands the result over by moving it, so a parser serves for one run only.
    return std::move(result_);
}

void Parser::readLine(std::string_view line) {
    if (line.empty() || line[0] == ';') {
        return;
    }
    // Cells are tried before keywords. One character that is no cell code turns the whole line
    // into a header, so a mistyped row usually shows up as an unknown line.
    const bool isRow = std::all_of(line.begin(), line.end(),
                                   [](char c) { return game::cellCodeOfChar(c).has_value(); });
    if (isRow) {
        if (!draft_) {
            error("a row of cells before the first level");
            return;
        }
        draft_->rows.emplace_back(line);
        return;
    }
    std::istringstream values{std::string(line)};
    std::string keyword;
    values >> keyword;
    readHeader(keyword, values);
}

void Parser::readHeader(std::string_view keyword, std::istringstream& values) {
    if (keyword == "level") {
        finishLevel();
        draft_.emplace();
        draft_->source.line = lineNumber_;
        std::string name;
        // Skips the blanks after the keyword and takes the rest of the line, so names may contain
        // spaces, as in "First steps".
        std::getline(values >> std::ws, name);
        draft_->source.name = name;
        return;
    }
    if (!draft_) {
        error(quoted(keyword) + " before the first level");
        return;
    }
    if (keyword == "time") {
        int seconds = -1;
        if (!(values >> seconds) || seconds < 0 || seconds > game::kMaxLevelTime) {
            error("time needs a number of seconds from 0 to " +
                  std::to_string(game::kMaxLevelTime));
        }
        draft_->source.level.time = seconds;
        draft_->source.hasTime = true;
    } else if (keyword == "start") {
        // The flag follows the result of the reading, so a start that cannot be read also leads to
        // "needs a start" when the level is closed. A repeated line replaces the earlier one.
        draft_->hasStart = readPair(values, draft_->source.level.start);
    } else if (keyword == "target") {
        draft_->source.hasTarget = readPair(values, draft_->source.level.teleportTarget);
    } else {
        error("unknown line " + quoted(keyword));
    }
}

bool Parser::readPair(std::istringstream& values, game::CellPos& pos) {
    // The column comes first, then the row. The range cannot be tested yet, since rows may still
    // follow; checkLevel does that later.
    if (!(values >> pos.x >> pos.y)) {
        error("a cell needs a column and a row");
        return false;
    }
    return true;
}

void Parser::finishLevel() {
    if (!draft_) {
        return;
    }
    // Takes the draft out and closes it first, so the early returns below leave nothing open.
    Draft draft = std::move(*draft_);
    draft_.reset();
    // Names the line where the level began, because lineNumber_ already stands at the next level
    // or at the end of the text.
    const auto where =
        "level \"" + draft.source.name + "\" (line " + std::to_string(draft.source.line) + "): ";
    std::size_t width = 0;
    for (const std::string& row : draft.rows) {
        width = std::max(width, row.size());
    }
    if (width == 0) {
        result_.errors.push_back(where + "has no cells");
        return;
    }
    if (!draft.hasStart) {
        result_.errors.push_back(where + "needs a start");
        return;
    }
    game::tlevel& level = draft.source.level;
    // The grid is indexed by column, then row. All cells start empty, so short rows are filled on
    // the right: the rows "111" and "1" give width 3, with grid[1][1] and grid[2][1] empty.
    level.grid.assign(width, std::vector<game::CellCode>(draft.rows.size(), game::EMPTY));
    for (std::size_t y = 0; y < draft.rows.size(); ++y) {
        const std::string& row = draft.rows[y];
        for (std::size_t x = 0; x < row.size(); ++x) {
            // The optional always holds a value here, because readLine stores a row only if each
            // of its characters is a cell code.
            level.grid[x][y] = *game::cellCodeOfChar(row[x]);
        }
    }
    result_.levels.push_back(std::move(draft.source));
}

} // namespace

ParsedLevels parseLevelSources(std::string_view text) {
    return Parser().run(text);
}

} // namespace level_set
