// The editor and the printed pages of a return show the same form: each line
// under the same part with the same wording, each computed amount the same.
#include "app/globals.h"
#include "forms/common/krata.h"
#include "forms/pit36/pit36frm.h"
#include "forms/pit36l/pit36lfrm.h"
#include "print/pit36/pit36pages.h"
#include "print/pit36l/pit36lpages.h"
#include "tests/forms/forms_fixture.h"
#include "tests/print/returnprint.h"

#include <QGridLayout>
#include <QLabel>
#include <QRegularExpression>
#include <functional>
#include <memory>

namespace {

using returnprint::Paper;

// Texts compared as a reader sees them: line breaks and repeated blanks are
// one blank. A part that runs on from the page before is the same part,
// wherever a page of the window or of the paper ends.
QString Plain(const QString &text) {
    return QString(text).remove(QString::fromUtf8(" (ciąg dalszy)")).simplified();
}

// An amount compared without its group separators, whichever blank they are.
QString Digits(const QString &text) {
    QString out;
    for (const QChar c : text)
        if (!c.isSpace())
            out += c;
    return out;
}

QString Joined(const std::vector<PdfWord> &words) {
    QStringList texts;
    for (const PdfWord &w : words)
        texts << w.text;
    return texts.join(' ');
}

// Where a line stands on the editor's page: the title of its part and the
// wording of its row.
struct ScreenLine {
    QString part, wording;
};

ScreenLine OnScreen(const TFormEditor &editor, int n) {
    TKrata *frame = editor.Frame(n);
    if (!frame || !frame->parentWidget())
        return {};
    QWidget *table = frame->parentWidget();
    auto *grid = qobject_cast<QGridLayout *>(table->layout());
    ScreenLine line;
    if (grid) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(frame), &row, &column, &rows, &columns);
        if (QLayoutItem *name = grid->itemAtPosition(row, 0))
            if (auto *label = name->widget()->findChild<QLabel *>())
                line.wording = label->text();
    }
    // the section holds its title above the table
    if (QWidget *section = table->parentWidget())
        if (QLayoutItem *first = section->layout()->itemAt(0))
            if (auto *title = qobject_cast<QLabel *>(first->widget()))
                line.part = title->text();
    return line;
}

// An amount box of a full-print page, in millimetres on the paper.
struct PaperBox {
    int page = 0;
    QRectF box;
};

// The printed pages of a return: its words and the boxes of its amounts.
class PaperForm {
  public:
    PaperForm(std::vector<PdfWord> words, std::vector<std::unique_ptr<TPitPage>> pages,
              QStringList partTitles)
        : words_(std::move(words)), pages_(std::move(pages)), titles_(std::move(partTitles)) {}

    PaperBox Box(int n) const {
        for (size_t i = 0; i < pages_.size(); ++i)
            if (const TQRCurrBox *b = pages_[i]->Amount(n))
                return {int(i) + 1, Paper(b->Left, b->Top, b->Width, b->Height)};
        return {};
    }
    // What the box of n shows, without its caption "n.".
    QString Value(int n) const {
        const PaperBox b = Box(n);
        std::vector<PdfWord> inside = WordsIn(words_, b.page, b.box);
        std::erase_if(inside, [n](const PdfWord &w) { return w.text == QString("%1.").arg(n); });
        return Joined(inside);
    }
    // The wording of the line whose first amount is n: left of its box, on
    // the box's height, without what a box of its own beside it holds (the
    // sources of the past losses).
    QString Wording(int n, int own) const {
        const PaperBox b = Box(n);
        const QRectF left(0, b.box.top(), b.box.left() + 1, b.box.height());
        std::vector<PdfWord> words = WordsIn(words_, b.page, left);
        if (const TQRCustomPit *box = pages_[b.page - 1]->Find(QString("F%1").arg(own))) {
            const QRectF beside = Paper(box->Left, box->Top, box->Width, box->Height);
            std::erase_if(words, [&beside](const PdfWord &w) {
                return beside.contains(QRectF(QPointF(w.left, w.top), QPointF(w.right, w.bottom)));
            });
        }
        return Joined(words);
    }
    // The title of the part the box of n stands in: the nearest part title
    // above it on its page.
    QString Part(int n) const {
        const PaperBox b = Box(n);
        const PdfWord *heading = nullptr;
        for (const PdfWord &w : words_)
            if (w.page == b.page && w.left < 14 && w.top < b.box.top() && IsPartLetter(w.text) &&
                (!heading || w.top > heading->top))
                heading = &w;
        if (!heading)
            return {};
        const QRectF strip(0, heading->top - 1, 210, heading->bottom - heading->top + 2);
        return Joined(WordsIn(words_, b.page, strip));
    }

  private:
    bool IsPartLetter(const QString &word) const {
        for (const QString &title : titles_)
            if (title.section(' ', 0, 0) == word)
                return true;
        return false;
    }
    std::vector<PdfWord> words_;
    std::vector<std::unique_ptr<TPitPage>> pages_;
    QStringList titles_;
};

class ScreenAndPaper : public FormsTest {
  protected:
    void SetUp() override {
        FormsTest::SetUp();
        RegisterPit36Printout();
        RegisterPit36LPrintout();
        Settings() = GlobalSettings{};
    }
    std::vector<PdfWord> Print(int form, int id) {
        return returnprint::Render(*dm, form, id, dir.filePath("form.pdf"), false);
    }
    // Each amount of a line (the position and the line's first) stands under
    // the same part with the same wording on screen and on paper (a comma may
    // end the paper's); each amount the window shows as a label reads as
    // printed.
    void ExpectSameForm(const TFormEditor &editor, const TFormModel &model, const PaperForm &paper,
                        const std::vector<std::pair<int, int>> &lines, int own) {
        for (const auto &[n, first] : lines) {
            SCOPED_TRACE(n);
            const ScreenLine screen = OnScreen(editor, n);
            ASSERT_FALSE(screen.part.isEmpty());
            ASSERT_FALSE(screen.wording.isEmpty());
            EXPECT_EQ(Plain(paper.Part(n)).toStdString(), Plain(screen.part).toStdString());
            const QString printed = Plain(paper.Wording(first, own));
            EXPECT_TRUE(printed == Plain(screen.wording) || printed == Plain(screen.wording) + ",")
                << printed.toStdString() << "\n  on screen: " << screen.wording.toStdString();
        }
        int compared = 0;
        for (int n : model.Def().Amounts()) {
            const QLabel *label = editor.DerivedLabel(n);
            if (!label || paper.Box(n).page == 0)
                continue;
            EXPECT_EQ(Digits(paper.Value(n)).toStdString(), Digits(label->text()).toStdString())
                << "position " << n;
            compared += !label->text().isEmpty();
        }
        EXPECT_GT(compared, 10); // the return computes: the labels are no empty agreement
    }
};

QStringList TitlesOf(const char *(*section)(const char *), const char *letters) {
    QStringList titles;
    for (const QString &letter : QString(letters).split(' '))
        titles << QString::fromUtf8(section(letter.toLatin1().constData()));
    return titles;
}

TEST_F(ScreenAndPaper, Pit36LinesStandInTheSamePartsAndShowTheSameAmounts) {
    const int id = Couple(1, {{"Glowny", "PIT-36"}});
    InsertForm("Pit36", id,
               {{"P41", "60000.00"},
                {"P42", "1335.00"},
                {"P45", "8000.00"},
                {"P84", "30000.50"},
                {"P88", "2000.00"},
                {"P135", "5000.00"},
                {"P147", "100.00"},
                {"P148", "50.00"},
                {"P166", "12.34"},
                {"P170", "4000.00"},
                {"P184", "9000.00"},
                {"P187", "77.00"}},
               {{"P8_1", 1}});
    TPit36Frm editor(*dm, id);
    ASSERT_TRUE(editor.Loaded());
    TPit36 model(dm.get());
    ASSERT_TRUE(model.Load(id));
    std::vector<std::unique_ptr<TPitPage>> pages;
    pages.push_back(std::make_unique<TPit36_1Prev>(model));
    pages.push_back(std::make_unique<TPit36_2Prev>(model));
    pages.push_back(std::make_unique<TPit36_3Prev>(model));
    pages.push_back(std::make_unique<TPit36_4Prev>(model));
    pages.push_back(std::make_unique<TPit36_5Prev>(model));
    pages.push_back(std::make_unique<TPit36_6Prev>(model));
    const PaperForm paper(Print(kPit36, id), std::move(pages),
                          TitlesOf(Pit36Section, "C D D.1 D.2 D.3 E F G H I J K L M N O P R S T"));
    std::vector<std::pair<int, int>> lines;
    for (int page : {3, 4})
        for (const Pit36LinePart &part : Pit36LineParts(page))
            for (int n : part.lines) {
                lines.emplace_back(n, n);
                if (Pit36PairLine(n))
                    lines.emplace_back(n + 1, n);
            }
    ExpectSameForm(editor, model, paper, lines, TPit36::kStraty);
    // the exempt income of the economic zones is a deduction, the income to
    // tax opens the computation of the tax
    EXPECT_EQ(OnScreen(editor, 148).part, QString::fromUtf8(Pit36Section("E")));
    EXPECT_EQ(OnScreen(editor, 161).part, QString::fromUtf8(Pit36Section("G")));
}

TEST_F(ScreenAndPaper, Pit36LLinesStandInTheSamePartsAndShowTheSameAmounts) {
    const int id = Couple(0, {{"Glowny", "PIT-36L"}});
    InsertForm("Pit36L", id,
               {{"P27", "1000.00"},
                {"P28", "30000.00"},
                {"P29", "2000.00"},
                {"P32", "700.00"},
                {"P33", "500.00"},
                {"P45", "10.20"},
                {"P48", "300.55"},
                {"P55", "1200.00"},
                {"P58", "100.40"},
                {"P59", "20.00"}},
               {{"P6_1", 1}});
    TPit36LFrm editor(*dm, id);
    ASSERT_TRUE(editor.Loaded());
    TPit36L model(dm.get());
    ASSERT_TRUE(model.Load(id));
    ASSERT_GT(model.GetPole(53), Money()); // the tax due beyond the advances: 52 and 53 print
    std::vector<std::unique_ptr<TPitPage>> pages;
    pages.push_back(std::make_unique<TPit36L_1Prev>(model));
    pages.push_back(std::make_unique<TPit36L_2Prev>(model));
    pages.push_back(std::make_unique<TPit36L_3Prev>(model));
    const PaperForm paper(Print(kPit36L, id), std::move(pages),
                          TitlesOf(Pit36LSection, "C D E F G H I J K L M N O P Q R"));
    std::vector<std::pair<int, int>> lines;
    for (int n = 33; n <= 64; ++n)
        lines.emplace_back(n, n);
    ExpectSameForm(editor, model, paper, lines, TPit36L::kStraty);
}

} // namespace
