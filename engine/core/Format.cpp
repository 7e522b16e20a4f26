#include "engine/core/Format.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace Engine {

namespace {

constexpr int DoublePrecision = 15;
constexpr int FloatPrecision = 7;

// A decimal number as 0.d1d2d3... x 10^scale, digits without trailing zeros; zero has none.
struct Number {
    bool negative = false;
    std::string digits;
    int scale = 0;
    bool integer = false;

    char DigitAt(std::size_t i) const { return i < digits.size() ? digits[i] : '\0'; }
};

[[noreturn]] void BadFormat(const char* what) { throw std::invalid_argument(std::string("Format: ") + what); }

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
        number.scale = static_cast<int>(number.digits.size());
    }
    TrimTrailingZeros(number);
    return number;
}

Number FromSigned(std::int64_t value)
{
    const std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return FromUnsigned(magnitude, value < 0);
}

// The value rounded to `precision` significant digits (value finite).
Number FromFloating(double value, int precision)
{
    Number number;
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
    std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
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
        while (i > 0 && digits[i - 1] == '9')
            --i;
        if (i > 0) {
            ++digits[i - 1];
        } else {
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
        if (grouped && i > 0 && (integerDigits.size() - i) % 3 == 0)
            out += ',';
        out += integerDigits[i];
    }
}

std::string FormatFixed(Number number, int decimals, bool grouped)
{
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
    const bool scientific = digPos > maxDigits || digPos < -3;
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
        if (ch == '\'' || ch == '"') {
            while (src < format.size() && format[src++] != ch) {
            }
        } else if (ch == '\\') {
            if (src < format.size())
                ++src;
        } else if (ch == ';') {
            if (--section != 0)
                continue;
            if (src < format.size() && format[src] != ';')
                return src;
            return 0;
        }
    }
    return 0;
}

std::string FormatCustom(Number number, std::string_view format)
{
    std::size_t section = FindSection(format, number.digits.empty() ? 2 : (number.negative ? 1 : 0));
    int digitCount = 0;
    int decimalPos = -1;
    int firstDigit = INT_MAX;
    int lastDigit = 0;
    bool thousandSeps = false;

    for (;;) {
        digitCount = 0;
        decimalPos = -1;
        firstDigit = INT_MAX;
        lastDigit = 0;
        thousandSeps = false;
        int scaleAdjust = 0;
        int thousandPos = -1;
        int thousandCount = 0;
        std::size_t src = section;
        while (src < format.size() && format[src] != ';') {
            const char ch = format[src++];
            switch (ch) {
            case '#': ++digitCount; break;
            case '0':
                if (firstDigit == INT_MAX)
                    firstDigit = digitCount;
                ++digitCount;
                lastDigit = digitCount;
                break;
            case '.':
                if (decimalPos < 0)
                    decimalPos = digitCount;
                break;
            case ',':
                // Between digits before the point: grouping. Right before the point: divide by 1000.
                if (digitCount > 0 && decimalPos < 0) {
                    if (thousandPos >= 0) {
                        if (thousandPos == digitCount) {
                            ++thousandCount;
                            break;
                        }
                        thousandSeps = true;
                    }
                    thousandPos = digitCount;
                    thousandCount = 1;
                }
                break;
            case '%': scaleAdjust += 2; break;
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
        if (decimalPos < 0)
            decimalPos = digitCount;
        if (thousandPos >= 0) {
            if (thousandPos == decimalPos)
                scaleAdjust -= thousandCount * 3;
            else
                thousandSeps = true;
        }
        if (!number.digits.empty()) {
            number.scale += scaleAdjust;
            RoundNumber(number, number.scale + digitCount - decimalPos);
            if (number.digits.empty()) {
                const std::size_t zeroSection = FindSection(format, 2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        }
        break;
    }

    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos = std::max(number.scale, decimalPos);
    int adjust = number.scale - decimalPos;

    // Digit positions (counted from the point) after which a group separator goes.
    std::vector<int> separators;
    if (thousandSeps) {
        const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        const int numDigits = std::max(firstDigit, totalDigits);
        for (int group = 3; numDigits > group; group += 3)
            separators.push_back(group);
    }
    int separator = static_cast<int>(separators.size()) - 1;
    auto maybeSeparator = [&](std::string& out) {
        if (thousandSeps && digPos > 1 && separator >= 0 && digPos == separators[separator] + 1) {
            out += ',';
            --separator;
        }
    };

    std::string out;
    if (number.negative && section == 0)
        out += '-';
    bool decimalWritten = false;
    std::size_t d = 0;
    std::size_t src = section;
    while (src < format.size() && format[src] != ';') {
        const char ch = format[src++];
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
                c = digPos <= firstDigit ? '0' : '\0';
            } else {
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
            if (lastDigit < 0 || (decimalPos < digitCount && number.DigitAt(d))) {
                out += '.';
                decimalWritten = true;
            }
            break;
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
        default: out += ch; break;
        }
    }
    return out;
}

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
    digits.append(static_cast<std::size_t>(number.scale) - digits.size(), '0');
    std::string out = number.negative ? "-" : "";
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
            return FormatNumberValue(number, format, std::max(number.scale, 1));
        }
        std::string operator()(std::uint64_t value) const
        {
            const Number number = FromUnsigned(value, false);
            return FormatNumberValue(number, format, std::max(number.scale, 1));
        }
        std::string operator()(float value) const { return FormatFloating(value, format, FloatPrecision); }
        std::string operator()(double value) const { return FormatFloating(value, format, DoublePrecision); }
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

} // namespace

std::string FormatComposite(std::string_view s, std::span<const FormatArg> args)
{
    constexpr int Limit = 1'000'000;
    std::string out;
    std::size_t pos = 0;
    const std::size_t len = s.size();
    for (;;) {
        while (pos < len) {
            const char ch = s[pos++];
            if (ch == '}') {
                if (pos < len && s[pos] == '}')
                    ++pos;
                else
                    BadFormat("lone '}' in composite text");
            } else if (ch == '{') {
                if (pos < len && s[pos] == '{') {
                    ++pos;
                } else {
                    --pos;
                    break;
                }
            }
            out += ch;
        }
        if (pos == len)
            break;

        ++pos; // the '{'
        if (pos == len || !IsDigit(s[pos]))
            BadFormat("missing index after '{'");
        int index = 0;
        do {
            index = index * 10 + (s[pos++] - '0');
            if (pos == len)
                BadFormat("unterminated format item");
        } while (IsDigit(s[pos]) && index < Limit);
        if (index >= static_cast<int>(args.size()))
            BadFormat("index past the arguments");

        while (pos < len && s[pos] == ' ')
            ++pos;
        bool leftAlign = false;
        int width = 0;
        if (pos < len && s[pos] == ',') {
            ++pos;
            while (pos < len && s[pos] == ' ')
                ++pos;
            if (pos < len && s[pos] == '-') {
                leftAlign = true;
                ++pos;
            }
            if (pos == len || !IsDigit(s[pos]))
                BadFormat("missing alignment width");
            do {
                width = width * 10 + (s[pos++] - '0');
                if (pos == len)
                    BadFormat("unterminated format item");
            } while (IsDigit(s[pos]) && width < Limit);
        }
        while (pos < len && s[pos] == ' ')
            ++pos;
        if (pos == len)
            BadFormat("unterminated format item");

        std::string format;
        if (s[pos] == ':') {
            ++pos;
            for (;;) {
                if (pos == len)
                    BadFormat("unterminated format item");
                const char ch = s[pos];
                if (ch == '}' || ch == '{') {
                    if (pos + 1 < len && s[pos + 1] == ch) {
                        format += ch;
                        pos += 2;
                        continue;
                    }
                    if (ch == '{')
                        BadFormat("'{' inside a format");
                    break;
                }
                format += ch;
                ++pos;
            }
        }
        if (s[pos] != '}')
            BadFormat("expected '}' to close the format item");
        ++pos;

        const std::string text = FormatValue(args[static_cast<std::size_t>(index)], format);
        const std::size_t length = TextLength(text);
        const std::size_t pad = static_cast<std::size_t>(width) > length ? static_cast<std::size_t>(width) - length : 0;
        if (!leftAlign)
            out.append(pad, ' ');
        out += text;
        if (leftAlign)
            out.append(pad, ' ');
    }
    return out;
}

std::string FormatNumber(double value, std::string_view format)
{
    return FormatFloating(value, format, DoublePrecision);
}

} // namespace Engine
