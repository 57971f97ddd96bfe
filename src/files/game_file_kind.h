// Which of the game's files a path names, for files opened without a file requester.
#pragma once

#include <string>

namespace files {

enum class GameFileKind { LevelSet, Pod, Unreadable };

// Judged by the content where it tells (a level set starts with the format byte the game
// writes and reads as a whole set), else by the name: ".lvl" is a level set, anything else
// a pod file when it holds pod levels. Unreadable: no regular file there, one that does not
// open, or one that is neither.
GameFileKind gameFileKindOf(const std::string& programPath);

} // namespace files
