#include "frontend/results_text.h"

#include <langinfo.h>
#include <locale.h>

#include <array>
#include <charconv>
#include <string>

#include "base/arith.h"
#include "base/cp1252.h"

namespace qlm {
namespace {

// Appends to a result text, dropping whatever would not fit.
class TextBuilder {
 public:
  TextBuilder& Add(std::string_view part) {
    for (char c : part)
      if (len_ < buffer_.size()) buffer_[len_++] = c;
    return *this;
  }
  TextBuilder& Number(uint64_t value, int min_digits = 1) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    for (int pad = min_digits - int(end - digits); pad > 0; --pad) Add("0");
    return Add({digits, std::size_t(end - digits)});
  }
  ResultText Text() const { return ResultText(std::string_view(buffer_.data(), len_)); }

 private:
  std::array<char, ResultText::capacity()> buffer_{};
  std::size_t len_ = 0;
};

// The rate in thousandths, rounded as KillRateText says, from the exact fraction
// kills x 60000000 / elapsed so that a half is a half.
uint64_t RoundedRateThousandths(uint64_t kills, uint64_t elapsed_ms) {
  const uint64_t numerator = kills * 60'000'000;  // below 2^31 x 6 x 10^7: no overflow
  // The unit kept, in thousandths: five significant digits from 100 on, whole from 10000 on.
  uint64_t unit = 1;
  for (const uint64_t from : {100'000u, 1'000'000u, 10'000'000u})
    if (numerator >= from * elapsed_ms) unit *= 10;
  const uint64_t step = unit * elapsed_ms;
  return (2 * numerator + step) / (2 * step) * unit;
}

}  // namespace

ResultText PlayedTimeText(int32_t elapsed_ms) {
  const auto e = static_cast<uint64_t>(elapsed_ms < 0 ? 0 : elapsed_ms);
  return TextBuilder()
      .Number(e / 60000 % 60)
      .Add(" min  ")
      .Number(e / 1000 % 60)
      .Add(",")
      .Number(e / 10 % 100, 2)
      .Add(" sec")
      .Text();
}

ResultText KillRateText(int32_t kills, int32_t elapsed_ms, std::string_view separator) {
  const uint64_t thousandths =
      elapsed_ms > 0 ? RoundedRateThousandths(Magnitude(kills), uint64_t(elapsed_ms)) : 0;
  TextBuilder text;
  if (kills < 0 && thousandths > 0) text.Add("-");
  return text.Number(thousandths / 1000).Add(separator).Number(thousandths % 1000, 3).Text();
}

ResultText WholeNumberText(int64_t value) {
  TextBuilder text;
  if (value < 0) text.Add("-");
  return text.Number(Magnitude(value)).Text();
}

DecimalSeparator UserDecimalSeparator() {
  // A locale object of our own: setlocale would change the whole process's number formats.
  const locale_t numeric = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
  if (!numeric) return DecimalSeparator(".");
  // Copied before the locale goes: the text belongs to it.
  const std::string point = nl_langinfo_l(RADIXCHAR, numeric);
  freelocale(numeric);
  // The locale's bytes are UTF-8 (or plain ASCII) on every system the game runs on.
  const std::string separator = Utf8ToCp1252(point);
  if (separator.empty() || separator.size() > DecimalSeparator::capacity())
    return DecimalSeparator(".");
  return DecimalSeparator(separator);
}

}  // namespace qlm
