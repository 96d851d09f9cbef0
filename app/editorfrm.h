#pragma once

#include "app/window.h"

#include <QDialog>

class QAction;
class QComboBox;
class QFontComboBox;
class QLabel;
class QPrinter;
class QTextCharFormat;
class QTextEdit;
class TDM;

// The notes of one taxpayer, as formatted text.
class TEditorFrm : public QDialog {
    Q_OBJECT
  public:
    TEditorFrm(TDM &dm, int podatId, QWidget *parent = nullptr);

    QTextEdit *Editor() const { return editor_; }
    QAction *Action(const QString &objectName) const;
    QLabel *PositionPanel() const { return position_; }
    QLabel *ModifiedPanel() const { return modified_; }
    bool Save(); // false when the notes could not be written
    // Prints the notes on the printer, or into its PDF file through the output
    // guard; false after the error message when the file is not written.
    bool PrintTo(QPrinter &printer);
    // False (after the warning) when the taxpayer is not in the register.
    bool Loaded() const { return loaded_; }

  protected:
    void done(int result) override;
    void closeEvent(QCloseEvent *event) override;

  private:
    void BuildActions();
    void BuildMenus(class QVBoxLayout *layout);
    void BuildToolbar(class QVBoxLayout *layout);
    void Print();
    void ChooseFont();
    void MergeFormat(const QTextCharFormat &format);
    void FollowCaret();
    void RefreshStatus();
    bool CanClose();

    TDM &dm_;
    int podatId_;
    TWindow placement_;
    QTextEdit *editor_;
    QFontComboBox *fontName_ = nullptr;
    QComboBox *fontSize_ = nullptr;
    QLabel *position_, *modified_;
    QAction *save_ = nullptr, *print_ = nullptr, *undo_ = nullptr, *cut_ = nullptr,
            *copy_ = nullptr, *paste_ = nullptr, *font_ = nullptr, *bold_ = nullptr,
            *italic_ = nullptr, *underline_ = nullptr, *left_ = nullptr, *centre_ = nullptr,
            *right_ = nullptr, *bullets_ = nullptr, *close_ = nullptr;
    bool closing_ = false;
    bool loaded_ = false;
};
