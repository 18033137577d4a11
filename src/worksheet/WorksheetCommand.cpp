#include "worksheet/WorksheetCommand.h"

#include "core/QuestionFile.h"
#include "platform/ProgramTranslation.h"
#include "worksheet/WorksheetDocument.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <sys/stat.h>

namespace hakoron {

namespace {

// Option names stand without their dashes, as QCommandLineOption wants them.
const QString WorksheetOption = QStringLiteral("worksheet");
const QString OutputOption = QStringLiteral("output");
const QString ColumnsOption = QStringLiteral("columns");
const QString GreyOption = QStringLiteral("grey");
const QString KindOption = QStringLiteral("kind");
const QString CountingKind = QStringLiteral("count");
const QString ViewsKind = QStringLiteral("views");

constexpr int ExitFileProblem = 1;
constexpr int ExitBadOptions = 2;

// Hands the exit code back so that a caller can report and return in one statement.
int fail(const QString& commandName, int exitCode, const QString& line)
{
    std::fprintf(stderr, "%s: %s\n", commandName.toLocal8Bit().constData(), line.toUtf8().constData());
    return exitCode;
}

bool sameFileOnDisk(const struct stat& one, const struct stat& other)
{
    // Inode numbers are unique only within one file system, so the device must match as well.
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

bool startsLikeAPdf(const QString& path)
{
    QFile file(path);
    // A file that is empty, shorter than five bytes or unreadable gives false, and so counts as no
    // PDF.
    return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-";
}

QString readProblem(const FileError& error)
{
    switch (error.problem) {
    case FileProblem::Missing:
        return early::translate("hakoron::WorksheetCommand", "問題ファイル「%1」が見つかりません。").arg(error.path);
    case FileProblem::CannotOpen:
        return early::translate("hakoron::WorksheetCommand", "問題ファイル「%1」を開けません。").arg(error.path);
    case FileProblem::TooShort:
    case FileProblem::BadValue:
    case FileProblem::TooMany:
    case FileProblem::CannotWrite:
    case FileProblem::DiskFull:
        break;
    }
    return early::translate("hakoron::WorksheetCommand", "問題ファイル「%1」は壊れています（%2）。")
        .arg(error.path, error.reason);
}

// Fonts and the PDF writer want an application object; a worksheet
// needs no window, so no display either. Without a session's runtime
// folder (a batch run by cron) Qt would warn and make one in /tmp: a
// private one for this run keeps the batch quiet and leaves nothing.
struct PaintingApplication {
    // Must stay the first member: members are destroyed in reverse order, so the application is
    // gone before its runtime folder is removed.
    std::optional<QTemporaryDir> runtimeFolder;
    std::unique_ptr<QGuiApplication> application;
};

void startPainting(PaintingApplication& painting)
{
    if (QCoreApplication::instance() != nullptr)
        return;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        painting.runtimeFolder.emplace();
        if (painting.runtimeFolder->isValid())
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(painting.runtimeFolder->path()));
    }
    static int argumentCount = 1;
    static char programName[] = "hakoron-game";
    static char* arguments[] = { programName, nullptr };
    qputenv("QT_QPA_PLATFORM", "offscreen");
    painting.application = std::make_unique<QGuiApplication>(argumentCount, arguments);
    // The sheet's own words are looked up through the application.
    installProgramTranslation(*painting.application);
}

QString writeProblem(const FileError& error, const QString& output)
{
    if (error.problem == FileProblem::DiskFull)
        return early::translate(
                   "hakoron::WorksheetCommand",
                   "ディスクがいっぱいで「%1」を書き込めません。空きを作ってから、もう一度実行してください。")
            .arg(output);
    return early::translate("hakoron::WorksheetCommand", "「%1」に書き込めません（%2）。").arg(output, error.reason);
}

} // namespace

std::optional<QString> worksheetOutputProblem(const QString& questionFile, const QString& output)
{
    struct stat existing { };
    // Nothing there yet (or a link to nothing): the PDF is a new file.
    if (::stat(QFile::encodeName(output).constData(), &existing) != 0)
        return std::nullopt;
    struct stat set { };
    if (::stat(QFile::encodeName(questionFile).constData(), &set) == 0 && sameFileOnDisk(existing, set))
        return early::translate("hakoron::WorksheetCommand",
                                "「%1」は問題ファイル「%2」そのものです。別の PDF ファイルを指定してください。")
            .arg(output, questionFile);
    if (S_ISREG(existing.st_mode) && !startsLikeAPdf(output))
        return early::translate("hakoron::WorksheetCommand",
                                "「%1」は PDF ではないので上書きしません。別の PDF ファイルを指定してください。")
            .arg(output);
    return std::nullopt;
}

QList<QCommandLineOption> worksheetOptions()
{
    return {
        { WorksheetOption,
          early::translate("hakoron::WorksheetCommand", "問題ファイル SET.qes をプリント（PDF）にします。"),
          QStringLiteral("SET.qes") },
        { OutputOption, early::translate("hakoron::WorksheetCommand", "プリントを書き出す PDF ファイルです。"),
          QStringLiteral("SET.pdf") },
        { ColumnsOption, early::translate("hakoron::WorksheetCommand", "横に並べる問題の数です（1〜3、ふつうは 2）。"),
          QStringLiteral("1..3"), QStringLiteral("2") },
        { GreyOption,
          early::translate("hakoron::WorksheetCommand",
                           "白黒のプリンターのために、ブロックの面を 3 つの灰色でぬります。") },
        { KindOption,
          early::translate("hakoron::WorksheetCommand", "count は数える問題（ふつう）、views は見る向きの問題です。"),
          QStringLiteral("count|views"), CountingKind },
    };
}

void addWorksheetOptions(QCommandLineParser& parser)
{
    for (const QCommandLineOption& option : worksheetOptions())
        parser.addOption(option);
}

std::variant<WorksheetRequest, QString> worksheetRequestFrom(const QCommandLineParser& parser)
{
    WorksheetRequest request;
    request.QuestionFile = parser.value(WorksheetOption);
    request.Output = parser.value(OutputOption);
    if (request.QuestionFile.isEmpty())
        return early::translate("hakoron::WorksheetCommand", "--worksheet には問題ファイルを指定してください。");
    if (request.Output.isEmpty())
        return early::translate("hakoron::WorksheetCommand", "--output で書き出す PDF ファイルを指定してください。");
    if (!parser.unknownOptionNames().isEmpty())
        return early::translate("hakoron::WorksheetCommand", "知らないオプション「%1」があります。")
            .arg(parser.unknownOptionNames().join(early::translate("hakoron::WorksheetCommand", "」「")));

    bool number = false;
    request.Options.Columns = parser.value(ColumnsOption).toInt(&number);
    if (!number || request.Options.Columns < MinimumColumns || request.Options.Columns > MaximumColumns)
        return early::translate("hakoron::WorksheetCommand", "--columns は 1 から 3 までです。");

    const QString kind = parser.value(KindOption);
    if (kind != CountingKind && kind != ViewsKind)
        return early::translate("hakoron::WorksheetCommand", "--kind は count か views です。");
    request.Options.Kind = kind == ViewsKind ? WorksheetKind::Views : WorksheetKind::Counting;
    request.Options.Shading = parser.isSet(GreyOption) ? Shading::Grey : Shading::Colour;
    return request;
}

std::optional<int> runWorksheetCommand(const QCommandLineParser& parser, const QString& commandName)
{
    if (!parser.isSet(WorksheetOption)) {
        for (const QString& option : { OutputOption, ColumnsOption, GreyOption, KindOption })
            if (parser.isSet(option))
                return fail(commandName, ExitBadOptions,
                            early::translate(
                                "hakoron::WorksheetCommand",
                                "--%1 はプリントを作るときのオプションです。--worksheet と一緒に指定してください。")
                                .arg(option));
        return std::nullopt;
    }
    const std::variant<WorksheetRequest, QString> asked = worksheetRequestFrom(parser);
    if (const QString* problem = std::get_if<QString>(&asked))
        return fail(commandName, ExitBadOptions, *problem);
    const WorksheetRequest& request = std::get<WorksheetRequest>(asked);

    QuestionList questions;
    const FileStatus read = readQuestionFile(request.QuestionFile, questions);
    if (!read.ok())
        return fail(commandName, ExitFileProblem, readProblem(read.error()));
    if (questions.count() == 0)
        return fail(commandName, ExitFileProblem,
                    early::translate("hakoron::WorksheetCommand", "問題ファイル「%1」には問題がありません。")
                        .arg(request.QuestionFile));
    if (const std::optional<QString> problem = worksheetOutputProblem(request.QuestionFile, request.Output))
        return fail(commandName, ExitBadOptions, *problem);

    PaintingApplication painting;
    startPainting(painting);
    const Worksheet worksheet { worksheetTitleOf(request.QuestionFile), questions.records, request.Options };
    const FileStatus written = writeWorksheetPdf(request.Output, worksheet);
    if (!written.ok())
        return fail(commandName, ExitFileProblem, writeProblem(written.error(), request.Output));
    return 0;
}

} // namespace hakoron
