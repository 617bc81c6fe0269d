// The yardstick of the start-up benchmark, built with the same compiler flags
// and Qt as the program, in a window of the program's size: Qt's own smallest
// Widgets program, a push button saying "Hello world!" (like every real
// window it shows text, so it starts the font machinery too). With --bare it
// shows an empty widget instead, which draws nothing but its background.

#include <QApplication>
#include <QPushButton>

#include <cstring>
#include <memory>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const bool bare = argc > 1 && std::strcmp(argv[1], "--bare") == 0;
    const std::unique_ptr<QWidget> window =
        bare ? std::make_unique<QWidget>() : std::make_unique<QPushButton>(QStringLiteral("Hello world!"));
    window->resize(627, 435);
    window->show();
    return app.exec();
}
