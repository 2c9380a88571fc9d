#include "CodePage.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <array>
#include <cstdint>
#include <memory>

namespace rt::CodePage {

namespace {

constexpr char windows1252[] = "windows-1252";

// Windows-1252 is Latin-1 but for 0x80 to 0x9F, which hold these characters; the five codes
// it leaves free stand for the control characters of the same number, as the platform has it.
constexpr std::array<char16_t, 32> high1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The substitute for a character that Windows-1252 lacks.
constexpr char substitute1252 = '?';

char to1252(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < high1252.size(); ++i)
        if (high1252[i] == c)
            return static_cast<char>(0x80 + i);
    return substitute1252;
}

char16_t from1252(unsigned char b) {
    return b >= 0x80 && b < 0xA0 ? high1252[b - 0x80] : b;
}

// Another code page, through the toolkit's converters (loaded only when a code page other
// than Windows-1252 is asked for).
struct Converters {
    QByteArray name;
    QStringEncoder encoder;
    QStringDecoder decoder;

    explicit Converters(const QByteArray& n) : name(n), encoder(n.constData()), decoder(n.constData()) {}
};

std::unique_ptr<Converters>& other() {
    static std::unique_ptr<Converters> converters;
    return converters;
}

} // namespace

bool setAnsi(const QByteArray& name) {
    if (name == windows1252) {
        other().reset();
        return true;
    }
    auto next = std::make_unique<Converters>(name);
    if (!next->encoder.isValid() || !next->decoder.isValid())
        return false;
    other() = std::move(next);
    return true;
}

QByteArray ansiName() {
    return other() ? other()->name : QByteArray(windows1252);
}

int code(QChar character) {
    if (!other())
        return static_cast<unsigned char>(to1252(character.unicode()));
    const QByteArray bytes = fromUnicode(QString(character));
    if (bytes.size() == 1)
        return static_cast<unsigned char>(bytes[0]);
    if (bytes.size() == 2)
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(
            static_cast<unsigned char>(bytes[0]) << 8 | static_cast<unsigned char>(bytes[1])));
    return substitute1252;
}

QByteArray fromUnicode(const QString& text) {
    if (other()) {
        other()->encoder.resetState();
        return other()->encoder.encode(text);
    }
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        bytes[i] = to1252(text[i].unicode());
    return bytes;
}

QString toUnicode(const char* bytes, int length) {
    if (other()) {
        other()->decoder.resetState();
        return other()->decoder.decode(QByteArrayView(bytes, length));
    }
    QString text(length, Qt::Uninitialized);
    for (int i = 0; i < length; ++i)
        text[i] = QChar(from1252(static_cast<unsigned char>(bytes[i])));
    return text;
}

} // namespace rt::CodePage
