#pragma once
// The small formatted scanner that reads the level files' lines.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// Reads the level files' lines against a small format, the way formatted
// scanning reads them: a blank in the format matches any run of blanks in the
// text, none included; %s reads a word (blanks skipped first, then a run of
// non-blanks), %f a decimal number and %d an integer, both after skipping
// blanks; every other format character must equal the next text character.
// Reading stops at the first mismatch or at the end of the text, and the
// result is the number of fields read until then. Words go into strings of
// any length, so no line can write past its field.
class CFormatScanner {
public:
    using Field = std::variant<std::string*, float*, int32_t*>;

    // The fields follow the conversions of the format in order; a conversion
    // without a field, or of another type than its field, ends the reading.
    static int Scan(std::string_view text, std::string_view format,
                    const std::vector<Field>& fields);

    template <typename... Targets>
    static int Scan(std::string_view text, std::string_view format, Targets*... targets) {
        return Scan(text, format, std::vector<Field>{Field(targets)...});
    }

private:
    explicit CFormatScanner(std::string_view text) : mText(text) {}

    void skipBlanks();
    bool readWord(std::string& word);
    bool readDecimal(float& value);
    bool readInteger(int32_t& value);
    bool readConversion(char conversion, const Field& field);
    size_t digitsFrom(size_t at) const;

    std::string_view mText;
    size_t mAt = 0;
};
