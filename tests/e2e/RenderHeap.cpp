#include "core/IsoRenderer.h"
#include "core/QuestionFile.h"
#include "core/SharedState.h"
#include "core/SpriteSheet.h"

#include <QGuiApplication>

#include <cstdio>

// Draws question q of a question or wrong-question file the way the test
// screen draws a freshly posed heap, as a PNG: the journeys compare it with
// what the real window showed.
int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <file> <question> <out.png>\n", argv[0]);
        return 2;
    }
    hakoron::QuestionList list;
    if (!hakoron::readQuestionFile(QString::fromLocal8Bit(argv[1]), list).ok())
        return 1;
    const int question = QString::fromLocal8Bit(argv[2]).toInt();
    if (question < 1 || question > list.count())
        return 1;
    hakoron::SharedState state;
    std::int16_t quarter = 1;
    hakoron::copyListedHeap(state.Quiz.Grid, quarter, list.record(question));
    state.Quiz.RotationQuarter = quarter;
    hakoron::IsoGeometry& geometry = state.Drawing.QuizGeometry;
    hakoron::Surface picture(hakoron::quizPictureWidth(geometry), hakoron::quizPictureHeight(geometry));
    hakoron::computeOrigin(geometry, 4, picture.width(), picture.height());
    hakoron::drawHeap(picture, state.Quiz.Grid, geometry, hakoron::heapColoursOf(state), hakoron::makeSpriteSheet());
    return picture.image().save(QString::fromLocal8Bit(argv[3]), "PNG") ? 0 : 1;
}
