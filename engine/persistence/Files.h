#pragma once
// Whole-file text reading and writing, and the few path operations the game uses.
#include <string>
#include <string_view>

namespace engine::Files {

// The file's bytes as they are, less a leading UTF-8 byte-order mark. Throws IOException naming the path.
std::string ReadAllText(const std::string& path);
bool TryReadAllText(const std::string& path, std::string& out);
// Creates or replaces the file (UTF-8, no byte-order mark). Throws IOException naming the path.
void WriteAllText(const std::string& path, std::string_view text);
// Writes a temporary file in the same folder, flushes it to the disk and renames it over the
// target, so a crash at any point leaves either the old file or the new one.
void WriteAllTextAtomic(const std::string& path, std::string_view text);
// Removes from the folder the temporary files that WriteAllTextAtomic left when its process was
// killed before the rename: those of a process that no longer runs, and those carrying this
// process's own id (a leftover of an earlier process that had it). Returns how many were removed.
int RemoveLeftoverTemporaries(const std::string& folder);
// True for a file (not a folder).
bool Exists(const std::string& path);
// True when a file was removed, false when there was none; throws IOException on any other failure.
bool Delete(const std::string& path);
// Joins with one '/'; a rooted second part stands alone, and an empty part gives the other.
std::string Combine(std::string_view a, std::string_view b);
bool IsPathRooted(std::string_view path);
// Throws IOException.
void CreateDirectories(const std::string& path);

}  // namespace engine::Files
