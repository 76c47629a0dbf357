// A name from outside the game (an archive's entry, a folder given on the command line) put
// into a message: in double quotes, with every byte a terminal could take for a command, and
// every byte that is not ASCII, escaped, and cut to a length a line can hold.
#pragma once

#include <string>
#include <string_view>

namespace qlm {

// "name", with \" \\ \n \r \t and \xNN escapes; a name longer than the quote can hold is cut
// and followed by ... outside the quotes.
std::string Quoted(std::string_view name);
// A path as it is when it holds only letters, digits and . _ - + /, as the game's own files
// do; otherwise quoted and escaped like a name, but never cut, since its end names the file.
std::string QuotedWhereNeeded(std::string_view path);
// Quoted and escaped like a name, never cut: a text to be read back by Unquote.
std::string QuotedWhole(std::string_view text);
// The text a QuotedWhole made; false unless `quoted` is exactly one such quote.
bool Unquote(std::string_view quoted, std::string& text);

}  // namespace qlm
