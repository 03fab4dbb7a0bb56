#include "language.h"
#include "rotasi.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    rotasi::installTranslations(app);
    rotasi::Rotasi window;
    window.show();
    return app.exec();
}
