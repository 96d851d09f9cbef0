// A text far longer than its box (a store written by another tool): printed
// smaller down to 6 pt and cut at the box, in a full-print text box, a memo
// and an overprinted position, rendered into a PDF page. The time must grow
// with the text's length, not with its square.
#include "bench/bench_main.h"
#include "print/common/canvas.h"
#include "print/common/page.h"
#include "print/common/prn.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <benchmark/benchmark.h>

namespace {

// Characters of mixed widths, so that no glyph's advance stands for all.
QString LongText(qsizetype length) {
    static const QString sample = QString::fromUtf8("Brzęczyszczykiewicz Wólka 12/3 ŻÓŁW ");
    QString text;
    text.reserve(length);
    while (text.size() < length)
        text += sample;
    return text.left(length);
}

template <typename Draw> void OnPdfPage(Draw draw) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(300);
    QPainter painter(&writer);
    PitCanvas canvas(painter, writer.logicalDpiX(), writer.logicalDpiY());
    draw(canvas);
}

void BM_LongTextInABox(benchmark::State &state) {
    const QString text = LongText(state.range(0));
    for (auto _ : state) {
        TPitPage page;
        for (bool right : {false, true}) {
            auto *box = page.Add<TQRTextBox>(20, right ? 60 : 50, 91.5, 8.6, "F9");
            box->Caption = "9. Nazwisko";
            box->Text = text;
            box->TextAlignment = right ? taRightJustify : taLeftJustify;
        }
        auto *memo = page.Add<TQRMemo>(20, 80, 120, 20, "M1");
        memo->Lines = {text, text};
        OnPdfPage([&](PitCanvas &canvas) { page.Render(canvas); });
    }
    state.SetComplexityN(state.range(0));
    state.SetLabel("target: linear in the length (BigO N), 100 000 characters well under 1 s");
}

void BM_LongTextOverprinted(benchmark::State &state) {
    const QString text = LongText(state.range(0));
    for (auto _ : state) {
        OnPdfPage([&](PitCanvas &canvas) {
            QFont font("Arial");
            font.setPointSize(10);
            canvas.SetFont(font);
            TPrn prn(canvas);
            prn.SetMaxWidth(prn.MmToDotsX(60));
            prn.PrintLeft(prn.MmToDotsX(20), prn.MmToDotsY(50), text);
            prn.PrintRight(prn.MmToDotsX(190), prn.MmToDotsY(60), text);
        });
    }
    state.SetComplexityN(state.range(0));
    state.SetLabel("target: linear in the length (BigO N)");
}

} // namespace

BENCHMARK(BM_LongTextInABox)
    ->RangeMultiplier(10)
    ->Range(100, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_LongTextOverprinted)
    ->RangeMultiplier(10)
    ->Range(100, 100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

int main(int argc, char **argv) {
    return RunBenchmarks(argc, argv);
}
