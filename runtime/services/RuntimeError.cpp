/*
 * Builds each failure the run time raises as a RuntimeError that holds its number and a fixed
 * description, returned by value for the caller to throw. The factories that take an index or a
 * name put it into the description through QString::arg, while the number stays fixed. The text is
 * stored as the std::runtime_error message, converted to UTF-8, and description() reads it back
 * from there.
 */
#include "RuntimeError.h"

namespace rt {

// The number is kept in its own field because the base class holds only text; the QString becomes
// UTF-8 so that what() and description() carry the same words.
RuntimeError::RuntimeError(int number, const QString& description)
    : std::runtime_error(description.toStdString()), number_(number) {}

RuntimeError RuntimeError::invalidProcedureCall() {
    return {5, QStringLiteral("Invalid procedure call or argument")};
}
RuntimeError RuntimeError::overflow() { return {6, QStringLiteral("Overflow")}; }
RuntimeError RuntimeError::outOfMemory() { return {7, QStringLiteral("Out of memory")}; }
RuntimeError RuntimeError::subscriptOutOfRange() { return {9, QStringLiteral("Subscript out of range")}; }
RuntimeError RuntimeError::divisionByZero() { return {11, QStringLiteral("Division by zero")}; }
RuntimeError RuntimeError::typeMismatch() { return {13, QStringLiteral("Type mismatch")}; }
// The index goes into the text: controlArrayElementMissing(3) gives number 340 with "Control array
// element '3' doesn't exist".
RuntimeError RuntimeError::controlArrayElementMissing(int index) {
    return {340, QStringLiteral("Control array element '%1' doesn't exist").arg(index)};
}
RuntimeError RuntimeError::objectVariableNotSet() {
    return {91, QStringLiteral("Object variable or With block variable not set")};
}
RuntimeError RuntimeError::invalidPropertyValue() { return {380, QStringLiteral("Invalid property value")}; }
RuntimeError RuntimeError::objectRequired() { return {424, QStringLiteral("Object required")}; }
RuntimeError RuntimeError::noSuchProperty() {
    return {438, QStringLiteral("Object doesn't support this property or method")};
}
RuntimeError RuntimeError::invalidPicture() { return {481, QStringLiteral("Invalid picture")}; }
// The name follows the fixed text, so fileNotFound("x") reads "File not found: x" while number()
// stays 53; a handler telling failures apart should compare numbers, not descriptions.
RuntimeError RuntimeError::fileNotFound(const QString& what) {
    return {53, QStringLiteral("File not found: %1").arg(what)};
}

RuntimeError RuntimeError::invalidFileFormat(const QString& what) {
    return {321, QStringLiteral("Invalid file format: %1").arg(what)};
}
// The name is placed inside the quotes, so an empty name still leaves a complete sentence with ''
// in it.
RuntimeError RuntimeError::componentMissing(const QString& what) {
    return {339,
            QStringLiteral("Component '%1' or one of its dependencies not correctly registered").arg(what)};
}
RuntimeError RuntimeError::controlNotFound(const QString& what) {
    return {730, QStringLiteral("Control '%1' not found").arg(what)};
}

} // namespace rt
