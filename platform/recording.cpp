/*
 * Writes records as lines of text and reads such lines back, so both directions have to agree on
 * the words, the order of the fields and their ranges. AppendRecordLine puts down the frame, the
 * kind's words and the kind's fields. ParseRecording takes the text line by line, checks the first
 * two lines by their place, and hands what follows each later line's frame number to ParseRecord,
 * which takes it word by word. A helper that meets something it cannot take throws BadLine with
 * the reason alone; ParseRecording catches it and adds the line and the frame.
 */
#include "platform/recording.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cinttypes>
#include <concepts>
#include <cstdio>

#include "base/bare_name.h"
#include "base/word_hash.h"
#include "base/quoted.h"
#include "platform/folder_files.h"

namespace qlm {
namespace {

using Kind = Record::Kind;

// The words of a record's line after its frame, as the kinds are written.
struct KindWords {
  Kind kind;
  std::string_view words;
};
// Serves both directions, so a new kind needs its words here to be written and to be read. No
// entry's words are another's followed by a space, so the order of the entries does not matter.
constexpr std::array<KindWords, 17> kKindWords = {{
    {Kind::kKeyDown, "key down"}, {Kind::kKeyUp, "key up"},        {Kind::kText, "text"},
    {Kind::kMouseMove, "mouse move"}, {Kind::kMouseDown, "mouse down"},
    {Kind::kPadDown, "pad down"}, {Kind::kPadUp, "pad up"},     {Kind::kPadStick, "pad stick"},
    {Kind::kPadGone, "pad gone"}, {Kind::kClose, "close"},
    {Kind::kClock, "clock"},      {Kind::kSeed, "seed"},           {Kind::kFile, "file"},
    {Kind::kData, "data"},        {Kind::kClaim, "claim"},         {Kind::kState, "state"},
    {Kind::kEnd, "end"},
}};

// The pad's buttons by their PadButton number.
constexpr std::array<std::string_view, kPadButtons> kPadButtonWords = {"south", "start", "up",
                                                                        "down",  "left",  "right"};

std::string_view WordsOf(Kind kind) {
  for (const KindWords& k : kKindWords)
    if (k.kind == kind) return k.words;
  return {};
}

template <std::integral N>
void AppendNumber(std::string& line, N number) {
  // The longest 64-bit number takes 20 characters, sign included, so to_chars always has room. It
  // writes no terminator, hence the append up to the pointer it returns.
  char digits[24];
  line.append(digits, std::to_chars(digits, digits + sizeof digits, number).ptr);
}

void AppendHex16(std::string& line, uint64_t value) {
  // Room for 16 digits and the terminator snprintf adds; only the digits go into the line.
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016" PRIx64, value);
  line.append(hex, 16);
}

void AppendHexBytes(std::string& line, std::string_view bytes) {
  constexpr char kDigits[] = "0123456789abcdef";
  for (const char c : bytes) {
    // A plain char may be negative from 0x80 on and would index before the digits; as a uint8_t,
    // 0xE9 gives 14 and 9, "e9".
    const auto byte = static_cast<uint8_t>(c);
    line += kDigits[byte >> 4];
    line += kDigits[byte & 15];
  }
}

// A file's state as its record has it: "missing", "unreadable", or what follows.
std::string_view StatusWord(FileRead::Status status) {
  return status == FileRead::Status::kMissing ? "missing" : "unreadable";
}

// Bytes from 0x80 on fail whether char is signed (below 0x20) or not (above 0x7E).
bool IsPrintable(char c) { return c >= 0x20 && c < 0x7F; }

// A line that is not a record; the reader adds the line and the frame.
struct BadLine {
  std::string why;
};

// Splits off the next word, separated by one or more spaces.
std::string_view Word(std::string_view& rest) {
  // A find that fails gives npos, cut here to the size, so a rest of spaces alone yields an empty
  // word. From "  12 34" the word is "12" and the rest " 34": the space after a word stays in the
  // rest.
  const std::size_t start = std::min(rest.find_first_not_of(' '), rest.size());
  rest.remove_prefix(start);
  const std::size_t end = std::min(rest.find(' '), rest.size());
  const std::string_view word = rest.substr(0, end);
  rest.remove_prefix(end);
  return word;
}

template <class T>
T Number(std::string_view word, T least, T most, const char* what, int base = 10) {
  T value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, base);
  // The whole word has to be the number: "12x" stops before its end, and a value too large for T
  // sets the error. The limits are inclusive. A minus is refused outright where no negative is
  // allowed, since "-0" would otherwise pass as 0. The empty test comes first because the next
  // ones look at word[0].
  if (word.empty() || (word[0] == '-' && least >= 0) || word[0] == '+' || error != std::errc() ||
      end != word.data() + word.size() || value < least || value > most)
    throw BadLine{std::string("expected ") + what + ", got " + Quoted(word)};
  return value;
}

uint64_t Checksum(std::string_view word) {
  // Checked before Number, which alone would also take fewer digits or capitals; only the form
  // AppendHex16 writes is read.
  if (word.size() != 16 || word.find_first_not_of("0123456789abcdef") != std::string_view::npos)
    throw BadLine{"expected 16 hex digits, got " + Quoted(word)};
  return Number<uint64_t>(word, 0, UINT64_MAX, "16 hex digits", 16);
}

std::string Bytes(std::string_view hex, uint64_t count) {
  // The length is compared before the string is made, so its size is bounded by digits that are
  // really there. A count of 2 wants four digits, "0aff" giving 0x0A and 0xFF; a count of 0 wants
  // no word at all, just as the writer leaves it out.
  if (hex.size() != count * 2 || hex.find_first_not_of("0123456789abcdef") != std::string_view::npos)
    throw BadLine{"expected " + std::to_string(count) + " bytes in hex"};
  std::string bytes(count, '\0');
  for (std::size_t i = 0; i < count; ++i)
    bytes[i] = static_cast<char>(Number<unsigned>(hex.substr(2 * i, 2), 0, 255, "hex", 16));
  return bytes;
}

// A file's name as the game asks for it: a bare name that is one word.
std::string FileName(std::string_view word, bool data) {
  // A space or a control character would break the name's place as one word of a line; bytes above
  // 0x7F pass.
  const bool plain = std::all_of(word.begin(), word.end(), [](char c) {
    return static_cast<unsigned char>(c) > 0x20 && c != 0x7F;
  });
  if (!plain || !IsBareName(word)) throw BadLine{"not a bare file name: " + Quoted(word)};
  // Replayer::ReadFile picks the kind of record it expects by the same IsDataFile, so a name under
  // the wrong kind could never be matched.
  if (IsDataFile(word) != data)
    throw BadLine{Quoted(word) + (data ? " is not a data file" : " is a data file")};
  return std::string(word);
}

void ReadFileState(std::string_view word, Record& record) {
  if (word == "missing") {
    record.status = FileRead::Status::kMissing;
  } else if (word == "unreadable") {
    record.status = FileRead::Status::kUnreadable;
  } else {
    // Any other word counts as readable here; the caller then parses it as a byte count or a
    // checksum, which is where a misspelt state is refused.
    record.status = FileRead::Status::kOk;
  }
}

// The rest of a line after its frame.
Record ParseRecord(uint32_t frame, std::string_view rest) {
  Record record;
  record.frame = frame;
  // The words must end at the line's end or at a space, so "closed" is not taken for "close".
  const auto kind = std::find_if(kKindWords.begin(), kKindWords.end(), [&](const KindWords& k) {
    return rest.starts_with(k.words) &&
           (rest.size() == k.words.size() || rest[k.words.size()] == ' ');
  });
  if (kind == kKindWords.end()) throw BadLine{"no record " + Quoted(Word(rest))};
  record.kind = kind->kind;
  rest.remove_prefix(kind->words.size());
  // Drops just the one space after the kind's words; further spaces belong to the text. It leaves
  // the rest as it is, so its users empty it themselves to pass the check at the end.
  const auto text = [&] {
    if (rest.empty()) throw BadLine{"a text is missing"};
    return rest.substr(1);
  };
  switch (record.kind) {
    case Kind::kKeyDown:
    case Kind::kKeyUp:
      record.key = Number<int32_t>(Word(rest), 1, 255, "a virtual-key number");
      break;
    case Kind::kText:
      if (!Unquote(text(), record.text)) throw BadLine{"expected a quoted text"};
      rest = {};
      break;
    case Kind::kMouseMove:
      record.x = Number<int32_t>(Word(rest), 0, kScreenWidth - 1, "an x coordinate");
      record.y = Number<int32_t>(Word(rest), 0, kScreenHeight - 1, "a y coordinate");
      break;
    case Kind::kPadDown:
    case Kind::kPadUp: {
      const std::string_view word = Word(rest);
      const auto button = std::find(kPadButtonWords.begin(), kPadButtonWords.end(), word);
      if (button == kPadButtonWords.end()) throw BadLine{"no pad button " + Quoted(word)};
      // The position in the table is the button's number, the same one AppendRecordLine looks up.
      record.key = static_cast<int32_t>(button - kPadButtonWords.begin());
      break;
    }
    case Kind::kPadStick:
      record.x = Number<int32_t>(Word(rest), -kStickMost - 1, kStickMost, "a stick's x");
      record.y = Number<int32_t>(Word(rest), -kStickMost - 1, kStickMost, "a stick's y");
      break;
    case Kind::kMouseDown:
    case Kind::kPadGone:
    case Kind::kClose:
      break;
    case Kind::kClock:
      // Replayer::Ticks narrows this to 32 bits, so a larger value must not get in.
      record.value = Number<uint64_t>(Word(rest), 0, UINT32_MAX, "milliseconds");
      break;
    case Kind::kSeed:
    case Kind::kState:
    case Kind::kEnd:
      record.value = Checksum(Word(rest));
      break;
    case Kind::kFile: {
      record.name = FileName(Word(rest), false);
      const std::string_view state = Word(rest);
      ReadFileState(state, record);
      // After the name comes either a state word, which ends the record, or the byte count and
      // then the bytes: "2 0aff", or "0" alone for an empty file.
      if (record.status == FileRead::Status::kOk) {
        const auto count = Number<uint64_t>(state, 0, kMostRecordingBytes, "a byte count");
        record.text = Bytes(Word(rest), count);
      }
      break;
    }
    case Kind::kData: {
      record.name = FileName(Word(rest), true);
      const std::string_view state = Word(rest);
      ReadFileState(state, record);
      if (record.status == FileRead::Status::kOk) record.value = Checksum(state);
      break;
    }
    case Kind::kClaim:
      record.text = text();
      if (record.text.find_first_not_of(' ') == std::string::npos)
        throw BadLine{"a claim wants its text"};
      // As the game writes it, its name escaped: a stray line end would not read back.
      if (!std::all_of(record.text.begin(), record.text.end(), IsPrintable))
        throw BadLine{"a claim of more than printable ASCII"};
      rest = {};
      break;
  }
  // Spaces at the end of a line pass, a further word does not: "key down 65 3" fails at the "3".
  if (!Word(rest).empty()) throw BadLine{"more than the record holds"};
  return record;
}

}  // namespace

std::string RecordingHead(std::string_view version) {
  // The reader finds the first two lines by their number, so nothing may come before or between
  // them. The third is a comment it skips. A version that is empty or not printable ASCII would
  // not read back.
  return std::string(kRecordingMagic) + "\nversion " + std::string(version) +
         "\n# a game of Quillomar: replay it with quillomar-sim --replay FILE or watch it with"
         " quillomar --play FILE\n";
}

// Key 65 going down in frame 12 becomes "12 key down 65". Numbers are not checked against the
// ranges ParseRecord holds them to, so a record outside them is written but cannot be read again.
void AppendRecordLine(const Record& record, std::string& line) {
  const auto word = [&](std::string_view words) {
    line += ' ';
    line += words;
  };
  const auto number = [&](std::integral auto n) {
    line += ' ';
    AppendNumber(line, n);
  };
  const auto hex16 = [&](uint64_t value) {
    line += ' ';
    AppendHex16(line, value);
  };
  AppendNumber(line, record.frame);
  word(WordsOf(record.kind));
  switch (record.kind) {
    case Kind::kKeyDown:
    case Kind::kKeyUp:
      return number(record.key);
    case Kind::kText:
      return word(QuotedWhole(record.text));
    case Kind::kMouseMove:
    case Kind::kPadStick:
      number(record.x);
      return number(record.y);
    case Kind::kPadDown:
    case Kind::kPadUp:
      // A number outside the table, a negative one included, throws std::out_of_range here.
      return word(kPadButtonWords.at(static_cast<std::size_t>(record.key)));
    case Kind::kMouseDown:
    case Kind::kPadGone:
    case Kind::kClose:
      return;
    case Kind::kClock:
      return number(record.value);
    case Kind::kSeed:
    case Kind::kState:
    case Kind::kEnd:
      return hex16(record.value);
    case Kind::kFile:
      word(record.name);
      if (record.status != FileRead::Status::kOk) return word(StatusWord(record.status));
      number(record.text.size());
      // Without bytes the line ends at the count, with no space after it.
      if (record.text.empty()) return;
      line += ' ';
      return AppendHexBytes(line, record.text);
    case Kind::kData:
      word(record.name);
      if (record.status != FileRead::Status::kOk) return word(StatusWord(record.status));
      return hex16(record.value);
    case Kind::kClaim:
      return word(record.text);
  }
}

std::string RecordLine(const Record& record) {
  std::string line;
  AppendRecordLine(record, line);
  return line;
}

// Replayer compares this with the checksum in the recording, so a change of the hash makes the
// data files of older recordings count as different.
uint64_t DataChecksum(std::span<const uint8_t> bytes) {
  WordHash hash;
  hash.AddBytes(bytes);
  return hash.value();
}

bool ParseRecording(std::string_view text, Recording& recording, std::string& error) {
  // Cleared first, so nothing of an earlier recording stays; after a failure it holds what was
  // read before the bad line.
  recording = {};
  uint32_t frame = 1;
  int number = 0;
  bool ended = false;
  try {
    while (!text.empty()) {
      const std::size_t end = std::min(text.find('\n'), text.size());
      std::string_view line = text.substr(0, end);
      // A last line without a line end has its end at the size, and one more would be past it,
      // which remove_prefix does not allow.
      text.remove_prefix(std::min(end + 1, text.size()));
      ++number;
      if (line.ends_with('\r')) line.remove_suffix(1);  // a file that went through Windows
      if (number == 1) {
        if (line != kRecordingMagic)
          throw BadLine{"not a recording of the game: it does not start with \"" +
                        std::string(kRecordingMagic) + "\""};
        continue;
      }
      if (number == 2) {
        // "version " is 8 characters, so a line of just that size names no version.
        if (!line.starts_with("version ") || line.size() == 8 ||
            !std::all_of(line.begin(), line.end(), IsPrintable))
          throw BadLine{"expected the version of the build that recorded it"};
        recording.version = line.substr(8);
        continue;
      }
      // Comments and empty lines may stand anywhere after the second line, even after the end
      // record.
      if (line.empty() || line.starts_with('#')) continue;
      if (ended) throw BadLine{"a record after the end"};
      std::string_view rest = line;
      const auto at = Number<uint32_t>(Word(rest), 1, UINT32_MAX, "a frame number");
      // Frames may repeat, for several records in one, and may skip ahead, but never go back: the
      // replay walks the records once, in order.
      if (at < frame)
        throw BadLine{"frame " + std::to_string(at) + " comes after frame " + std::to_string(frame)};
      frame = at;
      if (rest.empty()) throw BadLine{"a frame without a record"};
      // Word left the space after the frame number in front; exactly one is dropped, so the kind's
      // words have to follow a single space.
      recording.records.push_back(ParseRecord(frame, rest.substr(1)));
      ended = recording.records.back().kind == Kind::kEnd;
    }
  } catch (const BadLine& bad) {
    // Comments and empty lines are counted too, so the number is the one an editor shows. The
    // frame is the last one accepted.
    error = "line " + std::to_string(number) + " (frame " + std::to_string(frame) + "): " + bad.why;
    return false;
  }
  if (number < 2) {
    error = number == 0 ? "empty" : "cut off after its first line";
    return false;
  }
  // Reached when the text stops between two lines; a cut within a record mostly fails above as a
  // bad line.
  if (!ended) {
    error = "cut off after frame " + std::to_string(frame) + " (line " + std::to_string(number) +
            "): it has no end line";
    return false;
  }
  return true;
}

bool ReadRecordingFile(const std::string& path, Recording& recording, std::string& error) {
  const FileRead file = ReadRegularFile(path, kMostRecordingBytes);
  if (file.status != FileRead::Status::kOk) {
    error = file.error;
    return false;
  }
  // Only a view of the file's bytes, which live until the return; the recording keeps strings of
  // its own.
  const std::string_view text(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
  if (ParseRecording(text, recording, error)) return true;
  error = QuotedWhereNeeded(path) + ", " + error;
  return false;
}

}  // namespace qlm
