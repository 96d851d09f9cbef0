#include "app/editorfrm.h"

#include "app/dm.h"
#include "app/globals.h"
#include "app/icons.h"
#include "app/messages.h"
#include "app/outputfile.h"
#include "app/taxpayergone.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontComboBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QLabel>
#include <QMenuBar>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextList>
#include <QToolBar>
#include <QVBoxLayout>

TEditorFrm::TEditorFrm(TDM &dm, int podatId, QWidget *parent)
    : QDialog(parent), dm_(dm), podatId_(podatId), editor_(new QTextEdit(this)),
      position_(new QLabel), modified_(new QLabel) {
    editor_->setObjectName("Editor");
    QSqlQuery q(dm_.Db());
    QString notes;
    if (dm_.Exec(q, "SELECT Nazwisko, Imie, Notatki FROM Podatnik WHERE PodatId=?", {podatId_}) &&
        q.next()) {
        setWindowTitle(
            ("Notatki - " + q.value(0).toString() + " " + q.value(1).toString()).trimmed());
        notes = q.value(2).toString();
        loaded_ = true;
    } else {
        ShowWarning(MissingTaxpayerMessage(podatId_));
    }
    if (Qt::mightBeRichText(notes))
        editor_->setHtml(notes);
    else
        editor_->setPlainText(notes);
    editor_->document()->setModified(false);
    editor_->document()->clearUndoRedoStacks();

    BuildActions();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    BuildMenus(layout);
    BuildToolbar(layout);
    layout->addWidget(editor_, 1);
    auto *status = new QStatusBar;
    status->addWidget(position_, 1);
    status->addWidget(modified_, 1);
    layout->addWidget(status);

    connect(editor_, &QTextEdit::cursorPositionChanged, this, &TEditorFrm::FollowCaret);
    connect(editor_, &QTextEdit::copyAvailable, cut_, &QAction::setEnabled);
    connect(editor_, &QTextEdit::copyAvailable, copy_, &QAction::setEnabled);
    connect(editor_, &QTextEdit::undoAvailable, undo_, &QAction::setEnabled);
    connect(editor_->document(), &QTextDocument::modificationChanged, this,
            &TEditorFrm::RefreshStatus);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this,
            [this] { paste_->setEnabled(editor_->canPaste()); });

    resize(720, 480);
    placement_.WindowName = "EditorFrm";
    if (placement_.LoadPlacement())
        setGeometry(placement_.Bounds());
    FollowCaret();
    RefreshStatus();
}

QAction *TEditorFrm::Action(const QString &objectName) const {
    return findChild<QAction *>(objectName);
}

void TEditorFrm::BuildActions() {
    auto make = [this](const char *name, const QString &text, QKeySequence key, auto slot) {
        auto *a = new QAction(text, this);
        a->setObjectName(name);
        a->setShortcut(key);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    save_ = make("Zapisz", "&Zapisz", QKeySequence("Ctrl+S"), [this] { Save(); });
    print_ = make("Drukuj", "&Drukuj", QKeySequence("Ctrl+P"), &TEditorFrm::Print);
    close_ = make("Zamknij", "Zamknij", QKeySequence("Alt+X"), &QDialog::reject);
    undo_ = make("Cofnij", "&Cofnij", QKeySequence("Ctrl+Z"), [this] { editor_->undo(); });
    cut_ = make("Wytnij", "Wyt&nij", QKeySequence("Ctrl+X"), [this] { editor_->cut(); });
    copy_ = make("Kopiuj", "&Kopiuj", QKeySequence("Ctrl+C"), [this] { editor_->copy(); });
    paste_ = make("Wklej", "&Wklej", QKeySequence("Ctrl+V"), [this] { editor_->paste(); });
    font_ = make("Czcionka", "&Czcionka...", QKeySequence(), &TEditorFrm::ChooseFont);
    auto toggle = [&](const char *name, const QString &text, auto slot) {
        QAction *a = make(name, text, QKeySequence(), slot);
        a->setCheckable(true);
        return a;
    };
    bold_ = toggle("Pogrubienie", "Pogrubienie", [this](bool on) {
        QTextCharFormat f;
        f.setFontWeight(on ? QFont::Bold : QFont::Normal);
        MergeFormat(f);
    });
    italic_ = toggle("Kursywa", "Kursywa", [this](bool on) {
        QTextCharFormat f;
        f.setFontItalic(on);
        MergeFormat(f);
    });
    underline_ = toggle("Podkreslenie", QString::fromUtf8("Podkreślenie"), [this](bool on) {
        QTextCharFormat f;
        f.setFontUnderline(on);
        MergeFormat(f);
    });
    left_ = toggle("DoLewej", QString::fromUtf8("Wyrównaj do lewej"),
                   [this] { editor_->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute); });
    centre_ = toggle("Wysrodkuj", QString::fromUtf8("Wyśrodkuj"),
                     [this] { editor_->setAlignment(Qt::AlignHCenter); });
    right_ = toggle("DoPrawej", QString::fromUtf8("Wyrównaj do prawej"),
                    [this] { editor_->setAlignment(Qt::AlignRight | Qt::AlignAbsolute); });
    auto *alignment = new QActionGroup(this);
    for (QAction *a : {left_, centre_, right_})
        alignment->addAction(a);
    bullets_ = toggle("Wypunktowanie", "Wypunktowanie", [this](bool on) {
        QTextCursor cursor = editor_->textCursor();
        if (on) {
            cursor.createList(QTextListFormat::ListDisc);
        } else if (QTextList *list = cursor.currentList()) {
            list->remove(cursor.block());
            QTextBlockFormat plain = cursor.blockFormat();
            plain.setIndent(0);
            cursor.setBlockFormat(plain);
        }
    });
    cut_->setEnabled(false);
    copy_->setEnabled(false);
    undo_->setEnabled(false);
    paste_->setEnabled(editor_->canPaste());
}

void TEditorFrm::BuildMenus(QVBoxLayout *layout) {
    auto *bar = new QMenuBar(this);
    QMenu *file = bar->addMenu("&Plik");
    file->addActions({save_, print_, close_});
    QMenu *edit = bar->addMenu("&Edycja");
    edit->addActions({undo_, cut_, copy_, paste_, font_});
    layout->setMenuBar(bar);
}

void TEditorFrm::BuildToolbar(QVBoxLayout *layout) {
    auto *bar = new QToolBar(this);
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    bar->addActions({save_, print_});
    bar->addSeparator();
    bar->addActions({cut_, copy_, paste_, undo_});
    bar->addSeparator();
    fontName_ = new QFontComboBox;
    fontName_->setObjectName("FontName");
    fontSize_ = new QComboBox;
    fontSize_->setObjectName("FontSize");
    fontSize_->setEditable(true);
    for (int size : QFontDatabase::standardSizes())
        fontSize_->addItem(QString::number(size));
    connect(fontName_, &QFontComboBox::textActivated, this, [this](const QString &family) {
        QTextCharFormat f;
        f.setFontFamilies({family});
        MergeFormat(f);
    });
    connect(fontSize_, &QComboBox::textActivated, this, [this](const QString &size) {
        if (size.toDouble() > 0) {
            QTextCharFormat f;
            f.setFontPointSize(size.toDouble());
            MergeFormat(f);
        }
    });
    layout->addWidget(bar);
    QFont boldFont, italicFont, underlineFont;
    boldFont.setBold(true);
    italicFont.setItalic(true);
    underlineFont.setUnderline(true);
    bold_->setIcon(LetterIcon("B", boldFont));
    italic_->setIcon(LetterIcon("I", italicFont));
    underline_->setIcon(LetterIcon("U", underlineFont));
    left_->setIcon(AlignmentIcon(Qt::AlignLeft));
    centre_->setIcon(AlignmentIcon(Qt::AlignHCenter));
    right_->setIcon(AlignmentIcon(Qt::AlignRight));
    bullets_->setIcon(BulletsIcon());
    auto *format = new QToolBar(this);
    format->setToolButtonStyle(Qt::ToolButtonIconOnly);
    format->addWidget(fontName_);
    format->addWidget(fontSize_);
    format->addSeparator();
    format->addActions({bold_, italic_, underline_});
    format->addSeparator();
    format->addActions({left_, centre_, right_, bullets_});
    layout->addWidget(format);
}

void TEditorFrm::MergeFormat(const QTextCharFormat &format) {
    QTextCursor cursor = editor_->textCursor();
    cursor.mergeCharFormat(format);
    editor_->mergeCurrentCharFormat(format);
    editor_->setFocus();
}

void TEditorFrm::FollowCaret() {
    const QTextCharFormat f = editor_->currentCharFormat();
    const QFont font = f.font();
    fontName_->setCurrentFont(font);
    fontSize_->setEditText(
        QString::number(font.pointSizeF() > 0 ? font.pointSizeF() : editor_->font().pointSizeF()));
    bold_->setChecked(font.bold());
    italic_->setChecked(font.italic());
    underline_->setChecked(font.underline());
    const Qt::Alignment a = editor_->alignment();
    (a & Qt::AlignHCenter ? centre_ : a & Qt::AlignRight ? right_ : left_)->setChecked(true);
    bullets_->setChecked(editor_->textCursor().currentList() != nullptr);
    RefreshStatus();
}

void TEditorFrm::RefreshStatus() {
    const QTextCursor c = editor_->textCursor();
    position_->setText(QString("Wiersz: %1   Kolumna: %2")
                           .arg(c.blockNumber() + 1, 3)
                           .arg(c.positionInBlock() + 1, 3));
    modified_->setText(editor_->document()->isModified() ? "Zmodyfikowano" : "");
}

bool TEditorFrm::Save() {
    QSqlQuery q(dm_.Db());
    if (!dm_.Exec(q, "UPDATE Podatnik SET Notatki=? WHERE PodatId=?",
                  {editor_->toHtml(), podatId_})) {
        ShowError(dm_.LastError());
        return false;
    }
    if (q.numRowsAffected() == 0) {
        ShowError(TaxpayerGoneOnSaveMessage(podatId_));
        return false;
    }
    editor_->document()->setModified(false);
    return true;
}

void TEditorFrm::Print() {
    QPrinter printer;
    printer.setDocName("Test");
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        PrintTo(printer);
}

bool TEditorFrm::PrintTo(QPrinter &printer) {
    if (printer.outputFormat() != QPrinter::PdfFormat) {
        editor_->document()->print(&printer);
        return true;
    }
    // a PDF file of the notes is written like every file of the program
    outputfile::TOutputFile file(printer.outputFileName(), dm_.DataFolder());
    if (file.Open()) {
        QPdfWriter writer(&file.Device());
        writer.setPageLayout(printer.pageLayout());
        editor_->document()->print(&writer);
        if (file.Commit())
            return true;
    }
    ShowError(file.Error());
    return false;
}

void TEditorFrm::ChooseFont() {
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, editor_->currentFont(), this);
    if (!ok)
        return;
    QTextCharFormat f;
    f.setFont(font);
    MergeFormat(f);
}

bool TEditorFrm::CanClose() {
    if (!editor_->document()->isModified())
        return true;
    if (!AskConfirm(QString::fromUtf8("Zapisać wprowadzone zmiany?")))
        return true;
    return Save();
}

void TEditorFrm::done(int result) {
    if (!closing_ && !CanClose())
        return;
    closing_ = true;
    placement_.SetBounds(geometry());
    placement_.SavePlacement();
    QDialog::done(result);
}

void TEditorFrm::closeEvent(QCloseEvent *event) {
    event->ignore();
    reject();
}
