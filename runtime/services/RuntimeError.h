// The one kind of failure the run time raises: an error number with its description,
// as the game's handlers know them (9 "Subscript out of range", 6 "Overflow", ...).
#pragma once

#include <QString>
#include <stdexcept>

namespace rt {

// Derives from std::runtime_error, so a catch of std::exception also takes it, while resumeNext
// and resumeTest catch this type alone.
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, const QString& description);

    int number() const noexcept { return number_; }
    // Decodes what() as UTF-8, the form the constructor stored, so text outside ASCII comes back
    // as it was given.
    QString description() const { return QString::fromUtf8(what()); }

    // Each factory builds a new error for the caller to throw; the trailing numbers are what
    // number() returns for it.
    static RuntimeError invalidProcedureCall();                 // 5
    static RuntimeError overflow();                             // 6
    static RuntimeError outOfMemory();                          // 7
    static RuntimeError subscriptOutOfRange();                  // 9
    static RuntimeError divisionByZero();                       // 11
    static RuntimeError typeMismatch();                         // 13
    static RuntimeError objectVariableNotSet();                 // 91
    static RuntimeError controlArrayElementMissing(int index);  // 340
    static RuntimeError invalidPropertyValue();                 // 380
    static RuntimeError objectRequired();                       // 424
    static RuntimeError noSuchProperty();                       // 438
    static RuntimeError invalidPicture();                       // 481
    static RuntimeError fileNotFound(const QString& what);      // 53
    static RuntimeError invalidFileFormat(const QString& what); // 321
    static RuntimeError componentMissing(const QString& what);  // 339
    static RuntimeError controlNotFound(const QString& what);   // 730

private:
    // Set once by the constructor; no member changes it afterwards.
    int number_;
};

} // namespace rt
