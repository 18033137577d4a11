#pragma once

#include "core/Colour.h"
#include "core/Surface.h"

#include <QRect>
#include <QString>

namespace hakoron {

enum class AnswerMark { Right, Wrong };

// What the quiz draws on its form once an answer is judged: the answer in
// its box with the ring or the cross round it, and the block just won.
void drawJudgedAnswer(Surface& form, QRect box, QRect markSquare, const Surface& sheet, AnswerMark mark,
                      const QString& typed);
// The large cube in the block's colour, framed in the square (its side plus one).
void drawWonBlock(Surface& form, QRect square, const Surface& sheet, Rgb colour);

} // namespace hakoron
