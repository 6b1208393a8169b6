// main.cpp: the start-up of the program, step by step; nothing else.
#include <QApplication>

#include "Random.h"
#include "TForm1.h"
#include "TForm2.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // No command opens help; the setting is kept as a fixed name all the same.
    application.setProperty("HelpFile", QStringLiteral("zalporama.hlp"));
    QApplication::setApplicationDisplayName(QStringLiteral("Залпорама"));
    QApplication::setDesktopFileName(QStringLiteral("org.zalporama.Zalporama"));

    TwisterRandom random = TwisterRandom::FromClock();
    TForm1 form1(random);  // its new-game setup runs here, before the first frame
    TForm2 form2;          // hidden

    form1.show();
    return application.exec();
}
