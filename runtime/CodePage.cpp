/*
 * Converts between text and the bytes of the current ANSI code page, which starts as windows-1252
 * and can be switched by name. One encoder and one decoder are shared by every call, and each
 * conversion resets its state first, so no partial sequence carries over from one call to the
 * next.
 */
#include "CodePage.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <cstdint>

namespace rt::CodePage {

namespace {

struct Converters {
    QByteArray name;
    QStringEncoder encoder;
    QStringDecoder decoder;

    explicit Converters(const QByteArray& n) : name(n), encoder(n.constData()), decoder(n.constData()) {}
};

Converters& current() {
    static Converters converters("windows-1252");
    return converters;
}

} // namespace

// The new pair is built and checked before anything is replaced, so an unknown name returns false
// and leaves the current code page in place.
bool setAnsi(const QByteArray& name) {
    Converters next(name);
    if (!next.encoder.isValid() || !next.decoder.isValid())
        return false;
    Converters& now = current();
    now.name = name;
    now.encoder = std::move(next.encoder);
    now.decoder = std::move(next.decoder);
    return true;
}

QByteArray ansiName() {
    return current().name;
}

// One byte gives 0 to 255. Two bytes pack lead and trail into 16 bits read as signed, so 0x81 0x40
// gives 0x8140, which is -32448. Any other length gives the code of '?'.
int code(QChar character) {
    const QByteArray bytes = fromUnicode(QString(character));
    if (bytes.size() == 1)
        return static_cast<unsigned char>(bytes[0]);
    if (bytes.size() == 2)
        return static_cast<std::int16_t>(static_cast<std::uint16_t>(
            static_cast<unsigned char>(bytes[0]) << 8 | static_cast<unsigned char>(bytes[1])));
    return '?';
}

QByteArray fromUnicode(const QString& text) {
    QStringEncoder& encoder = current().encoder;
    encoder.resetState();
    return encoder.encode(text);
}

QString toUnicode(const char* bytes, int length) {
    QStringDecoder& decoder = current().decoder;
    decoder.resetState();
    return decoder.decode(QByteArrayView(bytes, length));
}

} // namespace rt::CodePage
