#include "tests/support/pdf_words.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

QString BoxHtml(const QString &path) {
    QProcess p;
    p.start("pdftotext", {"-bbox", path, "-"});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

int PdfPageCount(const QString &path) {
    return int(BoxHtml(path).count("<page "));
}

QStringList PageContent(const std::vector<PdfWord> &words, int page) {
    QStringList content;
    for (const PdfWord &w : words)
        if (w.page == page)
            content << QString("%1@%2,%3").arg(w.text).arg(w.left, 0, 'f', 1).arg(w.top, 0, 'f', 1);
    return content;
}

std::vector<PdfWord> PdfWords(const QString &path) {
    const QString html = BoxHtml(path);
    std::vector<PdfWord> words;
    static const QRegularExpression word("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                                         "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>");
    const double mm = 25.4 / 72;
    int page = 0;
    for (const QString &line : html.split('\n')) {
        if (line.contains("<page "))
            ++page;
        const auto m = word.match(line);
        if (m.hasMatch())
            words.push_back({page, m.captured(5), m.captured(1).toDouble() * mm,
                             m.captured(2).toDouble() * mm, m.captured(3).toDouble() * mm,
                             m.captured(4).toDouble() * mm});
    }
    return words;
}

const PdfWord *FindWord(const std::vector<PdfWord> &words, const QString &text, int page) {
    for (const PdfWord &w : words)
        if (w.text == text && (page == 0 || w.page == page))
            return &w;
    return nullptr;
}

std::vector<PdfWord> WordsIn(const std::vector<PdfWord> &words, int page, const QRectF &area) {
    std::vector<PdfWord> inside;
    for (const PdfWord &w : words)
        if (w.page == page &&
            area.contains(QRectF(QPointF(w.left, w.top), QPointF(w.right, w.bottom))))
            inside.push_back(w);
    return inside;
}

const PdfWord *FindWordIn(const std::vector<PdfWord> &words, const QString &text, int page,
                          const QRectF &area) {
    for (const PdfWord &w : words)
        if (w.text == text && w.page == page &&
            area.contains(QRectF(QPointF(w.left, w.top), QPointF(w.right, w.bottom))))
            return &w;
    return nullptr;
}
