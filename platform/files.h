#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace nv {

bool FileExists(const std::string& path);
bool DeleteFile(const std::string& path);  // true when the file is gone afterwards
// Regular files only (regular_file.h): a FIFO or a device is refused, never waited on.
std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path);
// Writes through a temporary file in the same folder, renamed into place.
bool WriteFileAtomically(const std::string& path, std::span<const uint8_t> bytes);
// Appends to the file (created if missing); answers the offset the bytes start at.
std::optional<uint64_t> AppendToFile(const std::string& path, std::span<const uint8_t> bytes);

// The per-user data folder (NamedDataFolder in data_folder.h), created when missing. Ends with
// "/"; empty when the environment names none, which the desktop program refuses at start.
std::string UserDataFolder();
// The folder of the running executable, ending with "/".
std::string ExecutableFolder();
// Opens a document with the desktop's default handler; false when that could not start.
bool ShellOpen(const std::string& path);
// Starts a program found on PATH, detached; false when it is not installed or did not start.
bool StartProgram(const std::string& program, const std::vector<std::string>& arguments);
// In Scripted mode nothing is started: ShellOpen and StartProgram check as usual and record
// each launch they would make (the program's path, then its arguments) here instead.
const std::vector<std::vector<std::string>>& ScriptedLaunches();

}  // namespace nv
