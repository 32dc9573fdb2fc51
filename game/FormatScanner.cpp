// Level lines read against a small format, as formatted scanning reads them.
#include "game/FormatScanner.h"

#include <cctype>
#include <cstdlib>
#include <limits>

namespace {

bool IsBlank(char c) {
    // isspace is undefined for negative values other than EOF, and a plain char above 127 can be
    // negative, hence the cast.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

int CFormatScanner::Scan(std::string_view text, std::string_view format,
                         const std::vector<Field>& fields) {
    CFormatScanner scanner(text);
    int read = 0;
    for (size_t f = 0; f < format.size(); ++f) {
        char c = format[f];
        if (IsBlank(c)) {
            scanner.skipBlanks();
            continue;
        }
        // A lone '%' at the end of the format fails this test and is compared as a literal
        // character below.
        if (c == '%' && f + 1 < format.size() && format[f + 1] != '%') {
            char conversion = format[++f];
            // The count of fields read is also the index of the next field, so this check has to
            // come before fields[read].
            if (static_cast<size_t>(read) >= fields.size()) return read;
            if (!scanner.readConversion(conversion, fields[read])) return read;
            ++read;
            continue;
        }
        if (c == '%') ++f;  // "%%" stands for one '%'
        if (scanner.mAt >= scanner.mText.size() || scanner.mText[scanner.mAt] != c) return read;
        ++scanner.mAt;
    }
    return read;
}

bool CFormatScanner::readConversion(char conversion, const Field& field) {
    switch (conversion) {
        case 's':
            // get_if gives a pointer to the stored pointer, or null when the field holds another
            // type; hence the double dereference.
            if (auto* word = std::get_if<std::string*>(&field)) return readWord(**word);
            return false;
        case 'f':
            if (auto* value = std::get_if<float*>(&field)) return readDecimal(**value);
            return false;
        case 'd':
            if (auto* value = std::get_if<int32_t*>(&field)) return readInteger(**value);
            return false;
        default:
            return false;
    }
}

void CFormatScanner::skipBlanks() {
    while (mAt < mText.size() && IsBlank(mText[mAt])) ++mAt;
}

bool CFormatScanner::readWord(std::string& word) {
    skipBlanks();
    size_t start = mAt;
    while (mAt < mText.size() && !IsBlank(mText[mAt])) ++mAt;
    if (mAt == start) return false;
    word.assign(mText.substr(start, mAt - start));
    return true;
}

size_t CFormatScanner::digitsFrom(size_t at) const {
    size_t end = at;
    while (end < mText.size() && IsDigit(mText[end])) ++end;
    return end - at;
}

// Plain decimals only: an optional sign, digits with an optional point (at
// least one digit in all) and an optional exponent. The longest such prefix
// is read; a number out of range reads as the largest float or zero with its
// sign, as strtof gives it.
bool CFormatScanner::readDecimal(float& value) {
    skipBlanks();
    size_t end = mAt;
    if (end < mText.size() && (mText[end] == '+' || mText[end] == '-')) ++end;
    size_t wholeDigits = digitsFrom(end);
    end += wholeDigits;
    size_t fractionDigits = 0;
    // The point is taken even without digits after it: "5." reads as 5 and ".5" as 0.5, but "."
    // alone fails the digit count below.
    if (end < mText.size() && mText[end] == '.') {
        fractionDigits = digitsFrom(end + 1);
        end += 1 + fractionDigits;
    }
    if (wholeDigits + fractionDigits == 0) return false;
    if (end < mText.size() && (mText[end] == 'e' || mText[end] == 'E')) {
        size_t exponent = end + 1;
        if (exponent < mText.size() && (mText[exponent] == '+' || mText[exponent] == '-')) {
            ++exponent;
        }
        size_t exponentDigits = digitsFrom(exponent);
        // An exponent without digits stays in the text: "2e+" reads as 2 and leaves "e+" for the
        // rest of the format.
        if (exponentDigits > 0) end = exponent + exponentDigits;
    }
    // strtof needs a terminated string, which a view does not promise. The copy also ends at the
    // checked prefix, so strtof sees no hexadecimal or "inf" forms.
    std::string number(mText.substr(mAt, end - mAt));
    value = std::strtof(number.c_str(), nullptr);
    mAt = end;
    return true;
}

// An optional sign and at least one digit; a value beyond 32 bits reads as
// the nearest limit.
bool CFormatScanner::readInteger(int32_t& value) {
    skipBlanks();
    size_t end = mAt;
    bool negative = false;
    if (end < mText.size() && (mText[end] == '+' || mText[end] == '-')) {
        negative = mText[end] == '-';
        ++end;
    }
    size_t digits = digitsFrom(end);
    if (digits == 0) return false;
    // 2147483648 is the magnitude of the lowest int32_t, one more than the highest.
    constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    int64_t magnitude = 0;
    for (size_t i = end; i < end + digits; ++i) {
        magnitude = magnitude * 10 + (mText[i] - '0');
        // Capping after each digit keeps the next multiplication by ten far inside 64 bits,
        // however long the number is.
        if (magnitude > kLimit) magnitude = kLimit;
    }
    int64_t signedValue = negative ? -magnitude : magnitude;
    // Only a positive value can still be out of range: "2147483648" becomes 2147483647, while
    // "-2147483648" fits as it is.
    if (signedValue > std::numeric_limits<int32_t>::max()) {
        signedValue = std::numeric_limits<int32_t>::max();
    }
    value = static_cast<int32_t>(signedValue);
    mAt = end + digits;
    return true;
}
