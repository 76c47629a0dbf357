/*
 * Swaps a file's contents by way of a temporary neighbour, and clears away such neighbours when a
 * run was cut short. kTemporarySuffix ties the two halves together: mkstemp fills in its X's for
 * ReplaceFile, and IsTemporaryOf uses its length to recognise the result.
 */
#include "base/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "base/quoted.h"

namespace qlm {
namespace {

constexpr std::string_view kTemporarySuffix = ".XXXXXX";  // mkstemp's pattern

// lstat looks at a link itself, so a link counts as no regular file and gives 0644, as a missing
// file does. The mask drops the file type bits.
mode_t ModeToKeep(const std::string& path) {
  struct stat old {};
  if (::lstat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode)) return old.st_mode & 07777;
  return 0644;
}

bool IsTemporaryOf(std::string_view file, std::string_view name) {
  if (file.size() != name.size() + kTemporarySuffix.size() || !file.starts_with(name) ||
      file[name.size()] != '.')
    return false;
  const std::string_view tail = file.substr(name.size() + 1);
  return std::all_of(tail.begin(), tail.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

}  // namespace

bool ReplaceFile(const std::string& path, std::span<const uint8_t> bytes, std::string& error) {
  // The temporary lies in the target's own folder because rename cannot cross file systems.
  std::string temp = path + std::string(kTemporarySuffix);
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    error = QuotedWhereNeeded(path) + ": " + std::strerror(errno);
    return false;
  }
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    // A signal may interrupt a write before anything is written; that is a retry, while a short
    // write simply continues from done.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  // The flush comes before the rename, so the new name does not reach the disk ahead of the data.
  const bool written = done == bytes.size() && ::fsync(fd) == 0;
  // fchmod and close below may overwrite errno, so the reason for a failed write is kept first.
  const int saved = errno;
  ::fchmod(fd, ModeToKeep(path));
  ::close(fd);
  if (!written || std::rename(temp.c_str(), path.c_str()) != 0) {
    error = QuotedWhereNeeded(path) + ": " + std::strerror(written ? errno : saved);
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

void RemoveLeftoverTemporaries(const std::string& dir, std::string_view name) {
  namespace fs = std::filesystem;
  std::error_code error;
  for (fs::directory_iterator it(dir.empty() ? "." : dir, error), end; !error && it != end;
       it.increment(error)) {
    std::error_code ignored;  // a file that cannot be removed stays; the game goes on
    // symlink_status does not follow links, so a link with a matching name stays.
    if (IsTemporaryOf(it->path().filename().native(), name) &&
        it->symlink_status(ignored).type() == fs::file_type::regular)
      fs::remove(it->path(), ignored);
  }
}

}  // namespace qlm
