// The worksheet's words in each language: every text on every page within
// its box and the page, and no two texts on top of each other. The pages
// are painted on a device that keeps where each text went.

#include "WorksheetFixtures.h"

#include "platform/ProgramTranslation.h"
#include "worksheet/WorksheetLayout.h"
#include "worksheet/WorksheetPainter.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace hakoron {
namespace {

using testing::defaultPrintableArea;
using testing::sevenQuestions;

// Room for the rounding of glyph advances, in points.
constexpr double Tolerance = 0.5;

struct DrawnText {
    QString text;
    // The advance box: from the baseline's start, the advance wide and the
    // font's ascent and descent high.
    QRectF box;
    // Where its letters' ink is: the font's line is taller than its
    // letters, and lines on paper sit closer than that.
    QRectF ink;
    // Where the painter was clipped to, when it was: a box too small for
    // its text is clipped to.
    std::optional<QRectF> clip;
};

class TextRecordingEngine final : public QPaintEngine {
public:
    TextRecordingEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override { }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { }
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override { }
    void drawPath(const QPainterPath&) override { }
    void drawTextItem(const QPointF& baseline, const QTextItem& item) override
    {
        const QTransform transform = painter()->transform();
        const QRectF ink = QFontMetricsF(item.font()).tightBoundingRect(item.text()).translated(baseline);
        DrawnText drawn { item.text(),
                          transform.mapRect(QRectF(baseline.x(), baseline.y() - item.ascent(), item.width(),
                                                   item.ascent() + item.descent())),
                          transform.mapRect(ink), std::nullopt };
        if (painter()->hasClipping())
            drawn.clip = transform.mapRect(painter()->clipBoundingRect());
        texts.push_back(drawn);
    }
    Type type() const override { return QPaintEngine::User; }

    std::vector<DrawnText> texts;
};

// A page in points, as the PDF writer's painter is scaled to.
class TextRecordingPage final : public QPaintDevice {
public:
    explicit TextRecordingPage(QSizeF size)
        : size_(size)
    {
    }
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable TextRecordingEngine engine;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return qCeil(size_.width());
        case PdmHeight:
            return qCeil(size_.height());
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 72;
        case PdmDevicePixelRatioScaled:
            return static_cast<int>(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    QSizeF size_;
};

std::vector<DrawnText> textsOfPage(const Worksheet& worksheet, const WorksheetPage& page)
{
    TextRecordingPage device(defaultPrintableArea());
    QPainter painter(&device);
    paintWorksheetPage(painter, worksheet, page);
    painter.end();
    return device.engine.texts;
}

QString described(const QRectF& box)
{
    return QStringLiteral("(%1, %2, %3 x %4)")
        .arg(box.x(), 0, 'f', 1)
        .arg(box.y(), 0, 'f', 1)
        .arg(box.width(), 0, 'f', 1)
        .arg(box.height(), 0, 'f', 1);
}

bool fitsAcross(const QRectF& inner, const QRectF& outer)
{
    return inner.left() >= outer.left() - Tolerance && inner.right() <= outer.right() + Tolerance;
}

// A text cut by its box, past the page's edge, or over another text.
QStringList problemsOf(const std::vector<DrawnText>& texts, const QRectF& page)
{
    QStringList problems;
    for (std::size_t index = 0; index < texts.size(); ++index) {
        const DrawnText& drawn = texts[index];
        if (drawn.clip && !fitsAcross(drawn.box, *drawn.clip))
            problems << QStringLiteral("\"%1\" %2 is cut by its box %3")
                            .arg(drawn.text, described(drawn.box), described(*drawn.clip));
        if (!fitsAcross(drawn.box, page))
            problems << QStringLiteral("\"%1\" %2 runs off the page").arg(drawn.text, described(drawn.box));
        // A run of spaces (the text engine makes one of each script) has no ink.
        for (std::size_t other = index + 1; other < texts.size() && !drawn.text.trimmed().isEmpty(); ++other) {
            const QRectF overlap = drawn.ink.intersected(texts[other].ink);
            if (!texts[other].text.trimmed().isEmpty() && overlap.width() > Tolerance && overlap.height() > Tolerance)
                problems << QStringLiteral("\"%1\" %2 lies over \"%3\" %4")
                                .arg(drawn.text, described(drawn.ink), texts[other].text, described(texts[other].ink));
        }
    }
    return problems;
}

class WorksheetTextFit : public ::testing::TestWithParam<ProgramLanguage> {
protected:
    void SetUp() override
    {
        translation.emplace(GetParam());
        ASSERT_EQ(translation->language(), GetParam()) << "the language's words are missing";
        translation->install(*QCoreApplication::instance());
    }
    void TearDown() override { translation.reset(); }

    std::optional<ProgramTranslation> translation;
};

TEST_P(WorksheetTextFit, everyTextOfEveryPageInEveryKindAndColumnCount)
{
    const QRectF page(QPointF(0, 0), defaultPrintableArea());
    int textsSeen = 0;
    for (const WorksheetKind kind : { WorksheetKind::Counting, WorksheetKind::Views }) {
        for (int columns = MinimumColumns; columns <= MaximumColumns; ++columns) {
            const Worksheet worksheet { QStringLiteral("kazu"), sevenQuestions(), { kind, columns, Shading::Colour } };
            const std::vector<WorksheetPage> pages = layOutWorksheet(defaultPrintableArea(), worksheet.Options,
                                                                     static_cast<int>(worksheet.Questions.size()));
            for (const WorksheetPage& laidOut : pages) {
                const std::vector<DrawnText> texts = textsOfPage(worksheet, laidOut);
                textsSeen += static_cast<int>(texts.size());
                const QStringList problems = problemsOf(texts, page);
                EXPECT_TRUE(problems.isEmpty()) << (kind == WorksheetKind::Views ? "views" : "counting") << ", "
                                                << columns << " columns, page " << laidOut.PageNumber << ":\n"
                                                << problems.join(QLatin1Char('\n')).toStdString();
            }
        }
    }
    // The heading, the name line, the instruction, a blank or five captions a
    // heap, the numbers and the footers: far more than a page's worth.
    EXPECT_GT(textsSeen, 200) << "the recording page saw too few texts to judge";
}

// The check itself: a word too wide for its box, and two words in one place.
TEST(WorksheetTextProblems, aCutTextAndTwoTextsInOnePlaceAreFound)
{
    const QRectF page(0, 0, 500, 700);
    const auto text = [](const char* words, QRectF box, std::optional<QRectF> clip = std::nullopt) {
        return DrawnText { QString::fromUtf8(words), box, box.adjusted(1, 3, -1, -2), clip };
    };
    // Clipped a little in height only, and two lines whose font boxes touch
    // but whose letters do not.
    EXPECT_TRUE(problemsOf({ text("a", QRectF(10, 10, 40, 12), QRectF(0, 11, 60, 10)),
                             text("b", QRectF(70, 10, 40, 12)), text("c", QRectF(10, 20, 40, 12)) },
                           page)
                    .isEmpty());
    EXPECT_EQ(problemsOf({ text("wide", QRectF(10, 10, 80, 12), QRectF(10, 10, 60, 12)) }, page).size(), 1);
    EXPECT_EQ(problemsOf({ text("edge", QRectF(480, 10, 40, 12)) }, page).size(), 1);
    EXPECT_EQ(problemsOf({ text("one", QRectF(10, 10, 40, 12)), text("two", QRectF(40, 15, 40, 12)) }, page).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, WorksheetTextFit,
                         ::testing::Values(ProgramLanguage::Japanese, ProgramLanguage::English),
                         [](const ::testing::TestParamInfo<ProgramLanguage>& info) {
                             return codeOf(info.param).toStdString();
                         });

} // namespace
} // namespace hakoron
