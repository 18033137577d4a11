#include "worksheet/WorksheetPainter.h"

#include "core/TranslatableText.h"
#include "ui/ScreenFont.h"
#include "worksheet/HeapFigure.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>

#include <algorithm>

namespace hakoron {

namespace {

// Must agree with the grid that nearestCube is asked about, since paintPlanView runs its columns
// and rows from 1 to this number.
constexpr int GridCells = 4;
constexpr double RuleWidth = 1.0;
constexpr double GridLineWidth = 0.6;
constexpr double GridFrameWidth = 1.0;
constexpr double WritingLineWidth = 0.6;
constexpr double AnswerBadgeHeight = 20.0;
// One large heap a row would make its answer blank shout.
constexpr double LargestAnswerBlankText = 22.0;
constexpr double AnswerBadgeGap = 6.0;
const QColor FooterColour(96, 96, 96);

constexpr TranslatableText AnswerBlankText { "hakoron::WorksheetPainter",
                                             QT_TRANSLATE_NOOP("hakoron::WorksheetPainter", "（　　）こ") };
constexpr TranslatableText AnswersHeading { "hakoron::WorksheetPainter",
                                            QT_TRANSLATE_NOOP("hakoron::WorksheetPainter", "　こたえ") };

// The date's words with a blank to write in between each two of them: the
// translation marks each blank with a placeholder (%1, %2, ...) and its
// words say which blank is the month and which the day.
QStringList dateWords()
{
    //: The date on a worksheet, filled in by hand: each placeholder is a
    //: blank line to write on.
    const QString date = QCoreApplication::translate("hakoron::WorksheetPainter", "%1がつ%2にち");
    static const QRegularExpression blank(QStringLiteral("%[1-9]"));
    return date.split(blank);
}

QColor qtColour(Rgb colour) { return QColor(redOf(colour), greenOf(colour), blueOf(colour)); }

// Text sizes are given as the height of the letters' box in points; the
// painter's unit is a point, so a pixel size of the font is one.
QFont paperFont(double height, QFont::Weight weight = QFont::Normal)
{
    // The size becomes a whole number of at least 1, because a font cannot have a pixel size of 0.
    // A height of 19.1 gives 19.
    QFont font = screenFont(std::max(1, qRound(height)), weight);
    // Hinting would fit the letters to whole units of the painter, which are coarse points here,
    // while a printer resolves far finer steps.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

Rgb faceColour(CubeFace face, const FaceColours& faces)
{
    switch (face) {
    case CubeFace::Front:
        return faces.Front;
    case CubeFace::Top:
        return faces.Top;
    case CubeFace::Right:
        return faces.Right;
    }
    // Reached only by a value outside the three faces; it gives the function a result on every
    // path.
    return faces.Front;
}

// Column and row count from 1, with row 1 at the top. In a grid 88 wide, column 2 of row 3 starts
// 22 to the right and 44 down. The height is taken to equal the width.
QRectF gridCell(const QRectF& grid, int column, int row)
{
    const double size = grid.width() / GridCells;
    return QRectF(grid.left() + (column - 1) * size, grid.top() + (row - 1) * size, size, size);
}

// Writes in the pen that is set at the time, so the caller chooses the colour first. The font is
// replaced on each call.
void paintText(QPainter& painter, const QRectF& box, const QString& text, double height, int alignment,
               QFont::Weight weight = QFont::Normal)
{
    painter.setFont(paperFont(height, weight));
    painter.drawText(box, alignment | Qt::TextSingleLine, text);
}

// A number in a rounded box, sized to fit however many digits it has.
void paintNumberBadge(QPainter& painter, const QRectF& badge, int number)
{
    const QString digits = QString::number(number);
    // Digits are reckoned as 0.6 of the text height wide, plus 0.2 for the edges. In a badge of 40
    // x 30 one or two digits get 21.6, limited by the height; three get 40 * 0.95 / 2.0 = 19,
    // limited by the width.
    const double height = std::min(badge.height() * 0.72, badge.width() * 0.95 / (0.6 * digits.size() + 0.2));
    const double line = badge.height() / 20.0;
    painter.setPen(QPen(Qt::black, line));
    painter.setBrush(Qt::white);
    // A stroke lies half on each side of its path, so the box is drawn half a line inwards and the
    // outline ends at the badge's edge.
    painter.drawRoundedRect(badge.adjusted(line / 2, line / 2, -line / 2, -line / 2), badge.height() / 4,
                            badge.height() / 4);
    paintText(painter, badge, digits, height, Qt::AlignCenter, QFont::Bold);
}

// A grid for the child to colour in: thin lines, a firmer frame.
void paintEmptyGrid(QPainter& painter, const QRectF& grid)
{
    // paintNumberBadge leaves a white brush behind. With it the closing drawRect would fill the
    // grid and wipe out the inner lines.
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, GridLineWidth));
    const double size = grid.width() / GridCells;
    // Only the three inner lines each way; the outer edge comes from the firmer frame, drawn last
    // over their ends.
    for (int line = 1; line < GridCells; ++line) {
        painter.drawLine(QPointF(grid.left() + line * size, grid.top()),
                         QPointF(grid.left() + line * size, grid.bottom()));
        painter.drawLine(QPointF(grid.left(), grid.top() + line * size),
                         QPointF(grid.right(), grid.top() + line * size));
    }
    painter.setPen(QPen(Qt::black, GridFrameWidth));
    painter.drawRect(grid);
}

void paintViewCaption(QPainter& painter, const ViewPlace& place, PlanView view)
{
    // The text sits at the bottom of its strip, directly above the grid it names.
    painter.setPen(Qt::black);
    paintText(painter, place.Caption, planViewCaption(view), place.Caption.height() * 0.8,
              Qt::AlignHCenter | Qt::AlignBottom);
}

void paintHeading(QPainter& painter, const Worksheet& worksheet, const WorksheetPage& page)
{
    const QRectF box = page.Heading;
    const QFont font = paperFont(box.height() * 0.6, QFont::Bold);
    const QFontMetricsF metrics(font);
    // The ending's width is set aside before the title is shortened. A long title loses its own
    // end, but an answer page still shows that it is one.
    const QString ending = page.Role == PageRole::Answers ? AnswersHeading : QString();
    const QString title
        = metrics.elidedText(worksheet.Title, Qt::ElideRight, box.width() - metrics.horizontalAdvance(ending));
    painter.setPen(Qt::black);
    painter.setFont(font);
    painter.drawText(box.adjusted(0, 0, 0, -4), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title + ending);
    painter.setPen(QPen(Qt::black, RuleWidth));
    // Drawn one rule width above the box's bottom, so the whole stroke stays within the heading
    // strip.
    painter.drawLine(QPointF(box.left(), box.bottom() - RuleWidth), QPointF(box.right(), box.bottom() - RuleWidth));
}

// "なまえ" and a line to write on, then the date with its blanks to fill in
// at the right end.
void paintNameLine(QPainter& painter, const QRectF& box)
{
    const QFont font = paperFont(box.height() * 0.55);
    const QFontMetricsF metrics(font);
    const double baseline = box.top() + box.height() * 0.72;
    const double underline = baseline + 3.0;
    const double blank = box.height() * 2.0;
    const auto writeLine = [&](double from, double to) {
        painter.setPen(QPen(Qt::black, WritingLineWidth));
        painter.drawLine(QPointF(from, underline), QPointF(to, underline));
    };
    const auto word = [&](double left, const QString& text) {
        painter.setPen(Qt::black);
        if (!text.isEmpty())
            painter.drawText(QPointF(left, baseline), text);
        return left + metrics.horizontalAdvance(text);
    };
    painter.setFont(font);
    const double nameEnd = word(box.left(), QCoreApplication::translate("hakoron::WorksheetPainter", "なまえ")) + 6.0;
    writeLine(nameEnd, box.left() + box.width() * 0.55);

    const QStringList words = dateWords();
    double left = box.right() - blank * static_cast<double>(words.size() - 1);
    for (const QString& text : words)
        left -= metrics.horizontalAdvance(text);
    for (qsizetype index = 0; index < words.size(); ++index) {
        if (index > 0) {
            writeLine(left, left + blank);
            left += blank;
        }
        left = word(left, words.at(index));
    }
}

void paintInstruction(QPainter& painter, WorksheetKind kind, const QRectF& box)
{
    const QString text = kind == WorksheetKind::Views
        ? QCoreApplication::translate(
            "hakoron::WorksheetPainter",
            "まえ・みぎ・うしろ・ひだり・うえ から みると どう みえるかな？ ますを ぬりましょう。")
        : QCoreApplication::translate("hakoron::WorksheetPainter",
                                      "ブロックは いくつ あるかな？ （　）に かずを かきましょう。");
    painter.setPen(Qt::black);
    paintText(painter, box, text, box.height() * 0.6, Qt::AlignLeft | Qt::AlignVCenter);
}

void paintQuestion(QPainter& painter, const Worksheet& worksheet, const HeapPlace& place)
{
    // Numbers start at 1 and the index at 0. The access is unchecked, so the pages must have been
    // laid out for no more questions than the worksheet holds.
    const QuizGrid grid = worksheet.Questions[static_cast<std::size_t>(place.Number - 1)].toGrid();
    // The heap comes first: paintHeap fills its whole frame with white and would cover the badge.
    paintHeap(painter, grid, place.Frame, paperFaces(worksheet.Options.Shading));
    paintNumberBadge(painter, place.NumberBadge, place.Number);
    if (!place.AnswerBlank.isEmpty()) {
        painter.setPen(Qt::black);
        // With one heap a row on 510 x 757 the blank is 41.8 high and would give text of 29; it
        // stops at 22. With two a row, 27.3 * 0.7 = 19.1 stays below the limit.
        paintText(painter, place.AnswerBlank, AnswerBlankText,
                  std::min(place.AnswerBlank.height() * 0.7, LargestAnswerBlankText),
                  Qt::AlignRight | Qt::AlignVCenter);
    }
    // Empty on counting pages. On views pages viewGrids made one place for each entry of
    // PlanViewsInOrder, so one index serves both.
    for (std::size_t index = 0; index < place.Views.size(); ++index) {
        paintViewCaption(painter, place.Views[index], PlanViewsInOrder[index]);
        paintEmptyGrid(painter, place.Views[index].Grid);
    }
}

void paintAnswer(QPainter& painter, const Worksheet& worksheet, const AnswerPlace& place)
{
    const QuestionRecord& question = worksheet.Questions[static_cast<std::size_t>(place.Number - 1)];
    const double badgeHeight = std::min(place.NumberBox.height(), AnswerBadgeHeight);
    const double badgeWidth = std::min(place.NumberBox.width() - AnswerBadgeGap, badgeHeight * 1.3);
    const QRectF badge(place.NumberBox.right() - AnswerBadgeGap - badgeWidth, place.NumberBox.top(), badgeWidth,
                       badgeHeight);
    paintNumberBadge(painter, badge, place.Number);
    if (!place.Count.isEmpty()) {
        painter.setPen(Qt::black);
        const QRectF besideBadge(place.Count.left(), badge.top(), place.Count.width(), badgeHeight);
        paintText(painter, besideBadge,
                  QCoreApplication::translate("hakoron::WorksheetPainter", "%nこ", nullptr, question.countCubes()),
                  badgeHeight * 0.8, Qt::AlignLeft | Qt::AlignVCenter);
    }
    const QuizGrid grid = question.toGrid();
    for (std::size_t index = 0; index < place.Views.size(); ++index) {
        paintViewCaption(painter, place.Views[index], PlanViewsInOrder[index]);
        paintPlanView(painter, grid, PlanViewsInOrder[index], place.Views[index].Grid,
                      paperFaces(worksheet.Options.Shading));
    }
}

void paintFooter(QPainter& painter, const WorksheetPage& page)
{
    painter.setPen(FooterColour);
    paintText(painter, page.Footer, QStringLiteral("%1 / %2").arg(page.PageNumber).arg(page.PageCount),
              page.Footer.height() * 0.7, Qt::AlignCenter);
}

} // namespace

FaceColours paperFaces(Shading shading)
{
    if (shading == Shading::Grey)
        return { rgb(190, 190, 190), rgb(238, 238, 238), rgb(120, 120, 120) };
    return cubeFaceColours(0, 1);
}

void paintHeap(QPainter& painter, const QuizGrid& grid, const QRectF& frame, const FaceColours& faces)
{
    const double pixel = picturePixelIn(frame);
    painter.save();
    // The pen serves the frame and the cube edges alike and scales with the picture. Mitred joins
    // keep the corners pointed where Qt's default would cut them off.
    QPen edge(Qt::black, pixel);
    edge.setJoinStyle(Qt::MiterJoin);
    painter.setPen(edge);
    painter.setBrush(Qt::white);
    painter.drawRect(frame.adjusted(pixel / 2, pixel / 2, -pixel / 2, -pixel / 2));
    // The order of the polygons matters: a later face is filled over earlier ones, and that is
    // what hides the covered parts of the heap.
    for (const FacePolygon& face : heapFacePolygons(grid, frame)) {
        painter.setBrush(qtColour(faceColour(face.Face, faces)));
        painter.drawPolygon(face.Corners);
    }
    painter.restore();
}

void paintPlanView(QPainter& painter, const QuizGrid& grid, PlanView view, const QRectF& grid4x4,
                   const FaceColours& faces)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRect(grid4x4);
    painter.setPen(QPen(Qt::black, GridLineWidth, Qt::DotLine));
    const double size = grid4x4.width() / GridCells;
    // Runs from 0 to 4, so the outer edge is dotted too; paintEmptyGrid leaves it to its solid
    // frame.
    for (int line = 0; line <= GridCells; ++line) {
        painter.drawLine(QPointF(grid4x4.left() + line * size, grid4x4.top()),
                         QPointF(grid4x4.left() + line * size, grid4x4.bottom()));
        painter.drawLine(QPointF(grid4x4.left(), grid4x4.top() + line * size),
                         QPointF(grid4x4.right(), grid4x4.top() + line * size));
    }
    painter.setPen(QPen(Qt::black, GridFrameWidth));
    // One colour does for the whole view, as only one kind of face is seen from a given side.
    painter.setBrush(qtColour(seenFaceColour(view, faces)));
    // Filled cells come after the dotted lines, so their solid outlines cover the dots around
    // them. A cell with no cube in that line of sight stays white.
    for (int row = 1; row <= GridCells; ++row)
        for (int column = 1; column <= GridCells; ++column)
            if (nearestCube(grid, view, column, row))
                painter.drawRect(gridCell(grid4x4, column, row));
    painter.restore();
}

void paintWorksheetPage(QPainter& painter, const Worksheet& worksheet, const WorksheetPage& page)
{
    // The caller must already have placed the origin and set the scale to points; only drawing
    // state is changed here, and it is given back at the end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintHeading(painter, worksheet, page);
    if (page.Role == PageRole::Questions) {
        paintNameLine(painter, page.NameLine);
        paintInstruction(painter, worksheet.Options.Kind, page.Instruction);
        for (const HeapPlace& place : page.Heaps)
            paintQuestion(painter, worksheet, place);
    } else {
        for (const AnswerPlace& place : page.Answers)
            paintAnswer(painter, worksheet, place);
    }
    paintFooter(painter, page);
    painter.restore();
}

} // namespace hakoron
