/*
 * Converts between Qt strings and lists of code page 932 character codes, through iconv with UTF-8
 * on the other side. A code is 0 to 255 for a single byte, or a lead and trail byte read as one
 * signed 16-bit number, negative because lead bytes start at 0x81. Encoding goes character by
 * character and substitutes what fails; decoding joins all the bytes first and fails as a whole.
 */
#include "core/CodePage932.h"

#include <QByteArray>
#include <QList>

#include <iconv.h>

#include <cerrno>

namespace hakoron {

namespace {

// One open conversion, closed when it goes out of scope.
class Converter {
public:
    Converter(const char* to, const char* from)
        : handle_(iconv_open(to, from))
    {
    }
    ~Converter()
    {
        if (valid())
            iconv_close(handle_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool valid() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

    // Converts all of input; nothing when any part of it cannot be converted.
    std::optional<QByteArray> convert(const QByteArray& input)
    {
        if (!valid())
            return std::nullopt;
        // Puts the handle back in its initial state, since a failed call before may have left it
        // midway.
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        // A half-width katakana byte grows to three in UTF-8, so four per input byte leave room.
        QByteArray output(input.size() * 4 + 16, '\0');
        char* in = const_cast<char*>(input.constData());
        std::size_t inLeft = static_cast<std::size_t>(input.size());
        char* out = output.data();
        std::size_t outLeft = static_cast<std::size_t>(output.size());
        if (iconv(handle_, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1))
            return std::nullopt;
        if (iconv(handle_, nullptr, nullptr, &out, &outLeft) == static_cast<std::size_t>(-1))
            return std::nullopt;
        output.truncate(output.size() - static_cast<qsizetype>(outLeft));
        return output;
    }

private:
    iconv_t handle_;
};

constexpr std::int32_t QuestionMark = 0x3F;

} // namespace

std::vector<std::int32_t> encodeCodePage932(const QString& text)
{
    Converter toCodePage("CP932", "UTF-8");
    std::vector<std::int32_t> codes;
    for (const uint character : text.toUcs4()) {
        // Converted singly, so that one unknown character costs one question mark and not the
        // whole text.
        const QByteArray utf8 = QString::fromUcs4(reinterpret_cast<const char32_t*>(&character), 1).toUtf8();
        const std::optional<QByteArray> bytes = toCodePage.convert(utf8);
        if (!bytes || bytes->isEmpty() || bytes->size() > 2) {
            codes.push_back(QuestionMark);
        } else if (bytes->size() == 1) {
            codes.push_back(static_cast<std::uint8_t>((*bytes)[0]));
        } else {
            const auto lead = static_cast<std::uint8_t>((*bytes)[0]);
            const auto trail = static_cast<std::uint8_t>((*bytes)[1]);
            // The bytes 82 A0 make 0x82A0 = 33440, stored as 33440 - 65536 = -32096.
            codes.push_back(static_cast<std::int16_t>(static_cast<std::uint16_t>(lead << 8 | trail)));
        }
    }
    return codes;
}

std::optional<QString> decodeCodePage932(const std::vector<std::int32_t>& codes)
{
    QByteArray bytes;
    for (std::int32_t code : codes) {
        if (code >= 0 && code <= 255) {
            bytes.append(static_cast<char>(code));
        } else if (code >= -32768 && code < 0) {
            // Undoes the signed form: -32096 + 65536 = 33440, split again into 82 and A0.
            const int twoBytes = code + 65536;
            bytes.append(static_cast<char>(twoBytes >> 8));
            bytes.append(static_cast<char>(twoBytes & 0xFF));
        } else {
            return std::nullopt;
        }
    }
    Converter fromCodePage("UTF-8", "CP932");
    const std::optional<QByteArray> utf8 = fromCodePage.convert(bytes);
    if (!utf8)
        return std::nullopt;
    return QString::fromUtf8(*utf8);
}

// A substituted question mark differs from the original character, and a failed decode equals no
// text.
bool keepsInCodePage932(const QString& text) { return decodeCodePage932(encodeCodePage932(text)) == text; }

} // namespace hakoron
