#include "worksheet/WorksheetCommand.h"

#include "core/QuestionFile.h"
#include "worksheet/WorksheetDocument.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <cstdio>
#include <memory>

namespace hakoron {

namespace {

    const QString WorksheetOption = QStringLiteral("worksheet");
    const QString OutputOption = QStringLiteral("output");
    const QString ColumnsOption = QStringLiteral("columns");
    const QString GreyOption = QStringLiteral("grey");
    const QString KindOption = QStringLiteral("kind");
    const QString CountingKind = QStringLiteral("count");
    const QString ViewsKind = QStringLiteral("views");

    constexpr int ExitFileProblem = 1;
    constexpr int ExitBadOptions = 2;

    int fail(int exitCode, const QString& line)
    {
        std::fprintf(stderr, "hakoron-game: %s\n", line.toUtf8().constData());
        return exitCode;
    }

    QString readProblem(const FileError& error)
    {
        switch (error.problem) {
        case FileProblem::Missing:
            return QStringLiteral("問題ファイル「%1」が見つかりません。").arg(error.path);
        case FileProblem::CannotOpen:
            return QStringLiteral("問題ファイル「%1」を開けません。").arg(error.path);
        case FileProblem::TooShort:
        case FileProblem::BadValue:
        case FileProblem::TooMany:
        case FileProblem::CannotWrite:
            break;
        }
        return QStringLiteral("問題ファイル「%1」は壊れています（%2）。").arg(error.path, error.reason);
    }

    // Fonts and the PDF writer want an application object; a worksheet
    // needs no window, so no display either.
    std::unique_ptr<QGuiApplication> applicationForPainting()
    {
        if (QCoreApplication::instance() != nullptr)
            return nullptr;
        static int argumentCount = 1;
        static char programName[] = "hakoron-game";
        static char* arguments[] = { programName, nullptr };
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QGuiApplication>(argumentCount, arguments);
    }

} // namespace

QList<QCommandLineOption> worksheetOptions()
{
    return {
        { WorksheetOption, QStringLiteral("問題ファイル SET.qes をプリント（PDF）にする。"), QStringLiteral("SET.qes") },
        { OutputOption, QStringLiteral("プリントを書き出す PDF ファイル。"), QStringLiteral("SET.pdf") },
        { ColumnsOption, QStringLiteral("横に並べる問題の数（1〜3、ふつうは 2）。"), QStringLiteral("1..3"),
          QStringLiteral("2") },
        { GreyOption, QStringLiteral("白黒の印刷機のために、ブロックの面を 3 つの灰色でぬる。") },
        { KindOption, QStringLiteral("count: 数える問題（ふつう）、views: 見る向きの問題。"), QStringLiteral("count|views"),
          CountingKind },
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
        return QStringLiteral("--worksheet には問題ファイルを指定してください。");
    if (request.Output.isEmpty())
        return QStringLiteral("--output で書き出す PDF ファイルを指定してください。");
    if (!parser.unknownOptionNames().isEmpty())
        return QStringLiteral("知らないオプションです: %1").arg(parser.unknownOptionNames().join(QStringLiteral(", ")));

    bool number = false;
    request.Options.Columns = parser.value(ColumnsOption).toInt(&number);
    if (!number || request.Options.Columns < MinimumColumns || request.Options.Columns > MaximumColumns)
        return QStringLiteral("--columns は 1 から 3 までです。");

    const QString kind = parser.value(KindOption);
    if (kind != CountingKind && kind != ViewsKind)
        return QStringLiteral("--kind は count か views です。");
    request.Options.Kind = kind == ViewsKind ? WorksheetKind::Views : WorksheetKind::Counting;
    request.Options.Shading = parser.isSet(GreyOption) ? Shading::Grey : Shading::Colour;
    return request;
}

std::optional<int> runWorksheetCommand(const QCommandLineParser& parser)
{
    if (!parser.isSet(WorksheetOption))
        return std::nullopt;
    const std::variant<WorksheetRequest, QString> asked = worksheetRequestFrom(parser);
    if (const QString* problem = std::get_if<QString>(&asked))
        return fail(ExitBadOptions, *problem);
    const WorksheetRequest& request = std::get<WorksheetRequest>(asked);

    QuestionList questions;
    const FileStatus read = readQuestionFile(request.QuestionFile, questions);
    if (!read.ok())
        return fail(ExitFileProblem, readProblem(read.error()));
    if (questions.count() == 0)
        return fail(ExitFileProblem, QStringLiteral("問題ファイル「%1」には問題がありません。").arg(request.QuestionFile));

    const std::unique_ptr<QGuiApplication> application = applicationForPainting();
    const Worksheet worksheet { worksheetTitleOf(request.QuestionFile), questions.records, request.Options };
    const FileStatus written = writeWorksheetPdf(request.Output, worksheet);
    if (!written.ok())
        return fail(ExitFileProblem, QStringLiteral("「%1」に書き込めません（%2）。").arg(request.Output, written.error().reason));
    return 0;
}

} // namespace hakoron
