// The system's ANSI code page: how the game's text becomes the single bytes (or, in a
// double-byte code page, the byte pairs) that the Windows drawing functions take.
// Windows-1252 unless a test switches to another code page, such as a double-byte one.
#pragma once

#include <QByteArray>
#include <QString>

namespace rt::CodePage {

// Makes the named code page ("windows-1252", "Shift_JIS", ...) the ANSI code page.
// Returns false, and keeps the current one, when no such code page is known.
bool setAnsi(const QByteArray& name);
QByteArray ansiName();

// The code of one character: its byte, or for a double-byte character the lead byte times
// 256 plus the trail byte, as a signed 16-bit number (so never within 0 to 255).
// A character that the code page lacks gets the code page's substitute.
int code(QChar character);

// Text to the code page's bytes, and back.
QByteArray fromUnicode(const QString& text);
QString toUnicode(const char* bytes, int length);

} // namespace rt::CodePage
