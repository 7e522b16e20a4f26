/*
 * Turns numbers and composite texts such as "{0,8:F2}" into strings without using the locale.
 * FormatComposite alternates between copying literal text and reading an item, whose argument goes
 * through FormatValue and is then padded. Numeric arguments become a decimal Number, and
 * FormatNumberValue sends it to the fixed, general, integer or custom writer. FormatNumber joins
 * the same path at FormatFloating. Writers that round take the Number by value, because rounding
 * changes its digits, scale and sign. Malformed formats throw std::invalid_argument.
 */
#include "engine/core/Format.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace Engine {

namespace {

// Significant digits a floating value is cut to before any format is applied. This hides binary
// noise: 0.1 + 0.2 prints as 0.3. It also means that a format asking for more digits gets zeros.
constexpr int DoublePrecision = 15;
constexpr int FloatPrecision = 7;

// A decimal number as 0.d1d2d3... x 10^scale, digits without trailing zeros; zero has none.
struct Number {
    bool negative = false;
    std::string digits;
    int scale = 0;
    // Set for values built from integer types; the "D" format refuses the others.
    bool integer = false;

    // Gives '\0' past the last digit, so the writers can test for a remaining digit and fill in
    // zeros themselves.
    char DigitAt(std::size_t i) const { return i < digits.size() ? digits[i] : '\0'; }
};

[[noreturn]] void BadFormat(const char* what) { throw std::invalid_argument(std::string("Format: ") + what); }

// Dropping trailing zeros leaves the scale alone, since it is counted from the first digit. A
// number with no digits left loses its sign, so no "-0" is printed.
void TrimTrailingZeros(Number& number)
{
    while (!number.digits.empty() && number.digits.back() == '0')
        number.digits.pop_back();
    if (number.digits.empty()) {
        number.scale = 0;
        number.negative = false;
    }
}

Number FromUnsigned(std::uint64_t magnitude, bool negative)
{
    Number number;
    number.integer = true;
    number.negative = negative;
    if (magnitude != 0) {
        number.digits = std::to_string(magnitude);
        // Must be taken before trimming, while the digit count still equals the number of integer
        // places.
        number.scale = static_cast<int>(number.digits.size());
    }
    TrimTrailingZeros(number);
    return number;
}

Number FromSigned(std::int64_t value)
{
    // Negates in unsigned arithmetic, because the smallest signed value has no positive signed
    // counterpart.
    const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return FromUnsigned(magnitude, value < 0);
}

// The value rounded to `precision` significant digits (value finite).
Number FromFloating(double value, int precision)
{
    Number number;
    // Also true for -0.0, which therefore comes out as a plain zero.
    if (value == 0)
        return number;
    number.negative = std::signbit(value);
    char buffer[64];
    // to_chars is locale-independent: "d.ddde+XX".
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific,
                                      precision - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const std::size_t e = text.find('e');
    for (std::size_t i = 0; i < e; ++i) {
        if (text[i] != '.')
            number.digits += text[i];
    }
    int exponent = 0;
    // from_chars accepts a minus sign but not a plus, so only the plus is stepped over.
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
    // The text has its point after the first digit, a Number before it, hence one more.
    number.scale = exponent + 1;
    TrimTrailingZeros(number);
    return number;
}

// Keeps `pos` digits counted from the first one, rounding half away from zero.
void RoundNumber(Number& number, int pos)
{
    std::string& digits = number.digits;
    int i = 0;
    while (i < pos && i < static_cast<int>(digits.size()))
        ++i;
    if (i == pos && i < static_cast<int>(digits.size()) && digits[i] >= '5') {
        // Nines turn into dropped zeros and the carry moves left: "1995" kept to 3 digits becomes
        // "2" with the same scale, so 1995 turns into 2000.
        while (i > 0 && digits[i - 1] == '9')
            --i;
        if (i > 0) {
            ++digits[i - 1];
        } else {
            // The digits to keep were all nines, or none were to be kept: "999" becomes "1" one
            // place higher, and 0.7 rounded to no decimals becomes 1.
            ++number.scale;
            digits[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && digits[i - 1] == '0')
            --i;
    }
    digits.resize(std::max(i, 0));
    if (digits.empty()) {
        number.scale = 0;
        number.negative = false;
    }
}

void AppendGrouped(std::string& out, const std::string& integerDigits, bool grouped)
{
    for (std::size_t i = 0; i < integerDigits.size(); ++i) {
        // A comma goes where the digits still to come are a multiple of three: "1234567" gets one
        // before "2" and one before "5".
        if (grouped && i > 0 && (integerDigits.size() - i) % 3 == 0)
            out += ',';
        out += integerDigits[i];
    }
}

std::string FormatFixed(Number number, int decimals, bool grouped)
{
    // The scale counts the integer digits, so this keeps exactly `decimals` places after the
    // point. The sign is read only afterwards, so -0.001 with two decimals prints "0.00".
    RoundNumber(number, number.scale + decimals);
    std::string out;
    if (number.negative)
        out += '-';
    std::size_t d = 0;
    if (number.scale > 0) {
        std::string integerDigits;
        for (int i = 0; i < number.scale; ++i)
            integerDigits += number.DigitAt(d) ? number.digits[d++] : '0';
        AppendGrouped(out, integerDigits, grouped);
    } else {
        out += '0';
    }
    if (decimals > 0) {
        out += '.';
        // A negative scale is the number of zeros between the point and the first digit: 0.05 has
        // scale -1, so one zero is written before the 5.
        int digPos = number.scale;
        for (int i = 0; i < decimals; ++i) {
            if (digPos < 0) {
                out += '0';
                ++digPos;
            } else {
                out += number.DigitAt(d) ? number.digits[d++] : '0';
            }
        }
    }
    return out;
}

std::string FormatGeneral(Number number, int maxDigits, char exponentChar)
{
    RoundNumber(number, maxDigits);
    std::string out;
    if (number.negative)
        out += '-';
    int digPos = number.scale;
    // Plain notation covers 0.0001 (scale -3) up to maxDigits integer digits. 0.00001 has scale -4
    // and becomes "1E-05".
    const bool scientific = digPos > maxDigits || digPos < -3;
    // Puts a single digit before the point; the exponent is taken from the untouched scale below.
    if (scientific)
        digPos = 1;
    std::size_t d = 0;
    if (digPos > 0) {
        do {
            out += number.DigitAt(d) ? number.digits[d++] : '0';
        } while (--digPos > 0);
    } else {
        out += '0';
    }
    if (number.DigitAt(d) || digPos < 0) {
        out += '.';
        for (; digPos < 0; ++digPos)
            out += '0';
        while (number.DigitAt(d))
            out += number.digits[d++];
    }
    if (scientific) {
        const int exponent = number.digits.empty() ? 0 : number.scale - 1;
        out += exponentChar;
        out += exponent < 0 ? '-' : '+';
        const std::string e = std::to_string(exponent < 0 ? -exponent : exponent);
        // The exponent has at least two digits, three when needed.
        if (e.size() < 2)
            out += '0';
        out += e;
    }
    return out;
}

// Start of the section for positive (0), negative (1) or zero (2) values; 0 when absent or empty.
std::size_t FindSection(std::string_view format, int section)
{
    if (section == 0)
        return 0;
    std::size_t src = 0;
    while (src < format.size()) {
        const char ch = format[src++];
        // A ';' inside quotes or after a backslash is text and must not end a section.
        if (ch == '\'' || ch == '"') {
            while (src < format.size() && format[src++] != ch) {
            }
        } else if (ch == '\\') {
            if (src < format.size())
                ++src;
        } else if (ch == ';') {
            if (--section != 0)
                continue;
            // An empty section counts as absent: "0;;x" has no negative section of its own, so
            // negative values use the first one.
            if (src < format.size() && format[src] != ';')
                return src;
            return 0;
        }
    }
    return 0;
}

// What one section of a custom format asks for, counted in digit placeholders.
struct SectionLayout {
    int digitCount = 0;     // placeholders, '#' and '0'
    int decimalPos = -1;    // placeholders before the point
    int firstDigit = INT_MAX; // the first '0' (digits from there on always show)
    int lastDigit = 0;      // one past the last '0'
    bool thousandSeps = false;
    int scaleAdjust = 0;    // powers of ten: +2 per '%', -3 per ',' right before the point
};

// Reads the placeholders, the point, the commas and the percent signs of the section at
// `section`, skipping quoted and escaped text.
SectionLayout ScanSection(std::string_view format, std::size_t section)
{
    SectionLayout layout;
    int thousandPos = -1;
    int thousandCount = 0;
    std::size_t src = section;
    while (src < format.size() && format[src] != ';') {
        const char ch = format[src++];
        switch (ch) {
        case '#': ++layout.digitCount; break;
        case '0':
            if (layout.firstDigit == INT_MAX)
                layout.firstDigit = layout.digitCount;
            ++layout.digitCount;
            layout.lastDigit = layout.digitCount;
            break;
        case '.':
            if (layout.decimalPos < 0)
                layout.decimalPos = layout.digitCount;
            break;
        case ',':
            // Between digits before the point: grouping. Right before the point: divide by 1000.
            if (layout.digitCount > 0 && layout.decimalPos < 0) {
                // A comma at the same place as the one before is part of a run and is only
                // counted. If digits came in between, the earlier comma was a grouping one, and a
                // new run starts here.
                if (thousandPos >= 0) {
                    if (thousandPos == layout.digitCount) {
                        ++thousandCount;
                        break;
                    }
                    layout.thousandSeps = true;
                }
                thousandPos = layout.digitCount;
                thousandCount = 1;
            }
            break;
        case '%': layout.scaleAdjust += 2; break;
        case '\'':
        case '"':
            while (src < format.size() && format[src] != ch)
                ++src;
            if (src < format.size())
                ++src;
            break;
        case '\\':
            if (src < format.size())
                ++src;
            break;
        default: break;
        }
    }
    // Without a point, all placeholders are integer places. This must be settled before the last
    // comma run is judged.
    if (layout.decimalPos < 0)
        layout.decimalPos = layout.digitCount;
    if (thousandPos >= 0) {
        // In "0,," the run ends at the point, so scaleAdjust drops by 6 and 12000000 prints as
        // "12". In "#,##0" digits follow the comma, so it means grouping.
        if (thousandPos == layout.decimalPos)
            layout.scaleAdjust -= thousandCount * 3;
        else
            layout.thousandSeps = true;
    }
    return layout;
}

// Picks the section for the number's sign, scales and rounds the number to it, and falls back
// to the zero section when the number rounds to zero there.
std::size_t ChooseSection(Number& number, std::string_view format, SectionLayout& layout)
{
    // A number without digits is zero and takes the third section.
    std::size_t section = FindSection(format, number.digits.empty() ? 2 : (number.negative ? 1 : 0));
    for (;;) {
        layout = ScanSection(format, section);
        if (number.digits.empty())
            return section;
        number.scale += layout.scaleAdjust;
        // Keeps as many decimals as there are placeholders after the point.
        RoundNumber(number, number.scale + layout.digitCount - layout.decimalPos);
        if (!number.digits.empty())
            return section;
        // 0.004 under "0.00;-0.00;zero" has no digits left after rounding, so it prints "zero".
        // The loop ends on the next pass at the latest, because the number is now empty; that pass
        // also scans the layout of the new section.
        const std::size_t zeroSection = FindSection(format, 2);
        if (zeroSection == section)
            return section;
        section = zeroSection;
    }
}

// Digit positions (counted from the point) after which a group separator goes, last first.
std::vector<int> GroupSeparators(const SectionLayout& layout, int firstDigit, int digPos, int adjust)
{
    std::vector<int> separators;
    if (!layout.thousandSeps)
        return separators;
    // Works out to the number's scale: digPos is the larger of scale and decimalPos, and a
    // negative adjust takes the difference back.
    const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
    const int numDigits = std::max(firstDigit, totalDigits);
    // Strictly greater, so three digits get no separator. Seven digits give 3 and 6, which
    // WriteSection uses from the back.
    for (int group = 3; numDigits > group; group += 3)
        separators.push_back(group);
    return separators;
}

// Writes the section: digits into the placeholders, the point when digits follow it, group
// separators, and the literal text.
std::string WriteSection(const Number& number, std::string_view format, std::size_t section, const SectionLayout& layout)
{
    const int decimalPos = layout.decimalPos;
    // Turns both limits into positions counted from the point, where the units digit is 1 and the
    // first decimal is 0. "#,##0.00" gives firstDigit 1 and lastDigit -2.
    const int firstDigit = layout.firstDigit < decimalPos ? decimalPos - layout.firstDigit : 0;
    const int lastDigit = layout.lastDigit > decimalPos ? decimalPos - layout.lastDigit : 0;
    // digPos is the position being written and falls by one per digit. adjust is how many integer
    // digits exceed the placeholders, or, if negative, how many leading placeholders have no
    // digit.
    int digPos = std::max(number.scale, decimalPos);
    int adjust = number.scale - decimalPos;

    const std::vector<int> separators = GroupSeparators(layout, firstDigit, digPos, adjust);
    int separator = static_cast<int>(separators.size()) - 1;
    auto maybeSeparator = [&](std::string& out) {
        // Called after a digit is written and before digPos falls. 1234.5 under "#,##0.00" writes
        // '1' at position 4, which is 3 + 1, so the comma follows and the result is "1,234.50".
        if (layout.thousandSeps && digPos > 1 && separator >= 0 && digPos == separators[separator] + 1) {
            out += ',';
            --separator;
        }
    };

    std::string out;
    // Only the first section gets an automatic minus; a negative section shows its sign through
    // its own text.
    if (number.negative && section == 0)
        out += '-';
    bool decimalWritten = false;
    std::size_t d = 0;
    std::size_t src = section;
    while (src < format.size() && format[src] != ';') {
        const char ch = format[src++];
        // The point counts too, because a section may have no placeholder before it: 12.5 under
        // ".00" prints "12.50".
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            // More integer digits than placeholders: the first placeholder takes them all.
            while (adjust > 0) {
                out += number.DigitAt(d) ? number.digits[d++] : '0';
                maybeSeparator(out);
                --digPos;
                --adjust;
            }
        }
        switch (ch) {
        case '#':
        case '0': {
            char c = '\0';
            if (adjust < 0) {
                ++adjust;
                // A placeholder left of the first digit shows a zero only from the first '0' on: 7
                // prints as "007" under "000" but as "7" under "###".
                c = digPos <= firstDigit ? '0' : '\0';
            } else {
                // After the digits run out, zeros go on up to the last '0' of the section; any '#'
                // beyond it prints nothing.
                c = number.DigitAt(d) ? number.digits[d++] : (digPos > lastDigit ? '0' : '\0');
            }
            if (c != '\0') {
                out += c;
                maybeSeparator(out);
            }
            --digPos;
            break;
        }
        case '.':
            if (digPos != 0 || decimalWritten)
                break;
            // The point is left out when nothing would follow it: 5 under "0.##" prints "5".
            if (lastDigit < 0 || (decimalPos < layout.digitCount && number.DigitAt(d))) {
                out += '.';
                decimalWritten = true;
            }
            break;
        // The commas took effect in ScanSection and print nothing themselves.
        case ',': break;
        case '\'':
        case '"':
            while (src < format.size() && format[src] != ch)
                out += format[src++];
            if (src < format.size())
                ++src;
            break;
        case '\\':
            if (src < format.size())
                out += format[src++];
            break;
        // The percent sign is copied here, while its factor of 100 was applied in ChooseSection:
        // 0.25 under "0%" prints "25%".
        default: out += ch; break;
        }
    }
    return out;
}

std::string FormatCustom(Number number, std::string_view format)
{
    SectionLayout layout;
    const std::size_t section = ChooseSection(number, format, layout);
    return WriteSection(number, format, section, layout);
}

// Accepts one letter and at most two digits; anything else is a custom format. A single unknown
// letter is accepted too and fails later in FormatNumberValue. A precision of -1 means none was
// given.
bool IsStandardFormat(std::string_view format, char& letter, int& precision)
{
    if (format.empty() || format.size() > 3)
        return false;
    const char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
        return false;
    precision = -1;
    if (format.size() > 1) {
        precision = 0;
        for (char digit : format.substr(1)) {
            if (digit < '0' || digit > '9')
                return false;
            precision = precision * 10 + (digit - '0');
        }
    }
    letter = c;
    return true;
}

std::string FormatDecimalInteger(const Number& number, int minDigits)
{
    std::string digits = number.digits;
    // Puts back the zeros that trimming removed: "12" with scale 4 becomes "1200". An integer's
    // scale is at least its digit count, so the difference cannot wrap.
    digits.append(static_cast<std::size_t>(number.scale) - digits.size(), '0');
    std::string out = number.negative ? "-" : "";
    // The sign does not count toward the width: -5 with "D3" gives "-005". Zero has no digits, so
    // it consists of padding alone, or of the "0" below when no width was given.
    if (static_cast<int>(digits.size()) < minDigits)
        out.append(minDigits - digits.size(), '0');
    return out + (digits.empty() && minDigits <= 0 ? "0" : digits);
}

std::string FormatNumberValue(const Number& number, std::string_view format, int defaultPrecision)
{
    char letter = 0;
    int precision = -1;
    if (format.empty())
        return FormatGeneral(number, defaultPrecision, 'E');
    if (!IsStandardFormat(format, letter, precision))
        return FormatCustom(number, format);
    switch (letter) {
    case 'F':
    case 'f': return FormatFixed(number, precision < 0 ? 2 : precision, false);
    case 'N':
    case 'n': return FormatFixed(number, precision < 0 ? 2 : precision, true);
    case 'G':
    // "G0" means the same as "G", since only a positive precision replaces the default.
    case 'g': return FormatGeneral(number, precision > 0 ? precision : defaultPrecision, letter == 'G' ? 'E' : 'e');
    case 'D':
    case 'd':
        if (!number.integer)
            BadFormat("\"D\" needs an integer");
        return FormatDecimalInteger(number, precision);
    default: BadFormat("unsupported standard number format");
    }
}

std::string FormatFloating(double value, std::string_view format, int precision)
{
    // Must be handled before FromFloating, which expects an exponent in the converted text. The
    // format has no effect on these values.
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    return FormatNumberValue(FromFloating(value, precision), format, precision);
}

std::string FormatValue(const FormatArg& arg, std::string_view format)
{
    struct Visitor {
        std::string_view format;
        std::string operator()(bool value) const { return value ? "True" : "False"; }
        std::string operator()(std::int64_t value) const
        {
            const Number number = FromSigned(value);
            // The default precision is the integer's own length, at least 1 for zero, so a plain
            // integer is neither rounded nor written with an exponent.
            return FormatNumberValue(number, format, std::max(number.scale, 1));
        }
        std::string operator()(std::uint64_t value) const
        {
            const Number number = FromUnsigned(value, false);
            return FormatNumberValue(number, format, std::max(number.scale, 1));
        }
        std::string operator()(float value) const { return FormatFloating(value, format, FloatPrecision); }
        std::string operator()(double value) const { return FormatFloating(value, format, DoublePrecision); }
        // Text and booleans ignore the format; only the alignment of the item applies to them.
        std::string operator()(std::string_view value) const { return std::string(value); }
        std::string operator()(const std::string& value) const { return value; }
    };
    return std::visit(Visitor{format}, arg.Get());
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Characters as a reader counts them: UTF-8 continuation bytes do not add one.
std::size_t TextLength(std::string_view text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// One "{index[,alignment][:format]}" item of a composite text.
struct FormatItem {
    std::size_t index = 0;
    bool leftAlign = false;
    int width = 0;
    std::string format;
};

// Reads a composite text left to right; every malformed piece is a programming error in a fixed text.
class CompositeParser {
public:
    explicit CompositeParser(std::string_view text) : _s(text) {}

    // Copies literal text (with "{{" and "}}" unescaped) up to the next item; false at the end.
    bool CopyLiteralText(std::string& out)
    {
        while (_pos < _s.size()) {
            const char ch = _s[_pos++];
            if (ch == '}') {
                if (!Skip('}'))
                    BadFormat("lone '}' in composite text");
            } else if (ch == '{' && !Skip('{')) {
                // Steps back so that the '{' is left for ReadItem.
                --_pos;
                return true;
            }
            out += ch;
        }
        return false;
    }

    FormatItem ReadItem(std::size_t argumentCount)
    {
        FormatItem item;
        ++_pos; // the '{'
        if (AtEnd() || !IsDigit(_s[_pos]))
            BadFormat("missing index after '{'");
        item.index = static_cast<std::size_t>(ReadNumber());
        // Checked here because FormatComposite indexes the arguments without a test of its own.
        if (item.index >= argumentCount)
            BadFormat("index past the arguments");
        SkipSpaces();
        if (Skip(',')) {
            SkipSpaces();
            item.leftAlign = Skip('-');
            if (AtEnd() || !IsDigit(_s[_pos]))
                BadFormat("missing alignment width");
            item.width = ReadNumber();
        }
        SkipSpaces();
        if (AtEnd())
            BadFormat("unterminated format item");
        if (Skip(':'))
            item.format = ReadFormat();
        // In bounds on both paths: the end was ruled out above, and ReadFormat returns while still
        // on the closing brace.
        if (_s[_pos] != '}')
            BadFormat("expected '}' to close the format item");
        ++_pos;
        return item;
    }

private:
    static constexpr int Limit = 1'000'000;

    bool AtEnd() const { return _pos == _s.size(); }
    bool Skip(char ch)
    {
        if (_pos < _s.size() && _s[_pos] == ch) {
            ++_pos;
            return true;
        }
        return false;
    }
    void SkipSpaces()
    {
        while (Skip(' ')) {
        }
    }
    // Digits of an index or a width; the item must go on after them.
    int ReadNumber()
    {
        int value = 0;
        do {
            value = value * 10 + (_s[_pos++] - '0');
            if (AtEnd())
                BadFormat("unterminated format item");
        } while (IsDigit(_s[_pos]) && value < Limit);
        return value;
    }
    // The format after ':' up to the closing '}', with "{{" and "}}" unescaped.
    std::string ReadFormat()
    {
        std::string format;
        for (;;) {
            if (AtEnd())
                BadFormat("unterminated format item");
            const char ch = _s[_pos];
            if (ch == '}' || ch == '{') {
                // Pairs are taken from the left, so "{0:0}}}" has the format "0}" and the third
                // brace closes the item.
                if (_pos + 1 < _s.size() && _s[_pos + 1] == ch) {
                    format += ch;
                    _pos += 2;
                    continue;
                }
                if (ch == '{')
                    BadFormat("'{' inside a format");
                return format;
            }
            format += ch;
            ++_pos;
        }
    }

    std::string_view _s;
    std::size_t _pos = 0;
};

void AppendAligned(std::string& out, const std::string& text, int width, bool leftAlign)
{
    const std::size_t length = TextLength(text);
    // The width is a minimum, so longer text is not cut. The comparison comes first because the
    // unsigned difference would wrap.
    const std::size_t pad = static_cast<std::size_t>(width) > length ? static_cast<std::size_t>(width) - length : 0;
    if (!leftAlign)
        out.append(pad, ' ');
    out += text;
    if (leftAlign)
        out.append(pad, ' ');
}

} // namespace

std::string FormatComposite(std::string_view s, std::span<const FormatArg> args)
{
    std::string out;
    CompositeParser parser(s);
    while (parser.CopyLiteralText(out)) {
        const FormatItem item = parser.ReadItem(args.size());
        // Inserted text goes straight to the output and is not parsed again, so braces inside an
        // argument have no meaning.
        AppendAligned(out, FormatValue(args[item.index], item.format), item.width, item.leftAlign);
    }
    return out;
}

std::string FormatNumber(double value, std::string_view format)
{
    return FormatFloating(value, format, DoublePrecision);
}

} // namespace Engine
