// SPDX-FileCopyrightText: 2026 The Zalporama developers
// SPDX-License-Identifier: GPL-3.0-or-later
// about_and_box_test.cpp: the About window and the modal message box.
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "MessageBox.h"
#include "ModalBoxWait.h"
#include "Patience.h"
#include "TForm2.h"
#include "Title.h"

class AboutAndBoxTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QGuiApplication::setApplicationDisplayName(GameTitle()); }

    // The About window is created hidden with its five-line text and its button in place.
    void aboutCreatedHidden()
    {
        TForm2 about;
        QVERIFY(!about.isVisible());
        QCOMPARE(about.windowTitle(), QStringLiteral("О программе"));
        const QStringList lines = about.Label1()->text().split('\n');
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[0], QStringLiteral("Программа написана в качестве курсовой работы."));
        QVERIFY(lines[1].isEmpty());
        QVERIFY(lines[2].startsWith(QStringLiteral("Выполнил: студент группы ")));
        QVERIFY(lines[3].isEmpty());
        QVERIFY(lines[4].startsWith(QStringLiteral("Проверил: преподаватель ")));
        QCOMPARE(about.Button1()->geometry(), QRect(45, 72, 73, 25));
        QCOMPARE(about.pos(), QPoint(550, 173));
        // Its size is worked out as it is about to be shown.
        about.show();
        QCOMPARE(about.Button1()->text(), QStringLiteral("OK"));
        QCOMPARE(about.Label1()->pos(), QPoint(0, 0));
        QVERIFY(about.Label1()->geometry().bottom() < 72);  // the text ends above the button
        QCOMPARE(about.height(), 97);
        QCOMPARE(about.width(), qMax(about.Label1()->width(), 118));
        QCOMPARE(about.pos(), QPoint(550, 173));
    }

    // Sized late or at once, the window comes out the same: the label as large as a label of
    // its font and text sized at once, the window enclosing it and the button, and shown at
    // that size from its first frame.
    void aboutSizedAsAtOnce()
    {
        TForm2 about;
        QLabel reference;
        reference.setFont(about.Label1()->font());
        reference.setTextFormat(Qt::PlainText);
        reference.setMargin(0);
        reference.setText(about.Label1()->text());
        reference.adjustSize();
        const QSize window(qMax(reference.width(), 118), qMax(reference.height(), 97));

        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about, WindowPatienceMs));
        QCOMPARE(about.Label1()->size(), reference.size());
        QCOMPARE(about.size(), window);
        QCOMPARE(about.windowHandle()->geometry().size(), window);
        QCOMPARE(about.minimumSize(), window);
        QCOMPARE(about.maximumSize(), window);
    }

    // Its button hides it, and it never counts as a window that keeps the program going.
    void aboutButtonHides()
    {
        TForm2 about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about, WindowPatienceMs));
        QTest::mouseClick(about.Button1(), Qt::LeftButton);
        QVERIFY(!about.isVisible());
        QVERIFY(!about.testAttribute(Qt::WA_QuitOnClose));
    }

    // The box has the program's caption, a line per carriage return and one default "OK".
    void boxContents()
    {
        MessageBox box(QStringLiteral("Первая\rВторая"));
        QCOMPARE(box.windowTitle(), GameTitle());
        QCOMPARE(box.text(), QStringLiteral("Первая\nВторая"));
        const QList<QPushButton*> buttons = box.findChildren<QPushButton*>();
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons[0]->text(), QStringLiteral("OK"));
        QVERIFY(buttons[0]->isDefault());
        QVERIFY(box.isModal());
    }

    // Enter and Escape each close the box; it opens centred on the screen.
    void boxClosedByKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }

    void boxClosedByKeys()
    {
        QFETCH(int, key);
        QPoint centre;
        ModalBoxWait box([&](MessageBox& open) {
            centre = open.frameGeometry().center();
            QTest::keyClick(&open, Qt::Key(key));
        });
        MessageBox::ShowMessage(QStringLiteral("Текст"));
        QVERIFY2(box.Answered(), qPrintable(box.Fault()));
        const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
        QVERIFY((centre - screenCentre).manhattanLength() <= 2);
    }
};

QTEST_MAIN(AboutAndBoxTest)
#include "about_and_box_test.moc"
