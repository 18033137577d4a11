#pragma once

#include <QCoreApplication>
#include <QString>

namespace hakoron {

// A word of the program kept in a constant (of a file, or of a header that a
// test reads it from) and looked up in the translation only where it is
// used: a constant made at start-up would come before the translation.
// Written as { "context", QT_TRANSLATE_NOOP("context", "text") } so that
// lupdate finds it.
struct TranslatableText {
    const char* context;
    const char* source;

    QString text() const { return QCoreApplication::translate(context, source); }
    operator QString() const { return text(); }
    QString arg(const QString& value) const { return text().arg(value); }
};

} // namespace hakoron
