#include "app/guimessages.h"

#include <QDialog>
#include <QLineEdit>
#include <gtest/gtest.h>

// The first-start message names a long path: the path stays whole on its line.
TEST(PathInformationBox, ShowsTheLongPathWhole) {
    const QString path = "/home/biuro-rachunkowe-kowalski/.local/share/Vostrel/Ulvo2007/"
                         "Ulvo2007.db";
    QDialog *box =
        PathInformationBox(QString::fromUtf8("Utworzono nową bazę danych:"), path, nullptr);
    box->show();
    EXPECT_EQ(box->windowTitle(), "Informacja");
    auto *field = box->findChild<QLineEdit *>("Sciezka");
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), path);
    EXPECT_GT(field->width(), field->fontMetrics().horizontalAdvance(path));
    box->close(); // deletes itself
}
