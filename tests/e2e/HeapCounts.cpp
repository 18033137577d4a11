#include "core/MistakeDiagnosis.h"
#include "history/AnswerRecord.h"

#include <QGuiApplication>

#include <cstdio>

// Prints what a heap of the learning record offers a child who counts it the
// wrong way, as the quiz screen draws it: "cubes N showing M columns C
// faces F". The journeys read a recorded heap this way.
int main(int argc, char* argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <heap as the learning record keeps it>\n", argv[0]);
        return 2;
    }
    const std::optional<hakoron::QuizGrid> heap = hakoron::heapFromCellsText(QString::fromLatin1(argv[1]));
    if (!heap)
        return 1;
    const hakoron::HeapCounts counts = hakoron::countQuizHeap(*heap);
    std::printf("cubes %d showing %d columns %d faces %d\n", counts.cubes, counts.cubesThatShow, counts.columns,
                counts.facesThatShow);
    return 0;
}
