/*
 * Small helpers over the state the screens share: folder path, drawing colours and colour reset.
 */
#include "core/SharedState.h"

namespace hakoron {

QString programFolderFrom(const QString& currentDirectory)
{
    // All trailing slashes go before one is added, so "/a//" becomes "/a/", and the root "/"
    // shrinks to nothing and comes back as "/".
    QString folder = currentDirectory;
    while (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    return folder + QLatin1Char('/');
}

HeapColours heapColoursOf(const SharedState& state)
{
    return HeapColours { state.Drawing.FrontColour, state.Drawing.TopColour, state.Drawing.SideColour,
                         state.Quiz.RotationQuarter };
}

void clearQuizColours(QuizGrid& grid)
{
    for (int x = 1; x <= QuizGrid::Size; ++x)
        for (int y = 1; y <= QuizGrid::Size; ++y)
            for (int z = 1; z <= QuizGrid::Size; ++z)
                grid.at(x, y, z).Colour = 0;
}

} // namespace hakoron
