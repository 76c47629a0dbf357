/*
 * Reads and saves files by bare name, in one of two folders. PathOf turns the name into a path,
 * which Read passes to ReadRegularFile and Write to ReplaceFile. A read that fails comes back as a
 * FileRead with a status and a text saying why.
 */
#include "platform/folder_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include "base/bare_name.h"
#include "base/quoted.h"
#include "base/replace_file.h"

namespace qlm {
namespace {

// This list decides the folder: a name in it goes to the data folder, other bare names to the
// working folder. kSavedFiles just tells the constructor whose leftovers to remove.
constexpr std::array<std::string_view, 4> kDataFiles = {"pic.dxg", "sounds.dxw", "engine.dat",
                                                        "sfx.dat"};
// The files the game saves, by replacing them.
constexpr std::array<std::string_view, 3> kSavedFiles = {"config.ini", "hiscore.dat",
                                                         "quillomar.ini"};

std::string Join(const std::string& dir, std::string_view name) {
  if (dir.empty() || dir == ".") return std::string(name);
  return dir + (dir.back() == '/' ? "" : "/") + std::string(name);
}

FileRead Failed(FileRead::Status status, std::string_view path, const std::string& why) {
  FileRead result;
  result.status = status;
  result.error = QuotedWhereNeeded(path) + ": " + why;
  return result;
}

FileRead Missing(std::string_view path) {
  return Failed(FileRead::Status::kMissing, path, "file not found");
}

FileRead Unreadable(std::string_view path, const std::string& why) {
  return Failed(FileRead::Status::kUnreadable, path, why);
}

// Closes the file however the read ends.
struct OpenFile {
  int fd;
  ~OpenFile() {
    // The returned FileRead is built before this runs, so closing cannot change the errno its text
    // came from.
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

bool IsDataFile(std::string_view name) {
  return std::find(kDataFiles.begin(), kDataFiles.end(), name) != kDataFiles.end();
}

FileRead ReadRegularFile(const std::string& path, uint64_t most_bytes) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer, for ever.
  const OpenFile file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
  if (file.fd < 0) {
    // Just ENOENT is a missing file. After other failures, such as no permission, the file may
    // well be there, which is why OptionsFile and SettingsFile do not write over it.
    if (errno == ENOENT) return Missing(path);
    return Unreadable(path, std::strerror(errno));
  }
  struct stat info {};
  // Asks the open file, not the path, so what is checked is what is read even if the path is
  // replaced meanwhile.
  if (::fstat(file.fd, &info) != 0) return Unreadable(path, std::strerror(errno));
  if (!S_ISREG(info.st_mode)) return Unreadable(path, "not a regular file");
  const auto size = static_cast<uint64_t>(info.st_size);
  if (size > most_bytes)
    return Unreadable(path, std::to_string(size) + " bytes, more than the " +
                                std::to_string(most_bytes) + " the game reads of such a file");
  FileRead result;
  result.bytes.resize(size);
  // In reads of what is left: byte by byte, the 10 MB of music take a while.
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::read(file.fd, result.bytes.data() + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Unreadable(path, std::strerror(errno));
    // The end came before `size` bytes; without this the loop would not stop.
    if (n == 0) return Unreadable(path, "shorter than it was a moment ago");
    done += static_cast<std::size_t>(n);
  }
  result.status = FileRead::Status::kOk;
  return result;
}

FolderFiles::FolderFiles(std::string data_dir, std::string work_dir)
    : data_dir_(std::move(data_dir)), work_dir_(std::move(work_dir)) {
  for (std::string_view saved : kSavedFiles) RemoveLeftoverTemporaries(work_dir_, saved);
}

std::string FolderFiles::PathOf(std::string_view name) const {
  if (!IsBareName(name)) return {};
  return Join(IsDataFile(name) ? data_dir_ : work_dir_, name);
}

FileRead FolderFiles::Read(std::string_view name) const {
  const std::string path = PathOf(name);
  // A name that is not bare reads as a missing file, whereas Write says what is wrong.
  if (path.empty()) return Missing(name);
  return ReadRegularFile(path, kMostFileBytes);
}


bool FolderFiles::Write(std::string_view name, std::span<const uint8_t> bytes,
                        std::string& error) const {
  const std::string path = PathOf(name);
  if (path.empty()) {
    error = QuotedWhereNeeded(name) + ": not a bare file name";
    return false;
  }
  return ReplaceFile(path, bytes, error);
}

}  // namespace qlm
