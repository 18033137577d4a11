/*
 * Paints a judged answer with its mark, and the cube block just won, onto the quiz's form. Both
 * functions draw straight into the Surface they are given and leave updating the screen to the
 * caller.
 */
#include "counting/AnswerMarks.h"

#include "core/IsoGeometry.h"
#include "core/SpriteSheet.h"

namespace hakoron {

// The number is printed last, over the mark, in the middle of the box, so
// the ring goes round it however many digits it has.
void drawJudgedAnswer(Surface& form, QRect box, QRect markSquare, const Surface& sheet, AnswerMark mark,
                      const QString& typed)
{
    form.setFillColour(White);
    form.box(box.topLeft(), box.bottomRight(), Black);
    stampSprite(form, markSquare.topLeft(), sheet, mark == AnswerMark::Right ? RightMarkSprite : WrongMarkSprite);
    form.setForeColour(Black);
    form.setCursor(roundHalfEven(box.left() + (box.width() - form.textWidth(typed)) / 2.0),
                   roundHalfEven(box.top() + (box.height() - form.textHeight()) / 2.0));
    form.print(typed);
}

void drawWonBlock(Surface& form, QRect square, const Surface& sheet, Rgb colour)
{
    const int side = square.width();
    form.setFillColour(White);
    form.box(square.topLeft(), square.topLeft() + QPoint(side, side), Black);
    const double x = square.left() + (side - LargeCubeSprite.Image.width()) / 2.0;
    const int y = roundHalfEven(square.top() + (side - LargeCubeSprite.Image.height()) / 2.0);
    form.blit({ roundHalfEven(x), y }, sheet, LargeCubeSprite.Image, BlitOp::Copy);
    // The cube picture has to be copied before these fills, since the three seeds are offsets from
    // its corner. x keeps its fraction until here, so each seed is rounded only once.
    form.setFillColour(colour);
    for (const QPointF seed : { QPointF(x + 3, y + 31), QPointF(x + 37.5, y + 3), QPointF(x + 72, y + 31) })
        form.floodFill({ roundHalfEven(seed.x()), roundHalfEven(seed.y()) }, Black);
    // Without this the block's colour would stay set on the form for later drawing.
    form.setFillColour(White);
}

} // namespace hakoron
