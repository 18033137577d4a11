#pragma once

#include "worksheet/Worksheet.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

class QCommandLineParser;
class QCommandLineOption;

namespace hakoron {

// hakoron-game --worksheet SET.qes --output SET.pdf [--columns 1..3] [--grey]
// [--kind count|views]: a worksheet for a teacher's batch, written without a
// window.
QList<QCommandLineOption> worksheetOptions();
void addWorksheetOptions(QCommandLineParser& parser);

// Writes the worksheet that was asked for and gives the exit code: 0, or 1
// for a set that cannot be read or a PDF that cannot be written, 2 for
// options that make no sense or an output it must not replace, each with one
// line on standard error that begins with the command's name. Empty when no
// worksheet option was given. Needs no display: without an application
// object it makes one on the offscreen platform.
std::optional<int> runWorksheetCommand(const QCommandLineParser& parser, const QString& commandName);

// Why the PDF must not be written there, if it must not: the output is the
// question set itself (by any path or link), or an existing file that is not
// a PDF. Only an earlier PDF is replaced.
std::optional<QString> worksheetOutputProblem(const QString& questionFile, const QString& output);

// The options as read, before any file is touched.
struct WorksheetRequest {
    QString QuestionFile;
    QString Output;
    WorksheetOptions Options;
};

// What was asked for, or the one line that says what is wrong with it.
std::variant<WorksheetRequest, QString> worksheetRequestFrom(const QCommandLineParser& parser);

} // namespace hakoron
