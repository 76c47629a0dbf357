#include "platform/folder_files.h"

#include <sys/stat.h>

#include <array>
#include <fstream>

#include "base/bare_name.h"
#include "base/replace_file.h"

namespace qlm {
namespace {

constexpr std::array<std::string_view, 4> kDataFiles = {"pic.dxg", "sounds.dxw", "engine.dat",
                                                        "sfx.dat"};

std::string Join(const std::string& dir, std::string_view name) {
  if (dir.empty()) return std::string(name);
  return dir + (dir.back() == '/' ? "" : "/") + std::string(name);
}

}  // namespace

FolderFiles::FolderFiles(std::string data_dir, std::string work_dir)
    : data_dir_(std::move(data_dir)), work_dir_(std::move(work_dir)) {}

std::string FolderFiles::PathOf(std::string_view name) const {
  if (!IsBareName(name)) return {};
  for (std::string_view data : kDataFiles)
    if (name == data) return Join(data_dir_, name);
  return Join(work_dir_, name);
}

FileRead FolderFiles::Read(std::string_view name) const {
  FileRead result;
  const std::string path = PathOf(name);
  struct stat info {};
  if (path.empty() || ::stat(path.c_str(), &info) != 0) {
    result.status = FileRead::Status::kMissing;
    return result;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in || !S_ISREG(info.st_mode)) {
    result.status = FileRead::Status::kUnreadable;
    result.error = path + ": cannot be opened";
    return result;
  }
  // In one read of the size the file has: byte by byte, the 10 MB of music take a while.
  result.bytes.resize(static_cast<std::size_t>(info.st_size));
  in.read(reinterpret_cast<char*>(result.bytes.data()), static_cast<std::streamsize>(info.st_size));
  if (in.gcount() != static_cast<std::streamsize>(info.st_size) || in.bad()) {
    result.status = FileRead::Status::kUnreadable;
    result.error = path + ": read failed";
    result.bytes.clear();
    return result;
  }
  result.status = FileRead::Status::kOk;
  return result;
}

bool FolderFiles::Exists(std::string_view name) const {
  const std::string path = PathOf(name);
  struct stat info {};
  return !path.empty() && ::stat(path.c_str(), &info) == 0;
}

bool FolderFiles::Write(std::string_view name, std::span<const uint8_t> bytes,
                        std::string& error) const {
  const std::string path = PathOf(name);
  if (path.empty()) {
    error = std::string(name) + ": not a bare file name";
    return false;
  }
  return ReplaceFile(path, bytes, error);
}

}  // namespace qlm
