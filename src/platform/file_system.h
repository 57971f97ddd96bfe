// File types, the current directory and the mapping of paths at the file system.
#pragma once

#include <string>

namespace platform {

// Other is a FIFO, device or socket: there since the path names it, but never opened, since
// reading one could block the program or never end.
enum class FileType { None = 0, File = 1, Folder = 2, Other = 3 };

// Program paths use "\" and Latin-1 characters; the file system gets "/" and UTF-8 names.
std::string toSystemPath(const std::string& programPath);
// Paths coming from the system get "\" and Latin-1; a character beyond Latin-1 becomes "?",
// and bytes that are no UTF-8 are taken as Latin-1 characters.
std::string fromSystemPath(const std::string& systemPath);

// Whether every character of a system path has a Latin-1 form, so that the program can name
// that very file.
bool fitsLatin1(const std::string& systemPath);
// What a file requester answers for a name the program cannot keep exactly (a character
// beyond Latin-1): no file can have this path, so nothing is read or written by mistake.
inline const std::string kUnusablePath(1, '\0');
// A system path that lies inside the current directory, relative to it; any other path as
// it stands. Folders on the way may be links: the current directory has none.
std::string withinWorkingFolder(const std::string& systemPath);
// The program path of a file the player chose: relative to the current directory when it lies
// inside it, so that only the name below it has to fit; kUnusablePath when that does not fit.
std::string chosenPath(const std::string& systemPath);

FileType fileType(const std::string& programPath);
// Whether anything has this name, a link that leads nowhere included.
bool nameTaken(const std::string& programPath);
// The current directory as a program path (no trailing separator added).
std::string currentDirectory();
bool removeFile(const std::string& programPath);
bool renameFile(const std::string& from, const std::string& to);

// The path at the end of the chain of symbolic links that starts at path; path itself when
// it is no link. A chain that loops answers path.
std::string followLinks(const std::string& programPath);
// An existing file may be written over: the system allows it and the file's permission bits
// are not all read-only, which counts even where the system would let us write anyway.
bool isWritable(const std::string& programPath);
// Gives the file at to the permission bits of the file at from.
bool copyPermissions(const std::string& from, const std::string& to);

// The name a save requester settles on: "." + suffix appended unless the file name's
// extension already is suffix (ASCII letters in any case); an empty suffix changes nothing,
// and kUnusablePath stays as it is. Works on program and system paths alike.
std::string withDefaultSuffix(const std::string& path, const std::string& suffix);

} // namespace platform
