#include "CalibrationPage.h"

#include <QCoreApplication>
#include <QPainter>

#include "CPainterDC.h"
#include "PdfPages.h"
#include "PrinterCalibration.h"

namespace {

// Lengths in 0.01 mm; places from the printable area's corner, x right, y down.
constexpr int kUnitsPerMm = 100;
constexpr int kRulerMm = int(kCalibrationRulerMm);
constexpr int kLineWidth = 10;

// A tick's length by what its millimetre is a multiple of, the first that divides it.
constexpr struct {
    int every;
    int length;
} kTicks[] = {{10, 500}, {5, 350}, {1, 200}};

constexpr int kNumberGap = 100;  // from the end of a ruler's longest ticks to its numbers
constexpr int kSquareCorner = 4500;
constexpr int kSquareSide = 10000;

constexpr int kTextHeight = 250;
constexpr int kTextWidth = 120;
constexpr int kTitleHeight = 400;
constexpr int kTitleWidth = 190;
const char kFace[] = "DejaVu Sans";

// The page's words, and where each line's top-left corner stands.
constexpr QPoint kTitlePlace(kCalibrationRulerStart, 600);
constexpr QPoint kWidthCaption(kCalibrationRulerStart + kRulerMm * kUnitsPerMm + 300, kCalibrationRulerStart - 300);
constexpr QPoint kHeightCaption(kCalibrationRulerStart - 500, kCalibrationRulerStart + kRulerMm * kUnitsPerMm + 300);
constexpr QPoint kSquareCaption(kSquareCorner + 3300, kSquareCorner + kSquareSide / 2 - kTextHeight / 2);
constexpr int kNotesLeft = kSquareCorner;
constexpr int kNotesTop = kSquareCorner + kSquareSide + 1000;
constexpr int kNotesLeading = 500;

// The page's words in the program's language.
QString Words(const char* text)
{
    return QCoreApplication::translate("CalibrationPage", text);
}

QString PrinterLine(const QString& name)
{
    if (name.isEmpty())
        return Words(QT_TRANSLATE_NOOP("CalibrationPage", "Imprimante : aucune, page exportée dans un fichier"));
    return Words(QT_TRANSLATE_NOOP("CalibrationPage", "Imprimante : « %1 »")).arg(name);
}

class CalibrationPass {
public:
    explicit CalibrationPass(CDC& dc) : m_dc(dc) {}

    void Run(const CalibrationPageText& text)
    {
        m_dc.SetWindowOrg(0, 0);
        m_dc.SelectObject(CPen{kLineWidth});
        DrawRulers();
        DrawSquare();
        DrawWords(text);
    }

private:
    // 1. The two rulers from their common corner: each line, then its ticks and numbers.
    void DrawRulers()
    {
        const int start = kCalibrationRulerStart;
        const int end = start + kRulerMm * kUnitsPerMm;
        Line({start, start}, {end, start});
        Line({start, start}, {start, end});
        SelectText(kTextHeight, kTextWidth);
        for (int mm = 0; mm <= kRulerMm; ++mm) {
            const int along = start + mm * kUnitsPerMm;
            const int length = TickLength(mm);
            Line({along, start}, {along, start - length});
            Line({start, along}, {start - length, along});
            if (mm % 10 != 0)
                continue;
            // Beyond the ticks' ends, away from the other ruler: next to its line, the "0" of
            // one ruler would cover the other's first millimetres.
            const QString number = QString::number(mm);
            const int width = int(number.size()) * kTextWidth;
            const int beyondTicks = start - kTicks[0].length - kNumberGap;
            Text({along - width / 2, beyondTicks - kTextHeight}, number);
            Text({beyondTicks - width, along - kTextHeight / 2}, number);
        }
    }

    // 2. The square, whose sides are measured against the rulers.
    void DrawSquare()
    {
        const QPoint corners[] = {{kSquareCorner, kSquareCorner},
                                  {kSquareCorner + kSquareSide, kSquareCorner},
                                  {kSquareCorner + kSquareSide, kSquareCorner + kSquareSide},
                                  {kSquareCorner, kSquareCorner + kSquareSide}};
        for (int i = 0; i < 4; ++i)
            Line(corners[i], corners[(i + 1) % 4]);
    }

    // 3. The words: what the page is, for which printer, when, and how it is read.
    void DrawWords(const CalibrationPageText& text)
    {
        SelectText(kTitleHeight, kTitleWidth);
        Text(kTitlePlace, Words(QT_TRANSLATE_NOOP("CalibrationPage", "Étalonnage de l'imprimante")));
        SelectText(kTextHeight, kTextWidth);
        Text(kWidthCaption, Words(QT_TRANSLATE_NOOP("CalibrationPage", "largeur : 150 mm")));
        Text(kHeightCaption, Words(QT_TRANSLATE_NOOP("CalibrationPage", "hauteur : 150 mm")));
        Text(kSquareCaption, Words(QT_TRANSLATE_NOOP("CalibrationPage", "carré de 100 mm")));
        const QString notes[] = {
            PrinterLine(text.printerName),
            Words(QT_TRANSLATE_NOOP("CalibrationPage", "Date : %1")).arg(text.date.toString(QStringLiteral("dd/MM/yyyy"))),
            Words(QT_TRANSLATE_NOOP("CalibrationPage", "Mesurez chaque règle d'un bout à l'autre, du trait 0 au trait 150,")),
            Words(QT_TRANSLATE_NOOP("CalibrationPage", "et donnez les deux longueurs trouvées, en millimètres, à l'étalonnage.")),
        };
        for (int i = 0; i < int(std::size(notes)); ++i)
            Text({kNotesLeft, kNotesTop + i * kNotesLeading}, notes[i]);
    }

    static int TickLength(int mm)
    {
        for (const auto& tick : kTicks)
            if (mm % tick.every == 0)
                return tick.length;
        return 0;
    }

    // Page points (y down) to the device context's logical units (y up).
    void Line(QPoint from, QPoint to)
    {
        m_dc.MoveTo(from.x(), -from.y());
        m_dc.LineTo(to.x(), -to.y());
    }

    void Text(QPoint topLeft, const QString& text) { m_dc.TextOut(topLeft.x(), -topLeft.y(), text); }

    void SelectText(int height, int averageWidth)
    {
        m_dc.SelectObject(CFont{height, averageWidth, FW_NORMAL, QString::fromLatin1(kFace)});
    }

    CDC& m_dc;
};

}  // namespace

void DrawCalibrationPage(CDC& dc, const CalibrationPageText& text)
{
    CalibrationPass(dc).Run(text);
}

bool CalibrationPageFits(QSize printableArea)
{
    return printableArea.width() >= kCalibrationPageExtent.width()
           && printableArea.height() >= kCalibrationPageExtent.height();
}

void PaintCalibrationPage(QPainter& painter, double dpi, const CalibrationPageText& text)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    CPainterDC dc(painter, dpi, dpi);
    dc.SetMapMode(MM_HIMETRIC);
    dc.SetViewportOrg(0, 0);
    DrawCalibrationPage(dc, text);
}

bool ExportCalibrationPage(const QString& path, const CalibrationPageText& text, QString* reason)
{
    return ExportPdfPages(
        path, QStringLiteral("Étalonnage de l'imprimante"), 1,
        [&](QPainter& painter, int) { PaintCalibrationPage(painter, kPdfResolution, text); }, reason);
}
