// quillomar-archive: packs, unpacks and lists the image archive and the sound archive.
#include <iostream>
#include <string_view>

#include "tools/archive/commands.h"

namespace {

// Returns the exit status, so main can print the help and leave in one statement; stderr keeps
// stdout free for the listing.
int Usage() {
  std::cerr << "usage: quillomar-archive pack DIR ARCHIVE\n"
               "       quillomar-archive unpack ARCHIVE DIR\n"
               "       quillomar-archive list ARCHIVE\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  const std::string_view command = argv[1];
  try {
    // The argument count is part of each match: "pack DIR" without an archive has argc 3, matches
    // no branch and ends in the usage text.
    if (command == "pack" && argc == 4) {
      qlm::PackArchive(argv[2], argv[3]);
    } else if (command == "unpack" && argc == 4) {
      qlm::UnpackArchive(argv[2], argv[3]);
    } else if (command == "list" && argc == 3) {
      qlm::ListArchive(argv[2], std::cout);
    } else {
      return Usage();
    }
  } catch (const std::exception& e) {
    std::cerr << "quillomar-archive: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
