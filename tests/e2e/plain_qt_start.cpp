// What Qt prints on its own while a widget application starts, for the
// start-up message script to hold the game's start against: the application
// object is made with the arguments given, and the program ends.
#include <QApplication>

int main(int argumentCount, char** arguments)
{
    QApplication application(argumentCount, arguments);
    return 0;
}
