// Writes the desktop entry or the software-centre metadata from its
// template, with the program's name and summary in every language: the
// English words untagged, as desktops expect, then Japanese, the source.
// Usage: hakoron_make_desktop_words desktop|metainfo TEMPLATE OUTPUT

#include "app/DesktopWords.h"

#include <QFile>
#include <QTranslator>

#include <cstdio>

namespace {

int fail(const QString& message)
{
    std::fprintf(stderr, "hakoron_make_desktop_words: %s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 4)
        return fail(QStringLiteral("usage: hakoron_make_desktop_words desktop|metainfo TEMPLATE OUTPUT"));
    const QString kind = QString::fromLocal8Bit(argv[1]);
    if (kind != QLatin1String("desktop") && kind != QLatin1String("metainfo"))
        return fail(QStringLiteral("the kind is desktop or metainfo, not %1").arg(kind));
    QFile source(QString::fromLocal8Bit(argv[2]));
    if (!source.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(source.fileName()));
    QTranslator english;
    if (!english.load(QStringLiteral(":/i18n/hakoron_en.qm")))
        return fail(QStringLiteral("the English words are not built in"));

    QString unknownKey;
    const std::optional<QString> filled = hakoron::fillDesktopWords(
        QString::fromUtf8(source.readAll()),
        kind == QLatin1String("desktop") ? hakoron::WordsFile::DesktopEntry : hakoron::WordsFile::Metainfo,
        { { QString(), &english }, { QStringLiteral("ja"), nullptr } }, unknownKey);
    if (!filled)
        return fail(QStringLiteral("%1 names the unknown words %2").arg(source.fileName(), unknownKey));
    QFile output(QString::fromLocal8Bit(argv[3]));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate) || output.write(filled->toUtf8()) < 0
        || !output.flush())
        return fail(QStringLiteral("cannot write %1").arg(output.fileName()));
    return 0;
}
