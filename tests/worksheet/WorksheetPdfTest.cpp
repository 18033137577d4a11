/*
 * Runs the built game as a separate process and judges it by its exit code, its stderr and the PDF
 * it leaves. The fixture writes a question set into a scratch folder, starts the program there,
 * and hands the PDF to pdfinfo, pdftotext or pdftoppm for its page count, text or pixels. Those
 * readers take whatever PDF lies in the folder, so the set must be written and makeWorksheet must
 * have succeeded first. The last two tests look at pixels: whole pages against saved pictures, and
 * a cube's edges against the positions the layout code computes.
 */
#include "WorksheetFixtures.h"

#include "core/QuestionFile.h"
#include "support/ForeignWords.h"
#include "support/ScratchFolder.h"
#include "worksheet/HeapFigure.h"
#include "worksheet/WorksheetDocument.h"
#include "worksheet/WorksheetLayout.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <unistd.h>

// The worksheet as a teacher's batch makes it: the game run with
// --worksheet, without a display, and its PDF read back with poppler's tools.

namespace hakoron {
namespace {

using testing::bytesOf;
using testing::ScratchFolder;
using testing::sevenQuestions;

const QString SetName = QStringLiteral("かず");

// -1 stands for a program that did not start or that crashed. A normal exit on Unix gives 0 to
// 255, so the two cannot be confused.
struct Finished {
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

// Runs a program in the folder with no display of any kind.
Finished runIn(const QString& folder, const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    // The environment is copied and then trimmed, not built from nothing, so that the program
    // keeps PATH and the other settings it may need.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        environment.remove(QLatin1String(name));
    // In a build with the address sanitizer, a leak report would change the exit code and stderr,
    // which the tests compare closely.
    environment.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // -1 means no time limit. waitForFinished also returns false when the program could not be
    // started at all.
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
        return { -1, {}, process.readAllStandardError() };
    return { process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError() };
}

// This uses EXPECT because ASSERT needs a function that returns void. When the tool is missing,
// the empty path makes runIn report -1 with no output, and pageCount then gives -1 too.
QString popplerTool(const char* name)
{
    const QString path = QStandardPaths::findExecutable(QLatin1String(name));
    EXPECT_FALSE(path.isEmpty()) << name << " is missing: scripts/setup installs poppler-utils";
    return path;
}

// GoogleTest builds a new fixture for each test, so the folder member is not carried from one test
// to the next. Runs within one test do share it, and they write to the same PDF name.
class WorksheetPdf : public ::testing::Test {
protected:
    void writeSet(const QString& file, const QByteArray& bytes) const { folder.write(file, bytes); }

    // The set goes in by its bare name, which the program resolves against the folder it is
    // started in. The extra options follow the ones that a run needs.
    Finished makeWorksheet(const QStringList& extra = {}, const QString& set = SetName + QStringLiteral(".qes")) const
    {
        return runIn(folder.folder(), QStringLiteral(HAKORON_PROGRAM),
                     QStringList { QStringLiteral("--worksheet"), set, QStringLiteral("--output"), pdf() } + extra);
    }

    QString pdf() const { return folder.path(SetName + QStringLiteral(".pdf")); }

    // A missing or unreadable PDF yields no "Pages:" line and counts as -1, so it cannot pass for
    // a document of some length.
    int pageCount() const
    {
        const Finished info = runIn(folder.folder(), popplerTool("pdfinfo"), { pdf() });
        const QRegularExpressionMatch pages
            = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(info.output));
        return pages.hasMatch() ? pages.captured(1).toInt() : -1;
    }

    // The same number after -f and -l picks a single page, and the closing "-" sends the text to
    // stdout. -layout keeps what stands on one printed line together, which the search for the
    // heading and for the answers relies on.
    QString pageText(int page) const
    {
        const QString number = QString::number(page);
        return QString::fromUtf8(runIn(folder.folder(), popplerTool("pdftotext"),
                                       { QStringLiteral("-layout"), QStringLiteral("-f"), number, QStringLiteral("-l"),
                                         number, pdf(), QStringLiteral("-") })
                                     .output);
    }

    // A part of a page as pdftoppm draws it, in grey.
    QImage pagePicture(int page, int dotsPerInch, QRect part = QRect(), bool smooth = true) const
    {
        const QString number = QString::number(page);
        QStringList arguments { QStringLiteral("-png"),       QStringLiteral("-gray"),
                                QStringLiteral("-r"),         QString::number(dotsPerInch),
                                QStringLiteral("-f"),         number,
                                QStringLiteral("-l"),         number,
                                QStringLiteral("-singlefile") };
        // The part is measured in pixels at the resolution asked for, not in points. A null
        // rectangle gives the whole page.
        if (!part.isNull())
            arguments << QStringLiteral("-x") << QString::number(part.x()) << QStringLiteral("-y")
                      << QString::number(part.y()) << QStringLiteral("-W") << QString::number(part.width())
                      << QStringLiteral("-H") << QString::number(part.height());
        // Without smoothing an edge has no half-grey border, so its place can be read in whole
        // pixels.
        if (!smooth)
            arguments << QStringLiteral("-aa") << QStringLiteral("no") << QStringLiteral("-aaVector")
                      << QStringLiteral("no");
        // With -singlefile the result is named page.png, without a page number. The next call
        // writes to the same name, so the picture is loaded before returning.
        const QString picture = folder.path(QStringLiteral("page"));
        runIn(folder.folder(), popplerTool("pdftoppm"), arguments << pdf() << picture);
        return QImage(picture + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
    }

    ScratchFolder folder;
};

// pdftotext turns the wide space into a plain one.
QString firstLine(const QString& text)
{
    // The expected heading passes through here as well, so both sides lose the same spaces: a wide
    // space and a run of plain ones from -layout each end up as one plain space.
    return text.trimmed().section(QLatin1Char('\n'), 0, 0).replace(QChar(0x3000), QLatin1Char(' ')).simplified();
}

int occurrences(const QString& text, const QString& part) { return static_cast<int>(text.count(part)); }

// Two columns put six questions on the first page and leave one for the second, so the blanks are
// 6 and 1. The answer page prints counts in place of blanks and has no line for name and date.
TEST_F(WorksheetPdf, sevenQuestionsGiveTwoQuestionPagesAndAnAnswerPageHeadedByTheSetsName)
{
    writeSet(SetName + QStringLiteral(".qes"), encodeQuestionRecords(sevenQuestions()));
    const Finished made = makeWorksheet();
    ASSERT_EQ(made.exitCode, 0) << made.errors.toStdString();
    ASSERT_EQ(pageCount(), 3);

    const struct {
        int page;
        int answerBlanks;
        bool nameLine;
        QString heading;
    } pages[] = {
        { 1, 6, true, SetName },
        { 2, 1, true, SetName },
        { 3, 0, false, SetName + QStringLiteral("　こたえ") },
    };
    for (const auto& page : pages) {
        SCOPED_TRACE(::testing::Message() << "page " << page.page);
        const QString text = pageText(page.page);
        EXPECT_EQ(firstLine(text), firstLine(page.heading)) << text.toStdString();
        EXPECT_EQ(occurrences(text, QStringLiteral("）こ")), page.answerBlanks);
        EXPECT_EQ(text.contains(QStringLiteral("なまえ")), page.nameLine);
        EXPECT_EQ(text.contains(QStringLiteral("がつ")), page.nameLine);
    }
}

TEST_F(WorksheetPdf, theAnswerPageGivesEveryQuestionsCount)
{
    writeSet(SetName + QStringLiteral(".qes"), encodeQuestionRecords(sevenQuestions()));
    ASSERT_EQ(makeWorksheet().exitCode, 0);

    // Each entry reads as a question number, spaces, and a count before こ. Comparing whole maps
    // catches a missing or an extra question as well as a wrong count; with these heaps, question
    // 3 must map to 10.
    std::map<int, int> answers;
    const QRegularExpression entry(QStringLiteral("(\\d+)\\s+(\\d+)こ"));
    for (const QRegularExpressionMatch& found : entry.globalMatch(pageText(3)))
        answers[found.captured(1).toInt()] = found.captured(2).toInt();
    std::map<int, int> expected;
    // Questions are numbered from 1 on paper, while the index starts at 0.
    for (std::size_t index = 0; index < sevenQuestions().size(); ++index)
        expected[static_cast<int>(index) + 1] = sevenQuestions()[index].countCubes();
    EXPECT_EQ(answers, expected);
}

// The plain sheet takes three pages. Three columns bring it down to 2, one column stretches it to
// 5, and the views need 4, while grey changes only the colours and stays at 3.
TEST_F(WorksheetPdf, theChoicesChangeHowManyPagesTheSetTakes)
{
    writeSet(SetName + QStringLiteral(".qes"), encodeQuestionRecords(sevenQuestions()));
    const struct {
        QStringList choices;
        int pages;
    } cases[] = {
        { { "--columns", "3" }, 2 },
        { { "--columns", "1" }, 5 },
        { { "--grey" }, 3 },
        { { "--kind", "views" }, 4 },
    };
    // From the second case on, the run finds the PDF of the case before and must replace it, or
    // pageCount would read the old one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choices.join(' ').toStdString());
        const Finished made = makeWorksheet(c.choices);
        ASSERT_EQ(made.exitCode, 0) << made.errors.toStdString();
        EXPECT_EQ(pageCount(), c.pages);
    }
}

// A set that cannot be read leaves a PDF of the same name as it was and
// says why in one line.
TEST_F(WorksheetPdf, aSetThatCannotBeReadExitsWithOneLineAndWritesNothing)
{
    // One cell is filled and nothing is put beneath it, for the case of a cube above an empty
    // cell.
    QuestionRecord floating;
    floating.filled(1, 2, 1) = 1;
    // The count takes the first two bytes, so byte 2 is the first cell of the only question.
    QByteArray twoInACell = encodeQuestionRecords({ QuestionRecord {} });
    twoInACell[2] = 2;
    // Each set breaks one rule of the format. left(2 + 128) keeps the count of seven but only two
    // questions of 64 cells; two bytes 0xFF read as -1; a single byte is half a count. The last
    // case has a good set and a bad option, so it ends with 2, where a bad set ends with 1.
    const struct {
        const char* what;
        QByteArray bytes; // null: no file at all
        QString said;
        QStringList choices;
        int exitCode;
    } cases[] = {
        { "fewer questions than its count",
          encodeQuestionRecords(sevenQuestions()).left(2 + 128),
          "は壊れています（問題の数が足りません）。",
          {},
          1 },
        { "a cell that is neither 0 nor 1", twoInACell, "壊れています（ますの値が 0 でも 1 でもありません）", {}, 1 },
        { "a cube above an empty cell",
          encodeQuestionRecords({ floating }),
          "壊れています（下が空いているところにブロックがあります）",
          {},
          1 },
        { "a negative count", bytesOf({ 0xFF, 0xFF }), "壊れています（問題の数がマイナスです）", {}, 1 },
        { "not even a count", bytesOf({ 7 }), "壊れています（問題の数がありません）", {}, 1 },
        { "no file", QByteArray(), "見つかりません", {}, 1 },
        { "no questions", bytesOf({ 0, 0 }), "問題がありません", {}, 1 },
        { "four columns", encodeQuestionRecords(sevenQuestions()), "--columns", { "--columns", "4" }, 2 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString set = QStringLiteral("こわれ.qes");
        // The set of the case before would still be there, and the "no file" case, whose bytes are
        // null, writes none over it.
        QFile::remove(folder.path(set));
        if (!c.bytes.isNull())
            writeSet(set, c.bytes);
        // This text does not begin as a PDF does, and the next test expects such an output to be
        // refused with 2. The 1 expected here therefore also shows that a bad set is reported
        // first.
        folder.write(SetName + QStringLiteral(".pdf"), "an older sheet");

        const Finished made = makeWorksheet(c.choices, set);
        EXPECT_EQ(made.exitCode, c.exitCode);
        const QString errors = QString::fromUtf8(made.errors);
        EXPECT_EQ(errors.count(QLatin1Char('\n')), 1) << errors.toStdString();
        EXPECT_TRUE(errors.endsWith(QLatin1Char('\n')));
        EXPECT_TRUE(errors.contains(c.said)) << errors.toStdString();
        // The adult who ran the batch reads the reason in Japanese too.
        EXPECT_EQ(testing::foreignWordsReport({ errors }), "") << errors.toStdString();
        // Only a message about the set has to name its file; the one with exit code 2 is about an
        // option.
        if (c.exitCode == 1) {
            EXPECT_TRUE(errors.contains(set)) << errors.toStdString();
        }
        EXPECT_EQ(folder.read(SetName + QStringLiteral(".pdf")), QByteArray("an older sheet"));
    }
}

// The PDF replaces only an earlier PDF: never the set it is made from, by
// whatever path or link, and never some other file of the user's.
TEST_F(WorksheetPdf, anOutputThatIsTheSetOrNoPdfIsRefusedAndNothingChanges)
{
    const QString set = SetName + QStringLiteral(".qes");
    const QByteArray setBytes = encodeQuestionRecords(sevenQuestions());
    // Exit code 2 means the output itself is refused, 1 that it could not be written, 0 that it
    // was replaced. The hard link is made with ::link because QFile::link makes a symbolic one on
    // Unix. It shares the set's file under a second real name, so resolving paths does not reveal
    // it. "sub" has to exist, since Unix looks up each folder of "sub/../" in turn.
    const struct {
        const char* what;
        QString output;
        std::function<void(const ScratchFolder&)> prepare;
        int exitCode;
    } cases[] = {
        { "the set itself", set, [](const ScratchFolder&) {}, 2 },
        { "the set by another path", QStringLiteral("./") + set, [](const ScratchFolder&) {}, 2 },
        { "the set through a folder and back", QStringLiteral("sub/../") + set,
          [](const ScratchFolder& here) { QDir(here.folder()).mkdir(QStringLiteral("sub")); }, 2 },
        { "a link to the set", QStringLiteral("link.pdf"),
          [&](const ScratchFolder& here) { QFile::link(here.path(set), here.path(QStringLiteral("link.pdf"))); }, 2 },
        { "a hard link to the set", QStringLiteral("hard.pdf"),
          [&](const ScratchFolder& here) {
              ::link(QFile::encodeName(here.path(set)).constData(),
                     QFile::encodeName(here.path(QStringLiteral("hard.pdf"))).constData());
          },
          2 },
        { "a file that is no PDF", QStringLiteral("notes.pdf"),
          [](const ScratchFolder& here) { here.write(QStringLiteral("notes.pdf"), "a parent's notes"); }, 2 },
        { "a folder that is a plain file", QStringLiteral("notes/sheet.pdf"),
          [](const ScratchFolder& here) { here.write(QStringLiteral("notes"), "a parent's notes"); }, 1 },
        { "an earlier PDF", QStringLiteral("old.pdf"),
          [](const ScratchFolder& here) { here.write(QStringLiteral("old.pdf"), "%PDF-1.4 an older sheet"); }, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A folder of its own for each case keeps links and notes of one case out of the next.
        ScratchFolder here;
        here.write(set, setBytes);
        // The set must already be there, as two of the cases link to it. What they leave is then
        // read as the state to compare with after the run.
        c.prepare(here);
        const QByteArray before = here.read(c.output);
        const Finished made = runIn(here.folder(), QStringLiteral(HAKORON_PROGRAM),
                                    { QStringLiteral("--worksheet"), set, QStringLiteral("--output"), c.output });
        EXPECT_EQ(made.exitCode, c.exitCode) << made.errors.toStdString();
        // This holds for the successful case too: making a sheet does not alter the set.
        EXPECT_EQ(here.read(set), setBytes);
        const QString errors = QString::fromUtf8(made.errors);
        if (c.exitCode == 0) {
            EXPECT_TRUE(errors.isEmpty()) << errors.toStdString();
            EXPECT_TRUE(here.read(c.output).startsWith("%PDF-"));
            EXPECT_NE(here.read(c.output), before);
            continue;
        }
        // Where the output is the set or a link to it, this compares the set's own bytes;
        // elsewhere it shows that the other file was left as it was.
        EXPECT_EQ(here.read(c.output), before);
        EXPECT_EQ(errors.count(QLatin1Char('\n')), 1) << errors.toStdString();
        EXPECT_TRUE(errors.startsWith(QStringLiteral("hakoron-game: "))) << errors.toStdString();
        EXPECT_TRUE(errors.contains(c.output)) << errors.toStdString();
        EXPECT_EQ(testing::foreignWordsReport({ errors }), "") << errors.toStdString();
    }
}

// Pixels of a coarse picture that differ by more than font smoothing does.
int differentPixels(const QImage& drawn, const QImage& golden)
{
    // The loops run over the size of the drawn picture, so the caller has to make sure first that
    // both sizes agree. Greys of 200 and 160 count as equal, 200 and 150 as different.
    int different = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            different += std::abs(qGray(drawn.pixel(x, y)) - qGray(golden.pixel(x, y))) > 48 ? 1 : 0;
    return different;
}

// Pages a person has looked at, at 30 dots per inch. To draw them afresh
// after an intended change, run with HAKORON_WRITE_GOLDEN=1, look at each
// picture again and commit it.
TEST_F(WorksheetPdf, pagesLookAsTheyDidWhenCheckedByEye)
{
    writeSet(SetName + QStringLiteral(".qes"), encodeQuestionRecords(sevenQuestions()));
    const struct {
        const char* name;
        QStringList choices;
        int page;
    } cases[] = {
        { "counting-first-page", {}, 1 },
        { "views-grey-first-page", { "--kind", "views", "--grey" }, 1 },
        { "views-grey-answers", { "--kind", "views", "--grey" }, 4 },
    };
    // Page 4 is the last page of the views sheet, where its answers stand.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(makeWorksheet(c.choices).exitCode, 0);
        const QImage drawn = pagePicture(c.page, 30);
        ASSERT_FALSE(drawn.isNull());
        const QString golden
            = QStringLiteral(HAKORON_WORKSHEET_GOLDEN_FOLDER "/") + QLatin1String(c.name) + QStringLiteral(".png");
        // Only the presence of the variable counts, so setting it to 0 also writes the pictures.
        // In this mode nothing is compared.
        if (qEnvironmentVariableIsSet("HAKORON_WRITE_GOLDEN")) {
            ASSERT_TRUE(QDir().mkpath(QStringLiteral(HAKORON_WORKSHEET_GOLDEN_FOLDER)));
            ASSERT_TRUE(drawn.save(golden));
            continue;
        }
        const QImage expected = QImage(golden).convertToFormat(QImage::Format_Grayscale8);
        // This also stops the test when the golden picture cannot be loaded, since its size is
        // then empty.
        ASSERT_EQ(drawn.size(), expected.size()) << golden.toStdString();
        const int different = differentPixels(drawn, expected);
        // Up to 12 pixels may differ over the whole page. Beyond that, the new picture is saved
        // outside the golden folder for comparison, and the remaining cases still run.
        if (different > 12) {
            const QString saved = QDir::temp().filePath(QLatin1String(c.name) + QStringLiteral("-drawn.png"));
            drawn.save(saved);
            ADD_FAILURE() << different << " pixels differ from " << golden.toStdString()
                          << "; drawn now: " << saved.toStdString();
        }
    }
}

// The dark pixels of one row of a picture: the first and the last, when
// they are one unbroken run.
std::optional<std::pair<int, int>> darkRun(const QImage& picture, int y)
{
    // -1 means that no dark pixel has been seen yet.
    int first = -1;
    int last = -1;
    for (int x = 0; x < picture.width(); ++x) {
        if (qGray(picture.pixel(x, y)) >= 128)
            continue;
        // Dark pixels at 5, 6 and 7 give (5, 7). With 5, 6 and 9, the 9 does not follow the 6, and
        // the row counts as broken.
        if (last >= 0 && x != last + 1)
            return std::nullopt;
        first = first < 0 ? x : first;
        last = x;
    }
    // A row without dark pixels gives the same empty result as a broken one; callers treat both as
    // a failure.
    if (first < 0)
        return std::nullopt;
    return std::make_pair(first, last);
}

// Both pdftoppm and onPrintedPage use this number; if they differed, the parts cut out would miss
// the edges.
constexpr int Fine = 600;

// Where a point of the first page lies at 600 dots per inch.
QPointF onPrintedPage(QPointF point)
{
    // The layout counts from the corner of the printable area, the picture from the corner of the
    // paper, so the margin is added before points, 72 to the inch, become pixels. A margin of 15
    // mm is about 42.5 points, which puts the layout's origin near pixel 354.
    const QPointF margin = defaultWorksheetPageLayout().paintRect(QPageLayout::Point).topLeft();
    return (margin + point) * Fine / 72.0;
}

// The corners of the first heap's only cube, as the PDF has them.
FacePolygon firstCubeFace(CubeFace face)
{
    // The default options and seven questions must match the set and the run of the test below, or
    // the frame would not be where the PDF has it.
    const WorksheetPage page = layOutWorksheet(testing::defaultPrintableArea(), WorksheetOptions {}, 7).front();
    // With a single cube in the heap, the first polygon of the wanted kind is the only one.
    for (const FacePolygon& polygon : heapFacePolygons(sevenQuestions()[0].toGrid(), page.Heaps[0].Frame))
        if (polygon.Face == face)
            return polygon;
    // An empty polygon tells the caller that the face was not found.
    return {};
}

// Lines are lines at a printer's resolution: a vertical edge keeps to the
// same pixel columns all the way down, a slanted one strays less than a pixel
// from a straight line, where a scaled-up screen picture would step by
// several pixels.
TEST_F(WorksheetPdf, aCubesEdgesAreStraightAt600DotsPerInch)
{
    writeSet(SetName + QStringLiteral(".qes"), encodeQuestionRecords(sevenQuestions()));
    ASSERT_EQ(makeWorksheet().exitCode, 0);
    const FacePolygon front = firstCubeFace(CubeFace::Front);
    ASSERT_EQ(front.Corners.size(), 4);

    // Corners 0 and 3 are the two ends of one upright edge of the front face.
    const QPointF top = onPrintedPage(front.Corners[0]);
    const QPointF bottom = onPrintedPage(front.Corners[3]);
    // The part reaches 20 pixels to either side of the edge and stops 12 short of both ends, so
    // that the other lines meeting at the corners do not widen the dark run.
    const QRect vertical(qRound(top.x()) - 20, qRound(top.y()) + 12, 40, qRound(bottom.y() - top.y()) - 24);
    const QImage edge = pagePicture(1, Fine, vertical, false);
    ASSERT_EQ(edge.size(), vertical.size());
    // The first row sets the measure for all others, so it has to be one clear run; two empty
    // results would compare as equal.
    const std::optional<std::pair<int, int>> firstRow = darkRun(edge, 0);
    ASSERT_TRUE(firstRow);
    for (int y = 0; y < edge.height(); ++y)
        EXPECT_EQ(darkRun(edge, y), firstRow) << "row " << y;
    // Straight is not enough: the middle of the line must also lie where the layout puts it. A run
    // from 17 to 22 has its middle at 19.5, to which the left side of the part is added.
    EXPECT_NEAR((firstRow->first + firstRow->second) / 2.0 + vertical.left(), top.x(), 1.5);

    // The top face's left edge runs from the front face's corner up and back.
    const FacePolygon topFace = firstCubeFace(CubeFace::Top);
    const QPointF low = onPrintedPage(topFace.Corners[0]);
    const QPointF high = onPrintedPage(topFace.Corners[1]);
    // Seen on the page, the edge rises to the right, so the part begins at the low end's x and the
    // high end's y. It is 10 pixels wider on both sides and 8 shorter at both ends, again to keep
    // other lines out.
    const QRect slant(qRound(low.x()) - 10, qRound(high.y()) + 8, qRound(high.x() - low.x()) + 20,
                      qRound(low.y() - high.y()) - 16);
    const QImage slanted = pagePicture(1, Fine, slant, false);
    ASSERT_EQ(slanted.size(), slant.size());
    // One middle for each row, counted from the corner of the part. That shift does not matter
    // below, where only the slope and the distances from the line are used.
    std::vector<QPointF> centres;
    for (int y = 0; y < slanted.height(); ++y) {
        const std::optional<std::pair<int, int>> run = darkRun(slanted, y);
        ASSERT_TRUE(run) << "row " << y << " is not one run of dark pixels";
        centres.push_back(QPointF((run->first + run->second) / 2.0, y));
    }
    // A least-squares line passes through the mean point, so the means are needed before the
    // slope.
    double meanX = 0;
    double meanY = 0;
    for (const QPointF& centre : centres) {
        meanX += centre.x() / centres.size();
        meanY += centre.y() / centres.size();
    }
    // x is fitted as a function of y, because each row gives exactly one middle. The slope is thus
    // the number of pixels sideways for each row down.
    double across = 0;
    double down = 0;
    for (const QPointF& centre : centres) {
        across += (centre.x() - meanX) * (centre.y() - meanY);
        down += (centre.y() - meanY) * (centre.y() - meanY);
    }
    const double slope = across / down;
    double worst = 0;
    for (const QPointF& centre : centres)
        worst = std::max(worst, std::abs(centre.x() - (meanX + slope * (centre.y() - meanY))));
    // Whole pixels alone move a middle by less than one from the true line, while a picture scaled
    // up would hold still for several rows and then jump.
    EXPECT_LT(worst, 1.0) << "pixels stray from the straight line";
    // y grows downwards, so an edge that goes right as it rises has a negative slope: 100 pixels
    // across and 100 up give -1.
    EXPECT_NEAR(slope, -(high.x() - low.x()) / (low.y() - high.y()), 0.05);
}

} // namespace
} // namespace hakoron
