// Golden replays: every shipped level played key by key through the whole program, in order.
#include "game/command_tags.h"
#include "game/game_state.h"
#include "platform/key_codes.h"
#include "program_fixture.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace shell {
namespace {

// A level set as it ships, with the shortest solution of each level in the order of the set
// (level_set_tool --set <set> --check --solutions prints them).
struct GoldenSet {
    const char* name;
    // One string per level and one letter per step. The position in the vector is the level's
    // index in the set, so the order must follow the level file, and SetUp checks that the two
    // counts agree.
    std::vector<std::string> solutions;
    // GoogleTest finds this by argument-dependent lookup and prints the set's name for the
    // parameter, where it would otherwise dump the bytes of the struct.
    friend void PrintTo(const GoldenSet& set, std::ostream* os) { *os << set.name; }
};

const GoldenSet kDefaultSet{
    "Default",
    {"RRDDRRUU",
     "LLLRRRUUUDDD",
     "ULUURRRDDUUURRDDD",
     "RRRRRDDLLLLLDDRRRRR",
     "RRDDRRUURRDDRRRRDDLLDDDDLLLLLLUUUULLDDDDDDRRRRRRRRRR",
     "UUUURRRDDDULLDRR",
     "RRRRRRUUULLLLLLDDDDDDRRRRRRUUU",
     "LLUURRDDRRDDLLUU",
     "UURRDDLLDDRRUURRDDRDDRR",
     "RRRRRRUULLLDDDDRRRUURR",
     "LULLDDRRURRURRDDLLUL",
     "LLDDDLLDDRRUURLRRLRRLRRLRRRUULLDDDDRR",
     "RRRRDRDDLLLLLUURRDRRR",
     "DDDLLLRRRDDDUUUR",
     "LLRURUDRDRLDLLRD",
     "DDRRULURRRDLDDRDLLDRRDDLLLLLLLULL",
     "RRULULLDRLLRLDDUDURRRLLDUDDURDRULRR",
     "LURRLLDRRDDULLDLULRDDLUDUUUURL",
     "LLLLLLDDDRRRRRRUUUUUULLLLLLDDDUUURRRDDDDDD",
     "RRRDRURDDLDRDDLLLLURRULLULURR",
     "RRRRRDLLLLLDRLRRRRRDLLLLLRLDDRURDRRRULL",
     "RRRDDRRRRRUURRRDDDLLLRDDDUDRRDUDDDLLLUUUDLLLLLDDLLRLLUUURRRLUUURUDLLLUU",
     "RRRRDLLLLDRDLDRDLDDRURDRURDRURDRUULURULURUULLRDL",
     "DLDLDLDLRDRUDDRUUURURUDRDLDLDLDDRDURULRRULRRULRR",
     "LLDDRRRRUURRDDUUUULLUURRLLLLLLLLDDRRRRLLLLDDDDUUUUUURRRRRRDDRRDDLLDDLLLLUURR"}};

// Long solutions are split into adjacent literals, which the compiler joins into one string. Only
// a comma ends a level's solution: a comma left out merges two levels into one entry, and the
// count check in SetUp then fails.
const GoldenSet kExpertSet{
    "Expert",
    {"RRRRRRRRRDDDDRRUUUU",
     "LLUUURRRRRDDDLLLLLLDRRRDDDD",
     "LLUUUULURRRRDDRRUUUURULLLLUUURR",
     "ULLUURRRUULRRUUUULLD",
     "DDDLLDDRRRRUULLDUDDUDDDDD",
     "RRRRUUULLLUUUULLLLLDDDRRRRUUUR",
     "RRRRRRDDDLLLDDDRRRUUURRRDDDDDDLLLLLLUUULLLUUUUUR",
     "RRRUULLUURRDDRLRRLRRLRRLRRLRRLRRLRRLRRLRRRUULLDDDDRRR",
     "RULURRDLRRLRRLRRLRRLRRLRRLRRLRRLRRLRRLRRLRDUDDUDLRLLRLLRLLRLLRLLRLLRLLRLLRLLRLLRLDUDDUDRLRRLR"
     "RLRRLRRLRRLRRLRRLRRLRRLRRLRUDDRRULUR",
     "ULLLLLLLLDLLLLLDDDRRRDRRRRDDDLLLDDDDD",
     "RRRRRRDLLLLLLDRRRRRRDLDRDDLLLLLLURRRRUULDLLLURRR",
     "RRRRULURDDRRRRDDRRDLLRLDDDLLLLDRDLUULLLLUULLURRLRUUR",
     "UURRRDDRRUURRUURRRRURURRRRURDRRDDRRUURRDDRRUUULU",
     "LLLLLDDDDDLLLLLUUUUUUUUUURRRRRDDDDDLLLLLRRRRRUUUUURRRRRDDDDDDDDDDLLLLLD",
     "RRRRRRRRRRRRUUUULLLLDDDDDDDDLLLLLLLLUUUUUUUURRRRRRRRLLLLDDDDDDDDRRRRRRRRUUUU",
     "LLLUUDDRRRRRRDDUULLLUUURRLLDDDDDDLLRRUUU",
     "RRRRDLLLLDRRRRLDLLLDRRRRUURLRRLRDDRRRRULLULLUURDRURRDLDR",
     "RRDLLDRRDLLDRRDLLDRRRRLRRRLURULURULURULLDDDDDLUDUUUDUUUDUU",
     "RRRRRRDDLLLLLLUUDDDDRRRRRRUUDDDDLLLLLLUUDDDDRRRRRRUUDDDDLLLLLLUUDDRRRRRRR",
     "RRRRRRRRRRRRRRRUUUUULLLLLDDDDDDDDDDLLLLLLLLLLUUUUUUUUUURRRRRRRRRRLLLLLDDDDDDDDDDRRRRRRRRRRUUU"
     "UUDDDDDD",
     "RRRRRRDLLLLLLDRRRRRRDLLLLLLDRRRRRRDDLLLLLLURRRRRRUURRDDDRRRRRULLLLURRRRULLLLLURLUUDRURRRRRDLL"
     "LLDRRRRDDDDD",
     "RRRDDRLLLULDDDRURDRUURRLRUURRRDLLDLDDRURDRUULRRLRRLRRURRULLLDDDDRURDRUU",
     "RRRDRLDDLULULDDRRDDDDLLDRRRDRRUUUUUURRRDRDRRRRRRRRUURRUUULUUULULLLLLLLRRRRRRRURRRDDLDDLLDDRUR"
     "DRRURRRRRRRDRRRR",
     "RRRRRRRRRRRRDDDDDDDDLLLLLLLLLLUUUUUURRRRRRRRDDDDLLLLRLLLRLUUDURRLRRRLRDDRRUUUULLLLLLLLDDDDDDR"
     "RRRRRRRRRDD",
     "RRLRLRRRLRLRRRLRLRRRLRLRDDUDUDDDUDUDDDUDUDLLRLRLLLRLRLLLRLRLLLRLRLUUDUDUUUDUDURUDRLRRLRRLRRRL"
     "RDDUDLLRLLLUDUDRUDRRRUULLD",
     "RRRRDDDDLLUULLDDDDDDRRRRUULLRRRRUURRRRUUUULLDDLLUUDDRRUURRDDDDDDDDLLLLRRUUDDRRUUUULLLLDDLLDDL"
     "LLLUUUUUURRDDRRUUUULLLLU"}};

class GoldenReplay : public ProgramFixture, public ::testing::WithParamInterface<GoldenSet> {
  protected:
    // The assertions here are fatal, and GoogleTest does not run the test body after a fatal
    // failure in SetUp. The replay therefore starts only with the right set loaded, a game running
    // and one solution at hand for each level.
    void SetUp() override {
        const std::string file = std::string(GetParam().name) + ".lvl";
        // The copy of the game folder may hold the set already (it drops Default.lvl).
        std::filesystem::copy_file(std::filesystem::path(QUON_GAME_DIR) / "levels" / file,
                                   "levels/" + file,
                                   std::filesystem::copy_options::overwrite_existing);
        ASSERT_TRUE(program->startUp());
        runFor(50);
        // Loaded as a player loads it, with the default options of a first start.
        headless->queueFile("levels\\" + file);
        // The file requester takes its answer from the queue, so the name has to be queued before
        // the command is given. A refused file would leave the old path in place, which the next
        // line would notice.
        command(kCommandLoadLevelSet);
        ASSERT_EQ(program->levelSetPath, "levels\\" + file);
        platform->keyDown(platform::functionKey(1), 0); // F1: a new game
        runFor(50);
        ASSERT_EQ(program->state(), kStatePlaying);
        ASSERT_EQ(program->levelData.levels.count(), static_cast<int>(GetParam().solutions.size()));
    }

    // Presses and releases each move key in turn: L, R, U and D.
    void play(const std::string& moves) {
        for (const char move : moves) {
            // Letters other than L, R and U count as down, so a typing mistake in a solution is
            // played as a step down and not reported here.
            const int key = move == 'L'   ? platform::kKeyLeft
                            : move == 'R' ? platform::kKeyRight
                            : move == 'U' ? platform::kKeyUp
                                          : platform::kKeyDown;
            // Each letter is a full press and release, so a step comes from a fresh key press and
            // not from the repeat of a held key. RRDDRRUU takes eight such pairs, 8 * (20 + 20) =
            // 320 in runFor's unit, before the long wait at the end.
            platform->keyDown(key, 0);
            runFor(20);
            platform->keyUp(key, 0);
            runFor(20);
        }
        // Long enough for the win to be counted out and the wormhole's sweep to finish.
        runFor(4000);
    }

    const game::GameState& game() const { return *program->gameState; }
};

TEST_P(GoldenReplay, EveryLevelIsWonInTurnAndTheSetStartsAgain) {
    const std::vector<std::string>& solutions = GetParam().solutions;
    int score = 0;
    int lives = game().lives;
    for (std::size_t i = 0; i < solutions.size(); ++i) {
        SCOPED_TRACE("level " + std::to_string(i + 1) + ": " + solutions[i]);
        // Fatal, because each solution fits only its own level: once the game is on another level,
        // the remaining strings would only produce misleading failures.
        ASSERT_EQ(game().levelIndex, static_cast<int>(i));
        play(solutions[i]);
        // The remainder covers the last level. With 25 solutions, i = 0 expects index 1, and i =
        // 24 expects 25 % 25 = 0, the first level again.
        EXPECT_EQ(game().levelIndex, static_cast<int>((i + 1) % solutions.size()));
        EXPECT_EQ(game().phase, game::kPhasePlaying);
        // No life lost; the score may have earned one.
        EXPECT_GE(game().lives, lives);
        EXPECT_GT(game().score, score);
        // Both baselines move along with the game, so each level has to add to the score by
        // itself, and a life lost on one level is not hidden by one earned earlier.
        score = game().score;
        lives = game().lives;
    }
    // Going past the last level once counts as one lap.
    EXPECT_EQ(game().lap, 1);
    EXPECT_EQ(program->state(), kStatePlaying);
}

// The last argument names each instance after its set, as in
// Sets/GoldenReplay.EveryLevelIsWonInTurnAndTheSetStartsAgain/Default. GoogleTest accepts only
// letters, digits and underscores there, so a set's name must keep to them.
INSTANTIATE_TEST_SUITE_P(Sets, GoldenReplay, ::testing::Values(kDefaultSet, kExpertSet),
                         [](const auto& info) { return std::string(info.param.name); });

// A suite of its own, so that it can be instantiated with the default set alone. As a further test
// of GoldenReplay it would also run on the expert set, whose first solution itself begins with
// nine steps to the right.
class WrongStep : public GoldenReplay {};

TEST_P(WrongStep, IntoAHoleCostsALife) {
    play("RRR"); // past the triple blocks into the gap before the wormhole
    EXPECT_EQ(game().lives, 2);
    EXPECT_EQ(game().levelIndex, 0);
    // Comparing x is enough, since the moves played were all to the right and the way back to the
    // start shows in that coordinate.
    EXPECT_EQ(program->levelData.piecePos.x, program->levelData.workingLevel.start.x);
}

INSTANTIATE_TEST_SUITE_P(FirstLevel, WrongStep, ::testing::Values(kDefaultSet),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace shell
