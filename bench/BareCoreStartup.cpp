// The floor under the command line's figure: starting a Qt Core program and
// leaving it, as `orvessa horoscope` starts, with nothing computed or
// printed. Run by bench/measure.

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    return 0;
}
